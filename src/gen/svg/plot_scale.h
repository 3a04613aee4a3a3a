// Where times go across a panel's plot, worked out exactly: bars are placed
// by their windows' exact nanoseconds and every coordinate is the exact
// position rounded to hundredths of a pixel (halves to even, as printf
// rounds), with no floating point in between.
#pragma once

#include <cstdint>

#include "gen/svg/schedule_picture.h"

namespace cfgxlate {

// Where a window is drawn: its exact times when both texts are decimal
// times, else the translator's reading of them (as data-start-ns gives it).
// Times beyond 2^61 ns (73 years) either way are drawn at that bound.
PlotSpan PlotTimes(bool exact, int64_t start, int64_t duration, int64_t converted_start, int64_t converted_duration);

// The axis runs from 0 (or an earlier bar start) to the end of the frame
// (or a later bar end), so that a window outside the frame is seen, not cut
// off; `width` is the plot's width in whole pixels.
struct PlotScale {
  int64_t low = 0;
  int64_t high = 0;
  int64_t width = 0;

  // Hundredths of a pixel from the picture's left edge to time `t`.
  int64_t X(int64_t t) const;
};

PlotScale ScaleFor(const PicturePanel& panel, int64_t plot_width);

// A bar's rectangle and the middle of its label, in hundredths of a pixel.
// A very short window stays visible as a one-pixel hairline.
struct BarGeometry {
  int64_t x = 0;
  int64_t width = 0;
  int64_t middle = 0;
  bool hairline = false;
};

BarGeometry GeometryOf(const PlotScale& scale, const PlotSpan& span);

// Whether a label `text_width` pixels wide, with 3 pixels on either side,
// fits inside the bar.
bool LabelFits(const PlotScale& scale, const PlotSpan& span, const BarGeometry& bar, double text_width);

}  // namespace cfgxlate
