#include "gen/svg/plot_scale.h"

#include <algorithm>
#include <cmath>

#include "gen/svg/svg_layout.h"
#include "util/wide_product.h"

namespace cfgxlate {

namespace {

constexpr int64_t kPlotBound = int64_t{1} << 61;
constexpr int64_t kPlotLeftHundredths = static_cast<int64_t>(kPlotLeft * 100);

int64_t Bounded(int64_t t) { return std::clamp(t, -kPlotBound, kPlotBound); }

uint64_t Range(const PlotScale& scale) { return static_cast<uint64_t>(scale.high - scale.low); }

// Hundredths of a pixel that `length` nanoseconds take across the plot.
int64_t Across(const PlotScale& scale, uint64_t length, uint64_t range) {
  return static_cast<int64_t>(MultiplyDivideRounded(length, static_cast<uint64_t>(scale.width) * 100, range));
}

}  // namespace

PlotSpan PlotTimes(bool exact, int64_t start, int64_t duration, int64_t converted_start, int64_t converted_duration) {
  const int64_t begin = Bounded(exact ? start : converted_start);
  return {begin, begin + Bounded(exact ? duration : converted_duration)};
}

int64_t PlotScale::X(int64_t t) const {
  const uint64_t range = Range(*this);
  if (t >= low) return kPlotLeftHundredths + Across(*this, static_cast<uint64_t>(t - low), range);
  // Only a frame that ends before 0 lies left of the plot; more than a plot
  // width away it is drawn at that distance.
  return kPlotLeftHundredths - Across(*this, std::min(static_cast<uint64_t>(low - t), range), range);
}

PlotScale ScaleFor(const PicturePanel& panel, int64_t plot_width) {
  PlotScale scale;
  scale.width = plot_width;
  scale.high = panel.frame_place;
  for (const PictureLane& lane : panel.lanes) {
    for (const PictureBar& bar : lane.bars) {
      scale.low = std::min(scale.low, bar.place.begin);
      scale.high = std::max(scale.high, bar.place.end);
    }
  }
  if (scale.high <= scale.low) scale.high = scale.low + 1000000;  // nothing to show: 1 ms
  return scale;
}

BarGeometry GeometryOf(const PlotScale& scale, const PlotSpan& span) {
  BarGeometry bar;
  bar.x = scale.X(span.begin);
  const uint64_t range = Range(scale);
  const int64_t duration = span.end - span.begin;
  const uint64_t width = static_cast<uint64_t>(scale.width);
  if (duration <= 0 || !ProductAtMost(range, 1, static_cast<uint64_t>(duration), width)) {
    bar.hairline = true;
    bar.width = 100;
    bar.middle = bar.x + 50;
    return bar;
  }
  bar.width = Across(scale, static_cast<uint64_t>(duration), range);
  // The middle is (2 * offset + duration) / 2 across: no half is lost.
  const uint64_t twice_middle = 2 * static_cast<uint64_t>(span.begin - scale.low) + static_cast<uint64_t>(duration);
  bar.middle = kPlotLeftHundredths + Across(scale, twice_middle, 2 * range);
  return bar;
}

bool LabelFits(const PlotScale& scale, const PlotSpan& span, const BarGeometry& bar, double text_width) {
  if (bar.hairline) return false;
  // Estimated text widths are whole hundredths of a pixel.
  const uint64_t needed = static_cast<uint64_t>(std::llround((text_width + 6) * 100));
  return ProductAtMost(needed, Range(scale), static_cast<uint64_t>(span.end - span.begin),
                       static_cast<uint64_t>(scale.width) * 100);
}

}  // namespace cfgxlate
