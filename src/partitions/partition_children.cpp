/*
 * Reads the child lines of a Partition element that carry a health-monitor table reference,
 * file-system permissions and periodicity, and writes each into the PartitionRecord passed in.
 * FindAttribute returns a pointer to the start of an attribute's value text. The keyword helpers
 * compare that text with letters matched case-insensitively, and they take the closing quote as
 * the end of the value. Missing or malformed values are reported through FatalError, and the code
 * after each such call assumes it does not return. ReadFileSystemPermissions builds the permission
 * table on first use, and later lines overwrite entries in that same table.
 */
#include "partitions/partition_children.h"

#include <array>
#include <cctype>
#include <cstring>
#include <memory>

#include "core/diagnostics.h"
#include "reader/attributes.h"

namespace cfgxlate {

namespace {

// ReadSelector returns this value both for the keyword "All" and for the parsed number -1, so the
// two spellings select the same thing.
constexpr int32_t kEverything = -1;  // "All" disks or volumes

// Only ASCII letters count here. Any other keyword character, such as '_', must therefore match
// exactly in BeginsWithKeyword.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// 0 NONE, 1 READ, 2 READ_WRITE. READ may be followed by any run of
// underscores; WRITE counts only after such a run and before "_" or the
// closing quote, otherwise the value still means READ.
int32_t ReadPermission(TranslationContext& ctx, const char* tag_line) {
  const char* value = FindAttribute(ctx, tag_line, "Permissions");
  if (value == nullptr) FatalError(ctx, "Required Permissions field missing:", tag_line);
  if (IsKeyword(value, "NONE")) return 0;
  // BeginsWithKeyword has already matched four characters, so value[4] exists. Requiring '_' or
  // '"' after READ rejects a value like "READER", which falls through to the error.
  if (BeginsWithKeyword(value, "READ") && (value[4] == '_' || value[4] == '"')) {
    const char* rest = value + 4;
    while (*rest == '_') ++rest;
    // Example: for "READ__WRITE\"", both underscores are skipped and WRITE is followed by the
    // quote, giving 2. For "READ_WRITER", rest[5] is 'R', so the result is 1.
    if (BeginsWithKeyword(rest, "WRITE") && (rest[5] == '_' || rest[5] == '"')) return 2;
    return 1;
  }
  // Reached for any value that is neither NONE nor starts with READ followed by '_' or the quote.
  FatalError(ctx, "Invalid permissions value.  Must be NONE, READ or READ_WRITE:", tag_line);
}

// A disk or volume number in 0..count-1, or kEverything for "All" or -1.
int32_t ReadSelector(TranslationContext& ctx, const char* tag_line, const char* name, const char* missing,
                     const char* out_of_range, int32_t count) {
  const char* value = FindAttribute(ctx, tag_line, name);
  if (value == nullptr) FatalError(ctx, missing, tag_line);
  if (IsKeyword(value, "All")) return kEverything;
  int32_t number = ParseDecOrHex(ctx.report, value, tag_line);
  // A literal -1 has the same effect as "All".
  if (number == kEverything) return kEverything;
  // Example: with count 4, the numbers 0 to 3 are accepted, while 4 and any negative other than -1
  // are refused.
  if (number < 0 || number >= count) FatalError(ctx, out_of_range, tag_line);
  return number;
}

// A required non-zero 64-bit time of <PartitionPeriodicity.
int64_t ReadPeriodicityTime(TranslationContext& ctx, const char* tag_line, const char* name, const char* missing,
                            const char* invalid) {
  const char* value = FindAttribute(ctx, tag_line, name);
  if (value == nullptr) FatalError(ctx, missing, tag_line);
  int64_t time = ParseDecOrHex64(ctx.report, value, tag_line);
  // Only zero is refused here. A negative value passes this check.
  if (time == 0) FatalError(ctx, invalid, tag_line);
  return time;
}

}  // namespace

// Compares only as many characters as the keyword has, so "READ_WRITE" begins with "READ". If the
// value is shorter, its terminating '\0' mismatches and the loop stops there.
bool BeginsWithKeyword(const char* value, const char* keyword) {
  for (; *keyword != '\0'; ++value, ++keyword) {
    // Both characters are cast to unsigned char because std::tolower is undefined for negative
    // char values.
    const bool same = IsLetter(*keyword) ? std::tolower(static_cast<unsigned char>(*value)) ==
                                               std::tolower(static_cast<unsigned char>(*keyword))
                                         : *value == *keyword;
    if (!same) return false;
  }
  return true;
}

bool IsKeyword(const char* value, const char* keyword) {
  // The character right after the keyword must be the closing quote, so "NONEX" does not count as
  // NONE.
  return BeginsWithKeyword(value, keyword) && value[std::strlen(keyword)] == '"';
}

void ReadPartitionHMRef(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  const char* name = FindAttribute(ctx, tag_line, "TableName");
  if (name == nullptr) FatalError(ctx, "Required TableName field missing:", tag_line);
  // TableName is required. TableIdentifier is optional and, when absent, leaves HMTableIdentifier
  // as it was.
  partition.HMTableName = AttributeText(name);
  partition.HMTableNameGiven = true;
  if (const char* identifier = FindAttribute(ctx, tag_line, "TableIdentifier")) {
    partition.HMTableIdentifier = ParseDecOrHex(ctx.report, identifier, tag_line);
  }
}

void ReadFileSystemPermissions(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  // The table is allocated only for the first permissions line of a partition. Later lines write
  // into the same table, so where their selections overlap the last line wins.
  if (partition.FileSystemPermissions == nullptr) {
    // Value-initialised: every entry starts at 0 (NONE).
    partition.FileSystemPermissions = std::make_unique<std::array<uint8_t, kFileSystemPermissionEntries>>();
    ctx.model.partitions.ClientTableWanted = 1;
  }
  const int32_t permission = ReadPermission(ctx, tag_line);
  const int32_t disk =
      ReadSelector(ctx, tag_line, "Disk", "Required Disk field missing:", "Disk out of range:", kFileSystemDisks);
  const int32_t volume = ReadSelector(ctx, tag_line, "Volume",
                                      "Required Volume field missing:", "Volume out of range:", kFileSystemVolumes);
  // Entries are stored disk by disk at index d * kFileSystemVolumes + v. Example: Disk 1 with
  // Volume "All" writes every volume v of row 1.
  for (int32_t d = 0; d < kFileSystemDisks; ++d) {
    if (disk != kEverything && disk != d) continue;
    for (int32_t v = 0; v < kFileSystemVolumes; ++v) {
      if (volume != kEverything && volume != v) continue;
      (*partition.FileSystemPermissions)[static_cast<size_t>(d) * kFileSystemVolumes + static_cast<size_t>(v)] =
          static_cast<uint8_t>(permission);
    }
  }
}

void ReadPartitionPeriodicity(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  // The warning is given on every periodicity line, and the values are still read and stored.
  Warning(ctx, "Partition periodicity should be specified using an appropriate partition schedule for the partition:",
          tag_line);
  partition.Period =
      ReadPeriodicityTime(ctx, tag_line, "Period", "Missing Period specification:", "Invalid Period specification:");
  partition.Duration = ReadPeriodicityTime(ctx, tag_line, "Duration",
                                           "Missing Duration specification:", "Invalid Duration specification:");
}

}  // namespace cfgxlate
