// Partition schedules without multiple-core support: per module schedule,
// each partition's period-start windows ("-1") and its other windows ("-2").
#include "gen/integrate/single_core_schedules.h"

#include "util/format.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// A per-partition view of one module schedule. `settings`, `index` and `windows` are references
// into data owned by the caller, so a BlockContext is used only inside the loop that builds it.
struct BlockContext {
  const ModuleSettings& settings;
  const ScheduleIndex& index;
  ScheduleKey key;
  const PartitionRecord& p;
  const WindowList& windows;  // P's windows and links in the schedule
};

// Adds the address space of each partition that runs in P's windows. A kernel-partition sharer is
// skipped when KernelSpaceInAllWindows is set.
void WriteSharerAddressSpaces(const BlockContext& b, TextBuffer& out) {
  for (size_t ordinal : SharersOf(b.index, b.key, b.p)) {
    const PartitionRecord& q = *b.index.partitions[ordinal];
    if (q.KernelPartition != 0 && b.settings.KernelSpaceInAllWindows != 0) continue;
    APPEND_FORMAT(out, "\t\t\tAddressSpace\t%s\n", q.PartitionName.c_str());
  }
}

// Writes Offset and ExecTime pairs for P's own windows whose period-start flag matches
// `period_start`; links are never written. For example, windows [start, other] give one pair to
// the "-1" block and one to the "-2" block.
void WriteTimes(const BlockContext& b, bool period_start, TextBuffer& out) {
  for (const WindowRecord* window : b.windows) {
    if (window->IsSharedSchedule != 0 || (window->PartitionPeriodStart != 0) != period_start) continue;
    APPEND_FORMAT(out, "\t\t\tOffset\t\t%s\n", window->WindowStartSeconds.c_str());
    APPEND_FORMAT(out, "\t\t\tExecTime\t%s\n", window->WindowDurationSeconds.c_str());
  }
}

// The "-1" block holds P's address space, then KernelSpace when that setting applies, then the
// sharers and the release notification, then the period-start windows.
void WritePeriodStartBlock(const BlockContext& b, TextBuffer& out) {
  const char* name = b.p.PartitionName.c_str();
  APPEND_FORMAT(out, "\t\tPartition\t%s-1\n", name);
  APPEND_FORMAT(out, "\t\t\tAddressSpace\t%s\n", name);
  if (b.p.KernelPartition == 0 && b.settings.KernelSpaceInAllWindows != 0) out += "\t\t\tAddressSpace\tKernelSpace\n";
  WriteSharerAddressSpaces(b, out);
  if (b.p.ReleaseSemaphoreObject != 0) {
    APPEND_FORMAT(out, "\t\t\tPartitionReleaseNotification\t%d\n", b.p.ReleaseSemaphoreObject);
  }
  WriteTimes(b, true, out);
  out += "\t\tEndPartition\n";
}

void WriteRemainingBlock(const BlockContext& b, TextBuffer& out) {
  const char* name = b.p.PartitionName.c_str();
  APPEND_FORMAT(out, "\t\tPartition\t%s-2\n", name);
  APPEND_FORMAT(out, "\t\t\tAddressSpace\t%s\n", name);
  // Unlike the "-1" block, a partition with NoObjects set gets no KernelSpace line here.
  if (b.p.KernelPartition == 0 && b.p.NoObjects == 0 && b.settings.KernelSpaceInAllWindows != 0) {
    out += "\t\t\tAddressSpace\tKernelSpace\n";
  }
  WriteSharerAddressSpaces(b, out);
  WriteTimes(b, false, out);
  out += "\t\tEndPartition\n";
}

// Decides which blocks P gets. It writes "-1" when any entry is a period start. It writes "-2"
// only when the first other entry is P's own window rather than a link. For example, [start, link,
// own] writes only "-1", so the own window after the link is not output.
void WritePartitionBlocks(const BlockContext& b, TextBuffer& out) {
  bool period_start = false;
  const WindowRecord* first_other = nullptr;
  for (const WindowRecord* window : b.windows) {
    if (window->PartitionPeriodStart != 0) {
      period_start = true;
    } else if (first_other == nullptr) {
      first_other = window;
    }
  }
  if (period_start) WritePeriodStartBlock(b, out);
  // A link as first other window: P runs in the shared partition's windows.
  if (first_other != nullptr && first_other->IsSharedSchedule == 0) WriteRemainingBlock(b, out);
}

}  // namespace

// Every module schedule gets a block, even one with no partition present. Each block carries the
// module-wide BackgroundMaxPriority, which the multiple-core writer does not output.
void WriteSingleCoreSchedules(TranslationContext& ctx, const ScheduleIndex& index, TextBuffer& out) {
  const ModuleSettings& settings = ctx.settings;
  for (const ModuleScheduleRecord& schedule : ctx.model.schedules.ModuleSchedules) {
    APPEND_FORMAT(out, "\tPartitionSchedule\t%d\n", schedule.ScheduleNumber);
    APPEND_FORMAT(out, "\t\tMajorFramePeriod\t%s\n", schedule.MajorFrameSeconds.c_str());
    APPEND_FORMAT(out, "\t\tBackgroundMaxPriority\t%d\n", settings.BackgroundMaxPriority);
    const ScheduleKey key = KeyOf(schedule);
    for (size_t ordinal : WindowsUnder(index, key).present) {
      const BlockContext block{settings, index, key, *index.partitions[ordinal], WindowsOf(index, ordinal, key)};
      WritePartitionBlocks(block, out);
    }
    out += "\tEndPartitionSchedule\n";
  }
}

}  // namespace cfgxlate
