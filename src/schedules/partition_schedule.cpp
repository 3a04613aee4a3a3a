/*
 * Reads one Partition_Schedule element and holds the helpers that its attribute, child and window
 * readers share. ParsePartitionSchedule resolves PartitionIdentifier to one of three cases: a
 * Restart schedule, the NULLPartition, or a defined partition with an entry in the given schedule.
 * It then builds a PartitionScheduleScope and passes it to ReadPeriodAndDuration,
 * ReadEntrySettings and ReadPartitionScheduleChildren, in that order. The last of these reads
 * child lines through the end tag.
 */
#include "schedules/partition_schedule.h"

#include <cstring>
#include <utility>

#include "core/diagnostics.h"
#include "partitions/partition_lookup.h"
#include "reader/attributes.h"
#include "schedules/entry_settings.h"
#include "schedules/partition_schedule_children.h"
#include "schedules/restart_schedule.h"
#include "schedules/schedule_period.h"
#include "schedules/schedule_view.h"
#include "util/text.h"

namespace cfgxlate {

PartitionScheduleEntry* ScheduleEntryFor(ModuleScheduleRecord& schedule, const PartitionRecord& partition) {
  // The reader fills the entry the one lookup finds.
  return const_cast<PartitionScheduleEntry*>(EntryOf(std::as_const(schedule), partition));
}

ModuleScheduleRecord& FirstSubSchedule(ModuleScheduleRecord& sub_schedule) {
  // This requires Parent to be set, so it applies only to sub-schedules. front() is the sibling
  // created first.
  return sub_schedule.Parent->SubSchedules.front();
}

const char* AfterValue(const char* value) { return value + AttributeText(value).size(); }

bool IsPartitionScheduleEnd(const char* tag_line) {
  return StartsWith(tag_line, "</Partition_Schedule") || StartsWith(tag_line, "</PartitionSchedule");
}

bool IsWindowStart(const char* tag_line) { return BeginsWithSpelling(tag_line, ListOf(kWindowSpellings)); }

void ParsePartitionSchedule(TranslationContext& ctx, const char* tag_line, ModuleScheduleRecord& schedule) {
  if (!schedule.HasPartitionEntries) FatalError(ctx, "Module_Sub_Schedule not defined:", tag_line);

  const char* value = FindAttribute(ctx, tag_line, "PartitionIdentifier");
  if (value == nullptr) FatalError(ctx, "Required PartitionIdentifier field missing:", tag_line);
  const std::string identifier_text = AttributeText(value);
  // "Restart" is matched without regard to case before any number is parsed. ParseRestartSchedule
  // then reads the whole element, including its end tag.
  if (EqualsIgnoreCase(identifier_text, "Restart")) {
    if (ctx.settings.MultiCore == 0) {
      FatalError(ctx, "Restart Partition_Schedule not allowed when not in MultiCore mode:", tag_line);
    }
    ParseRestartSchedule(ctx, tag_line, schedule);
    return;
  }

  const bool null_partition = EqualsIgnoreCase(identifier_text, "NULLPartition");
  // The NULLPartition uses the model's shared record and gets no entry, so scope.entry stays null
  // for it.
  PartitionRecord* partition = &ctx.model.schedules.NULLPartition;
  PartitionScheduleEntry* entry = nullptr;
  if (!null_partition) {
    partition = FindPartitionByIdentifier(ctx.model.partitions, ParseDecOrHex(ctx.report, value, tag_line));
    // An unknown identifier and a partition with no slot in this schedule both lead to the same
    // error.
    if (partition != nullptr) entry = ScheduleEntryFor(schedule, *partition);
    // A partition without an entry here was defined after the schedule began.
    if (entry == nullptr) FatalError(ctx, "Partition in Partition_Schedule not yet defined:", tag_line);
  }
  // null_core starts empty and unset. kernel_partition comes from the record, so a kernel
  // partition's settings go to KernelEntry through EntryOf.
  PartitionScheduleScope scope{
      tag_line, schedule, *partition, entry, null_partition, partition->KernelPartition != 0, std::string(), false};

  value = FindAttribute(ctx, tag_line, "PartitionName");
  if (value != nullptr) {
    // The NULLPartition has no name to compare with.
    if (null_partition) FatalError(ctx, "Cannot specify PartitionName for NULLPartition:", tag_line);
    if (!PartitionNameMatches(value, partition->LookupName())) {
      FatalError(ctx, "PartitionName is not correct in Partition_Schedule specification:", tag_line);
    }
  }

  // The three readers share one scope. The last one consumes the lines up to the end tag, so the
  // caller resumes after the element.
  ReadPeriodAndDuration(ctx, scope);
  ReadEntrySettings(ctx, scope);
  ReadPartitionScheduleChildren(ctx, scope);
}

}  // namespace cfgxlate
