#include "driver/translator.h"

#include "checks/check_report.h"
#include "core/diagnostics.h"
#include "core/documented_rules.h"
#include "driver/depfile.h"
#include "driver/options.h"
#include "driver/sarif_file.h"
#include "driver/sarif_request.h"
#include "gen/integrate/integrate_file.h"
#include "gen/memory_svg/memory_svg.h"
#include "gen/objtables/object_tables.h"
#include "gen/side/client_table.h"
#include "gen/side/shadow_table.h"
#include "gen/svg/schedule_svg.h"
#include "memory_check/memory_check.h"
#include "module/module_element.h"
#include "schedule_check/schedule_check.h"
#include "schedules/window_index.h"
#include "schema/schema_writer.h"
#include "util/paths.h"

namespace cfgxlate {

namespace {

void RunPhases(TranslationContext& ctx) {
  DeriveSettings(ctx);
  ReadConfiguration(ctx);
  // One view of the schedules' windows for every phase that reads them.
  const ScheduleIndex schedules = BuildScheduleIndex(ctx);
  ScheduleFindings findings;
  if (ctx.settings.CheckSchedule != CheckMode::Off) findings = RunScheduleCheck(ctx, schedules);
  std::vector<Placement> placements;
  if (PlacementSpotsWanted(ctx.settings)) placements = GatherPlacements(ctx);
  MemoryFindings memory_findings;
  if (ctx.settings.CheckMemory != CheckMode::Off) memory_findings = RunMemoryCheck(ctx, placements);
  if (FindingsEndRun(ctx.settings.CheckSchedule, findings.size()) ||
      FindingsEndRun(ctx.settings.CheckMemory, memory_findings.size())) {
    throw FatalExit{};
  }
  GenerateObjectTables(ctx);
  WriteIntegrateFile(ctx, schedules);
  if (ctx.model.partitions.ShadowTableWanted != 0) WriteShadowTable(ctx);
  if (ctx.model.partitions.ClientTableWanted != 0) WriteClientTable(ctx);
  // Last, so that a failed run never leaves a picture behind.
  if (!ctx.settings.ScheduleSvgFileName.empty()) WriteScheduleSvg(ctx, schedules, findings);
  if (!ctx.settings.MemorySvgFileName.empty()) WriteMemorySvg(ctx, placements, memory_findings);
  // Last: only a run that wrote everything leaves a dependency file.
  if (!ctx.settings.DepFileName.empty()) WriteDepFile(ctx);
}

}  // namespace

int RunTranslator(int argc, const char* const* argv, FileSystem& fs, Console& console, ContextObserver observer) {
  TranslationContext ctx(fs, console, ProgramName(argc > 0 ? argv[0] : nullptr));
  if (observer != nullptr) observer(&ctx);
  int status = 0;
  // Every report is kept from the start once a log is asked for.
  const std::string requested_sarif = RequestedSarifFile(argc, argv);
  ctx.report.KeepLog = !requested_sarif.empty();
  try {
    if (DecodeOptions(ctx, argc, argv)) {
      if (ctx.settings.ShowHelp) {
        console.Out(HelpText(ctx.report.ProgramName));
      } else if (ctx.settings.ShowVersion) {
        console.Out(VersionText());
      } else if (ctx.settings.PrintSchema) {
        console.Out(SchemaText());
      } else {
        RunPhases(ctx);
      }
    } else {
      EmitPlainText(ctx.report, UsageRule(), UsageText(ctx.report.ProgramName));
      status = 1;
    }
  } catch (const FatalExit& fatal) {
    EmitFatalExit(ctx.report, fatal);
    // A half-written integrate file must not survive a failed run.
    if (!ctx.IntegrateFileInProgress.empty()) fs.RemoveFile(ctx.IntegrateFileInProgress);
    status = 1;
  }
  // Decoding that stopped early may not have reached --sarif; the scan
  // before it read the arguments as decoding does, so its name is the same.
  ctx.settings.SarifFileName = requested_sarif;
  // Whatever the run's end, once asked for: a failed run is when CI needs it.
  if (!ctx.settings.SarifFileName.empty()) status = WriteSarifFile(ctx, argc, argv, status);
  console.FlushOut();
  if (observer != nullptr) observer(nullptr);
  return status;
}

}  // namespace cfgxlate
