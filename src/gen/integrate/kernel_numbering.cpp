/*
 * Collects the object numbers that the kernel partition's own objects occupy in the kernel block,
 * and hands out further numbers that avoid them. KernelNumbering builds that taken set once, when
 * it is constructed, from the kernel partition; the set is empty when there is none. Each Allocate
 * then searches from NextKernelObject and advances it in the shared settings, so successive
 * allocations, even from different KernelNumbering objects, do not overlap.
 */
#include "gen/integrate/kernel_numbering.h"

#include "model/channels.h"
#include "partitions/partition_lookup.h"

namespace cfgxlate {

namespace {

// The numbers a port end occupies in its partition's block.
void AddPortNumbers(std::vector<int64_t>& numbers, const PortRecord& port, bool sampling) {
  const ChannelRecord* channel = port.Channel;
  // A port with no channel, or on a procedure-transfer channel, occupies no number.
  if (channel == nullptr || channel->TransferMode == kProcedureTransfer) return;
  int64_t count = 1;
  // A sampling source takes one number per destination, and a shared-memory queuing port takes
  // three. For example, a sampling source at 40 with three destinations occupies 40, 41 and 42.
  if (sampling && port.Direction == kSourcePort) count = static_cast<int64_t>(channel->Destinations.size());
  if (!sampling && channel->TransferMode == kSharedMemoryTransfer) count = 3;
  for (int64_t i = 0; i < count; ++i) numbers.push_back(int64_t{port.ObjectIndex} + i);
}

}  // namespace

std::vector<int64_t> KernelBlockNumbers(const PartitionRecord& kernel) {
  std::vector<int64_t> numbers;
  // A process or task that takes two numbers also occupies the number just below its own, so 20
  // yields 20 and 19. The arithmetic is done in int64_t.
  auto add_stacked = [&numbers](int32_t number, bool stack) {
    numbers.push_back(number);
    if (stack) numbers.push_back(int64_t{number} - 1);
  };
  for (const ProcessRecord& process : kernel.Processes)
    add_stacked(process.ObjectIndex, ProcessTakesTwoNumbers(process));
  for (const TaskRecord& task : kernel.Tasks) add_stacked(task.ObjectIndex, TaskTakesTwoNumbers(task));
  for (const SamplingPortRecord& port : kernel.SamplingPorts) AddPortNumbers(numbers, port, true);
  for (const QueuingPortRecord& port : kernel.QueuingPorts) AddPortNumbers(numbers, port, false);
  for (const ConnectionRecord& connection : kernel.Connections) numbers.push_back(connection.ObjectIndex);
  for (const IODeviceRecord& device : kernel.IODevices) numbers.push_back(device.ObjectIndex);
  for (const SemaphoreRecord& semaphore : kernel.Semaphores) numbers.push_back(semaphore.ObjectIndex);
  for (const LinkRecord& link : kernel.Links) numbers.push_back(link.ObjectIndex);
  for (const ClockRecord& clock : kernel.Clocks) numbers.push_back(clock.ObjectIndex);
  for (const MemoryRegionRecord& region : kernel.MemoryRegions) numbers.push_back(region.ObjectIndex);
  for (const PartitionHMLinkRecord& link : kernel.HMLinks) numbers.push_back(link.ObjectIndex);
  // Zero means the object is absent. The error process occupies four consecutive numbers starting
  // at its own.
  if (kernel.PortTaskObject != 0) numbers.push_back(kernel.PortTaskObject);
  if (kernel.ErrorProcessObject != 0) {
    for (int64_t i = 0; i < 4; ++i) numbers.push_back(int64_t{kernel.ErrorProcessObject} + i);
  }
  return numbers;
}

namespace {

std::vector<int64_t> KernelNumbersOf(const TranslationContext& ctx) {
  const PartitionRecord* kernel = FindKernelPartition(ctx.model.partitions);
  return kernel != nullptr ? KernelBlockNumbers(*kernel) : std::vector<int64_t>{};
}

}  // namespace

KernelNumbering::KernelNumbering(TranslationContext& ctx) : settings_(ctx.settings), taken_(KernelNumbersOf(ctx)) {}

int32_t KernelNumbering::Allocate(int64_t count) {
  // Allocated numbers are not added to taken_. Later allocations avoid them only because
  // NextKernelObject moves past them, and settings_ is a reference, so the new value is kept for
  // the rest of the run.
  const int64_t number = taken_.FindFreeObjectNumbers(settings_.NextKernelObject, count);
  settings_.NextKernelObject = static_cast<int32_t>(number + count);
  return static_cast<int32_t>(number);
}

}  // namespace cfgxlate
