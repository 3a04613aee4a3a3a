#include "driver/translator.h"

#include <utility>

#include "checks/check_report.h"
#include "core/diagnostics.h"
#include "core/documented_rules.h"
#include "driver/depfile.h"
#include "driver/options.h"
#include "driver/sarif_file.h"
#include "driver/sarif_request.h"
#include "gen/integrate/integrate_file.h"
#include "gen/memory_svg/memory_svg.h"
#include "gen/model_json/model_json.h"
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

// With --model-json: what the model reports of the run itself.
ModelRun ModelRunOf(int argc, const char* const* argv) {
  ModelRun run;
  run.version_text = VersionText();
  run.version_text.pop_back();
  for (int i = 1; i < argc; ++i) run.arguments.push_back(argv[i]);
  return run;
}

// The translation proper, after the options.
void RunPhases(TranslationContext& ctx, int argc, const char* const* argv) {
  DeriveSettings(ctx);
  // The model lists every file read and written with its digest, taken as
  // the bytes pass.
  const bool model = !ctx.settings.ModelJsonFileName.empty();
  ctx.reader.DigestInputs = model;
  ctx.DigestOutputs = model;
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
  ModelRun run = ModelRunOf(argc, argv);
  run.first_kernel_object = ctx.settings.NextKernelObject;
  GenerateObjectTables(ctx);
  WriteIntegrateFile(ctx, schedules);
  if (ctx.model.partitions.ShadowTableWanted != 0) WriteShadowTable(ctx);
  if (ctx.model.partitions.ClientTableWanted != 0) WriteClientTable(ctx);
  // Last, so that a failed run never leaves a picture behind.
  if (!ctx.settings.ScheduleSvgFileName.empty()) WriteScheduleSvg(ctx, schedules, findings);
  if (!ctx.settings.MemorySvgFileName.empty()) WriteMemorySvg(ctx, placements, memory_findings);
  // Last: only a run that wrote everything leaves a dependency file.
  if (!ctx.settings.DepFileName.empty()) WriteDepFile(ctx);
  // After every other output, so that it can list them all.
  if (model) {
    run.placements = std::move(placements);
    WriteModelJson(ctx, schedules, run);
  }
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
        RunPhases(ctx, argc, argv);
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
