/*
 * Writes the model's "schedules" array from the module schedule records, using a ScheduleIndex to
 * find each partition's entry and the time windows under a schedule's key. Each module schedule
 * and each of its sub-schedules goes through the same body: place, major frame with exact
 * nanoseconds, partition entries, windows of partitions and of idle time merged back into reading
 * order, and restart schedules. Times kept as seconds texts are converted by
 * ExactSecondsToNanoseconds, and a text it does not accept gives null nanoseconds.
 */
#include "gen/model_json/schedule_members.h"

#include <algorithm>
#include <utility>

#include "schedules/entry_settings.h"
#include "schedules/exact_times.h"

namespace cfgxlate {

namespace {

void WriteTexts(ModelWriter& w, std::string_view name, const std::vector<std::string>& texts) {
  w.json.Key(name);
  w.json.BeginArray();
  for (const std::string& text : texts) w.json.String(text);
  w.json.EndArray();
}

// Lists the reader kept newest first, in the order they were written.
void WriteTextsInReadingOrder(ModelWriter& w, std::string_view name, const std::vector<std::string>& texts) {
  // Copies the list reversed, so a list stored as C, B, A is written as A, B, C.
  WriteTexts(w, name, std::vector<std::string>(texts.rbegin(), texts.rend()));
}

// A seconds text with its exact nanoseconds (null when it is no decimal
// time).
void WriteTime(ModelWriter& w, std::string_view text_name, std::string_view ns_name, const std::string& text) {
  // The text is written whether or not it converts; only the nanoseconds member turns null on
  // failure.
  w.json.Member(text_name, text);
  int64_t ns = 0;
  const bool exact = ExactSecondsToNanoseconds(text, &ns);
  w.NumberOrNullIf(ns_name, exact, ns);
}

// An action with no keyword in kScheduleChangeActions is written as IGNORE.
const char* ScheduleChangeActionName(int32_t action) {
  const char* word = KeywordOf(kScheduleChangeActions, action);
  return word != nullptr ? word : "IGNORE";
}

// -1 is the keyword `none`; 0 in `given` means not given.
void WriteLockSetting(ModelWriter& w, std::string_view name, int32_t given, int32_t value, const char* none) {
  w.json.Key(name);
  // The given flag is checked first. With given 0, the member is null even when the value is -1.
  // With given 1, a value of -1 writes the keyword, such as NONE for LockPriority, and a value of
  // 5 writes 5.
  if (given == 0) {
    w.json.Null();
  } else if (value == -1) {
    w.json.String(none);
  } else {
    w.json.Integer(value);
  }
}

// The partitions P runs with through Shared_Schedule links under `key`:
// each by the identifier the link names, and its name (null when no
// partition has that identifier).
void WriteShares(ModelWriter& w, const ScheduleIndex& index, size_t ordinal, ScheduleKey key) {
  w.json.Key("shares");
  w.json.BeginArray();
  for (const WindowRecord* link : WindowsOf(index, ordinal, key)) {
    // Only windows that are Shared_Schedule links count; the partition's other windows are
    // skipped.
    if (link->IsSharedSchedule == 0) continue;
    const auto& by_identifier = w.ctx.model.partitions.FirstByIdentifier;
    // A link whose identifier matches no partition still has its identifier written, with a null
    // partition name.
    const auto shared = by_identifier.find(link->SharedPartitionIdentifier);
    const bool found = shared != by_identifier.end();
    w.json.BeginObject();
    w.json.Member("identifier", link->SharedPartitionIdentifier);
    w.OptionalString("partition", found, found ? shared->second->PartitionName : std::string());
    w.json.EndObject();
  }
  w.json.EndArray();
}

void WriteEntry(ModelWriter& w, const ScheduleIndex& index, ScheduleKey key, size_t ordinal,
                const PartitionScheduleEntry& entry) {
  // The ordinal indexes index.partitions in the same order WriteEntries walks, and WriteShares
  // uses it again to find this partition's windows.
  const PartitionRecord& p = *index.partitions[ordinal];
  w.json.BeginObject();
  w.json.Member("partition", p.PartitionName);
  w.Place(entry.FirstSpot);
  // A negative exact period or duration is written as null.
  w.NumberOrNullIf("period_ns", entry.ExactPeriodNs >= 0, entry.ExactPeriodNs);
  w.NumberOrNullIf("duration_ns", entry.ExactDurationNs >= 0, entry.ExactDurationNs);
  w.json.Member("ScheduleChangeAction", ScheduleChangeActionName(entry.ScheduleChangeAction));
  w.OptionalString("Core", entry.CoreGiven, entry.Core);
  w.NumberOrNull("affinity_group", entry.AffinityGroup);
  WriteLockSetting(w, "LockPriority", entry.LockPriorityGiven, entry.LockPriority, "NONE");
  WriteLockSetting(w, "LockQuantum", entry.LockQuantumGiven, entry.LockQuantum, "INFINITY");
  w.TriState("LockSlicing", entry.LockSlicing);
  WriteTextsInReadingOrder(w, "MajorFrameReleaseSemaphores", entry.MajorFrameReleaseSemaphores);
  WriteTexts(w, "TaskCoreAffinities", entry.TaskCoreAffinities);
  WriteShares(w, index, ordinal, key);
  w.json.EndObject();
}

// Each partition with a Partition_Schedule in the record, in definition
// order.
void WriteEntries(ModelWriter& w, const ScheduleIndex& index, const ModuleScheduleRecord& record) {
  w.json.Key("partitions");
  w.json.BeginArray();
  for (size_t ordinal = 0; ordinal < index.partitions.size(); ++ordinal) {
    const PartitionScheduleEntry* entry = EntryOf(record, *index.partitions[ordinal]);
    // A partition is listed only when it has an entry in this record and that entry's FirstSpot
    // was given.
    if (entry != nullptr && entry->FirstSpot.Given()) WriteEntry(w, index, KeyOf(record), ordinal, *entry);
  }
  w.json.EndArray();
}

void WriteUserData(ModelWriter& w, const WindowRecord& window) {
  w.json.Key("UserData");
  w.json.BeginArray();
  for (const WindowUserDataItem& item : window.UserData) {
    w.json.BeginObject();
    w.json.Member("Value", item.Value);
    w.OptionalString("Description", item.DescriptionGiven, item.Description);
    w.json.EndObject();
  }
  w.json.EndArray();
}

void WriteWindow(ModelWriter& w, const IndexedWindow& indexed, bool idle) {
  const WindowRecord& window = *indexed.window;
  w.json.BeginObject();
  // Idle windows are attributed to NULLPartition instead of indexed.partition.
  w.json.Member("partition", idle ? std::string_view("NULLPartition") : indexed.partition->PartitionName);
  w.Place(window.Spot);
  w.json.Member("WindowStartSeconds", window.WindowStartSeconds);
  w.json.Member("WindowDurationSeconds", window.WindowDurationSeconds);
  // Start and duration nanoseconds are null for a window not marked as timed.
  w.NumberOrNullIf("start_ns", indexed.timed, indexed.start);
  w.NumberOrNullIf("duration_ns", indexed.timed, indexed.duration);
  w.json.Key("cores");
  w.json.BeginArray();
  // The core list depends on the module settings as well as on the window.
  for (int32_t core : indexed.Cores(w.ctx.settings)) w.json.Integer(core);
  w.json.EndArray();
  w.json.Member("PartitionPeriodStart", window.PartitionPeriodStart != 0);
  WriteTextsInReadingOrder(w, "MinorFrameReleaseSemaphores", window.MinorFrameReleaseSemaphores);
  WriteUserData(w, window);
  w.json.EndObject();
}

// The time windows of partitions and of the NULLPartition, in reading order.
void WriteWindows(ModelWriter& w, const KeyedWindows& keyed) {
  // Each window with whether it is idle time.
  std::vector<std::pair<const IndexedWindow*, bool>> windows;
  for (const IndexedWindow& window : keyed.windows) windows.emplace_back(&window, false);
  for (const IndexedWindow& window : keyed.idle) windows.emplace_back(&window, true);
  // Partition windows and idle windows come from separate lists. Tagging each with its idle flag
  // and sorting on Spot.Order restores the reading order: orders 3 (partition), 1 (idle), 2
  // (partition) come out as 1, 2, 3. std::sort is not stable, so two windows with equal Order may
  // come out in either order.
  std::sort(windows.begin(), windows.end(),
            [](const auto& a, const auto& b) { return a.first->window->Spot.Order < b.first->window->Spot.Order; });
  w.json.Key("windows");
  w.json.BeginArray();
  for (const auto& window : windows) WriteWindow(w, *window.first, window.second);
  w.json.EndArray();
}

void WriteRestartSchedules(ModelWriter& w, const ModuleScheduleRecord& record) {
  w.json.Key("restart_schedules");
  w.json.BeginArray();
  // Restart windows are not looked up in the index; each keeps its seconds texts and gets its
  // nanoseconds computed on the spot.
  for (const RestartScheduleRecord& restart : record.RestartSchedules) {
    w.json.BeginObject();
    w.json.Member("Core", restart.Core);
    w.NumberOrNull("affinity_group", restart.AffinityGroup);
    w.json.Key("windows");
    w.json.BeginArray();
    for (const RestartWindowRecord& window : restart.Windows) {
      w.json.BeginObject();
      WriteTime(w, "WindowStartSeconds", "start_ns", window.WindowStartSeconds);
      WriteTime(w, "WindowDurationSeconds", "duration_ns", window.WindowDurationSeconds);
      w.json.EndObject();
    }
    w.json.EndArray();
    w.json.EndObject();
  }
  w.json.EndArray();
}

// What a module schedule and a sub-schedule both hold.
void WriteScheduleBody(ModelWriter& w, const ScheduleIndex& index, const ModuleScheduleRecord& record) {
  w.Place(record.Spot);
  w.OptionalString("MajorFrameSeconds", record.MajorFrameSecondsGiven, record.MajorFrameSeconds);
  int64_t frame = 0;
  // Nanoseconds are computed only when the seconds were given, so a missing frame and a frame that
  // does not convert both give null.
  const bool exact = record.MajorFrameSecondsGiven && ExactSecondsToNanoseconds(record.MajorFrameSeconds, &frame);
  w.NumberOrNullIf("major_frame_ns", exact, frame);
  WriteEntries(w, index, record);
  // Windows are looked up by this record's own key, so a sub-schedule lists its own windows, not
  // its parent's.
  WriteWindows(w, WindowsUnder(index, KeyOf(record)));
  WriteRestartSchedules(w, record);
}

}  // namespace

void WriteSchedules(ModelWriter& w, const ScheduleIndex& index) {
  w.json.Key("schedules");
  w.json.BeginArray();
  // Sub-schedules are nested inside their module schedule and write only their identifier besides
  // the shared body: no name, number or initial flag.
  for (const ModuleScheduleRecord& schedule : w.ctx.model.schedules.ModuleSchedules) {
    w.json.BeginObject();
    w.OptionalString("name", schedule.ScheduleNameGiven, schedule.ScheduleName);
    w.json.Member("identifier", schedule.ScheduleIdentifier);
    w.json.Member("number", schedule.ScheduleNumber);
    // Only ScheduleNumber 1 is marked initial.
    w.json.Member("initial", schedule.ScheduleNumber == 1);
    WriteScheduleBody(w, index, schedule);
    w.json.Key("sub_schedules");
    w.json.BeginArray();
    for (const ModuleScheduleRecord& sub : schedule.SubSchedules) {
      w.json.BeginObject();
      w.json.Member("identifier", sub.ScheduleIdentifier);
      WriteScheduleBody(w, index, sub);
      w.json.EndObject();
    }
    w.json.EndArray();
    w.json.EndObject();
  }
  w.json.EndArray();
}

}  // namespace cfgxlate
