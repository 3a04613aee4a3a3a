/*
 * Supports the partition-schedule writers with two lookups. The first indexes the kernel
 * partition's semaphores by lower-cased name, so a release semaphore resolves to its object number
 * whatever its case. The second turns a comma-separated core list into core numbers, one reader
 * call per item.
 */
#include "gen/integrate/schedule_lookups.h"

#include <cctype>

#include "core/diagnostics.h"
#include "reader/attributes.h"

namespace cfgxlate {

namespace {

std::string LowerCase(const std::string& text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// With no kernel partition the map stays empty, so every later lookup is fatal. emplace keeps the
// first of two names that are equal once lower-cased.
KernelSemaphores IndexKernelSemaphores(const ScheduleIndex& index) {
  KernelSemaphores semaphores;
  if (index.kernel != nullptr) {
    for (const SemaphoreRecord& semaphore : index.kernel->Semaphores) {
      semaphores.emplace(LowerCase(semaphore.Name), &semaphore);
    }
  }
  return semaphores;
}

int32_t KernelSemaphoreNumber(TranslationContext& ctx, const KernelSemaphores& semaphores, const std::string& name,
                              const char* message) {
  const auto found = semaphores.find(LowerCase(name));
  if (found == semaphores.end()) FatalError(ctx, message, name.c_str());
  return found->second->ObjectIndex;
}

// The text is never null, so the reader runs at least once and the result holds at least one core,
// even for empty text. The loop stops when the reader returns null.
std::vector<int32_t> ListedCores(TranslationContext& ctx, const std::string& text) {
  std::vector<int32_t> cores;
  const char* item = text.c_str();
  while (item != nullptr) {
    int32_t core = 0;
    item = NextCoreListItem(ctx.report, ctx.settings, item, &core);
    cores.push_back(core);
  }
  return cores;
}

}  // namespace cfgxlate
