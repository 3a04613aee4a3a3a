// State of the tag-line reader.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/file_system.h"

namespace cfgxlate {

constexpr int TagBufferSize = 5000;

// A suspended including file.
struct IncludeFrame {
  std::unique_ptr<InputFile> File;
  std::string FileName;
  int32_t LineNumber = 1;
  bool InIncludedPartitions = false;
  bool InIncludedXML = false;
};

// Where the attributes of a tag line start and end, so that the several
// lookups a handler makes on one line scan it once (reader/attribute_index.h
// builds and reads it).
struct IndexedAttribute {
  uint32_t Gap;         // first of the blanks the scan skips before the name
  uint32_t Name;        // the name's first character
  uint32_t NameLength;  // up to a blank, "=" or the end of the text
  uint32_t Value;       // the value's first character, after the opening quote
};

struct AttributeIndex {
  bool Valid = false;
  std::string Line;  // the indexed tag line, to recognise it by
  // False when the tag ends within the element name: no attributes at all.
  bool HasAttributes = false;
  // The well-formed attributes in line order, then one more entry for where
  // the scan stopped: its Gap and Name bound the last blanks, Name is the tag
  // end or the name of the attribute that is not well-formed.
  std::vector<IndexedAttribute> Entries;
  bool Broken = false;  // the scan stopped at an attribute that is not well-formed
};

struct ReaderState {
  std::unique_ptr<InputFile> File;  // null before the reader starts
  std::string FileName;
  int32_t LineNumber = 1;
  bool AtEndOfFile = false;
  std::vector<IncludeFrame> IncludeStack;  // newest last
  bool InIncludedPartitions = false;
  bool InIncludedXML = false;
  // The last tag read, NUL-terminated. A fixed array so that the crash
  // handler can print it without allocating.
  char TagBuffer[TagBufferSize + 8] = {0};
  bool Started = false;
  // Every file opened for reading (the XML file, then includes), each once,
  // in the order first opened: what the outputs depend on.
  std::vector<std::string> OpenedFiles;
  std::unordered_map<std::string, int32_t> OpenedFileIndex;
  int32_t FileIndex = -1;  // of the file being read, in OpenedFiles
  // With --model-json: each opened file's size and SHA-256 as read, parallel
  // to OpenedFiles (complete once the file is closed).
  bool DigestInputs = false;
  std::deque<FileDigest> InputDigests;
  int64_t SpotsTaken = 0;     // source spots recorded so far, in reading order
  AttributeIndex Attributes;  // of the last tag line an attribute was looked up on
};

}  // namespace cfgxlate
