/*
 * Reads the memory region and memory requirement lines of a partition into records appended to its
 * region list, along with the attributes that regions share with memory blocks. ReadMemoryRegion
 * handles what only these lines carry (Type, Size, name, AddressSpace) and applies the stricter
 * rules for requirements. It then calls ReadCommonMemoryAttributes, which blocks also use. The
 * Type bits set first are cleared again there when no physical address is given, and MapToName is
 * checked against the physical address read just before it.
 */
#include "partitions/memory_regions.h"

#include <strings.h>

#include "core/diagnostics.h"
#include "partitions/memory_access.h"
#include "reader/attributes.h"
#include "reader/source_spots.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// The given bit alone records that the attribute appeared, so an explicit false can be told apart
// from an absent attribute.
void ReadRegionBoolean(TranslationContext& ctx, MemoryRegionRecord& region, const char* tag_line, const char* name,
                       const char* message, uint8_t value_bit, uint8_t given_bit) {
  const char* value = FindAttribute(ctx, tag_line, name);
  if (value == nullptr) return;
  region.Flags |= given_bit;
  if (ParseBoolean(ctx.report, value, message, tag_line) != 0) region.Flags |= value_bit;
}

}  // namespace

void ReadMemoryRegion(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  const bool requirement =
      StartsWith(tag_line, "<Memory_Requirements ") || StartsWith(tag_line, "<MemoryRequirements ");

  uint8_t type_bits = 0;
  const char* type = FindAttribute(ctx, tag_line, "Type");
  if (type == nullptr && requirement) FatalError(ctx, "Required Type field missing:", tag_line);
  // Other types are accepted silently and leave both bits clear.
  if (type != nullptr && strncasecmp(type, "Code\"", 5) == 0) type_bits = kTypeCode;
  if (type != nullptr && strncasecmp(type, "Data\"", 5) == 0) type_bits = kTypeData;

  MemoryRegionRecord& region = partition.MemoryRegions.emplace_back();
  region.Where = LineOfTag(ctx);
  region.Access3 |= type_bits;
  if (requirement) region.Flags |= kRegionIsRequirement;

  // Size, like Type, is required only of requirement lines; a plain region without it leaves Size
  // untouched.
  if (const char* size = FindAttributeEither(ctx, tag_line, "SizeBytes", "Size")) {
    region.Size = static_cast<uint64_t>(ParseDecOrHex64(ctx.report, size, tag_line));
  } else if (requirement) {
    FatalError(ctx, "Required Size or SizeBytes field missing:", tag_line);
  }

  const char* name = FindAttributeEither(ctx, tag_line, "RegionName", "Name");
  if (name == nullptr) FatalError(ctx, "Required Name or RegionName field missing:", tag_line);
  region.Name = BlanksToUnderscores(AttributeText(name));
  region.Flags |= kRegionNamed;

  if (const char* address_space = FindAttribute(ctx, tag_line, "AddressSpace")) {
    if (requirement) FatalError(ctx, "AddressSpace attribute only allowed for MemoryRegion specifications:", tag_line);
    region.AddressSpace = BlanksToUnderscores(AttributeText(address_space));
  }

  ReadCommonMemoryAttributes(ctx, region, tag_line, requirement, partition);
}

void ReadCommonMemoryAttributes(TranslationContext& ctx, MemoryRegionRecord& region, const char* tag_line,
                                bool access_required, const PartitionRecord& partition) {
  if (const char* alignment = FindAttribute(ctx, tag_line, "AlignmentValue")) {
    region.AlignmentValue = static_cast<uint64_t>(ParseDecOrHex64(ctx.report, alignment, tag_line));
  }

  if (const char* physical = FindAttributeEither(ctx, tag_line, "PhysicalAddress", "Address")) {
    region.PhysicalAddress = static_cast<uint64_t>(ParseDecOrHex64(ctx.report, physical, tag_line));
  } else {
    // A Type only means something for memory at a fixed physical place.
    region.Access3 &= static_cast<uint8_t>(~(kTypeCode | kTypeData));
  }

  if (const char* virtual_address = FindAttribute(ctx, tag_line, "VirtualAddress")) {
    region.VirtualAddress = static_cast<uint64_t>(ParseDecOrHex64(ctx.report, virtual_address, tag_line));
  }

  if (const char* section = FindAttribute(ctx, tag_line, "SectionName")) {
    region.SectionName = AttributeText(section);
  }

  if (const char* map_to = FindAttribute(ctx, tag_line, "MapToName")) {
    // This test uses the value stored just above, so MapToName must stay after PhysicalAddress;
    // only a nonzero stored physical address conflicts.
    if (region.PhysicalAddress != 0) FatalError(ctx, "Cannot specify PhysicalAddress with MapToName:", tag_line);
    region.MapToName = AttributeText(map_to);
  }

  ReadRegionBoolean(ctx, region, tag_line, "UsedByCallback",
                    "Invalid UsedByCallback value: ", kRegionUsedByCallbackValue, kRegionUsedByCallbackGiven);
  ReadRegionBoolean(ctx, region, tag_line, "UsedByKernelTask",
                    "Invalid UsedByKernelTask value: ", kRegionUsedByKernelTaskValue, kRegionUsedByKernelTaskGiven);

  if (const char* core = FindAttributeEither(ctx, tag_line, "CoreId", "CoreID")) {
    region.CoreId = static_cast<uint32_t>(ParseDecOrHex(ctx.report, core, tag_line));
    region.Flags |= kRegionCoreIdGiven;
  }

  // access_required is the requirement flag from ReadMemoryRegion and false for blocks, so only
  // requirement lines must give Access.
  if (const char* access = FindAttributeEither(ctx, tag_line, "Access", "AccessRights")) {
    ParseMemoryAccess(ctx, region, access, tag_line);
  } else if (access_required) {
    FatalError(ctx, "Required Access or AccessRights field missing:", tag_line);
  }

  if (const char* number = FindAttribute(ctx, tag_line, "ObjectNumber")) {
    region.ObjectNumber = ParseDecOrHex(ctx.report, number, tag_line);
    // Regions may use the fixed slots that other objects may not.
    const int32_t lowest =
        partition.KernelPartition != 0 ? ctx.settings.KernelStartObject : ctx.settings.VirtualStartObject;
    // Example: in a partition whose KernelPartition is nonzero, a number below KernelStartObject
    // is fatal; in any other partition the bound is VirtualStartObject.
    if (region.ObjectNumber < lowest) {
      FatalError(ctx, "Invalid ObjectNumber specification, value too small:", tag_line);
    }
  }

  // Only regions with a size and a nonzero physical or virtual address are kept as placement
  // spots; a zero address counts as not given.
  if (region.Size != 0 && (region.PhysicalAddress != 0 || region.VirtualAddress != 0)) {
    KeepPlacementSpot(ctx, ctx.model.partitions.Spots.Regions, region, tag_line);
  }
}

}  // namespace cfgxlate
