#include "gen/model_json/model_json.h"

#include "gen/model_json/channel_members.h"
#include "gen/model_json/hm_members.h"
#include "gen/model_json/partition_members.h"
#include "gen/model_json/run_members.h"
#include "gen/model_json/schedule_members.h"

namespace cfgxlate {

void WriteModelJson(TranslationContext& ctx, const ScheduleIndex& schedules, const ModelRun& run) {
  // The files written before the model are its outputs; the model itself
  // and the SARIF log after it are not among them.
  ctx.DigestOutputs = false;
  OutputStream out(ctx, ctx.settings.ModelJsonFileName);
  JsonOut json(out);
  ModelWriter w(json, ctx);
  json.BeginObject();
  json.Member("format", kModelJsonFormat);
  WriteRunMembers(w, run.version_text, run.arguments);
  WriteSettings(w, run.first_kernel_object);
  WritePartitions(w);
  WriteChannels(w);
  WriteMemory(w, run.placements);
  WriteSchedules(w, schedules);
  WriteHealthMonitoring(w);
  json.EndObject();
  out.Close();
}

}  // namespace cfgxlate
