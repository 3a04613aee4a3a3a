#include "gen/memory_svg/memory_axis.h"

#include <algorithm>
#include <cmath>

#include "gen/svg/svg_text.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

long double Span(uint64_t first, uint64_t last) { return static_cast<long double>(last - first) + 1.0L; }

// Stretches closer than this many bytes stay in one segment: a break is
// worth drawing only for a gap that dwarfs what it separates.
bool WorthABreak(uint64_t gap, uint64_t before, uint64_t after) {
  const long double largest = std::max(Span(0, before), Span(0, after));
  return static_cast<long double>(gap) > largest / 2;
}

}  // namespace

uint64_t DrawnLast(const Placement& placement) { return placement.Wraps() ? UINT64_MAX : placement.Last(); }

double AddressAxis::X(uint64_t address, bool end) const {
  auto it = std::upper_bound(segments.begin(), segments.end(), address,
                             [](uint64_t a, const AxisSegment& s) { return a < s.first; });
  const AxisSegment& s = *(it == segments.begin() ? it : it - 1);
  const long double offset = static_cast<long double>(address - s.first) + (end ? 1.0L : 0.0L);
  return s.x + static_cast<double>(offset / Span(s.first, s.last) * static_cast<long double>(s.width));
}

AddressAxis BuildAddressAxis(const std::vector<Placement>& placements, const std::vector<size_t>& positions,
                             double least_width) {
  // Occupied stretches, merged.
  std::vector<std::pair<uint64_t, uint64_t>> ranges;
  ranges.reserve(positions.size());
  for (size_t i : positions) ranges.emplace_back(placements[i].first, DrawnLast(placements[i]));
  std::sort(ranges.begin(), ranges.end());
  std::vector<std::pair<uint64_t, uint64_t>> merged;
  for (const auto& r : ranges) {
    if (!merged.empty() && (r.first <= merged.back().second || r.first - merged.back().second - 1 == 0)) {
      merged.back().second = std::max(merged.back().second, r.second);
    } else {
      merged.push_back(r);
    }
  }
  // Segments: neighbouring stretches join unless the gap is worth a break.
  AddressAxis axis;
  for (const auto& m : merged) {
    if (!axis.segments.empty()) {
      AxisSegment& last = axis.segments.back();
      if (!WorthABreak(m.first - last.last - 1, last.last - last.first, m.second - m.first)) {
        last.last = m.second;
        continue;
      }
    }
    axis.segments.push_back({m.first, m.second, 0, 0});
  }
  // Each segment at least the least width, larger ones wider by the
  // logarithm of their size, the whole filling `least_width`. Beyond a
  // dozen segments (a module of many partitions) segments and breaks
  // narrow, so that every partition's stretch stays apart from the next.
  const size_t n = axis.segments.size();
  if (n == 0) return axis;
  const bool compact = n > kRoomySegments;
  axis.break_width = compact ? kCompactBreakWidth : kBreakWidth;
  const double least = compact ? kCompactSegmentWidth : kLeastSegmentWidth;
  std::vector<double> weight(n);
  double total = 0;
  for (size_t i = 0; i < n; ++i) {
    weight[i] = 1.0 + static_cast<double>(std::log2(Span(axis.segments[i].first, axis.segments[i].last))) / 16.0;
    total += weight[i];
  }
  const double break_room = axis.break_width * static_cast<double>(n - 1);
  const double room = std::max(least_width - break_room, least * static_cast<double>(n));
  double x = 0;
  for (size_t i = 0; i < n; ++i) {
    axis.segments[i].x = x;
    axis.segments[i].width = std::max(least, std::floor(room * weight[i] / total));
    x += axis.segments[i].width + (i + 1 < n ? axis.break_width : 0);
  }
  axis.width = x;
  return axis;
}

std::string ByteCount(long double bytes) {
  static const char* const kUnits[] = {"bytes", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
  size_t unit = 0;
  while (bytes >= 1024.0L && unit + 1 < sizeof kUnits / sizeof kUnits[0]) {
    bytes /= 1024.0L;
    ++unit;
  }
  // Printed as a double: the Windows C library has no long double format.
  std::string number = Format("%.1f", static_cast<double>(bytes));
  if (number.size() > 2 && number.compare(number.size() - 2, 2, ".0") == 0) number.resize(number.size() - 2);
  return number + " " + kUnits[unit];
}

void WriteAddressAxis(std::string& out, const AddressAxis& axis, double left, double y) {
  const std::string stroke = "stroke=\"#404040\" stroke-width=\"1\"";
  // Hex ticks at each segment's ends, on four rows; a label is left out
  // where it would run into the one before it on its row.
  double row_end[4] = {-1e9, -1e9, -1e9, -1e9};
  const auto tick = [&](double x, uint64_t address, size_t row, bool start) {
    const std::string label = Format("0x%llx", static_cast<unsigned long long>(address));
    const double w = TextWidth(label, 9);
    const double from = start ? x : x - w;
    if (from < row_end[row] + 12) return;
    row_end[row] = from + w;
    out += "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y + 14 + 11 * static_cast<double>(row)) +
           "\" font-size=\"9\" text-anchor=\"" + (start ? "start" : "end") + "\" fill=\"" +
           (start ? "#303030" : "#707070") + "\">" + label + "</text>\n";
  };
  for (size_t i = 0; i < axis.segments.size(); ++i) {
    const AxisSegment& s = axis.segments[i];
    const double x0 = left + s.x;
    const double x1 = x0 + s.width;
    out += "<line x1=\"" + Coordinate(x0) + "\" y1=\"" + Coordinate(y) + "\" x2=\"" + Coordinate(x1) + "\" y2=\"" +
           Coordinate(y) + "\" " + stroke + "/>\n";
    tick(x0, s.first, i % 2, true);
    tick(x1, s.last, 2 + i % 2, false);
    if (i + 1 == axis.segments.size()) break;
    // The break: two slanted strokes and the size of the empty stretch.
    const std::string gap = ByteCount(static_cast<long double>(axis.segments[i + 1].first - s.last - 1));
    const double b = x1 + axis.break_width / 2;
    const double h = std::min(4.0, axis.break_width / 4 - 0.5);
    out += "<g class=\"axis-break\"><title>" + XmlEscape(gap + " not used") + "</title>";
    out += "<path d=\"M" + Coordinate(b - h - 2) + " " + Coordinate(y + 5) + " L" + Coordinate(b - 2) + " " +
           Coordinate(y - 5) + " M" + Coordinate(b + 2 - h) + " " + Coordinate(y + 5) + " L" + Coordinate(b + 2) + " " +
           Coordinate(y - 5) + "\" " + stroke + " fill=\"none\"/>";
    if (axis.break_width >= kBreakWidth) {
      out += "<text x=\"" + Coordinate(b) + "\" y=\"" + Coordinate(y - 8) +
             "\" font-size=\"8\" text-anchor=\"middle\" fill=\"#808080\">" + XmlEscape(gap) + "</text>";
    }
    out += "</g>\n";
  }
}

}  // namespace cfgxlate
