// The cores a Partition_Schedule's Core text names, read the way the
// integrate file's core lists are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cfgxlate {

// Every core for "all" (any letter case), otherwise the comma-separated
// list, each core once, in ascending order. Items the core-list reader
// would refuse are left out, so that a text the integrate file never had to
// read still yields what it can.
std::vector<int32_t> CoresOf(const std::string& core_text, int32_t number_of_cores);

}  // namespace cfgxlate
