#include "partitions/partition_element.h"

#include <string_view>

#include "core/diagnostics.h"
#include "partitions/implicit_objects.h"
#include "partitions/partition_attributes.h"
#include "partitions/partition_child_table.h"
#include "partitions/partition_lookup.h"
#include "reader/source_spots.h"
#include "reader/tag_reader.h"
#include "util/numbers.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

bool EndsWithEmptyElement(std::string_view tag_line) {
  return tag_line.size() >= 2 && tag_line.substr(tag_line.size() - 2) == "/>";
}

PartitionRecord& CreatePartition(TranslationContext& ctx, const char* tag_line) {
  PartitionModel& model = ctx.model.partitions;
  const ModuleSettings& settings = ctx.settings;
  // Slot 0 belongs to the kernel partition, so without one the last slot
  // stays unused.
  const int32_t limit = AddWrapping(settings.MaxPartitions, model.KernelPartitionSeen != 0 ? 1 : 0);
  if (model.PartitionCount == limit) FatalError(ctx, "Maximum number of partitions exceeded.", tag_line);

  PartitionRecord& partition = model.Partitions.emplace_back();
  partition.PartitionIndex = model.PartitionCount;
  model.PartitionCount = AddWrapping(model.PartitionCount, 1);
  partition.DefinitionLine = ctx.reader.LineNumber;
  partition.Spot = SpotOfTag(ctx, tag_line);
  partition.ErrorProcessObject = AddWrapping(settings.VirtualStartObject, -5);
  partition.ErrorProcessLength = settings.PageSize;
  partition.LogicalCores = settings.LogicalCoreMapping;
  return partition;
}

// Child lines up to "</Partition>", or up to the end of the input when the
// end tag is missing. Each goes to the handler its spelling names.
void ReadChildren(TranslationContext& ctx, PartitionRecord& p) {
  TagLine line;
  while (NextTagLine(ctx, line) && !StartsWith(line, "</Partition>")) {
    const char* tag = line.c_str();
    const PartitionChildElement* child = FindPartitionChild(line);
    if (child != nullptr && child->IsBlockWrapper()) continue;
    if (!EndsWithEmptyElement(line)) FatalError(ctx, "Line should end with empty-element tag \"/>\".", tag);
    if (child != nullptr) {
      child->handler(ctx, tag, p);
    } else {
      Warning(ctx, "Unexpected Partition tag line:", tag);
    }
  }
}

}  // namespace

void ReadPartition(TranslationContext& ctx, const char* tag_line) {
  // The model keeps partitions in a deque, so this reference stays valid
  // while later partitions are appended.
  PartitionRecord& partition = CreatePartition(ctx, tag_line);
  ReadPartitionAttributes(ctx, tag_line, partition);
  // Identifier and lookup name are final now; children may refer to them.
  RegisterPartition(ctx.model.partitions, partition);
  if (partition.POSIXPartition != 0 || partition.FACEClockSpecified != 0) CreateImplicitObjects(ctx, partition);
  if (!EndsWithEmptyElement(tag_line)) ReadChildren(ctx, partition);
}

}  // namespace cfgxlate
