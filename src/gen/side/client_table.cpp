/*
 * Writes client_table.s, the ARINC653ClientPermissionsTable. It holds one access byte per
 * disk/volume for each partition that has file-system permissions, in definition order. A comment
 * block with the client index, name and identifier heads each partition. FindWriters first records
 * up to two read-write partitions per entry. While a partition's bytes are being written, an entry
 * that also has another writer ends the run with a fatal error. A partition without permissions
 * gets neither a block nor a client index.
 */
#include "gen/side/client_table.h"

#include <array>
#include <string>

#include "core/diagnostics.h"
#include "gen/output_file.h"
#include "util/format.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

constexpr size_t kEntries = kFileSystemPermissionEntries;
constexpr uint8_t kReadWrite = 2;

// Any value other than 0 or 1 is named as read-write.
const char* AccessName(uint8_t access) {
  switch (access) {
    case 0:
      return "RADU_VOL_ACCESS_NONE";
    case 1:
      return "RADU_VOL_ACCESS_READ_ONLY";
    default:
      return "RADU_VOL_ACCESS_READ_WRITE";
  }
}

// Per disk/volume entry, the first two partitions (definition order) with
// read-write access: enough to name the other writer of any entry without
// comparing every pair of partitions.
struct Writers {
  const PartitionRecord* first = nullptr;
  const PartitionRecord* second = nullptr;
};

// A third or later writer of an entry is not recorded, because two are enough to name a conflict
// from either side.
std::array<Writers, kEntries> FindWriters(const std::deque<PartitionRecord>& partitions) {
  std::array<Writers, kEntries> writers{};
  for (const PartitionRecord& p : partitions) {
    if (p.FileSystemPermissions == nullptr) continue;
    for (size_t e = 0; e < kEntries; ++e) {
      if ((*p.FileSystemPermissions)[e] != kReadWrite) continue;
      if (writers[e].first == nullptr) {
        writers[e].first = &p;
      } else if (writers[e].second == nullptr) {
        writers[e].second = &p;
      }
    }
  }
  return writers;
}

}  // namespace

void WriteClientTable(TranslationContext& ctx) {
  OutputStream file(ctx, OutputPath(ctx, "client_table.s"));
  TextBuffer& out = file.text;
  const std::array<Writers, kEntries> writers = FindWriters(ctx.model.partitions.Partitions);
  out += "\t.set\tRADU_VOL_ACCESS_NONE, 0\n";
  out += "\t.set\tRADU_VOL_ACCESS_READ_ONLY, 1\n";
  out += "\t.set\tRADU_VOL_ACCESS_READ_WRITE, 2\n";
  out += "\t.section\t\".rodata\",\"a\"\n";
  out += "\t.balign\t4\n";
  out += "\t.globl\tARINC653ClientPermissionsTable\n";
  out += "ARINC653ClientPermissionsTable:\n";
  // Only partitions with permissions are counted, so the indices have no gaps. If the second of
  // three partitions has none, the third becomes client 1.
  int client = 0;
  for (const PartitionRecord& p : ctx.model.partitions.Partitions) {
    if (p.FileSystemPermissions == nullptr) continue;
    APPEND_FORMAT(out, "#\tClient Index = %d\n", client);
    ++client;
    APPEND_FORMAT(out, "#\tPartition \"%s\"\n", p.PartitionName.c_str());
    APPEND_FORMAT(out, "#\tPartition Identifier = %d\n", p.PartitionIdentifier);
    for (int disk = 0; disk < kFileSystemDisks; ++disk) {
      for (int volume = 0; volume < kFileSystemVolumes; ++volume) {
        // Entries are stored disk by disk. If kFileSystemVolumes were 4, disk 1 volume 2 would be
        // entry 6.
        const size_t e = static_cast<size_t>(disk) * kFileSystemVolumes + static_cast<size_t>(volume);
        const uint8_t access = (*p.FileSystemPermissions)[e];
        if (access == kReadWrite) {
          // p is one of the writers; the other is the first writer that is not p.
          const PartitionRecord* other = writers[e].first != &p ? writers[e].first : writers[e].second;
          // The first partition in definition order to reach here with a shared entry is that
          // entry's first writer. The error therefore names the first writer and then the second,
          // and the file is never closed.
          if (other != nullptr) {
            const std::string detail = Format("Partitions %s and %s, disk %d, volume %d", p.LookupName().c_str(),
                                              other->LookupName().c_str(), disk, volume);
            FatalError(ctx, "Multiple partitions have write access to the same disk/volume:", detail.c_str());
          }
        }
        APPEND_FORMAT(out, "#\tDisk %d, Volume %d: %s\n", disk, volume, AccessName(access));
        APPEND_FORMAT(out, "\t.byte\t%s\n", AccessName(access));
      }
    }
  }
  // Close is reached only when no entry had two writers.
  file.Close();
}

}  // namespace cfgxlate
