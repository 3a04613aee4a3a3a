// The address axis of the memory map. Addresses run from a few KiB to
// 2^64, so the axis shows the occupied ranges only: each occupied stretch
// is a segment of its own, at a readable width, and each empty stretch
// between two segments is a narrow break labelled with its size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "memory_check/placements.h"

namespace cfgxlate {

struct AxisSegment {
  uint64_t first = 0;
  uint64_t last = 0;  // inclusive
  double x = 0;       // left edge, in pixels from the plot's left
  double width = 0;
};

struct AddressAxis {
  std::vector<AxisSegment> segments;  // by address, with a break between two
  double width = 0;                   // of the whole plot
  double break_width = 0;

  // The x of the start of byte `address` (with `end`: of its end); the
  // byte must lie in a segment.
  double X(uint64_t address, bool end = false) const;
};

constexpr double kBreakWidth = 26;
constexpr double kLeastSegmentWidth = 130;
constexpr size_t kRoomySegments = 12;  // more: compact segments and breaks
constexpr double kCompactBreakWidth = 10;
constexpr double kCompactSegmentWidth = 14;

// The last byte a placement is drawn to: one that wraps is cut at the top.
uint64_t DrawnLast(const Placement& placement);

// The axis for the placements at `positions`, at least `least_width` wide.
AddressAxis BuildAddressAxis(const std::vector<Placement>& placements, const std::vector<size_t>& positions,
                             double least_width);

// "4 KiB", "1.5 MiB", "16 EiB": a byte count for people.
std::string ByteCount(long double bytes);

// Appends the axis line, its breaks with their sizes (as text where they
// are wide enough, always as a tooltip) and the hex ticks at each
// segment's ends, drawn at `y`, the plot starting at `left`.
void WriteAddressAxis(std::string& out, const AddressAxis& axis, double left, double y);

}  // namespace cfgxlate
