/*
 * Reads the Partition attributes that decide whether a partition is the kernel partition, whether
 * it has ARINC 653 objects, and which error process object it uses. Results go into the
 * PartitionRecord, and for the kernel partition also into the shared PartitionModel and
 * ModuleSettings. ErrorProcessObject doubles as a marker: 0 records that the partition was made
 * one without ARINC 653 objects. ReadPartitionKind refuses to turn objects back on once that
 * marker is set. ReadNonArincAttributes and ReadErrorProcessObject read NoObjects and ARINC653HM
 * as ReadPartitionKind leaves them, so their checks only reflect those attributes when they run
 * after it.
 */
#include "partitions/partition_kind.h"

#include "core/diagnostics.h"
#include "partitions/object_attributes.h"
#include "reader/attributes.h"
#include "util/numbers.h"
#include "util/text.h"

namespace cfgxlate {

namespace oa = object_attributes;

void WarnIgnoredForKernel(TranslationContext& ctx, const char* attribute, const char* tag_line) {
  // The attribute name is formatted into the message, and Warning appends the tag line.
  Warning(ctx, Format("Cannot specify %s for kernel partition, ignoring specification:", attribute), tag_line);
}

void ReadKernelPartition(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  PartitionModel& model = ctx.model.partitions;
  // Starts at 0 so that a missing KernelPartition attribute means an ordinary partition.
  int32_t kernel = 0;
  oa::ReadOptionalBoolean(ctx, tag_line, "KernelPartition", "Invalid KernelPartition value: ", kernel);
  if (kernel != 0) {
    p.KernelPartition = 1;
    // KernelPartitionSeen is model-wide, so a second kernel partition anywhere in the input is
    // refused.
    if (model.KernelPartitionSeen != 0) FatalError(ctx, "Multiple kernel partitions.");
    model.KernelPartitionSeen = 1;
    // The default file name is taken from the user's name before the rename below replaces
    // PartitionName.
    if (!p.FileNameGiven) {
      p.FileName = p.PartitionName;
      p.FileNameGiven = true;
    }
    p.KernelUserName = p.PartitionName;
    p.PartitionName = "KernelSpace";
    // Example: with KernelStartObject 50, the kernel's error process object becomes 45.
    p.ErrorProcessObject = AddWrapping(ctx.settings.KernelStartObject, -5);
  }
  // Slot 0 is kept for the kernel partition. Example: a non-kernel partition holding index 0 with
  // PartitionCount 1 moves to index 1, and the count becomes 2.
  if (p.KernelPartition == 0 && p.PartitionIndex == 0) {
    p.PartitionIndex = 1;
    model.PartitionCount = AddWrapping(model.PartitionCount, 1);
  } else if (p.KernelPartition != 0 && p.PartitionIndex != 0) {
    p.PartitionIndex = 0;
    model.PartitionCount = AddWrapping(model.PartitionCount, -1);
  }
}

// ErrorProcessObject 0 records that the partition was made one without
// ARINC 653 objects.
void ReadPartitionKind(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  // Either spelling is accepted, and the value is written straight into the record.
  oa::ReadOptionalBoolean(ctx, tag_line, {"ARINC653HM", "ARINCHM"},
                          "Invalid ARINC653HM or ARINCHM value: ", p.ARINC653HM);
  oa::ReadOptionalBoolean(ctx, tag_line, {"ARINC653Ports", "ARINCPorts"},
                          "Invalid ARINC653Ports or ARINCPorts value: ", p.ARINC653Ports);
  // The branch runs only when ReadOptionalBoolean reports NoObjects as read.
  if (oa::ReadOptionalBoolean(ctx, tag_line, "NoObjects", "Invalid NoObjects value: ", p.NoObjects)) {
    // The partition is marked with ErrorProcessObject 0 only when there is no ARINC 653 health
    // monitoring. With ARINC653HM true, it keeps its error process object.
    if (p.NoObjects != 0 && p.ARINC653HM == 0) {
      p.ErrorProcessObject = 0;
    } else if (p.NoObjects == 0 && p.ErrorProcessObject == 0) {
      FatalError(ctx,
                 "Can't set NoObjects to false after previously setting it to true or after setting "
                 "ARINC653Partition to false.",
                 tag_line);
    }
  }
  int32_t arinc = 0;
  if (oa::ReadOptionalBoolean(ctx, tag_line, {"ARINC653Partition", "ARINCPartition"},
                              "Invalid ARINC653Partition or ARINCPartition value: ", arinc)) {
    // ARINC653Partition is the inverse of NoObjects. When both appear on one line, this one
    // overrides the NoObjects value read just above.
    p.NoObjects = arinc != 0 ? 0 : 1;
    if (arinc != 0 && p.ErrorProcessObject == 0) {
      FatalError(ctx,
                 "Cannot set ARINC653Partition to true after previously setting it to false or after setting "
                 "NoObjects to true.",
                 tag_line);
    }
    if (arinc == 0 && p.ARINC653HM == 0) p.ErrorProcessObject = 0;
  }
  oa::ReadOptionalBoolean(ctx, tag_line, "POSIXPartition", "Invalid POSIXPartition value: ", p.POSIXPartition);
  if (oa::ReadOptionalBoolean(ctx, tag_line, {"FACEClockWritePermissions", "FACEClockWritePermission"},
                              "Invalid FACEClockWritePermissions value: ", p.FACEClockWritePermissions)) {
    // Records only that the attribute was present, whatever its value. ReadPartition uses this
    // flag to create implicit objects.
    p.FACEClockSpecified = 1;
  }
  // This check runs after all the kind attributes are read, so the order of attributes on the line
  // does not matter.
  if (p.ARINC653HM != 0 && p.NoObjects == 0) {
    FatalError(ctx,
               "ARINC653HM can be set to true only if NoObjects is set to true or ARINC653Partition is set to false.",
               tag_line);
  }
  if (p.ARINC653Ports != 0 && p.NoObjects == 0) {
    FatalError(
        ctx, "ARINC653Ports can be set to true only if NoObjects is set to true or ARINC653Partition is set to false.",
        tag_line);
  }
}

void ReadNonArincAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  if (const char* value = FindAttribute(ctx, tag_line, "IncludeFileName")) {
    // The NoObjects value used here is the one left by ReadPartitionKind.
    if (p.NoObjects == 0) {
      FatalError(ctx,
                 "IncludeFileName can only be specified with NoObjects set to true or ARINC653Partition set to false.",
                 tag_line);
    }
    p.IncludeFileName = AttributeText(value);
    p.IncludeFileNameGiven = true;
  }
  if (const char* value = FindAttribute(ctx, tag_line, "MaximumPriority")) {
    if (p.NoObjects == 0) {
      FatalError(ctx,
                 "MaximumPriority can only be specified with NoObjects set to true or ARINC653Partition set to false.",
                 tag_line);
    }
    // A '$' value is kept as symbol text with blanks turned into underscores, and the numeric
    // MaximumPriority is left unchanged. Any other value must be a non-zero number.
    if (value[0] == '$') {
      p.MaximumPrioritySymbol = BlanksToUnderscores(AttributeText(value));
    } else {
      p.MaximumPriority = ParseDecOrHex(ctx.report, value, tag_line);
      if (p.MaximumPriority == 0) FatalError(ctx, "Invalid MaximumPriority specification:", tag_line);
    }
  }
}

void ReadErrorProcessObject(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  const char* value = FindAttribute(ctx, tag_line, "ErrorProcessObject");
  // When absent, the value set earlier stays in place, for example the kernel default or the 0
  // marker.
  if (value == nullptr) return;
  // This protects the 0 marker of a partition without objects and without ARINC HM.
  if (p.NoObjects != 0 && p.ARINC653HM == 0) {
    FatalError(ctx, "Cannot set ErrorProcessObject for non-ARINC HM partitions.", tag_line);
  }
  p.ErrorProcessObject = ParseDecOrHex(ctx.report, value, tag_line);
  // The accepted range is 10 to 255 for ordinary partitions and 45 to 255 for the kernel
  // partition.
  if (p.ErrorProcessObject > 255) {
    FatalError(ctx, "Failure specifying ErrorProcessTaskObject, value greater than 255.", tag_line);
  }
  if (p.KernelPartition != 0) {
    if (p.ErrorProcessObject < 45) {
      FatalError(ctx, "Failure specifying ErrorProcessTaskObject, value less than 45.", tag_line);
    }
    ModuleSettings& settings = ctx.settings;
    // This is the reverse of the default in ReadKernelPartition. Example: 45 gives
    // KernelStartObject 50 and NextKernelObject 60.
    settings.KernelStartObject = AddWrapping(p.ErrorProcessObject, 5);
    settings.NextKernelObject = AddWrapping(settings.KernelStartObject, 10);
  } else if (p.ErrorProcessObject < 10) {
    FatalError(ctx, "Failure specifying ErrorProcessTaskObject, value less than 10.", tag_line);
  }
}

}  // namespace cfgxlate
