/*
 * Reads the <MemoryBlock lines inside a module-level MemoryBlocks element and adds each one as a
 * named region at the front of the partition it names. ReadMemoryBlocks pulls tag lines until the
 * closing tag. BlockPartition resolves the owning partition from the name and identifier
 * attributes. ReadMemoryBlock fills in the block's own fields, then hands the attributes blocks
 * share with memory regions to ReadCommonMemoryAttributes.
 */
#include "partitions/memory_blocks.h"

#include "core/diagnostics.h"
#include "partitions/memory_regions.h"
#include "partitions/partition_lookup.h"
#include "reader/attributes.h"
#include "reader/source_spots.h"
#include "reader/tag_reader.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// The partition a block belongs to: by name first, then by identifier,
// which must agree with the name when both are given.
PartitionRecord& BlockPartition(TranslationContext& ctx, const char* tag_line) {
  PartitionRecord* partition = nullptr;
  if (const char* name = FindAttributeEither(ctx, tag_line, "PartitionNameRef", "PartitionName")) {
    partition = FindPartitionByLookupName(ctx.model.partitions, BlanksToUnderscores(AttributeText(name)));
  }
  const char* identifier_value = FindAttributeEither(ctx, tag_line, "PartitionID", "PartitionIdentifier");
  // If a name was given but matched nothing, the lookup still falls through to the identifier
  // below; only with neither attribute present is there nothing to search by.
  if (identifier_value == nullptr && partition == nullptr) {
    FatalError(ctx, "MemoryBlock specification missing valid PartitionID and PartitionNameRef:", tag_line);
  }
  if (identifier_value != nullptr) {
    const int32_t identifier = ParseDecOrHex(ctx.report, identifier_value, tag_line);
    if (partition == nullptr) {
      partition = FindPartitionByIdentifier(ctx.model.partitions, identifier);
    } else if (partition->PartitionIdentifier != identifier) {
      FatalError(ctx, "PartitionID and PartitionNameRef in MemoryBlock do not specify the same partition:", tag_line);
    }
  }
  if (partition == nullptr) {
    FatalError(ctx, "PartitionID or PartitionNameRef in MemoryBlock do not map to an existing partition:", tag_line);
  }
  return *partition;
}

void ReadMemoryBlock(TranslationContext& ctx, const char* tag_line) {
  PartitionRecord& partition = BlockPartition(ctx, tag_line);

  const char* name = FindAttribute(ctx, tag_line, "MemoryBlockName");
  if (name == nullptr) FatalError(ctx, "Required MemoryBlockName field missing:", tag_line);
  std::string block_name = BlanksToUnderscores(AttributeText(name));
  CheckObjectNameLength(ctx.report, ctx.settings, block_name);

  // Blocks go in front of the partition's other regions.
  MemoryRegionRecord& block = partition.MemoryRegions.emplace_front();
  block.Name = std::move(block_name);
  block.Flags = kRegionNamed | kRegionIsMemoryBlock;
  block.Where = LineOfTag(ctx);

  if (const char* size = FindAttributeEither(ctx, tag_line, "SizeBytes", "Size")) {
    block.Size = static_cast<uint64_t>(ParseDecOrHex64(ctx.report, size, tag_line));
  }

  // Blocks start with no alignment, but an AlignmentValue attribute read in the common attributes
  // still overrides this; passing false makes Access optional for blocks.
  block.AlignmentValue = 0;
  ReadCommonMemoryAttributes(ctx, block, tag_line, false, partition);
}

}  // namespace

void ReadMemoryBlocks(TranslationContext& ctx, const char*) {
  TagLine line;
  while (NextTagLine(ctx, line)) {
    const char* tag = line.c_str();
    // A false return from NextTagLine ends the loop without the closing tag, and lines that are
    // neither the end tag nor a block are warned about and skipped.
    if (StartsWith(tag, "</MemoryBlocks") || StartsWith(tag, "</Memory_Blocks")) return;
    if (BeginsWithSpelling(tag, ListOf(kMemoryBlocksChildren))) {
      ReadMemoryBlock(ctx, tag);
    } else {
      Warning(ctx, "Unexpected MemoryBlocks XML tag line:", tag);
    }
  }
}

}  // namespace cfgxlate
