/*
 * Gathers what the schedule picture shows from the configuration model and the schedule index,
 * before any layout. BuildSchedulePicture first adds one legend entry per partition, then builds
 * one panel per module schedule, or one per sub-schedule when MultiCore is set and the schedule
 * has sub-schedules. Each panel's PanelBuilder adds partition bars, then idle bars, into lanes
 * keyed by core, and then appends the restart lanes. The shared Builder carries the schedule-check
 * findings indexed by window, plus the idle and restart legend entries, which are created lazily
 * and added once for the whole picture.
 */
#include "gen/svg/schedule_picture.h"

#include <cstdint>
#include <map>
#include <unordered_map>

#include "gen/svg/bar_tooltips.h"
#include "gen/svg/plot_scale.h"
#include "schedule_check/schedule_rules.h"
#include "schedules/core_texts.h"
#include "schedules/exact_times.h"
#include "schedules/schedule_times.h"
#include "util/paths.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// The schedule-check findings that name each window.
using WindowFindings = std::unordered_map<const WindowRecord*, std::vector<const ScheduleFinding*>>;

// State shared by every panel of one picture; `picture` is written through the reference, so it
// must outlive the Builder.
struct Builder {
  const TranslationContext& ctx;
  const ScheduleIndex& index;
  SchedulePicture& picture;
  WindowFindings findings;
  std::vector<size_t> legend_of;  // parallel to the index's partitions
  // SIZE_MAX means no such legend entry has been added yet; LegendEntryFor replaces it with the
  // entry's index on first use.
  size_t idle_entry = SIZE_MAX;
  size_t restart_entry = SIZE_MAX;
};

// Must run before any bar is built, since bars take their legend index from legend_of by partition
// ordinal. Kernel partitions share KernelColour and use no palette slot: with A (kernel), B, C, B
// gets PartitionColour(0) and C PartitionColour(1).
void AddPartitionLegend(Builder& b) {
  size_t slot = 0;
  for (const PartitionRecord* p : b.index.partitions) {
    b.legend_of.push_back(b.picture.legend.size());
    if (p->KernelPartition != 0) {
      b.picture.legend.push_back({p->PartitionName + " (kernel, K)", BarLook::Kernel, KernelColour()});
    } else {
      b.picture.legend.push_back(
          {p->PartitionName + Format(" (%d)", p->PartitionIdentifier), BarLook::Partition, PartitionColour(slot++)});
    }
  }
}

// The first call appends the entry and stores its index in *entry; later calls return that index,
// so the entry appears once however many panels use it. The colour is left default because FillOf
// and LabelColourOf ignore it for Idle and Restart.
size_t LegendEntryFor(Builder& b, size_t* entry, const char* text, BarLook look) {
  if (*entry == SIZE_MAX) {
    *entry = b.picture.legend.size();
    b.picture.legend.push_back({text, look, {}});
  }
  return *entry;
}

// The names of the partitions that run in P's windows under a key.
std::vector<std::string> SharerNames(const Builder& b, ScheduleKey key, size_t ordinal) {
  std::vector<std::string> names;
  for (size_t sharer : SharersOf(b.index, key, *b.index.partitions[ordinal])) {
    // SharersOf lists P's own ordinal as well, so it is skipped here.
    if (sharer != ordinal) names.push_back(b.index.partitions[sharer]->PartitionName);
  }
  return names;
}

PeriodTimes PeriodOf(const Builder& b, const ModuleScheduleRecord& schedule, const PartitionRecord& p) {
  // Repackages the converted period as the given flag, period and duration in nanoseconds for the
  // tooltip.
  const ConvertedPeriod period = ConvertedPeriodOf(b.ctx.settings, schedule, p);
  return {period.given, period.period_ns, period.duration_ns};
}

// A finding that names several windows is listed under each of them, in finding order; null window
// entries are skipped.
WindowFindings FindingsByWindow(const ScheduleFindings& findings) {
  WindowFindings by_window;
  for (const ScheduleFinding& finding : findings) {
    for (const WindowRecord* window : finding.windows) {
      if (window != nullptr) by_window[window].push_back(&finding);
    }
  }
  return by_window;
}

// Marks a bar with the findings that name its window: their rules, once
// each in rule order, and their texts in the tooltip.
void MarkFindings(const Builder& b, const WindowRecord* window, PictureBar& bar) {
  const auto found = b.findings.find(window);
  if (found == b.findings.end()) return;
  const ScheduleRuleInfo* rules = ScheduleRules();
  // `named` collapses repeats: two findings of one rule add two tooltip lines but only one rule
  // id. The ids are then written in rule-index order, not finding order.
  std::vector<bool> named(kScheduleRuleCount, false);
  for (const ScheduleFinding* finding : found->second) {
    named[finding->rule] = true;
    bar.tooltip += std::string("\nschedule check [") + rules[finding->rule].id + "]: " + finding->text;
  }
  for (size_t rule = 0; rule < kScheduleRuleCount; ++rule) {
    if (!named[rule]) continue;
    if (!bar.findings.empty()) bar.findings += ' ';
    bar.findings += rules[rule].id;
  }
}

// A time window's bar: its times as converted and as placed.
PictureBar WindowBar(const IndexedWindow& window) {
  PictureBar bar;
  // start_ns and duration_ns are the translator's conversion of the texts; `place` comes from the
  // window's exact times when `timed` is set.
  bar.start_ns = TimeTextToNanoseconds(window.window->WindowStartSeconds);
  bar.duration_ns = TimeTextToNanoseconds(window.window->WindowDurationSeconds);
  bar.place = PlotTimes(window.timed, window.start, window.duration, bar.start_ns, bar.duration_ns);
  return bar;
}

struct PanelBuilder {
  Builder& b;
  const ModuleScheduleRecord& schedule;  // the module schedule
  const ModuleScheduleRecord& record;    // the schedule, or the sub-schedule drawn
  const KeyedWindows& keyed;             // what it holds
  ScheduleKey key;
  bool multicore;
  std::map<int32_t, PictureLane> lanes;  // by core
};

void Place(PanelBuilder& pb, const IndexedWindow& window, const PictureBar& bar) {
  // A window on several cores is copied into each core's lane. std::map creates a lane on first
  // use, so lanes come out in ascending core order.
  for (int32_t core : window.Cores(pb.b.ctx.settings)) {
    PictureLane& lane = pb.lanes[core];
    lane.core = core;
    lane.bars.push_back(bar);
  }
}

void AddPartitionBars(PanelBuilder& pb) {
  for (const IndexedWindow& window : pb.keyed.windows) {
    const PartitionRecord& p = *window.partition;
    PictureBar bar = WindowBar(window);
    bar.legend = pb.b.legend_of[window.ordinal];
    bar.partition = p.PartitionName;
    bar.period_start = window.window->PartitionPeriodStart != 0;
    // Labels run from fullest to shortest, for example "A + B", "A", "3". WriteBar shows the first
    // one that fits inside the bar.
    const std::vector<std::string> sharers = SharerNames(pb.b, pb.key, window.ordinal);
    if (!sharers.empty()) {
      std::string with_sharers = p.PartitionName;
      for (const std::string& name : sharers) with_sharers += " + " + name;
      bar.labels.push_back(with_sharers);
    }
    bar.labels.push_back(p.PartitionName);
    // The legend gives each name with its identifier (the kernel's with K).
    bar.labels.push_back(p.KernelPartition != 0 ? "K" : Format("%d", p.PartitionIdentifier));
    bar.tooltip =
        PartitionWindowTooltip({p, *window.window, bar.start_ns, bar.duration_ns, *window.core_text, pb.multicore},
                               PeriodOf(pb.b, pb.schedule, p), sharers);
    MarkFindings(pb.b, window.window, bar);
    // Tells the legend to include the period-start mark.
    if (bar.period_start) pb.b.picture.any_period_start = true;
    Place(pb, window, bar);
  }
}

void AddIdleBars(PanelBuilder& pb) {
  // Returns before creating the legend entry, so "idle" appears in the legend only when some panel
  // has idle windows.
  if (pb.keyed.idle.empty()) return;
  const size_t entry = LegendEntryFor(pb.b, &pb.b.idle_entry, "idle (NULLPartition)", BarLook::Idle);
  for (const IndexedWindow& window : pb.keyed.idle) {
    PictureBar bar = WindowBar(window);
    bar.legend = entry;
    bar.partition = "NULLPartition";
    bar.labels = {"idle"};
    bar.tooltip = IdleWindowTooltip(
        {*window.partition, *window.window, bar.start_ns, bar.duration_ns, *window.core_text, pb.multicore});
    MarkFindings(pb.b, window.window, bar);
    Place(pb, window, bar);
  }
}

std::vector<PictureLane> RestartLanes(PanelBuilder& pb) {
  std::vector<PictureLane> lanes;
  // One lane per restart schedule, not keyed by core. The legend entry is requested inside the
  // loop, so it exists only if some restart schedule exists.
  for (const RestartScheduleRecord& restart : pb.record.RestartSchedules) {
    const size_t entry = LegendEntryFor(pb.b, &pb.b.restart_entry, "restart window", BarLook::Restart);
    PictureLane lane;
    lane.restart = true;
    lane.label = "restart";
    lane.core_text = restart.Core;
    lane.tooltip = "Restart schedule on cores " + restart.Core;
    for (const RestartWindowRecord& window : restart.Windows) {
      PictureBar bar;
      bar.legend = entry;
      bar.start_ns = TimeTextToNanoseconds(window.WindowStartSeconds);
      bar.duration_ns = TimeTextToNanoseconds(window.WindowDurationSeconds);
      int64_t start = 0;
      int64_t duration = 0;
      // The bar is placed by its exact times only when both texts convert exactly; otherwise
      // PlotTimes gets timed=false.
      const bool timed = ExactSecondsToNanoseconds(window.WindowStartSeconds, &start) &&
                         ExactSecondsToNanoseconds(window.WindowDurationSeconds, &duration);
      bar.place = PlotTimes(timed, start, duration, bar.start_ns, bar.duration_ns);
      bar.labels = {"restart"};
      bar.tooltip = RestartWindowTooltip(window, bar.start_ns, bar.duration_ns, restart.Core);
      lane.bars.push_back(bar);
    }
    lanes.push_back(std::move(lane));
  }
  return lanes;
}

// Gives e.g. "M: schedule S (identifier 3, initial)" plus a sub-schedule, or ", no sub-schedules"
// with MultiCore and no sub, in which case no major frame is given.
std::string PanelTitle(const Builder& b, const ModuleScheduleRecord& schedule, const ModuleScheduleRecord* sub,
                       int64_t major_frame_ns) {
  std::string title =
      b.picture.module_name + ": schedule " + schedule.ScheduleName +
      Format(" (identifier %d%s)", schedule.ScheduleIdentifier, schedule.ScheduleNumber == 1 ? ", initial" : "");
  if (sub != nullptr) title += Format(", sub-schedule %d", sub->ScheduleIdentifier);
  if (sub == nullptr && b.ctx.settings.MultiCore != 0) return title + ", no sub-schedules";
  return title + ", major frame " + Milliseconds(major_frame_ns) + " ms";
}

PicturePanel BuildPanel(Builder& b, const ModuleScheduleRecord& schedule, const ModuleScheduleRecord* sub) {
  const bool multicore = b.ctx.settings.MultiCore != 0;
  const ModuleScheduleRecord& record = sub != nullptr ? *sub : schedule;
  PicturePanel panel;
  panel.schedule_identifier = schedule.ScheduleIdentifier;
  panel.sub_schedule_identifier = sub != nullptr ? sub->ScheduleIdentifier : 0;
  panel.major_frame_ns = TimeTextToNanoseconds(record.MajorFrameSeconds);
  panel.title = PanelTitle(b, schedule, sub, panel.major_frame_ns);
  // This panel gets no lanes, so WritePanel draws only its title, and the panel does not make the
  // legend show the major-frame mark.
  if (multicore && sub == nullptr) return panel;  // nothing can be scheduled in it

  const ScheduleKey key = KeyOf(record);
  const KeyedWindows& keyed = WindowsUnder(b.index, key);
  // Where the frame's end line is drawn, from the exact frame when keyed.frame_known is set.
  panel.frame_place = PlotTimes(keyed.frame_known, keyed.frame, 0, panel.major_frame_ns, 0).begin;
  PanelBuilder pb{b, schedule, record, keyed, key, multicore, {}};
  AddPartitionBars(pb);
  AddIdleBars(pb);
  // Creating lane 0 here gives a window-less panel one core lane, so its axis and frame line are
  // still drawn.
  if (pb.lanes.empty()) pb.lanes[0].core = 0;  // an empty panel still shows its axis
  for (auto& [core, lane] : pb.lanes) {
    lane.label = Format("core %d", core);
    panel.lanes.push_back(std::move(lane));
  }
  // Restart lanes come after all core lanes, as PicturePanel::lanes promises.
  for (PictureLane& lane : RestartLanes(pb)) panel.lanes.push_back(std::move(lane));
  return panel;
}

}  // namespace

SchedulePicture BuildSchedulePicture(const TranslationContext& ctx, const ScheduleIndex& index,
                                     const ScheduleFindings& findings) {
  SchedulePicture picture;
  // Without a module name setting, the base name of the XML file names the module.
  picture.module_name = !ctx.settings.ModuleName.empty() ? ctx.settings.ModuleName : BaseName(ctx.settings.XmlFileName);
  Builder b{ctx, index, picture, FindingsByWindow(findings), {}};
  AddPartitionLegend(b);
  for (const ModuleScheduleRecord& schedule : ctx.model.schedules.ModuleSchedules) {
    // Without MultiCore, sub-schedules are ignored; with MultiCore but no sub-schedules, one empty
    // panel says so.
    if (ctx.settings.MultiCore == 0 || schedule.SubSchedules.empty()) {
      picture.panels.push_back(BuildPanel(b, schedule, nullptr));
    } else {
      for (const ModuleScheduleRecord& sub : schedule.SubSchedules)
        picture.panels.push_back(BuildPanel(b, schedule, &sub));
    }
  }
  return picture;
}

}  // namespace cfgxlate
