/*
 * Gives a message a rule id: a fixed id when the message is one of the documented ones, otherwise
 * one derived from its text. Three tables of id and message rows, the partition and schedule ones
 * kept elsewhere, are joined once into a single list. PinnedIdOf builds an exact-text index over
 * that list on its first call, and RuleIdFromMessage is the fallback when the index has no entry.
 * Every table and index here is a function static, built on first use and reused for the rest of
 * the run, so the order of the first calls does not matter.
 */
#include "core/pinned_rule_ids.h"

#include <unordered_map>

#include "core/partition_rule_ids.h"
#include "core/schedule_rule_ids.h"

namespace cfgxlate {

namespace {

// The messages of the reader, the module element, health monitoring,
// channels, the generators and the driver.
const std::vector<PinnedRuleId>& OtherRuleIds() {
  // Each row pairs a pinned id with a message exactly as reports carry it, trailing colon, period
  // or none included, because PinnedIdOf compares whole texts and a report whose text differs from
  // its row by one character is not found. The id written in a row is the one returned, whatever
  // RuleIdFromMessage would make of the text; for "Tag line does not begin with '<'" both give
  // tag-line-does-not-begin-with, since the quotes and bracket are dropped.
  static const std::vector<PinnedRuleId> kRows = {
      {"arinc653module-tag-line-does-not-exist", "</ARINC_653_Module> tag line does not exist."},
      {"backgroundmaxpriority-must-be-positive-and-odd", "BackgroundMaxPriority must be positive and odd"},
      {"cannot-specify-coldstart-or-coldrestart-as-a-partitionrecoveryaction-for-a-kernel-partition",
       "Cannot specify COLD_START or COLD_RESTART as a PartitionRecoveryAction for a kernel partition:"},
      {"cannot-specify-idle-as-a-partitionrecoveryaction-for-a-kernel-partition",
       "Cannot specify IDLE as a PartitionRecoveryAction for a kernel partition:"},
      {"cannot-specify-sharedmemorysharedmemory-and-procedure-in-channel-specification",
       "Cannot specify SharedMemory/Shared_Memory and Procedure in Channel specification:"},
      {"cannot-specify-warmstart-as-a-partitionrecoveryaction-for-a-kernel-partition",
       "Cannot specify WARM_START as a PartitionRecoveryAction for a kernel partition:"},
      {"channel-contains-queuing-ports-with-differing-maxmessagesize-values",
       "Channel contains queuing ports with differing MaxMessageSize values:"},
      {"channel-contains-sampling-ports-with-differing-maxmessagesize-values",
       "Channel contains sampling ports with differing MaxMessageSize values:"},
      {"channel-destination-encountered-before-source", "Channel Destination encountered before Source"},
      {"channel-missing-partitionidentifier", "Channel missing PartitionIdentifier:"},
      {"channel-missing-portname", "Channel missing PortName:"},
      {"connection-channel-contains-multiple-destinations", "Connection channel contains multiple destinations:"},
      {"connection-does-not-have-a-correct-channel-type", "Connection does not have a correct channel type:"},
      {"connection-does-not-have-a-corresponding-channel", "Connection does not have a corresponding channel:"},
      {"destination-of-channel-specified-with-procedure-but-source-contains-no-such-specification",
       "Destination of channel specified with Procedure but Source contains no such specification:"},
      {"destination-of-channel-specified-with-sharedmemorysharedmemory-but-source-contains-no-such-specification",
       "Destination of channel specified with SharedMemory/Shared_Memory but Source contains no such specification:"},
      {"destination-of-channel-specified-without-procedure-or-sharedmemorysharedmemory-specification-but-source-was",
       "Destination of channel specified without Procedure or SharedMemory/Shared_Memory specification but Source "
       "was:"},
      {"destination-port-in-channel-does-not-have-direction-destination",
       "Destination port in channel does not have Direction = DESTINATION:"},
      {"incorrect-coreaglockprioritytable-entry", "Incorrect CoreAGLockPriorityTable entry:"},
      {"incorrect-coreaglockprioritytable-entry-id-and-agpriority-not-specified-correctly",
       "Incorrect CoreAGLockPriorityTable entry (ID and AGPriority not specified correctly):"},
      {"incorrect-error-entry", "Incorrect Error entry."},
      {"incorrect-erroraction-entry", "Incorrect ErrorAction entry."},
      {"incorrect-modulehmtable", "Incorrect ModuleHMTable."},
      {"incorrect-modulehmtable-entry", "Incorrect ModuleHMTable entry."},
      {"incorrect-multipartitionhmtable-entry", "Incorrect MultiPartitionHMTable entry."},
      {"incorrect-partitionhmtable-entry", "Incorrect PartitionHMTable entry."},
      {"incorrect-partitionrecoveryaction-entry", "Incorrect PartitionRecoveryAction entry."},
      {"incorrect-stateidentifier-specification", "Incorrect StateIdentifier specification."},
      {"invalid-comment-line", "Invalid comment line:"},
      {"invalid-core-list-value", "Invalid core list value:"},
      {"invalid-core-value-in-list", "Invalid core value in list:"},
      {"invalid-decorhexvalue", "Invalid DecOrHexValue:"},
      {"invalid-decorhexvalue64bit-value", "Invalid DecOrHexValue(64-bit value):"},
      {"invalid-line-detected-in-an-includedpartitions-specifications",
       "Invalid line detected in an IncludedPartitions specifications:"},
      {"invalid-line-detected-in-an-includedxml-specifications",
       "Invalid line detected in an IncludedXML specifications:"},
      {"invalid-numberofcores-specification", "Invalid Number_Of_Cores specification:"},
      {"invalid-sharedmemorysharedmemory-value", "Invalid SharedMemory/Shared_Memory value:"},
      {"invalid-unspecifiedaction-value", "Invalid UnspecifiedAction value:"},
      {"invalid-xml-file", "Invalid XML file:"},
      {"invalid-xml-tag-line-or-line-too-long5000-character-limit",
       "Invalid xml tag line or line too long(5000 character limit):"},
      {"majorframereleasesemaphore-not-found-as-a-kernelspace-semaphore",
       "MajorFrameReleaseSemaphore not found as a KernelSpace semaphore:"},
      {"memoryregions-have-same-physical-address-but-different-sizes",
       "MemoryRegions have same physical address, but different sizes:"},
      {"minorframereleasesemaphore-not-found-as-a-kernelspace-semaphore",
       "MinorFrameReleaseSemaphore not found as a KernelSpace semaphore:"},
      {"modulehmtable-not-specified", "ModuleHMTable not specified."},
      {"multicore-modulesubschedules-error", "MultiCore ModuleSubSchedules error:"},
      {"multiple-channel-sources-encountered", "Multiple channel sources encountered"},
      {"multiple-partitions-have-write-access-to-the-same-diskvolume",
       "Multiple partitions have write access to the same disk/volume:"},
      {"name-longer-than-30-characters", "Name longer than 30 characters:"},
      {"name-longer-than-32-characters", "Name longer than 32 characters:"},
      {"no-filename-specified-in-include", "No FileName specified in include:"},
      {"no-filename-specified-in-xiinclude", "No FileName specified in xi:include:"},
      {"no-moduleschedule-found-with-initialmoduleschedule-value-of-true",
       "No Module_Schedule found with InitialModuleSchedule value of true"},
      {"numberofcores-is-greater-than-1-but-the-multicore-option-q-not-specified",
       "NumberOfCores is greater than 1, but the MultiCore option (-q) not specified:"},
      {"only-one-modulecallback-specification-allowed", "Only one ModuleCallback specification allowed:"},
      {"pagesize-must-be-a-positive-number", "PageSize must be a positive number"},
      {"partition-hm-link-does-not-reference-a-valid-partition",
       "Partition HM Link does not reference a valid partition:"},
      {"partition-hm-link-references-a-nonarinc653-partition",
       "Partition HM Link references a non-ARINC653 partition:"},
      {"partition-release-semaphore-link-can-only-be-defined-in-nonarinc653-partition",
       "Partition Release Semaphore Link can only be defined in non-ARINC653 partition:"},
      {"partition-release-semaphore-link-can-only-reference-the-current-partition",
       "Partition Release Semaphore Link can only reference the current partition:"},
      {"partition-release-semaphore-link-error", "Partition Release Semaphore Link Error:"},
      {"partitionhmtable-must-have-at-least-one-erroraction", "PartitionHMTable must have at least one ErrorAction:"},
      {"partitionhmtable-specification-does-not-match-to-any-defined-partition",
       "PartitionHMTable specification does not match to any defined Partition."},
      {"partitionhmtable-specified-for-a-nonarinc653-partition-but-the",
       "PartitionHMTable specified for a non-ARINC653 partition, but the"},
      {"partitionhmtables-multipartitionhmtablenameref-does-not-map-to-a-valid-multipartitionhmtable",
       "PartitionHMTable's MultiPartitionHMTableNameRef does not map to a valid MultiPartitionHMTable:"},
      {"partitionhmtextsize-specification-deprecated-see-partitionhm-memoryrequirements-attribute-for-similar-"
       "functionality",
       "Partition_HM_Text_Size specification deprecated, see PartitionHM Memory_Requirements attribute for similar "
       "functionality:"},
      {"partitionidentifier-in-channel-does-not-map-to-an-existing-partition",
       "PartitionIdentifier in Channel does not map to an existing partition:"},
      {"partitionname-is-not-correct-in-channel-specification",
       "PartitionName is not correct in channel specification:"},
      {"port-already-used-in-channel-specification", "Port already used in channel specification:"},
      {"portname-in-channel-does-not-map-to-an-existing-port", "PortName in Channel does not map to an existing port:"},
      {"portname-in-channel-does-not-map-to-an-existing-port-or-connection",
       "PortName in Channel does not map to an existing port or connection:"},
      {"procedure-specification-not-allowed-in-channel-of-a-connection",
       "Procedure specification not allowed in Channel of a Connection:"},
      {"procedure-specification-not-allowed-with-ports-specifying-maxtransfersperwindow-value-0",
       "Procedure specification not allowed with Ports specifying MaxTransfersPerWindow value > 0:"},
      {"queuing-port-channel-contains-multiple-destinations", "Queuing port channel contains multiple destinations:"},
      {"queuing-port-does-not-have-a-corresponding-channel", "Queuing Port does not have a corresponding channel:"},
      {"required-description-field-missing", "Required Description field missing:"},
      {"required-stateidentifier-field-missing", "Required StateIdentifier field missing:"},
      {"sampling-port-does-not-have-a-corresponding-channel", "Sampling Port does not have a corresponding channel:"},
      {"sharedmemorysharedmemory-queuing-ports-must-have-different-portnames-for-the-source-and-destination",
       "SharedMemory/Shared_Memory Queuing Ports must have different PortNames for the Source and Destination:"},
      {"sharedmemorysharedmemory-specification-not-allowed-in-channel-of-a-connection",
       "SharedMemory/Shared_Memory specification not allowed in Channel of a Connection:"},
      {"sharedmemorysharedmemory-specification-not-allowed-with-ports-specifying-maxtransfersperwindow-value-0",
       "SharedMemory/Shared_Memory specification not allowed with Ports specifying MaxTransfersPerWindow value > 0:"},
      {"source-and-destination-port-types-do-not-match", "Source and Destination port types do not match:"},
      {"source-port-in-channel-does-not-have-direction-source",
       "Source port in channel does not have Direction = SOURCE:"},
      {"specified-memorypoolsize-value-less-than-calculated", "Specified MemoryPoolSize value less than calculated:"},
      {"tableidentifier-does-not-match-the-value-specified-in-partitionhmtableref-specification",
       "TableIdentifier does not match the value specified in PartitionHMTableRef specification:"},
      {"tag-line-does-not-begin-with", "Tag line does not begin with '<'"},
      {"tag-line-not-found", "Tag line not found"},
      {"unable-to-open-file", "Unable to open file:"},
      {"unable-to-open-include-file", "Unable to open include file:"},
      {"unexpected-channel-xml-tag-line", "Unexpected Channel XML tag line:"},
      {"unexpected-connectiontable-xml-tag-line", "Unexpected Connection_Table XML tag line:"},
      {"unexpected-destination-xml-tag-line", "Unexpected Destination XML tag line:"},
      {"unexpected-source-xml-tag-line", "Unexpected Source XML tag line:"},
      {"unexpected-xml-tag-line", "Unexpected XML tag line:"},
      {"unused-attribute-found", "Unused attribute found"},
      {"with-kernavox-connection-queuing-ports-both-ends-of-the-port-must-be-defined-as-nonpseudopartitions",
       "With KERNAVOX connection queuing ports, both ends of the port must be defined as non-PseudoPartitions"},
      {"with-kernavox-connection-sampling-ports-both-ends-of-the-port-must-be-defined-as-nonpseudopartitions",
       "With KERNAVOX connection sampling ports, both ends of the port must be defined as non-PseudoPartitions"},
      {"with-kernavox-connections-both-ends-of-the-connection-must-be-defined-as-nonpseudopartitions",
       "With KERNAVOX connections, both ends of the connection must be defined as non-PseudoPartitions:"},
      {"with-shared-memory-queuing-ports-both-ends-of-the-port-must-be-defined-as-nonpseudopartitions",
       "With shared memory queuing ports, both ends of the port must be defined as non-PseudoPartitions"},
      {"with-shared-memory-sampling-ports-both-ends-of-the-port-must-be-defined-as-nonpseudopartitions",
       "With shared memory sampling ports, both ends of the port must be defined as non-PseudoPartitions"},
      {"xml-tag-line-not-wellformed", "XML tag line not well-formed:"},
  };
  // The reference stays valid for the whole run: kRows is a function static, built on the first
  // call only, and PinnedRuleIds copies its rows from here once.
  return kRows;
}

}  // namespace

// Order matters only for duplicates: partition rows come first, then schedule rows, then the rest,
// and since the index in PinnedIdOf keeps the first row it meets for a message, the earlier table
// wins a message that two tables share.
const std::vector<PinnedRuleId>& PinnedRuleIds() {
  // Built by an immediately invoked lambda so that kAll can be const; C++ runs a function static's
  // initialiser once, even when threads reach it together.
  static const std::vector<PinnedRuleId> kAll = [] {
    std::vector<PinnedRuleId> all;
    // A braced list of pointers to the three tables, each another function static that is built on
    // this first visit if nothing asked for it before.
    for (const auto* part : {&PartitionRuleIds(), &ScheduleRuleIds(), &OtherRuleIds()}) {
      // Copies the rows, so kAll holds its own list.
      all.insert(all.end(), part->begin(), part->end());
    }
    return all;
  }();
  return kAll;
}

// Returns the pinned id for a message, or null when no row has exactly that text; RuleOfReport
// then falls back to RuleIdFromMessage.
const char* PinnedIdOf(std::string_view message) {
  // The index is made on the first lookup and reused after; building it also builds PinnedRuleIds
  // if nothing called it yet.
  static const std::unordered_map<std::string_view, const char*> kIndex = [] {
    std::unordered_map<std::string_view, const char*> index;
    // Keys are string_views of the rows' messages and values the rows' id pointers, so no text is
    // copied; the rows sit in const function statics that live to the end of the program, which
    // keeps every view valid. emplace does not replace an existing key, so for a message listed
    // twice the first row in PinnedRuleIds order is kept.
    for (const PinnedRuleId& row : PinnedRuleIds()) index.emplace(row.Message, row.Id);
    return index;
  }();
  // Matching is exact and case-sensitive: "Tag line not found" finds its row, while "Tag line not
  // found:" or "tag line not found" finds none and null is returned.
  const auto found = kIndex.find(message);
  return found == kIndex.end() ? nullptr : found->second;
}

// Makes an id of lower-case ASCII letters and digits, with one hyphen wherever whitespace
// separated two kept characters.
std::string RuleIdFromMessage(std::string_view message) {
  // Built up character by character; an empty message, like one of punctuation alone, leaves it
  // empty and gets the id "message".
  std::string id;
  // True once whitespace has been seen since the last kept character; the hyphen it asks for is
  // written only when the next kept character arrives.
  bool word_ended = false;
  // Any character that is neither whitespace nor a letter or digit passes both branches untouched:
  // it is dropped without ending or starting a word, so "SharedMemory/Shared_Memory" gives
  // sharedmemorysharedmemory, while "value > 0:" gives value-0 because the blanks around '>' set
  // the flag.
  for (char ch : message) {
    // Bytes outside ASCII, read as unsigned, fall in none of the ranges below and are dropped like
    // punctuation.
    const unsigned char c = static_cast<unsigned char>(ch);
    // Only these four characters end a word; a run of them, such as two spaces, still gives one
    // hyphen, since each only sets the flag.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      word_ended = true;
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      // No hyphen goes before the first kept character, so leading blanks add nothing, and
      // trailing blanks add nothing either because no kept character follows: "  Unused attribute
      // found " gives unused-attribute-found.
      if (word_ended && !id.empty()) id += '-';
      // Cleared after a kept character so the next one joins the same word.
      word_ended = false;
      // Upper-case letters shift by the distance from 'A' to 'a' and every other kept character
      // passes unchanged: "ModuleHMTable not specified." gives modulehmtable-not-specified.
      id += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  // A message of punctuation alone still needs an identifier.
  return id.empty() ? "message" : id;
}

}  // namespace cfgxlate
