/*
 * Draws the checked memory placements as an SVG document. The first panel shows physical memory
 * with one lane per partition. After it come address-space panels for the partitions that have
 * virtual placements. Prepare gathers each placement's finding rule ids and notes, the partition
 * colours and the label column width. RenderMemorySvg then sorts placements into lanes, sizes all
 * panels to the widest natural axis and stacks the panels down the page, using the height each
 * WritePanel returns. Every panel builds its own address axis from its bars, so an x position
 * means something only within its panel.
 */
#include "gen/memory_svg/memory_picture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "gen/memory_svg/memory_axis.h"
#include "gen/memory_svg/memory_tooltip.h"
#include "gen/svg/palette.h"
#include "gen/svg/svg_layout.h"
#include "gen/svg/svg_text.h"
#include "memory_check/memory_phrases.h"
#include "memory_check/memory_rules.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// Lanes step 18 pixels apart and bars are 14 tall, which leaves a 4-pixel gap between lanes.
constexpr double kLaneBarHeight = 14;
constexpr double kLaneStep = 18;
// The room below the lanes for the axis line and its four rows of tick labels.
constexpr double kMapAxisHeight = 62;
constexpr double kMapFontSize = 9;
// More partitions with virtual placements share one panel.
constexpr size_t kMostSpacePanels = 16;

struct Lane {
  const PartitionRecord* partition;
  BarColour colour;
  // These are values of Placement::index, which also serve as positions in `placements`.
  std::vector<size_t> bars;  // placements, in reading order
};

struct MapWriter {
  const TranslationContext& ctx;
  const std::vector<Placement>& placements;
  // The rules and notes vectors are indexed like `placements`, so each Placement::index must be
  // below placements.size().
  std::vector<std::string> rules;  // per placement: rule ids of its findings
  std::vector<std::string> notes;  // per placement: finding texts
  std::map<const PartitionRecord*, BarColour> colours;
  double label_width = 0;
};

std::string Text(double x, double y, double size, const char* anchor, const std::string& fill, const std::string& text,
                 const char* extra = "") {
  return "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" font-size=\"" + Coordinate(size) +
         "\" text-anchor=\"" + anchor + "\" fill=\"" + fill + "\"" + extra + ">" + XmlEscape(text) + "</text>";
}

std::string Hex(uint64_t value) { return Format("0x%llx", static_cast<unsigned long long>(value)); }

// What a bar says inside itself when it fits: its name, or its kind.
std::string BarLabel(const Placement& p) {
  // A pool bar always reads "pool", whatever its name.
  if (p.kind == PlacementKind::Pool) return "pool";
  return p.kind == PlacementKind::Stack ? "stack " + std::string(p.name) : std::string(p.name);
}

// A bar runs from the start of its first byte to the end of its drawn last byte, and is kept at
// least 2 pixels wide. data-space is "physical" or the partition's name, which matches the
// data-space of the panel that draws it. A bar with findings gets the finding outline. The label
// is drawn only when its width plus 4 pixels is less than the bar's width.
void WriteBar(std::string& out, const MapWriter& w, const AddressAxis& axis, const Lane& lane, size_t index,
              double left, double top) {
  const Placement& p = w.placements[index];
  const double x0 = left + axis.X(p.first);
  const double x1 = std::max(x0 + 2, left + axis.X(DrawnLast(p), true));
  out += "<g><title>" + XmlEscape(PlacementTooltip(w.ctx, p) + w.notes[index]) + "</title>";
  out += "<rect class=\"placement\" data-partition=\"" + XmlEscape(p.partition->LookupName()) + "\" data-kind=\"" +
         KindName(p.kind) + "\" data-space=\"" + XmlEscape(p.physical ? "physical" : p.partition->LookupName()) +
         "\" data-first=\"" + Hex(p.first) + "\" data-length=\"" + Hex(p.length) + "\"";
  if (!w.rules[index].empty()) out += " data-findings=\"" + w.rules[index] + "\"";
  out += " x=\"" + Coordinate(x0) + "\" y=\"" + Coordinate(top) + "\" width=\"" + Coordinate(x1 - x0) + "\" height=\"" +
         Coordinate(kLaneBarHeight) + "\" fill=\"" + lane.colour.fill + "\" " +
         (w.rules[index].empty() ? std::string("stroke=\"none\"") : FindingOutline()) + "/>";
  const std::string label = BarLabel(p);
  if (TextWidth(label, kMapFontSize) + 4 < x1 - x0) {
    out += Text((x0 + x1) / 2, top + kLaneBarHeight / 2 + kMapFontSize * 0.36, kMapFontSize, "middle", lane.colour.text,
                label);
  }
  out += "</g>\n";
}

// Dashed links between the bars of one shared region in several lanes.
void WriteSharedLinks(std::string& out, const MapWriter& w, const AddressAxis& axis, const std::vector<Lane>& lanes,
                      double left, double lanes_top) {
  // Each lane is recorded once per range. Lanes are visited in increasing order, so a repeat
  // within a lane always meets itself at the back of the list, and every list stays ascending.
  std::map<std::pair<uint64_t, uint64_t>, std::vector<size_t>> lanes_of;  // by first and length
  for (size_t l = 0; l < lanes.size(); ++l) {
    for (size_t i : lanes[l].bars) {
      const Placement& p = w.placements[i];
      if (p.region == nullptr) continue;
      std::vector<size_t>& list = lanes_of[{p.first, p.length}];
      if (list.empty() || list.back() != l) list.push_back(l);
    }
  }
  for (const auto& [range, list] : lanes_of) {
    // Only ranges seen in two or more lanes are linked. The dashed line runs down the range's
    // middle from the first lane to the last, with a dot on every lane in the list.
    if (list.size() < 2) continue;
    const double x = left + (axis.X(range.first) + axis.X(range.first + (range.second - 1), true)) / 2;
    const double y0 = lanes_top + kLaneStep * static_cast<double>(list.front()) + kLaneBarHeight / 2;
    const double y1 = lanes_top + kLaneStep * static_cast<double>(list.back()) + kLaneBarHeight / 2;
    out += "<g class=\"shared-link\"><title>" +
           XmlEscape(Format("region shared by %llu partitions at ", static_cast<unsigned long long>(list.size())) +
                     HexRange(range.first, range.first + (range.second - 1))) +
           "</title><line x1=\"" + Coordinate(x) + "\" y1=\"" + Coordinate(y0) + "\" x2=\"" + Coordinate(x) +
           "\" y2=\"" + Coordinate(y1) + "\" stroke=\"#202020\" stroke-width=\"1.5\" stroke-dasharray=\"3 2\"/>";
    for (size_t l : list) {
      const double y = lanes_top + kLaneStep * static_cast<double>(l) + kLaneBarHeight / 2;
      out += "<circle cx=\"" + Coordinate(x) + "\" cy=\"" + Coordinate(y) + "\" r=\"2.5\" fill=\"#202020\"/>";
    }
    out += "</g>\n";
  }
}

// One panel: title, lanes and their bars, the address axis. Returns its height.
std::vector<size_t> PositionsOf(const std::vector<Lane>& lanes) {
  // The axis of a panel covers exactly the bars of all its lanes.
  std::vector<size_t> positions;
  for (const Lane& lane : lanes) positions.insert(positions.end(), lane.bars.begin(), lane.bars.end());
  return positions;
}

// For example, with three lanes the panel's axis sits at kTitleHeight + 3·18 + 10, and the
// returned height adds kMapAxisHeight to that. Lane names are right-aligned 6 pixels left of the
// plot.
double WritePanel(std::string& out, const MapWriter& w, const std::string& title, const std::string& space,
                  const std::vector<Lane>& lanes, double width, double top) {
  const std::vector<size_t> positions = PositionsOf(lanes);
  const double left = kMargin + w.label_width;
  // This rebuilds the axis from the same positions as the sizing pass, now with the real room, so
  // segments and breaks match.
  const AddressAxis axis = BuildAddressAxis(w.placements, positions, width - left - kPlotRightMargin);
  out += "<g class=\"memory-panel\" data-space=\"" + XmlEscape(space) + "\" transform=\"translate(0," +
         Coordinate(top) + ")\">\n";
  out += Text(kMargin, 18, kTitleFontSize, "start", "#101010", title, " font-weight=\"bold\"") + "\n";
  const double lanes_top = kTitleHeight;
  for (size_t l = 0; l < lanes.size(); ++l) {
    const double y = lanes_top + kLaneStep * static_cast<double>(l);
    out += "<rect class=\"lane\" x=\"" + Coordinate(left) + "\" y=\"" + Coordinate(y) + "\" width=\"" +
           Coordinate(axis.width) + "\" height=\"" + Coordinate(kLaneBarHeight) + "\" fill=\"#f3f3f3\"/>\n";
    out += Text(left - 6, y + kLaneBarHeight / 2 + 10 * 0.36, 10, "end", "#202020", lanes[l].partition->LookupName()) +
           "\n";
  }
  // Bars are drawn in a second loop after every lane background, so no background covers a bar.
  for (size_t l = 0; l < lanes.size(); ++l) {
    const double y = lanes_top + kLaneStep * static_cast<double>(l);
    for (size_t i : lanes[l].bars) WriteBar(out, w, axis, lanes[l], i, left, y);
  }
  if (space == "physical") WriteSharedLinks(out, w, axis, lanes, left, lanes_top);
  const double axis_y = lanes_top + kLaneStep * static_cast<double>(lanes.size()) + 10;
  WriteAddressAxis(out, axis, left, axis_y);
  out += "</g>\n";
  return axis_y + kMapAxisHeight;
}

MapWriter Prepare(const TranslationContext& ctx, const std::vector<Placement>& placements,
                  const MemoryFindings& findings) {
  MapWriter w{ctx, placements, std::vector<std::string>(placements.size()), std::vector<std::string>(placements.size()),
              {},  0};
  // Rule ids in table order: findings come sorted by tag, so collect first.
  std::vector<std::vector<bool>> has(placements.size(), std::vector<bool>(kMemoryRuleCount, false));
  // Each finding marks its rule for every placement it names and appends "[id] text" to that
  // placement's tooltip notes. Null entries are skipped.
  for (const MemoryFinding& f : findings) {
    for (const Placement* p : f.placements) {
      if (p == nullptr) continue;
      has[p->index][f.rule] = true;
      w.notes[p->index] += "\n[" + std::string(MemoryRules()[f.rule].id) + "] " + f.text;
    }
  }
  // Rule ids are joined by spaces in rule-table order, each id once however many findings share
  // it.
  for (size_t i = 0; i < placements.size(); ++i) {
    for (size_t r = 0; r < kMemoryRuleCount; ++r) {
      if (!has[i][r]) continue;
      if (!w.rules[i].empty()) w.rules[i] += ' ';
      w.rules[i] += MemoryRules()[r].id;
    }
  }
  // Kernel partitions share KernelColour. The others take palette slots in definition order, so
  // slot counts only non-kernel partitions.
  size_t slot = 0;
  for (const PartitionRecord& p : ctx.model.partitions.Partitions) {
    w.colours[&p] = p.KernelPartition != 0 ? KernelColour() : PartitionColour(slot++);
    w.label_width = std::max(w.label_width, TextWidth(p.LookupName(), 10) + 12);
  }
  // The label column is the widest name at size 10 plus 12 pixels, capped at 220.
  w.label_width = std::min(w.label_width, 220.0);
  return w;
}

}  // namespace

std::string RenderMemorySvg(const TranslationContext& ctx, const std::vector<Placement>& placements,
                            const MemoryFindings& findings) {
  const MapWriter w = Prepare(ctx, placements, findings);
  // Lanes of the physical panel: kernel partition first, then definition order.
  std::vector<Lane> physical;
  std::map<const PartitionRecord*, std::vector<size_t>> physical_of, virtual_of;
  // Placement indices are split per partition into physical and virtual lists, keeping placement
  // order.
  for (const Placement& p : placements) (p.physical ? physical_of : virtual_of)[p.partition].push_back(p.index);
  // Kernel partitions are added in the first pass and the others in the second. Every partition
  // gets a physical lane even with no physical placement, since physical_of[&p] inserts an empty
  // list.
  for (int kernel = 1; kernel >= 0; --kernel) {
    for (const PartitionRecord& p : ctx.model.partitions.Partitions) {
      if ((p.KernelPartition != 0) == (kernel == 1)) physical.push_back({&p, w.colours.at(&p), physical_of[&p]});
    }
  }
  std::vector<std::vector<Lane>> spaces;  // one lane each
  // One space panel is made per partition with virtual placements, in the same order as the
  // physical lanes.
  for (const Lane& lane : physical) {
    const auto found = virtual_of.find(lane.partition);
    if (found != virtual_of.end()) spaces.push_back({{lane.partition, lane.colour, found->second}});
  }
  // Wide enough for the panel with the most segments.
  double plot = BuildAddressAxis(placements, PositionsOf(physical), 0).width;
  for (const std::vector<Lane>& space : spaces) {
    plot = std::max(plot, BuildAddressAxis(placements, PositionsOf(space), 0).width);
  }
  // The total width is margin, label column, plot and right margin, rounded up and at least
  // kMinimumWidth.
  const double width = std::max(kMinimumWidth, std::ceil(kMargin + w.label_width + kPlotRightMargin + plot));
  const std::string& module = ctx.settings.ModuleName;
  std::string body;
  double y = kMargin;
  // Each panel moves y down by its height plus kPanelGap, so the final height includes the gap
  // after the last panel.
  y += WritePanel(body, w, module.empty() ? "Physical memory" : "Physical memory of " + module, "physical", physical,
                  width, y) +
       kPanelGap;
  // With more than kMostSpacePanels spaces, all virtual placements go into one "virtual" panel,
  // one lane each, on a single shared axis.
  if (spaces.size() > kMostSpacePanels) {
    // Too many for a panel each: one panel, a lane per address space.
    std::vector<Lane> lanes;
    lanes.reserve(spaces.size());
    for (const std::vector<Lane>& space : spaces) lanes.push_back(space.front());
    y += WritePanel(body, w, "Address spaces, one lane per partition", "virtual", lanes, width, y) + kPanelGap;
  } else {
    for (const std::vector<Lane>& space : spaces) {
      const std::string& name = space.front().partition->LookupName();
      y += WritePanel(body, w, "Address space of " + name, name, space, width, y) + kPanelGap;
    }
  }
  // The document header is written after the body, because the height is known only once every
  // panel has been laid out.
  const std::string height = Coordinate(std::ceil(y));
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Coordinate(width) + "\" height=\"" +
         height + "\" viewBox=\"0 0 " + Coordinate(width) + " " + height + "\" font-family=\"sans-serif\">\n";
  out += "<title>" + XmlEscape(module.empty() ? "Memory map" : "Memory map of " + module) + "</title>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  out += body;
  out += "</svg>\n";
  return out;
}

}  // namespace cfgxlate
