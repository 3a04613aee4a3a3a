// The realistic mix: what a real module holds, scaled. Every partition's
// objects come in units of 20: nine ports of every kind and spelling
// (sampling ports sending to two partitions, queuing ports, kernel
// connections, and ports whose peer is outside the module), two processes,
// a task, two semaphores, an IO device, a clock, a link and three memory
// regions. Every fourth partition gives its memory in a Partition_Memory
// element instead, and every partition gets a memory block and a partition
// HM table. Two module schedules, each with a sub-schedule per core, give
// every partition two windows per major frame, with user data, release
// semaphores, core affinities, shared windows, idle (NULLPartition) time
// and a restart schedule. Each partition sits in an included file of its
// own (so every file is well-formed XML), included alternately with
// xi:include blocks and Include tags.
#include "realistic_mix.h"

#include <cstdio>
#include <string>

namespace {

// Objects per unit; WriteRealisticMix divides the requested objects by it, with at least one unit,
// so 100 objects give 5 units and 5 of each per-unit kind per partition. The count is nine ports,
// two processes, a task, two semaphores, an IO device, a clock and a link, plus the three regions
// WriteMemory adds.
constexpr int kUnit = 20;

// Sizing shared by every writer below, built once in WriteRealisticMix and passed by reference.
struct Mix {
  int partitions;  // application partitions 1..partitions; 0 is the kernel
  int units;       // units of kUnit objects per partition
  // Steps through application partitions 1..partitions with wraparound and never yields the
  // kernel's 0. With 5 partitions, Next(5) = (4+1)%5+1 = 1 and Next(4, 2) = (3+2)%5+1 = 1. With at
  // least three partitions, as main passes, Next(p) and Next(p, 2) differ from p and from each
  // other.
  int Next(int p, int step = 1) const { return (p - 1 + step) % partitions + 1; }
  // Partitions 4, 8, 12, ... get their regions in Partition_Memory from WriteMemoryElements, which
  // starts at 4 and steps by 4. WritePartition skips the inline regions on the same test, so each
  // partition's regions are written exactly once.
  static bool MemoryApart(int p) { return p % 4 == 0; }
};

// Writes one unit's three memory regions, each with a different element spelling, named by k so
// they stay unique within the partition.
void WriteMemory(FILE* f, const char* indent, int p, int k) {
  std::fprintf(f, "%s<Memory_Region RegionName=\"buf_%d\" Size=\"0x1000\" Access=\"Read_Write\"/>\n", indent, k);
  std::fprintf(f,
               "%s<Memory_Requirements RegionName=\"req_%d\" Type=\"Data\" SizeBytes=\"0x2000\""
               " Access=\"Read_Write\"/>\n",
               indent, k);
  // The second printed line repeats the indent so the attributes line up. The physical address is
  // 0x80000000 + (p*1000 + k)*0x1000, so p=2, k=3 gives 2003*0x1000 = 0x7D3000 and an address of
  // 0x807D3000.
  std::fprintf(f,
               "%s<MemoryRegion RegionName=\"io_%d\" PhysicalAddress=\"0x%x\" Size=\"0x1000\"\n"
               "%s              Access=\"Read_Write_Volatile\"/>\n",
               indent, k, 0x80000000u + static_cast<unsigned>(p * 1000 + k) * 0x1000u, indent);
}

// Partitions that are multiples of 3 are written as Ada, and those with p%16 == 5 get Shadow. The
// pool grows with the units: 5 units give 0x20000 + 5*0x8000 = 0x48000.
void WritePartition(FILE* f, const Mix& mix, int p) {
  std::fprintf(f,
               "  <Partition PartitionIdentifier=\"%d\" PartitionName=\"part_%d\" Language=\"%s\"\n"
               "             MemoryPoolSize=\"0x%x\" StartInitial=\"true\"%s>\n",
               p, p, p % 3 == 0 ? "Ada" : "C", 0x20000 + mix.units * 0x8000, p % 16 == 5 ? " Shadow=\"true\"" : "");
  // The table name and identifier must match what WritePartitionHMTables emits for the same p, for
  // example hm_007 and 1007 for p=7.
  std::fprintf(f, "    <PartitionHMRef TableName=\"hm_%03d\" TableIdentifier=\"%d\"/>\n", p, 1000 + p);
  // Only partitions 1, 9, 17, ... carry file-system permissions.
  if (p % 8 == 1) std::fprintf(f, "    <FileSystemPermissions Disk=\"0\" Volume=\"1\" Permissions=\"READ\"/>\n");
  // Even partitions wrap their ports in a PartitionPorts block, which is one level deeper; odd
  // ones list the ports directly under Partition.
  const bool block = p % 2 == 0;
  const char* indent = block ? "      " : "    ";
  if (block) std::fprintf(f, "    <PartitionPorts>\n");
  // Nine ports per unit. Their names end in k, and WriteConnectionTable refers to the ports by
  // these same names.
  for (int k = 0; k < mix.units; ++k) {
    std::fprintf(f,
                 "%s<Sampling_Port PortName=\"s_out_%d\" Direction=\"SOURCE\" MaxMessageSize=\"64\""
                 " RefreshRateSeconds=\"0.020\"/>\n",
                 indent, k);
    // Receives the sampled channel of the partition whose Next is p; s_in2 receives the one from
    // two partitions back.
    std::fprintf(f,
                 "%s<SamplingPort PortName=\"s_in1_%d\" Direction=\"DESTINATION\" MaxMessageSize=\"64\"\n"
                 "%s              RefreshRateSeconds=\"0.040\" MaxTransfersPerWindow=\"1\"/>\n",
                 indent, k, indent);
    // This destination is named with Name instead of PortName.
    std::fprintf(f,
                 "%s<SamplingPort Name=\"s_in2_%d\" Direction=\"DESTINATION\" MaxMessageSize=\"64\" "
                 "MaxTransfersPerWindow=\"1\"/>\n",
                 indent, k);
    std::fprintf(f,
                 "%s<Queuing_Port PortName=\"q_out_%d\" Direction=\"SOURCE\" MaxMessageSize=\"128\""
                 " MaxNbMessages=\"8\"/>\n",
                 indent, k);
    std::fprintf(f,
                 "%s<QueuingPort PortName=\"q_in_%d\" Direction=\"DESTINATION\" MaxMessageSize=\"128\""
                 " MaxNbMessages=\"8\" MaxTransfersPerWindow=\"2\"/>\n",
                 indent, k);
    // The c_ pair is joined by the third channel of each unit in WriteConnectionTable.
    std::fprintf(f, "%s<Connection Name=\"c_out_%d\"/>\n", indent, k);
    std::fprintf(f, "%s<Connection Name=\"c_in_%d\" UsedByCallback=\"false\"/>\n", indent, k);
    // The g_ ports are the partition ends of channels whose other end is the ground pseudo
    // partition.
    std::fprintf(f, "%s<Sampling_Port PortName=\"g_out_%d\" Direction=\"SOURCE\" MaxMessageSize=\"32\"/>\n", indent, k);
    std::fprintf(f,
                 "%s<Queuing_Port PortName=\"g_in_%d\" Direction=\"DESTINATION\" MaxMessageSize=\"32\""
                 " MaxNbMessages=\"4\" MaxTransfersPerWindow=\"0\"/>\n",
                 indent, k);
  }
  if (block) std::fprintf(f, "    </PartitionPorts>\n");
  // Non-port objects are written outside the PartitionPorts block, so they are never wrapped.
  for (int k = 0; k < mix.units; ++k) {
    std::fprintf(f, "    <Process Name=\"proc_a_%d\" StackSize=\"0x4000\" LockPriority=\"Scheduler\"/>\n", k);
    std::fprintf(f, "    <Process Name=\"proc_b_%d\" StackSize=\"0x2000\"/>\n", k);
    std::fprintf(f,
                 "    <Task Name=\"task_%d\" StackSize=\"0x2000\" Priority=\"20\" MaximumPriority=\"30\""
                 " EntryPoint=\"task_%d_main\"/>\n",
                 k, k);
    std::fprintf(f, "    <Semaphore Name=\"sem_%d\" Kind=\"Counting\" InitialValue=\"0\"/>\n", k);
    std::fprintf(f, "    <Semaphore Name=\"lock_%d\" Kind=\"HighestLocker\" Priority=\"40\"/>\n", k);
    std::fprintf(f, "    <IODevice Name=\"dev_%d\" RegisteredName=\"/dev/io_%d\"/>\n", k, k);
    std::fprintf(f, "    <Clock Name=\"clk_%d\" PhysicalClock=\"RTC 1\" SetTime=\"false\" Alarm=\"false\"/>\n", k);
    // Targets sem_k of the next partition, which exists because every partition writes sem_0 up to
    // sem_{units-1}.
    std::fprintf(f, "    <Link Name=\"lnk_%d\" PartitionName=\"part_%d\" LinkedObjectName=\"sem_%d\"/>\n", k,
                 mix.Next(p), k);
  }
  if (!Mix::MemoryApart(p)) {
    std::fprintf(f, "    <MemoryRegions>\n");
    for (int k = 0; k < mix.units; ++k) WriteMemory(f, "      ", p, k);
    std::fprintf(f, "    </MemoryRegions>\n");
  }
  std::fprintf(f, "  </Partition>\n");
}

// Each file holds a single Partition root. The XML declaration is written only when asked, which
// is for the xi:include files. Returns false when opening or closing fails.
bool WritePartitionFile(const Mix& mix, const std::string& path, int p, bool declaration) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) return false;
  if (declaration) std::fprintf(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  WritePartition(f, mix, p);
  return std::fclose(f) == 0;
}

// Writes three module HM tables for states 0 to 2; only state 1 leaves unspecified errors to
// IGNORE. Each table has four actions alternating SHUTDOWN and RESET. Then it writes the Default
// multi-partition table that every partition HM table names.
void WriteHealthMonitoring(FILE* f, const Mix& mix) {
  static const char* const kStates[] = {"Module init", "System function", "Partition switch"};
  for (int s = 0; s < 3; ++s) {
    std::fprintf(f, "  <ModuleHMTable StateIdentifier=\"%d\" Description=\"%s\" UnspecifiedAction=\"%s\">\n", s,
                 kStates[s], s == 1 ? "IGNORE" : "RESET");
    for (int e = 0; e < 4; ++e) {
      std::fprintf(f, "    <ErrorAction ErrorIdentifierRef=\"%d\" ModuleRecoveryAction=\"%s\"/>\n", e + 1,
                   e % 2 == 0 ? "SHUTDOWN" : "RESET");
    }
    std::fprintf(f, "  </ModuleHMTable>\n");
  }
  std::fprintf(
      f, "  <MultiPartitionHMTable TableName=\"Default\" TableIdentifier=\"1\" UnspecifiedAction=\"PARTITION\">\n");
  std::fprintf(f, "    <ErrorAction ErrorIdentifierRef=\"0\" ErrorLevel=\"MODULE\" ModuleRecoveryAction=\"RESET\"/>\n");
  std::fprintf(
      f,
      "    <ErrorAction ErrorIdentifierRef=\"3\" ErrorLevel=\"PARTITION\" PartitionRecoveryAction=\"COLD_START\"/>\n");
  std::fprintf(f, "  </MultiPartitionHMTable>\n");
  (void)mix;
}

// Writes one table per application partition, named and numbered to match each PartitionHMRef.
void WritePartitionHMTables(FILE* f, const Mix& mix) {
  for (int p = 1; p <= mix.partitions; ++p) {
    std::fprintf(
        f,
        "  <PartitionHMTable TableName=\"hm_%03d\" TableIdentifier=\"%d\" MultiPartitionHMTableNameRef=\"Default\">\n",
        p, 1000 + p);
    std::fprintf(
        f,
        "    <ErrorAction ErrorIdentifierRef=\"5\" ErrorLevel=\"PROCESS\" PartitionRecoveryAction=\"WARM_START\"/>\n");
    std::fprintf(f, "    <ErrorAction ErrorIdentifierRef=\"8\" ErrorLevel=\"PARTITION\" "
                    "PartitionRecoveryAction=\"COLD_START\"/>\n");
    std::fprintf(
        f, "    <ErrorAction ErrorIdentifierRef=\"9\" ErrorLevel=\"PARTITION\" PartitionRecoveryAction=\"IDLE\"/>\n");
    std::fprintf(f, "  </PartitionHMTable>\n");
  }
}

// Writes Partition_Memory for partitions 4, 8, ..., which are the ones MemoryApart excludes from
// inline regions. Memory blocks alternate spellings: even partitions use PartitionNameRef and
// 0x1000, odd ones use PartitionID and 0x2000.
void WriteMemoryElements(FILE* f, const Mix& mix) {
  for (int p = 4; p <= mix.partitions; p += 4) {
    std::fprintf(f, "  <Partition_Memory PartitionIdentifier=\"%d\" PartitionName=\"part_%d\">\n", p, p);
    for (int k = 0; k < mix.units; ++k) WriteMemory(f, "    ", p, k);
    std::fprintf(f, "  </Partition_Memory>\n");
  }
  std::fprintf(f, "  <MemoryBlocks>\n");
  for (int p = 1; p <= mix.partitions; ++p) {
    if (p % 2 == 0) {
      std::fprintf(f, "    <MemoryBlock MemoryBlockName=\"blk_%d\" PartitionNameRef=\"part_%d\" Size=\"0x1000\"/>\n", p,
                   p);
    } else {
      std::fprintf(f,
                   "    <Memory_Block MemoryBlockName=\"blk_%d\" PartitionID=\"%d\" SizeBytes=\"0x2000\""
                   " Access=\"Read_Write\"/>\n",
                   p, p);
    }
  }
  std::fprintf(f, "  </MemoryBlocks>\n");
}

// One module schedule: a sub-schedule per core, each partition with two
// windows (one per half of the major frame), the kernel first on core 0 and
// idle time last on each core. The first schedule gives times in
// nanoseconds, the second as seconds texts.
void WriteSchedule(FILE* f, const Mix& mix, int id) {
  // Schedule 1 is the initial one; schedule 2 uses the alternate spellings and the extra
  // attributes.
  const bool initial = id == 1;
  // Core 0 takes the odd partitions and core 1 the even ones, so each core has at most
  // (partitions+1)/2, plus a slot for the kernel and one for idle. With 5 partitions: 3 + 2 = 5
  // slots.
  const int slots = (mix.partitions + 1) / 2 + 2;  // kernel and idle time too
  const long long half = 500000000;
  // Integer division; with 5 slots each slot is 100000000 ns. Any remainder of the half-frame is
  // left unscheduled, and a slot is always under a second.
  const long long slot = half / slots;
  std::fprintf(f, "  <Module_Schedule ScheduleName=\"%s\" ScheduleIdentifier=\"%d\"%s>\n",
               initial ? "main" : "maintenance", id, initial ? " InitialModuleSchedule=\"true\"" : "");
  for (int core = 0; core < 2; ++core) {
    std::fprintf(f, "    <Module_Sub_Schedule SubScheduleIdentifier=\"%d\" MajorFrameSeconds=\"1.0\">\n", core + 1);
    // Each call writes two windows at the same index, one in each half of the major frame, with
    // identifiers index*2+h+1. With index 2 and 100 ms slots, window 5 starts at 0.2 s and window
    // 6 at 0.7 s.
    auto window = [&](int index, const char* extra) {
      for (int h = 0; h < 2; ++h) {
        const long long start = h * half + index * slot;
        // Schedule 1 gives nanoseconds. Schedule 2 splits the start into seconds and nine
        // fractional digits, so 700000000 becomes 0.700000000.
        if (initial) {
          std::fprintf(f, "        <Window_Schedule WindowIdentifier=\"%d\" Offset=\"%lld\" Duration=\"%lld\"%s/>\n",
                       index * 2 + h + 1, start, slot, extra);
        } else {
          std::fprintf(f,
                       "        <WindowSchedule WindowIdentifier=\"%d\" WindowStartSeconds=\"%lld.%09lld\""
                       " WindowDurationSeconds=\"0.%09lld\"%s/>\n",
                       index * 2 + h + 1, start / 1000000000, start % 1000000000, slot, extra);
        }
      }
    };
    int index = 0;
    // The kernel runs only on core 0 and takes index 0 there, which pushes core 0's partitions to
    // start at index 1.
    if (core == 0) {
      std::fprintf(f,
                   "      <Partition_Schedule PartitionIdentifier=\"0\" PeriodSeconds=\"0.5\""
                   " PeriodDurationSeconds=\"0.%09lld\" Core=\"0\">\n",
                   slot);
      window(index++, "");
      std::fprintf(f, "      </Partition_Schedule>\n");
    }
    // The index restarts on each core, so windows on the two cores run in parallel time ranges.
    for (int p = core + 1; p <= mix.partitions; p += 2) {
      // The major-frame release semaphore goes to partitions with p%4 == 1. ScheduleChangeAction
      // appears only in schedule 2, for multiples of 3.
      std::fprintf(
          f,
          "      <Partition_Schedule PartitionIdentifier=\"%d\" PartitionName=\"part_%d\" PeriodSeconds=\"0.5\""
          " PeriodDurationSeconds=\"0.%09lld\"%s%s Core=\"%d\">\n",
          p, p, slot, p % 4 == 1 ? " MajorFrameReleaseSemaphore=\"frame_release\"" : "",
          !initial && p % 3 == 0 ? " ScheduleChangeAction=\"IDLE\"" : "", core);
      // Partitions with p%4 == 3 pin task_0, which every partition has because there is at least
      // one unit.
      if (p % 4 == 3) {
        std::fprintf(f,
                     "        <CoreAffinities>\n"
                     "          <TaskCoreAffinity Name=\"task_0\" CoreID=\"%d\" Front=\"true\"/>\n"
                     "        </CoreAffinities>\n",
                     core);
      }
      // p-2 has the same parity, so it is on the same core and is at least 5. The index still
      // advances, which leaves this partition's slot empty so later partitions keep their times.
      if (!initial && p % 8 == 7) {
        // Runs in the windows of the partition two before it on this core.
        std::fprintf(f, "        <Shared_Schedule PartitionIdentifier=\"%d\"/>\n", p - 2);
        ++index;
      } else {
        // Partitions with p%4 == 2 carry window user data; all others get the minor-frame release
        // semaphore.
        window(index++, p % 4 == 2 ? " PartitionPeriodStart=\"true\" WindowUserData=\"3\" WindowUserDataMode=\"7\""
                                   : " PartitionPeriodStart=\"true\" MinorFrameReleaseSemaphore=\"frame_release\"");
      }
      std::fprintf(f, "      </Partition_Schedule>\n");
    }
    std::fprintf(f, "      <Partition_Schedule PartitionIdentifier=\"NULLPartition\" Core=\"%d\">\n", core);
    // Idle time always takes the last slot. On core 0 this directly follows the last partition.
    // Core 1 has one fewer entry because it has no kernel, so a gap of at least one slot remains
    // there.
    window(slots - 1, " WindowUserData=\"1\"");
    std::fprintf(f, "      </Partition_Schedule>\n");
    // Only the initial schedule has a restart entry; it reuses index 0, the same time as the
    // kernel's windows on core 0.
    if (initial) {
      std::fprintf(f, "      <Partition_Schedule PartitionIdentifier=\"Restart\" Core=\"%d\">\n", core);
      window(0, "");
      std::fprintf(f, "      </Partition_Schedule>\n");
    }
    std::fprintf(f, "    </Module_Sub_Schedule>\n");
  }
  std::fprintf(f, "  </Module_Schedule>\n");
}

// Writes five channels per partition and unit, numbered consecutively from 1; 3 partitions with 1
// unit give identifiers 1 to 15.
void WriteConnectionTable(FILE* f, const Mix& mix) {
  int id = 0;
  std::fprintf(f, "  <Connection_Table>\n");
  for (int p = 1; p <= mix.partitions; ++p) {
    for (int k = 0; k < mix.units; ++k) {
      std::fprintf(f, "    <Channel ChannelIdentifier=\"%d\" ChannelName=\"sampled_%d_%d\">\n", ++id, p, k);
      std::fprintf(f,
                   "      <Source>\n        <Standard_Partition PartitionIdentifier=\"%d\" PartitionName=\"part_%d\""
                   " PortName=\"s_out_%d\"/>\n      </Source>\n",
                   p, p, k);
      // The sampled channel fans out to two partitions, using both destination spellings.
      std::fprintf(
          f,
          "      <Destination>\n        <StandardPartition PartitionIdentifier=\"%d\" PortName=\"s_in1_%d\"/>\n"
          "        <Standard_Partition PartitionIdentifier=\"%d\" PortName=\"s_in2_%d\"/>\n      </Destination>\n",
          mix.Next(p), k, mix.Next(p, 2), k);
      std::fprintf(f, "    </Channel>\n");
      // The queuing and connection channels each go to Next(p), which matches the q_in and c_in
      // ports written for every partition.
      std::fprintf(f, "    <Channel ChannelIdentifier=\"%d\">\n", ++id);
      std::fprintf(f, "      <Source><Standard_Partition PartitionIdentifier=\"%d\" PortName=\"q_out_%d\"/></Source>\n",
                   p, k);
      std::fprintf(
          f, "      <Destination><Standard_Partition PartitionIdentifier=\"%d\" PortName=\"q_in_%d\"/></Destination>\n",
          mix.Next(p), k);
      std::fprintf(f, "    </Channel>\n");
      std::fprintf(f, "    <Channel ChannelIdentifier=\"%d\">\n", ++id);
      std::fprintf(f, "      <Source><Standard_Partition PartitionIdentifier=\"%d\" PortName=\"c_out_%d\"/></Source>\n",
                   p, k);
      std::fprintf(
          f, "      <Destination><Standard_Partition PartitionIdentifier=\"%d\" PortName=\"c_in_%d\"/></Destination>\n",
          mix.Next(p), k);
      std::fprintf(f, "    </Channel>\n");
      // Ground channels mark the partition end with Procedure and use both pseudo partition
      // spellings.
      std::fprintf(f, "    <Channel ChannelIdentifier=\"%d\">\n", ++id);
      std::fprintf(f,
                   "      <Source><Standard_Partition PartitionIdentifier=\"%d\" PortName=\"g_out_%d\" "
                   "Procedure=\"true\"/></Source>\n",
                   p, k);
      std::fprintf(f, "      <Destination><Pseudo_Partition Name=\"ground\"/></Destination>\n");
      std::fprintf(f, "    </Channel>\n");
      std::fprintf(f, "    <Channel ChannelIdentifier=\"%d\">\n", ++id);
      std::fprintf(f, "      <Source><PseudoPartition Name=\"ground\"/></Source>\n");
      std::fprintf(f,
                   "      <Destination><Standard_Partition PartitionIdentifier=\"%d\" PortName=\"g_in_%d\" "
                   "Procedure=\"true\"/></Destination>\n",
                   p, k);
      std::fprintf(f, "    </Channel>\n");
    }
  }
  std::fprintf(f, "  </Connection_Table>\n");
}

}  // namespace

// Writes module.xml in this order: core table, HM tables, kernel partition, includes, partition HM
// tables, memory, both schedules, channels. Objects below kUnit still give one unit.
bool WriteRealisticMix(int partitions, int objects, const char* directory) {
  Mix mix{partitions, objects / kUnit > 0 ? objects / kUnit : 1};
  const std::string dir = std::string(directory) + "/";
  FILE* f = std::fopen((dir + "module.xml").c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  // This reports the count actually written, units*kUnit, which may differ from the request: 50
  // objects report 40.
  std::fprintf(f, "<!-- Generated: %d partitions, %d objects each. -->\n", partitions, mix.units * kUnit);
  std::fprintf(f, "<ARINC_653_Module ModuleName=\"Bench\" ModuleVersion=\"1.0\" Target=\"bench_target\"\n"
                  "                  IncludeName=\"bench.h\" NumberOfCores=\"2\">\n");
  std::fprintf(f, "  <CoreAGLockPriorityTable>\n    <Core ID=\"0\" AGPriority=\"200\"/>\n"
                  "    <Core ID=\"1\" AGPriority=\"200\"/>\n  </CoreAGLockPriorityTable>\n");
  WriteHealthMonitoring(f, mix);
  std::fprintf(
      f, "  <Partition PartitionIdentifier=\"0\" PartitionName=\"Kernel\" KernelPartition=\"true\">\n"
         "    <Semaphore Name=\"frame release\" Kind=\"Counting\" InitialValue=\"0\" UsedByFrameRelease=\"true\"/>\n"
         "  </Partition>\n");
  // Once a partition file fails, the && skips writing every later file, but their include lines
  // are still added to module.xml.
  bool written = true;
  for (int p = 1; p <= partitions; ++p) {
    const std::string name = "partition_" + std::to_string(p) + ".xml";
    // Odd partitions go through xi:include and get an XML declaration; even ones use Include and
    // have none.
    const bool xi = p % 2 == 1;
    written = written && WritePartitionFile(mix, dir + name, p, xi);
    if (xi) {
      std::fprintf(
          f,
          "  <IncludedPartitions xmlns:xi=\"http://www.w3.org/2001/XInclude\">\n    <xi:include href=\"%s\"/>\n"
          "  </IncludedPartitions>\n",
          name.c_str());
    } else {
      std::fprintf(f, "  <Include FileName=\"%s\"/>\n", name.c_str());
    }
  }
  WritePartitionHMTables(f, mix);
  WriteMemoryElements(f, mix);
  WriteSchedule(f, mix, 1);
  WriteSchedule(f, mix, 2);
  WriteConnectionTable(f, mix);
  std::fprintf(f, "</ARINC_653_Module>\n");
  // Fails if module.xml does not close cleanly or if any partition file failed.
  return std::fclose(f) == 0 && written;
}
