/*
 * Writes the module schedule table that closes each partition's object table. First comes a count
 * word. Then, per schedule, it writes a fixed-width name, the logical-cores byte, the
 * change-action byte, the identifier and number words, the converted period and duration, and the
 * core map. The change action and the Core text are looked up for this partition, from the
 * schedule's settings record or from its sub-schedules. ObjectTableBytes reserves the section with
 * ModuleScheduleRecordSize and ModuleScheduleCount, so the bytes written here must match those
 * sizes.
 */
#include "gen/objtables/module_schedule_table.h"

#include <cstdint>

#include "gen/objtables/core_map.h"
#include "gen/output_file.h"
#include "schedules/schedule_view.h"
#include "util/format.h"
#include "util/text.h"

namespace cfgxlate {
namespace {

const char* ScheduleChangeActionName(int32_t action) {
  static const char* const kNames[] = {"IGNORE", "IDLE", "WARM_START", "COLD_START"};
  // The reader stores only these four values.
  return action >= 0 && action < 4 ? kNames[action] : "";
}

int32_t ChangeAction(const TranslationContext& ctx, const ModuleScheduleRecord& schedule,
                     const PartitionRecord& partition) {
  const ModuleScheduleRecord* record = SettingsRecordOf(ctx.settings, schedule);
  const PartitionScheduleEntry* entry = record != nullptr ? EntryOf(*record, partition) : nullptr;
  // With no settings record, or no entry for the partition, the action is kScheduleChangeIgnore.
  return entry != nullptr ? entry->ScheduleChangeAction : kScheduleChangeIgnore;
}

// The Core text of the partition's logical cores in this schedule, or null.
const std::string* CoreText(const TranslationContext& ctx, const ModuleScheduleRecord& schedule,
                            const PartitionRecord& partition) {
  // Null makes WriteCoreMap write an all-zero map.
  if (partition.LogicalCores == 0 || ctx.settings.MultiCore == 0) return nullptr;
  if (partition.KernelPartition != 0) {
    const ModuleScheduleRecord* first = SettingsRecordOf(ctx.settings, schedule);
    // The kernel partition takes its Core text from the settings record's KernelEntry and never
    // looks at sub-schedules.
    return first != nullptr && first->KernelEntry.CoreGiven ? &first->KernelEntry.Core : nullptr;
  }
  // The first sub-schedule whose entry for the partition gives a Core wins; later ones are not
  // consulted.
  for (const ModuleScheduleRecord& sub : schedule.SubSchedules) {
    const PartitionScheduleEntry* entry = EntryOf(sub, partition);
    if (entry != nullptr && entry->CoreGiven) return &entry->Core;
  }
  return nullptr;
}

void WriteScheduleName(const ModuleSettings& settings, TextBuffer& out, const std::string& name) {
  // Exactly 30 or 32 bytes are written: longer names are cut and shorter ones padded with 0. With
  // 30 bytes there are seven lines of four and a last line of two.
  const size_t length = settings.NameLength32 != 0 ? 32 : 30;
  APPEND_FORMAT(out, "#\t%s", name.c_str());
  for (size_t i = 0; i < length; ++i) {
    out += i % 4 == 0 ? "\n\t.byte\t" : ",";
    // Going through unsigned char makes bytes above 127 print as 128 to 255 rather than as
    // negatives.
    APPEND_FORMAT(out, "%d", i < name.size() ? static_cast<int>(static_cast<unsigned char>(name[i])) : 0);
  }
}

}  // namespace

// 30 name bytes + 1 + 1 + 4 + 4 + 8 + 8 + 64-byte map = 120; 32-byte names give 122.
int ModuleScheduleRecordSize(const ModuleSettings& settings) { return settings.NameLength32 != 0 ? 122 : 120; }

int ModuleScheduleCount(const TranslationContext& ctx) {
  return static_cast<int>(ctx.model.schedules.ModuleSchedules.size());
}

void WriteModuleScheduleTable(TranslationContext& ctx, TextBuffer& out, const PartitionRecord& partition) {
  const ModuleSettings& settings = ctx.settings;
  const bool dump = settings.VerboseDump != 0;
  const int count = ModuleScheduleCount(ctx);
  APPEND_FORMAT(out, "#\tNumber of module schedules = %d\n", count);
  EmitWord32(settings, out, static_cast<uint32_t>(count));
  if (dump) {
    Verbose(ctx, Format("\tMultiple Module Schedules Table (%d bytes per schedule):\n",
                        settings.NameLength32 != 0 ? 58 : 56));
    Verbose(ctx, Format("\tNumber of Schedules (4 bytes): %d\n", count));
  }
  for (const ModuleScheduleRecord& schedule : ctx.model.schedules.ModuleSchedules) {
    WriteScheduleName(settings, out, schedule.ScheduleName);
    APPEND_FORMAT(out, "\n#\tPartition Uses Logical Cores = %s\n", partition.LogicalCores != 0 ? "True" : "False");
    APPEND_FORMAT(out, "\t.byte\t%d\n", partition.LogicalCores);

    const int32_t action = ChangeAction(ctx, schedule, partition);
    APPEND_FORMAT(out, "#\tSchedule Change Action = %s(%d)\n", ScheduleChangeActionName(action), action);
    APPEND_FORMAT(out, "\t.byte\t%d\n", action);

    APPEND_FORMAT(out, "#\tSchedule Identifier = %d\n", schedule.ScheduleIdentifier);
    EmitWord32(settings, out, static_cast<uint32_t>(schedule.ScheduleIdentifier));
    APPEND_FORMAT(out, "#\tSchedule Number = %d\n", schedule.ScheduleNumber);
    EmitWord32(settings, out, static_cast<uint32_t>(schedule.ScheduleNumber));

    const ConvertedPeriod times = ConvertedPeriodOf(settings, schedule, partition);
    APPEND_FORMAT(out, "#\tSchedule Period = %lld\n", static_cast<long long>(times.period_ns));
    EmitWord64(settings, out, static_cast<uint64_t>(times.period_ns));
    APPEND_FORMAT(out, "#\tSchedule Duration = %lld\n", static_cast<long long>(times.duration_ns));
    EmitWord64(settings, out, static_cast<uint64_t>(times.duration_ns));

    out += "#\tLogical To Physical Core Mapping Table\n";
    // Written per schedule, because the Core text can differ from one schedule to the next.
    WriteCoreMap(ctx, out, CoreText(ctx, schedule, partition));

    if (dump) {
      Verbose(ctx, Format("\t\tScheduleName = %s, ScheduleIdentifier = %d, ScheduleNumber = %d,\n"
                          "\t\tSchedulePeriod = %lld, ScheduleDuration = %lld\n",
                          schedule.ScheduleName.c_str(), schedule.ScheduleIdentifier, schedule.ScheduleNumber,
                          static_cast<long long>(times.period_ns), static_cast<long long>(times.duration_ns)));
    }
  }
}

}  // namespace cfgxlate
