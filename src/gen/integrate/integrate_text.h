// Line helpers shared by the integrate-file writers.
#pragma once

#include <cstdint>
#include <string>

#include "allocation/pool_size.h"
#include "model/partitions.h"
#include "model/settings.h"
#include "util/format.h"
#include "util/text.h"
#include "util/text_buffer.h"

namespace cfgxlate {

// The priority of the HighestLocker semaphore, and the highest priority of
// the tasks the translator adds itself (Initial, error process, port task).
constexpr int32_t kHighestLockerPriority = 253;

inline void BeginObject(TextBuffer& out, int32_t number) { APPEND_FORMAT(out, "\tObject\t%d\n", number); }
inline void EndObject(TextBuffer& out) { out += "\tEndObject\n"; }

// ARINC 653 objects exist in an ARINC partition, or with -d, ARINC HM or
// ARINC ports in any other.
inline bool UsesArincObjects(const ModuleSettings& settings, const PartitionRecord& p) {
  return p.NoObjects == 0 || settings.PortsInNonArincPartitions != 0 || p.ARINC653HM != 0 || p.ARINC653Ports != 0;
}

}  // namespace cfgxlate
