/*
 * Writes one panel as an SVG group shifted to its top. The order is title, lane backgrounds and
 * labels, grid lines, bars, then axis and frame-end line, so later elements paint over earlier
 * ones. Positions on the plot come from PlotScale in hundredths of a pixel and are written by
 * HundredthsCoordinate, while fixed positions use Coordinate. WritePanel returns the panel's
 * height so the caller can stack panels.
 */
#include "gen/svg/svg_panel.h"

#include "gen/svg/plot_scale.h"
#include "gen/svg/svg_layout.h"
#include "gen/svg/svg_text.h"
#include "gen/svg/time_axis.h"
#include "schedules/exact_times.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// x is written already: a plot position in hundredths, or a fixed one.
std::string Text(const std::string& x, double y, double size, const char* anchor, const std::string& fill,
                 const std::string& text, const char* extra = "") {
  // Only `text` is escaped; x, fill and `extra` go into the tag as given.
  return "<text x=\"" + x + "\" y=\"" + Coordinate(y) + "\" font-size=\"" + Coordinate(size) + "\" text-anchor=\"" +
         anchor + "\" fill=\"" + fill + "\"" + extra + ">" + XmlEscape(text) + "</text>";
}

std::string Line(const std::string& x1, double y1, const std::string& x2, double y2, const char* style) {
  return "<line x1=\"" + x1 + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" + x2 + "\" y2=\"" + Coordinate(y2) + "\" " +
         style + "/>";
}

struct PanelWriter {
  std::string& out;
  const SchedulePicture& picture;
  const PicturePanel& panel;
  PlotScale scale;
};

// Each bar is a group whose title is its hover tooltip. Its data attributes carry the schedule,
// the core or restart cores, the translator's times (not the plotted ones) and any finding rule
// ids.
void WriteBar(PanelWriter& w, const PictureLane& lane, const PictureBar& bar, double lane_top) {
  const LegendEntry& look = w.picture.legend[bar.legend];
  const BarGeometry geometry = GeometryOf(w.scale, bar.place);
  const double bar_top = lane_top + kMarkerSpace;
  w.out += "<g><title>" + XmlEscape(bar.tooltip) + "</title>";
  if (lane.restart) {
    w.out += "<rect class=\"restart-window\"";
  } else {
    w.out += "<rect class=\"window\"";
  }
  w.out += Format(" data-schedule=\"%d\" data-sub-schedule=\"%d\"", w.panel.schedule_identifier,
                  w.panel.sub_schedule_identifier);
  if (lane.restart) {
    w.out += " data-cores=\"" + XmlEscape(lane.core_text) + "\"";
  } else {
    w.out += Format(" data-core=\"%d\" data-partition=\"", lane.core) + XmlEscape(bar.partition) + "\"";
  }
  w.out += Format(" data-start-ns=\"%lld\" data-duration-ns=\"%lld\"", static_cast<long long>(bar.start_ns),
                  static_cast<long long>(bar.duration_ns));
  if (!bar.findings.empty()) w.out += " data-findings=\"" + bar.findings + "\"";
  w.out += " x=\"" + HundredthsCoordinate(geometry.x) + "\" y=\"" + Coordinate(bar_top) + "\" width=\"" +
           HundredthsCoordinate(geometry.width) + "\" height=\"" + Coordinate(kBarHeight) + "\" fill=\"" +
           FillOf(look) + "\" " + (bar.findings.empty() ? OutlineOf(look) : FindingOutline()) + "/>";
  // Stops at the first label that fits; if none fits, the bar has no text.
  for (const std::string& label : bar.labels) {
    if (LabelFits(w.scale, bar.place, geometry, TextWidth(label, kBarFontSize))) {
      w.out += Text(HundredthsCoordinate(geometry.middle), bar_top + kBarHeight / 2 + kBarFontSize * 0.36, kBarFontSize,
                    "middle", LabelColourOf(look), label);
      break;
    }
  }
  // The mark's corners are at whole hundredths from the bar's start.
  if (bar.period_start) w.out += PeriodStartMark(static_cast<double>(geometry.x) / 100, lane_top);
  w.out += "</g>\n";
}

void WriteLane(PanelWriter& w, const PictureLane& lane, double lane_top) {
  const double bar_top = lane_top + kMarkerSpace;
  // The background spans the plot width: scale.width pixels times 100 gives hundredths.
  w.out += "<rect class=\"lane\" x=\"" + Coordinate(kPlotLeft) + "\" y=\"" + Coordinate(bar_top) + "\" width=\"" +
           HundredthsCoordinate(w.scale.width * 100) + "\" height=\"" + Coordinate(kBarHeight) + "\" fill=\"" +
           (lane.restart ? "#fcf3f3" : "#f3f3f3") + "\"/>\n";
  const double label_y = bar_top + kBarHeight / 2 + kLaneFontSize * 0.36;
  std::string label = Text(Coordinate(kPlotLeft - 8), label_y, kLaneFontSize, "end", "#202020", lane.label);
  if (!lane.tooltip.empty()) {
    // Inserting the title right after the opening text tag's '>' makes it the first child of the
    // label, which gives the lane label a tooltip.
    label.insert(label.find('>') + 1, "<title>" + XmlEscape(lane.tooltip) + "</title>");
  }
  w.out += label + "\n";
}

void WriteAxis(PanelWriter& w, const std::vector<AxisTick>& ticks, double lanes_top, double axis_y) {
  w.out += Line(Coordinate(kPlotLeft), axis_y, Coordinate(kPlotLeft + static_cast<double>(w.scale.width)), axis_y,
                "stroke=\"#404040\" stroke-width=\"1\"") +
           "\n";
  for (size_t i = 0; i < ticks.size(); ++i) {
    const std::string x = HundredthsCoordinate(w.scale.X(ticks[i].nanoseconds));
    // The unit goes with the last label only.
    const std::string label = i + 1 == ticks.size() ? ticks[i].label + " ms" : ticks[i].label;
    w.out += Line(x, axis_y, x, axis_y + 5, "stroke=\"#404040\" stroke-width=\"1\"");
    w.out += Text(x, axis_y + 17, kTickFontSize, "middle", "#303030", label) + "\n";
  }
  // Drawn last, from the top of the lanes to the tick ends, so the frame-end line lies over the
  // bars.
  const std::string frame_x = HundredthsCoordinate(w.scale.X(w.panel.frame_place));
  w.out += "<g><title>end of major frame, " + Milliseconds(w.panel.major_frame_ns) + " ms</title>" +
           Line(frame_x, lanes_top, frame_x, axis_y + 5,
                "class=\"major-frame-end\" stroke=\"#c00000\" stroke-width=\"1.5\" stroke-dasharray=\"5 3\"") +
           "</g>\n";
}

}  // namespace

double WritePanel(std::string& out, const SchedulePicture& picture, const PicturePanel& panel, double width,
                  double top) {
  out += Format("<g class=\"schedule\" data-schedule=\"%d\" data-sub-schedule=\"%d\" data-major-frame-ns=\"%lld\"",
                panel.schedule_identifier, panel.sub_schedule_identifier, static_cast<long long>(panel.major_frame_ns));
  out += " transform=\"translate(0," + Coordinate(top) + ")\">\n";
  out += Text(Coordinate(kMargin), 18, kTitleFontSize, "start", "#101010", panel.title, " font-weight=\"bold\"") + "\n";
  // A panel without lanes, such as multiple-core support without a sub-schedule, is its title
  // alone.
  if (panel.lanes.empty()) {
    out += "</g>\n";
    return kTitleHeight;
  }
  // The picture is whole pixels wide, and so is the plot.
  PanelWriter w{out, picture, panel, ScaleFor(panel, static_cast<int64_t>(width - kPlotLeft - kPlotRightMargin))};
  const double lanes_top = kTitleHeight;
  // The axis sits below the last lane: 3 lanes give 28 + 3×34 = 130, and the panel's height is 130
  // + 30 = 160.
  const double axis_y = lanes_top + static_cast<double>(panel.lanes.size()) * kLanePitch;
  const auto lane_top = [&](size_t i) { return lanes_top + kLanePitch * static_cast<double>(i); };
  for (size_t i = 0; i < panel.lanes.size(); ++i) WriteLane(w, panel.lanes[i], lane_top(i));
  // Grid lines behind the bars, one per tick.
  const std::vector<AxisTick> ticks = AxisTicks(w.scale.low, w.scale.high, kMostTickSteps);
  for (const AxisTick& tick : ticks) {
    const std::string x = HundredthsCoordinate(w.scale.X(tick.nanoseconds));
    out += Line(x, lanes_top, x, axis_y, "stroke=\"#d0d0d0\" stroke-width=\"1\"") + "\n";
  }
  // Bars are written after the grid lines so they cover them.
  for (size_t i = 0; i < panel.lanes.size(); ++i) {
    for (const PictureBar& bar : panel.lanes[i].bars) WriteBar(w, panel.lanes[i], bar, lane_top(i));
  }
  WriteAxis(w, ticks, lanes_top, axis_y);
  out += "</g>\n";
  return axis_y + kAxisHeight;
}

}  // namespace cfgxlate
