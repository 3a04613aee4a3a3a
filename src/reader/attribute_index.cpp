#include "reader/attribute_index.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace cfgxlate {

namespace {

bool AtTagEnd(const char* p) { return *p == '\0' || *p == '>' || (p[0] == '/' && p[1] == '>'); }

struct ScannedAttribute {
  const char* name;
  size_t name_length;
  const char* value;
};

enum class Scanned { kEnd, kAttribute, kBroken };

// Reads the attribute after the blanks at `p` and leaves `p` after its
// closing quote; at the tag end, or at an attribute that is not well-formed,
// `p` stays at where the name would start.
Scanned ScanNext(const char*& p, ScannedAttribute& attribute) {
  while (*p == ' ') ++p;
  if (AtTagEnd(p)) return Scanned::kEnd;
  const char* q = p;
  attribute.name = q;
  while (*q != '\0' && *q != ' ' && *q != '=') ++q;
  attribute.name_length = static_cast<size_t>(q - attribute.name);
  while (*q == ' ') ++q;
  if (*q != '=') return Scanned::kBroken;
  ++q;
  while (*q == ' ') ++q;
  if (*q != '"') return Scanned::kBroken;
  attribute.value = ++q;
  while (*q != '"') {
    if (*q == '\0') return Scanned::kBroken;
    ++q;
  }
  p = q + 1;
  return Scanned::kAttribute;
}

bool NameMatches(const char* attribute, size_t attribute_length, const char* name, size_t name_length, bool prefix) {
  return (prefix ? attribute_length >= name_length : attribute_length == name_length) &&
         (name_length == 0 || attribute[0] == name[0]) && std::memcmp(attribute, name, name_length) == 0;
}

// Takes the rest of a word: false when the tag ends first.
bool SkipWord(const char*& p) {
  while (*p != ' ') {
    if (AtTagEnd(p)) return false;
    ++p;
  }
  return true;
}

[[noreturn]] void NotWellFormed(Reporter& report, const char* tag_line) {
  FatalError(report, "XML tag line not well-formed:", tag_line);
}

uint32_t Offset(const char* p, const char* line) { return static_cast<uint32_t>(p - line); }

// Indexes the line with the scan of ScanAttributes from its start.
void Build(AttributeIndex& index, const char* tag_line) {
  index.Line.assign(tag_line);
  index.Entries.clear();
  index.Broken = false;
  index.Valid = true;
  const char* p = tag_line;
  index.HasAttributes = SkipWord(p);
  if (!index.HasAttributes) return;
  ScannedAttribute attribute;
  for (;;) {
    const char* gap = p;
    const Scanned scanned = ScanNext(p, attribute);
    if (scanned != Scanned::kAttribute) {
      index.Broken = scanned == Scanned::kBroken;
      index.Entries.push_back({Offset(gap, tag_line), Offset(p, tag_line), 0, 0});
      return;
    }
    index.Entries.push_back({Offset(gap, tag_line), Offset(attribute.name, tag_line),
                             static_cast<uint32_t>(attribute.name_length), Offset(attribute.value, tag_line)});
  }
}

const AttributeIndex& IndexOf(AttributeIndex& index, const char* tag_line) {
  if (!index.Valid || std::strcmp(index.Line.c_str(), tag_line) != 0) Build(index, tag_line);
  return index;
}

}  // namespace

const char* ScanAttributes(Reporter& report, const char* tag_line, const char* p, const char* name, size_t name_length,
                           std::string* suffix) {
  if (!SkipWord(p)) return nullptr;
  ScannedAttribute attribute;
  for (;;) {
    const Scanned scanned = ScanNext(p, attribute);
    if (scanned == Scanned::kEnd) return nullptr;
    if (scanned == Scanned::kBroken) NotWellFormed(report, tag_line);
    if (NameMatches(attribute.name, attribute.name_length, name, name_length, suffix != nullptr)) {
      if (suffix != nullptr) suffix->assign(attribute.name + name_length, attribute.name_length - name_length);
      return attribute.value;
    }
  }
}

const char* LookUpAttribute(TranslationContext& ctx, const char* tag_line, const char* from, const char* name,
                            size_t name_length, std::string* suffix) {
  const AttributeIndex& index = IndexOf(ctx.reader.Attributes, tag_line);
  if (!index.HasAttributes) {
    if (from == tag_line) return nullptr;
    return ScanAttributes(ctx.report, tag_line, from, name, name_length, suffix);
  }
  const auto& entries = index.Entries;
  auto entry = entries.begin();
  if (from != tag_line) {
    // The scan goes on from the first blank at or after `from`; the index
    // knows the answer when that blank is one the scan of the whole line
    // skips before a name (or before where it stopped).
    const char* p = from;
    if (!SkipWord(p)) return nullptr;
    const std::less<const char*> before;
    if (before(p, tag_line) || !before(p, tag_line + index.Line.size())) {
      return ScanAttributes(ctx.report, tag_line, from, name, name_length, suffix);
    }
    const uint32_t blank = Offset(p, tag_line);
    entry = std::upper_bound(entries.begin(), entries.end(), blank,
                             [](uint32_t at, const IndexedAttribute& e) { return at < e.Gap; });
    if (entry == entries.begin() || blank >= (entry - 1)->Name) {
      return ScanAttributes(ctx.report, tag_line, from, name, name_length, suffix);
    }
    --entry;
  }
  const bool prefix = suffix != nullptr;
  for (; entry + 1 != entries.end(); ++entry) {
    const char* attribute = tag_line + entry->Name;
    if (NameMatches(attribute, entry->NameLength, name, name_length, prefix)) {
      if (prefix) suffix->assign(attribute + name_length, entry->NameLength - name_length);
      return tag_line + entry->Value;
    }
  }
  if (index.Broken) NotWellFormed(ctx.report, tag_line);
  return nullptr;
}

}  // namespace cfgxlate
