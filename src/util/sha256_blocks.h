// The compression function of SHA-256 over whole 64-byte blocks: portable
// code, and the x86-64 SHA extensions where the compiler can emit them and
// the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cfgxlate {

void Sha256BlocksPortable(uint32_t state[8], const uint8_t* blocks, size_t count);

// Whether this processor runs Sha256BlocksWithCpu.
bool Sha256CpuInstructionsAvailable();
// Only when Sha256CpuInstructionsAvailable() is true.
void Sha256BlocksWithCpu(uint32_t state[8], const uint8_t* blocks, size_t count);

}  // namespace cfgxlate
