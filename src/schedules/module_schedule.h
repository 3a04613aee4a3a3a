// The Module_Schedule element with its sub-schedules.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

// A sub-schedule of a module schedule (taken in multi-core mode only).
inline constexpr std::string_view kSubScheduleSpellings[] = {"<Module_Sub_Schedule ", "<ModuleSubSchedule "};

void ParseModuleSchedule(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
