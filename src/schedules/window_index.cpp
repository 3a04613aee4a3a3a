/*
 * Builds one ScheduleIndex from the read model and answers lookups from it. BuildScheduleIndex
 * first makes a KeyedWindows for each schedule key, holding that key's record and exact major
 * frame. It then walks the partitions in definition order, filing each window under its key twice:
 * in the key's lists and in the partition's own map. NULLPartition windows go last, as idle
 * windows. Shared_Schedule link windows land in links, sharers and first_linked_to instead of the
 * timed list. The lookup functions return a shared empty static when a key or identifier is
 * absent, so reading never inserts into the index.
 */
#include "schedules/window_index.h"

#include "partitions/partition_lookup.h"
#include "schedules/core_texts.h"
#include "schedules/exact_times.h"

namespace cfgxlate {

namespace {

// Partitions are visited in order, so a repeat can only follow itself.
void AppendOnce(Ordinals& ordinals, size_t ordinal) {
  // Each partition's windows are filed before the next partition's, so checking the last entry is
  // enough. For example, partition 3 with two windows under key K is appended to K's list once.
  if (ordinals.empty() || ordinals.back() != ordinal) ordinals.push_back(ordinal);
}

IndexedWindow Indexed(const ModuleSettings& settings, const KeyedWindows& keyed, const WindowRecord& window,
                      const PartitionRecord& partition, size_t ordinal) {
  IndexedWindow indexed;
  indexed.window = &window;
  indexed.partition = &partition;
  indexed.ordinal = ordinal;
  // The key's record must already be set by KeyRecord, since the Core text is read in it. For a
  // key that no schedule owns, keyed.record is still null here.
  indexed.core_text = &CoreTextOf(settings, keyed.record, window, partition);
  // timed is true only when both texts convert exactly. Because of the short-circuit, a start that
  // fails leaves the duration unconverted at 0.
  indexed.timed = ExactSecondsToNanoseconds(window.WindowStartSeconds, &indexed.start) &&
                  ExactSecondsToNanoseconds(window.WindowDurationSeconds, &indexed.duration);
  return indexed;
}

void KeyRecord(ScheduleIndex& index, const ModuleScheduleRecord& record) {
  // operator[] creates the key's entry, so every schedule key exists even when it holds no
  // windows.
  KeyedWindows& keyed = index.keys[KeyOf(record)];
  keyed.record = &record;
  keyed.frame_known = ExactSecondsToNanoseconds(record.MajorFrameSeconds, &keyed.frame);
}

void IndexPartitionWindows(TranslationContext& ctx, ScheduleIndex& index, size_t ordinal) {
  const PartitionRecord& p = *index.partitions[ordinal];
  WindowsByKey& own = index.windows[ordinal];
  for (const WindowRecord* window : p.Windows) {
    const ScheduleKey key = KeyOf(*window);
    KeyedWindows& keyed = index.keys[key];
    own[key].push_back(window);
    AppendOnce(keyed.present, ordinal);
    if (window->IsSharedSchedule != 0) {
      const int32_t identifier = window->SharedPartitionIdentifier;
      AppendOnce(keyed.sharers[identifier], ordinal);
      // shared is null when no partition has the linked identifier.
      keyed.links.push_back({ordinal, &p, FindPartitionByIdentifier(ctx.model.partitions, identifier)});
    } else {
      keyed.windows.push_back(Indexed(ctx.settings, keyed, *window, p, ordinal));
    }
  }
  // Only the partition's first window decides whether it counts as linked, the same test
  // ReadSharedSchedule applies to the partition being shared.
  if (!p.Windows.empty() && p.Windows.front()->IsSharedSchedule != 0) {
    index.first_linked_to[p.Windows.front()->SharedPartitionIdentifier].push_back(ordinal);
  }
}

}  // namespace

std::vector<int32_t> IndexedWindow::Cores(const ModuleSettings& settings) const {
  return CoresOf(*core_text, settings.NumberOfCores);
}

ScheduleIndex BuildScheduleIndex(TranslationContext& ctx) {
  ScheduleIndex index;
  // Each key's record first: a window's cores are read in it.
  for (const ModuleScheduleRecord& schedule : ctx.model.schedules.ModuleSchedules) {
    // Without multiple-core support, windows carry the module schedule's own key. With it, only
    // the sub-schedules' keys are recorded.
    if (ctx.settings.MultiCore == 0) KeyRecord(index, schedule);
    for (const ModuleScheduleRecord& sub : schedule.SubSchedules) KeyRecord(index, sub);
  }
  for (const PartitionRecord& p : ctx.model.partitions.Partitions) index.partitions.push_back(&p);
  index.windows.resize(index.partitions.size());
  // Sized one past the partition count so a PartitionIndex equal to that count fits. For example,
  // four partitions give slots 0 to 4. Slots that no partition fills stay 0.
  index.by_partition_index.assign(index.partitions.size() + 1, 0);
  for (size_t ordinal = 0; ordinal < index.partitions.size(); ++ordinal) {
    const PartitionRecord& p = *index.partitions[ordinal];
    if (p.KernelPartition != 0) {
      // Only the first kernel partition is kept. A later one still has its windows indexed but is
      // not counted in non_kernel_count.
      if (index.kernel == nullptr) {
        index.kernel = &p;
        index.kernel_ordinal = ordinal;
      }
    } else {
      ++index.non_kernel_count;
      const size_t slot = static_cast<size_t>(p.PartitionIndex);
      if (p.PartitionIndex > 0 && slot < index.by_partition_index.size()) index.by_partition_index[slot] = ordinal;
    }
    IndexPartitionWindows(ctx, index, ordinal);
  }
  const PartitionRecord& null_partition = ctx.model.schedules.NULLPartition;
  for (const WindowRecord* window : null_partition.Windows) {
    KeyedWindows& keyed = index.keys[KeyOf(*window)];
    // NULLPartition windows take ordinal 0. Their key's entry is created here if no schedule or
    // partition made it.
    keyed.idle.push_back(Indexed(ctx.settings, keyed, *window, null_partition, 0));
  }
  return index;
}

const KeyedWindows& WindowsUnder(const ScheduleIndex& index, ScheduleKey key) {
  // A function-local static, so the returned reference stays valid for every caller.
  static const KeyedWindows kNone;
  const auto found = index.keys.find(key);
  return found != index.keys.end() ? found->second : kNone;
}

// ordinal must be below the partition count, since index.windows is indexed without a check.
const WindowList& WindowsOf(const ScheduleIndex& index, size_t ordinal, ScheduleKey key) {
  static const WindowList kNone;
  const WindowsByKey& by_key = index.windows[ordinal];
  const auto found = by_key.find(key);
  return found != by_key.end() ? found->second : kNone;
}

// Looked up by P's PartitionIdentifier, the identifier that sharers name in their links.
const Ordinals& SharersOf(const ScheduleIndex& index, ScheduleKey key, const PartitionRecord& p) {
  static const Ordinals kNone;
  const KeyedWindows& keyed = WindowsUnder(index, key);
  const auto found = keyed.sharers.find(p.PartitionIdentifier);
  return found != keyed.sharers.end() ? found->second : kNone;
}

}  // namespace cfgxlate
