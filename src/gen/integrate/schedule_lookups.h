// What the partition-schedule writers look up besides the windows (which
// they read from the run's schedules/window_index.h): kernel semaphores by
// name, and core lists read with the core-list reader.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "schedules/window_index.h"

namespace cfgxlate {

// Kernel partition semaphores by lower-case name; the first one wins.
using KernelSemaphores = std::unordered_map<std::string, const SemaphoreRecord*>;

// Made when the schedules are written: the object tables have numbered the
// semaphores by then.
KernelSemaphores IndexKernelSemaphores(const ScheduleIndex& index);

// Object number of the kernel semaphore a release names; fatal with
// `message` and the name when the kernel partition has none of that name.
int32_t KernelSemaphoreNumber(TranslationContext& ctx, const KernelSemaphores& semaphores, const std::string& name,
                              const char* message);

// The cores of a comma-separated list, read with the core-list reader.
std::vector<int32_t> ListedCores(TranslationContext& ctx, const std::string& text);

}  // namespace cfgxlate
