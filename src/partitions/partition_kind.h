// The attributes of a <Partition line that decide what kind of partition it
// is: the kernel partition, an ARINC 653 partition or one without ARINC 653
// objects, and its error process. Later attribute checks depend on them.
#pragma once

#include "core/context.h"

namespace cfgxlate {

// "Cannot specify <attribute> for kernel partition, ignoring specification:"
void WarnIgnoredForKernel(TranslationContext& ctx, const char* attribute, const char* tag_line);

// KernelPartition; the kernel partition is renamed, keeps the user's name
// and always takes index 0, the others are numbered from 1.
void ReadKernelPartition(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

// ARINC653HM, ARINC653Ports, NoObjects, ARINC653Partition, POSIXPartition and
// FACEClockWritePermissions, and the rules between them.
void ReadPartitionKind(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

// IncludeFileName and MaximumPriority, which only a partition without
// ARINC 653 objects may have.
void ReadNonArincAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

// ErrorProcessObject; in the kernel partition it also moves the kernel's
// first object numbers.
void ReadErrorProcessObject(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
