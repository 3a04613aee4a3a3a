/*
 * Turns a legend entry's look into SVG paint. Partition and kernel entries take their fill and
 * label colour from their palette colour, while idle and restart entries use fixed values. The
 * same functions style both bars and legend swatches, so the two always match.
 */
#include "gen/svg/svg_layout.h"

#include "gen/svg/svg_text.h"

namespace cfgxlate {

std::string FillOf(const LegendEntry& entry) {
  switch (entry.look) {
    case BarLook::Idle:
      return "url(#idle-hatch)";
    case BarLook::Restart:
      return "#f7d9d9";
    case BarLook::Partition:
    case BarLook::Kernel:
      break;
  }
  // Partition and kernel looks fall through to the palette colour stored in the entry.
  return entry.colour.fill;
}

std::string OutlineOf(const LegendEntry& entry) {
  switch (entry.look) {
    case BarLook::Idle:
      return "stroke=\"#8c8c8c\" stroke-width=\"1\"";
    case BarLook::Restart:
      return "stroke=\"#a61b1b\" stroke-width=\"1.2\" stroke-dasharray=\"4 2\"";
    case BarLook::Partition:
    case BarLook::Kernel:
      break;
  }
  // Light edges keep neighbouring windows of one partition apart.
  return "stroke=\"#ffffff\" stroke-width=\"1\"";
}

// WriteBar uses this instead of OutlineOf for any bar with findings, whatever its look.
std::string FindingOutline() { return "stroke=\"#e00000\" stroke-width=\"2.5\""; }

std::string LabelColourOf(const LegendEntry& entry) {
  switch (entry.look) {
    case BarLook::Idle:
      return "#303030";
    case BarLook::Restart:
      return "#7a1010";
    case BarLook::Partition:
    case BarLook::Kernel:
      break;
  }
  return entry.colour.text;
}

// The triangle's base runs from x-4 to x+4 at y, with its tip at y+kMarkerSpace. For x=100, y=0
// that gives (96,0), (104,0) and (100,7).
std::string PeriodStartMark(double x, double y) {
  return "<path class=\"period-start\" d=\"M" + Coordinate(x - 4) + " " + Coordinate(y) + " L" + Coordinate(x + 4) +
         " " + Coordinate(y) + " L" + Coordinate(x) + " " + Coordinate(y + kMarkerSpace) + " Z\" fill=\"#000000\"/>";
}

}  // namespace cfgxlate
