/*
 * Reads a Module_Schedule element and its child lines into the schedule model. ParseModuleSchedule
 * first readies the shared NULLPartition record. CreateModuleSchedule then checks the tag's
 * attributes and enters the record, and a loop reads child lines until the end tag. With MultiCore
 * set, a Module_Sub_Schedule line opens a sub-schedule under the module schedule, and its end tag
 * returns to the parent, so Partition_Schedule lines in between go to that sub-schedule. Partition
 * entries are sized from the partitions defined so far, so those partitions must come earlier in
 * the input.
 */
#include "schedules/module_schedule.h"

#include <cctype>
#include <unordered_set>

#include "core/diagnostics.h"
#include "reader/attributes.h"
#include "reader/source_spots.h"
#include "reader/tag_reader.h"
#include "schedules/partition_schedule.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// This runs once per translation, guarded by NULLPartitionReady. PartitionIndex -1 marks this
// record: EntryOf finds no entry for it, and CoreTextOf takes its core from the window.
void PrepareNullPartition(TranslationContext& ctx) {
  ScheduleModel& model = ctx.model.schedules;
  if (model.NULLPartitionReady) return;
  PartitionRecord& null_partition = model.NULLPartition;
  null_partition.PartitionIdentifier = 0;
  null_partition.PartitionIndex = -1;
  null_partition.LogicalCores = ctx.settings.LogicalCoreMapping;
  model.NULLPartitionReady = true;
}

// One entry per non-kernel partition defined so far, numbered from 1.
void CreatePartitionEntries(TranslationContext& ctx, ModuleScheduleRecord& schedule) {
  const PartitionModel& partitions = ctx.model.partitions;
  if (partitions.Partitions.empty())
    FatalError(ctx, "Cannot specify Module_Schedule before any partitions are specified.");
  size_t count = 0;
  for (const PartitionRecord& partition : partitions.Partitions) {
    if (partition.KernelPartition == 0) ++count;
  }
  // Kernel partitions get no slot here because EntryOf sends them to KernelEntry. Slot k-1 is
  // numbered k, so a partition whose PartitionIndex is k finds its entry there.
  schedule.PartitionEntries.resize(count);
  for (size_t i = 0; i < count; ++i) schedule.PartitionEntries[i].PartitionIndex = static_cast<int32_t>(i + 1);
  schedule.HasPartitionEntries = true;
}

// Reads the Module_Schedule line and enters the record in the module list.
ModuleScheduleRecord& CreateModuleSchedule(TranslationContext& ctx, const char* tag_line) {
  ModuleScheduleRecord record;
  record.Spot = SpotOfTag(ctx, tag_line);
  // In single-core mode the module schedule holds the entries and the major frame itself. In
  // multi-core mode it has no partition entries, so ParsePartitionSchedule refuses a
  // Partition_Schedule placed directly under it.
  const bool multi_core = ctx.settings.MultiCore != 0;
  if (!multi_core) CreatePartitionEntries(ctx, record);

  const char* value = FindAttribute(ctx, tag_line, "MajorFrameSeconds");
  if (multi_core) {
    if (value != nullptr) {
      FatalError(ctx,
                 "With MultiCore, MajorFrameSeconds cannot be defined in Module_Schedule specification:", tag_line);
    }
  } else {
    if (value == nullptr) FatalError(ctx, "Required MajorFrameSeconds field missing:", tag_line);
    record.MajorFrameSeconds = AttributeText(value);
    record.MajorFrameSecondsGiven = true;
  }

  value = FindAttribute(ctx, tag_line, "ScheduleName");
  if (value == nullptr) FatalError(ctx, "Required ScheduleName field missing:", tag_line);
  record.ScheduleName = BlanksToUnderscores(AttributeText(value));
  // The name is lower-cased after BlanksToUnderscores, and the length check applies to that stored
  // form.
  for (char& c : record.ScheduleName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  record.ScheduleNameGiven = true;
  CheckObjectNameLength(ctx.report, ctx.settings, record.ScheduleName);

  ScheduleModel& model = ctx.model.schedules;
  value = FindAttribute(ctx, tag_line, "ScheduleIdentifier");
  if (value == nullptr) FatalError(ctx, "Required ScheduleIdentifier field missing:", tag_line);
  record.ScheduleIdentifier = ParseDecOrHex(ctx.report, value, tag_line);
  // Identifiers must be unique across all module schedules. The duplicate test comes before the
  // range test, and the identifier is added to the set only after every check has passed.
  if (model.ScheduleIdentifiers.count(record.ScheduleIdentifier) != 0) {
    FatalError(ctx, "A Module_Schedule with this ScheduleIdentifier is already defined:", tag_line);
  }
  if (record.ScheduleIdentifier < 1) FatalError(ctx, "ScheduleIdentifier value out of range:", tag_line);

  // Example: with the counter at 3, this schedule takes 3. If it is initial, it becomes 1 and the
  // counter goes back to 3 for the next schedule.
  record.ScheduleNumber = model.NextScheduleNumber++;
  bool initial = false;
  value = FindAttribute(ctx, tag_line, "InitialModuleSchedule");
  if (value != nullptr && ParseBoolean(ctx.report, value, "Invalid InitialModuleSchedule value: ", tag_line) != 0) {
    if (model.InitialScheduleSeen) {
      FatalError(ctx, "Multiple schedules with InitialModuleSchedule set to true:", tag_line);
    }
    // The others are numbered 2, 3 ... without a gap.
    record.ScheduleNumber = 1;
    --model.NextScheduleNumber;
    model.InitialScheduleSeen = true;
    initial = true;
  }

  model.ScheduleIdentifiers.insert(record.ScheduleIdentifier);
  if (initial) {
    // The initial schedule is put at the front, so when one is marked initial, the first record in
    // the list is schedule number 1.
    model.ModuleSchedules.push_front(std::move(record));
    return model.ModuleSchedules.front();
  }
  model.ModuleSchedules.push_back(std::move(record));
  return model.ModuleSchedules.back();
}

// Reads a Module_Sub_Schedule line into a new sub-schedule of `parent`.
ModuleScheduleRecord& OpenSubSchedule(TranslationContext& ctx, const char* tag_line, ModuleScheduleRecord& parent,
                                      std::unordered_set<int32_t>& sub_identifiers) {
  // The sub-schedule is added before its attributes are checked. Its Parent link lets the end tag
  // step back and lets FirstSubSchedule reach the first sibling.
  ModuleScheduleRecord& sub = parent.SubSchedules.emplace_back();
  sub.Parent = &parent;
  sub.Spot = SpotOfTag(ctx, tag_line);
  CreatePartitionEntries(ctx, sub);

  const char* value = FindAttribute(ctx, tag_line, "SubScheduleIdentifier");
  if (value == nullptr) FatalError(ctx, "Required SubScheduleIdentifier field missing:", tag_line);
  sub.ScheduleIdentifier = ParseDecOrHex(ctx.report, value, tag_line);
  // insert(...).second is false when this module schedule already has the identifier.
  if (!sub_identifiers.insert(sub.ScheduleIdentifier).second) {
    FatalError(ctx, "Multiple Module_Sub_Schedules in the same Module_Schedule have the same SubScheduleIdentifier:",
               tag_line);
  }

  value = FindAttribute(ctx, tag_line, "MajorFrameSeconds");
  if (value == nullptr) FatalError(ctx, "Required MajorFrameSeconds field missing:", tag_line);
  sub.MajorFrameSeconds = AttributeText(value);
  sub.MajorFrameSecondsGiven = true;
  return sub;
}

}  // namespace

void ParseModuleSchedule(TranslationContext& ctx, const char* tag_line) {
  PrepareNullPartition(ctx);
  ModuleScheduleRecord& module_schedule = CreateModuleSchedule(ctx, tag_line);
  const bool multi_core = ctx.settings.MultiCore != 0;

  ModuleScheduleRecord* current = &module_schedule;
  // At most one sub-schedule is open at a time. Opening another before its end tag, or closing
  // when none is open, is fatal.
  bool sub_schedule_closed = true;
  // Sub-schedule identifiers need to be unique within this schedule only.
  std::unordered_set<int32_t> sub_identifiers;
  TagLine line;
  while (NextTagLine(ctx, line)) {
    const char* tag = line.c_str();
    if (StartsWith(tag, "</Module_Schedule") || StartsWith(tag, "</ModuleSchedule")) {
      if (multi_core && !sub_schedule_closed) FatalError(ctx, "</Module_Sub_Schedule> tag line missing:", tag);
      return;
    }
    // Sub-schedule tags are recognized only with MultiCore; otherwise they fall through to the
    // warning.
    if (multi_core && BeginsWithSpelling(tag, ListOf(kSubScheduleSpellings))) {
      if (!sub_schedule_closed) FatalError(ctx, "</Module_Sub_Schedule> tag line missing:", tag);
      sub_schedule_closed = false;
      current = &OpenSubSchedule(ctx, tag, *current, sub_identifiers);
    } else if (multi_core && (StartsWith(tag, "</Module_Sub_Schedule") || StartsWith(tag, "</ModuleSubSchedule"))) {
      if (sub_schedule_closed) FatalError(ctx, "Module_Sub_Schedule error:", tag);
      current = current->Parent;
      sub_schedule_closed = true;
    } else if (BeginsWithSpelling(tag, ListOf(kPartitionScheduleSpellings))) {
      // This goes to the open sub-schedule, or to the module schedule when none is open.
      ParsePartitionSchedule(ctx, tag, *current);
    } else {
      Warning(ctx, "Unexpected Module_Schedule tag line:", tag);
    }
  }
}

}  // namespace cfgxlate
