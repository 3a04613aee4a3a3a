/*
 * Renders a gathered SchedulePicture as one SVG document. The picture width is fixed first, from
 * the widest title or legend column, so that every panel and the legend share it. Panels are
 * written top to bottom into a body string, each advancing y by the height it reports, and the
 * legend follows. Only then is the total height known, so the XML header, root element, title,
 * pattern definitions and white background are written around the body.
 */
#include "gen/svg/schedule_svg.h"

#include <algorithm>
#include <cmath>

#include "gen/output_file.h"
#include "gen/svg/svg_layout.h"
#include "gen/svg/svg_legend.h"
#include "gen/svg/svg_panel.h"
#include "gen/svg/svg_text.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// The widest thing that must fit across: a panel title or a legend column.
double PictureWidth(const SchedulePicture& picture) {
  // At least kMinimumWidth; a longer title or a wider legend column widens the whole picture.
  double width = kMinimumWidth;
  for (const PicturePanel& panel : picture.panels) {
    width = std::max(width, 2 * kMargin + TextWidth(panel.title, kTitleFontSize));
  }
  return std::max(width, 2 * kMargin + LegendColumnWidth(picture));
}

// Defines the "idle-hatch" pattern that FillOf returns as the fill of idle bars and swatches.
const char* const kDefinitions = "<defs>\n"
                                 "<pattern id=\"idle-hatch\" patternUnits=\"userSpaceOnUse\" width=\"6\" height=\"6\" "
                                 "patternTransform=\"rotate(45)\">"
                                 "<rect width=\"6\" height=\"6\" fill=\"#e8e8e8\"/>"
                                 "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"6\" stroke=\"#b4b4b4\" stroke-width=\"2\"/>"
                                 "</pattern>\n"
                                 "</defs>\n";

}  // namespace

std::string RenderScheduleSvg(const SchedulePicture& picture) {
  // Rounded up to whole pixels; WritePanel truncates its plot width on the same assumption.
  const double width = std::ceil(PictureWidth(picture));
  std::string body;
  double y = kMargin;
  // The body is built first because the root element needs the final height.
  for (const PicturePanel& panel : picture.panels) y += WritePanel(body, picture, panel, width, y) + kPanelGap;
  y += WriteLegend(body, picture, width, y) + kMargin;
  // Holds `W" height="H`, which is spliced between the quotes of the width attribute.
  const std::string size = Coordinate(width) + "\" height=\"" + Coordinate(std::ceil(y));
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + size + "\" viewBox=\"0 0 " +
         Coordinate(width) + " " + Coordinate(std::ceil(y)) + "\" font-family=\"sans-serif\">\n";
  out += "<title>" + XmlEscape("Schedules of " + picture.module_name) + "</title>\n";
  out += kDefinitions;
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  out += body;
  out += "</svg>\n";
  return out;
}

void WriteScheduleSvg(TranslationContext& ctx, const ScheduleIndex& index, const ScheduleFindings& findings) {
  const std::string& name = ctx.settings.ScheduleSvgFileName;
  // Gathers and renders in one step; WriteWholeFile handles the file named by the setting.
  WriteWholeFile(ctx, name, RenderScheduleSvg(BuildSchedulePicture(ctx, index, findings)));
}

}  // namespace cfgxlate
