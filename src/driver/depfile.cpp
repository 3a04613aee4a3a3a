#include "driver/depfile.h"

#include "gen/integrate/integrate_file.h"
#include "gen/output_file.h"
#include "util/paths.h"

namespace cfgxlate {

namespace {

// A path as make reads it: blank, '#' and '$' escaped.
std::string Escaped(const std::string& path) {
  std::string text;
  for (char c : path) {
    if (c == ' ' || c == '#') text += '\\';
    if (c == '$') text += '$';
    text += c;
  }
  return text;
}

}  // namespace

std::string DepFileText(TranslationContext& ctx) {
  // Relative names are taken from the working directory, but make and ninja
  // read a depfile from wherever they run.
  const std::string cwd = ctx.fs.CurrentDirectory();
  const PathStyle style = ctx.fs.Style();
  auto absolute = [&](const std::string& name) { return Escaped(AbsolutePath(style, cwd, name)); };
  std::string text = absolute(IntegrateFilePath(ctx.settings)) + ":";
  for (const std::string& name : ctx.reader.OpenedFiles) text += " \\\n " + absolute(name);
  text += "\n";
  for (const std::string& name : ctx.reader.OpenedFiles) text += "\n" + absolute(name) + ":\n";
  return text;
}

void WriteDepFile(TranslationContext& ctx) { WriteWholeFile(ctx, ctx.settings.DepFileName, DepFileText(ctx)); }

}  // namespace cfgxlate
