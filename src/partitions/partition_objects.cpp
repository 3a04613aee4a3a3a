// Processes and tasks.
#include "partitions/partition_objects.h"

#include "core/diagnostics.h"
#include "partitions/object_attributes.h"
#include "reader/attributes.h"
#include "reader/source_spots.h"
#include "util/text.h"

namespace cfgxlate {

namespace oa = object_attributes;

namespace {

// Priority and MaximumPriority: a "$" symbol kept as text, or a non-zero
// number.
void ReadTaskPriority(TranslationContext& ctx, const char* tag_line, const char* attribute, const char* zero_message,
                      int32_t& number, OptionalText& symbol) {
  const char* value = FindAttribute(ctx, tag_line, attribute);
  if (value == nullptr) return;
  // A symbol leaves the numeric field untouched.
  if (value[0] == '$') {
    symbol = BlanksToUnderscores(AttributeText(value));
    return;
  }
  number = ParseDecOrHex(ctx.report, value, tag_line);
  // Only zero is refused, and a negative number is accepted.
  if (number == 0) FatalError(ctx, zero_message, tag_line);
}

bool VirtualDomain(const PartitionRecord& partition) {
  // A domain flag counts only when its matching Specified flag is also set.
  return (partition.IsVMDomainSpecified != 0 && partition.IsVMDomain != 0) ||
         (partition.IsIODomainSpecified != 0 && partition.IsIODomain != 0);
}

}  // namespace

void ReadProcess(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  // Processes require ARINC 653 objects. ReadTask has no such check.
  if (partition.NoObjects != 0) {
    FatalError(ctx, "Cannot specify ARINC653 objects if NoObjects is true or ARINC653Partition is false:", tag_line);
  }
  ProcessRecord process;
  process.Where = LineOfTag(ctx);
  process.Name = oa::ReadRequiredName(ctx, tag_line, "Name", "Required Name field missing:");
  const char* stack_size = FindAttribute(ctx, tag_line, "StackSize");
  // StackSize is required for a process, and zero is refused.
  if (stack_size == nullptr) FatalError(ctx, "Missing StackSize specification:", tag_line);
  process.StackSize = ParseDecOrHex(ctx.report, stack_size, tag_line);
  if (process.StackSize == 0) FatalError(ctx, "Invalid StackSize specification:", tag_line);
  process.StackPhysicalAddress = oa::ReadStackPhysicalAddress(ctx, tag_line);
  oa::ReadOptionalBoolean(ctx, tag_line, "ClearStack", "Invalid ClearStack value: ", process.ClearStack);
  oa::ReadOptionalBoolean(ctx, tag_line, "FastPacketCache", "Invalid FastPacketCache value: ", process.FastPacketCache);
  if (const char* value = FindAttribute(ctx, tag_line, "ProcessUserIdentification")) {
    process.ProcessUserIdentification = ParseDecOrHex(ctx.report, value, tag_line);
  }
  oa::ReadLockPriority(ctx, tag_line, process.LockPriority, process.LockPrioritySpecified);
  // The record is moved into the list before KeepPlacementSpot, so the spot refers to the stored
  // element rather than the moved-from local.
  partition.Processes.push_back(std::move(process));
  if (partition.Processes.back().StackPhysicalAddress != 0) {
    KeepPlacementSpot(ctx, ctx.model.partitions.Spots.Processes, partition.Processes.back(), tag_line);
  }
}

void ReadTask(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  TaskRecord task;
  task.Where = LineOfTag(ctx);
  task.Name = oa::ReadRequiredName(ctx, tag_line, "Name", "Required Name field missing:");
  if (const char* value = FindAttribute(ctx, tag_line, "EntryPoint")) {
    task.EntryPoint = BlanksToUnderscores(AttributeText(value));
  }
  if (const char* value = FindAttribute(ctx, tag_line, "StackSize")) {
    task.StackSize = ParseDecOrHex(ctx.report, value, tag_line);
    // The flag is set whenever StackSize is present, including a zero accepted for a virtual
    // domain.
    task.ObjectFlags |= kStackSizeSpecified;
    // Virtual-machine and IO domains may run without a stack of their own.
    if (task.StackSize == 0 && !VirtualDomain(partition)) {
      FatalError(ctx, "Invalid StackSize specification:", tag_line);
    }
  }
  task.StackPhysicalAddress = oa::ReadStackPhysicalAddress(ctx, tag_line);
  ReadTaskPriority(ctx, tag_line, "Priority", "Invalid Priority specification:", task.Priority, task.PrioritySymbol);
  ReadTaskPriority(ctx, tag_line, "MaximumPriority", "Invalid MaximumPriority specification:", task.MaximumPriority,
                   task.MaximumPrioritySymbol);
  oa::ReadOptionalBoolean(ctx, tag_line, "ClearStack", "Invalid ClearStack value: ", task.ClearStack);
  oa::ReadOptionalBoolean(ctx, tag_line, "FastPacketCache", "Invalid FastPacketCache value: ", task.FastPacketCache);
  oa::ReadOptionalBoolean(ctx, tag_line, "StartIt", "Invalid StartIt value: ", task.StartIt);
  if (const char* value = FindAttribute(ctx, tag_line, "TaskUserIdentification")) {
    task.TaskUserIdentification = ParseDecOrHex(ctx.report, value, tag_line);
  }
  oa::ReadLockPriority(ctx, tag_line, task.LockPriority, task.LockPrioritySpecified);
  if (const char* value = FindAttribute(ctx, tag_line, "ObjectNumber")) {
    task.ObjectNumber = ParseDecOrHex(ctx.report, value, tag_line);
    // The Initial task takes whatever number it is given. A task with a stack
    // region of its own also uses the number just below its own for it.
    if (task.Name != "Initial") {
      bool own_stack_region = task.ClearStack != 0 || task.FastPacketCache != 0 || task.StackPhysicalAddress != 0;
      // Example: ObjectNumber 20 with ClearStack set checks 19. The subtraction is done in 64 bits
      // so that the smallest 32-bit number cannot wrap.
      oa::CheckObjectNumber(ctx, tag_line, partition, int64_t{task.ObjectNumber} - (own_stack_region ? 1 : 0));
    }
  }
  // Used-by flags are ORed onto any kStackSizeSpecified already set.
  task.ObjectFlags |= oa::ReadUsedByFlags(ctx, tag_line);
  oa::ReadCoreId(ctx, tag_line, task.ObjectFlags, task.CoreId);
  partition.Tasks.push_back(std::move(task));
  // As with processes, the spot is kept only for tasks placed at a physical stack address.
  if (partition.Tasks.back().StackPhysicalAddress != 0) {
    KeepPlacementSpot(ctx, ctx.model.partitions.Spots.Tasks, partition.Tasks.back(), tag_line);
  }
}

}  // namespace cfgxlate
