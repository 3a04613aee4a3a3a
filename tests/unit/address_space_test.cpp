// The objects of each address space in the integrate file (and of the kernel
// partition inside the kernel block), from whole runs on small modules.
// Object numbers follow the documented numbering: user objects from 28, the
// fixed objects from 20, the error-process group from 15, kernel objects
// from 410. Expected lines are worked out by hand from the documented formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

// A window in slot 0..3 of the 20 ms frame for the partition.
std::string Scheduled(int identifier, int slot, const std::string& extra = "") {
  // Builds one Partition_Schedule with one window, in a 20 ms frame cut into four 5 ms slots. The
  // window identifier repeats the partition identifier, and the offset is slot times 5000000, so
  // slot 1 gives Offset 5000000. `extra` lands inside the Partition_Schedule start tag, so it must
  // begin with a space, as in " SetModuleSchedule=\"true\"".
  return "<Partition_Schedule PartitionIdentifier=\"" + std::to_string(identifier) +
         "\" PartitionPeriod=\"20000000\" PartitionDuration=\"5000000\" Core=\"0\"" + extra +
         ">\n<Window_Schedule WindowIdentifier=\"" + std::to_string(identifier) + "\" Offset=\"" +
         std::to_string(slot * 5000000) +
         "\" Duration=\"5000000\" PartitionPeriodStart=\"true\"/>\n"
         "</Partition_Schedule>\n";
}

// Builds a whole module document: the partitions, then one initial schedule holding `schedules`,
// then a Connection_Table holding `channels`. Left empty, the schedule has no windows and the
// table has no channels.
std::string Module(const std::string& partitions, const std::string& schedules = "", const std::string& channels = "",
                   bool multicore = true) {
  // `multicore` chooses where MajorFrameSeconds goes. When true, the windows nest in a
  // Module_Sub_Schedule that carries it. When false, it sits on Module_Schedule itself; the -f
  // case uses this to get a run without multiple cores.
  const std::string schedule =
      multicore ? "<Module_Schedule ScheduleName=\"S1\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\">\n"
                  "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.02\">\n" +
                      schedules + "</Module_Sub_Schedule>\n</Module_Schedule>\n"
                : "<Module_Schedule ScheduleName=\"S1\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\" "
                  "MajorFrameSeconds=\"0.02\">\n" +
                      schedules + "</Module_Schedule>\n";
  // Every fragment ends with a newline. FatalErrors counts these newlines to predict the line
  // number that errors report, so a fragment without its trailing newline would shift every
  // expected "Line N".
  return "<?xml version=\"1.0\"?>\n<ARINC_653_Module ModuleName=\"M\">\n" + partitions + schedule +
         "<Connection_Table>\n" + channels + "</Connection_Table>\n</ARINC_653_Module>\n";
}

// `attributes` is pasted right after the name's closing quote, so it must begin with a space.
// `children` goes between the start and end tags.
std::string Partition(int identifier, const std::string& name, const std::string& children = "",
                      const std::string& attributes = "") {
  return "<Partition PartitionIdentifier=\"" + std::to_string(identifier) + "\" PartitionName=\"" + name + "\"" +
         attributes + ">\n" + children + "</Partition>\n";
}

// A channel from a port of one partition to ports of another; partition 0
// stands for a PseudoPartition end.
std::string Channel(int source_partition, const std::string& source, int destination_partition,
                    const std::vector<std::string>& destinations, const std::string& mode = "") {
  // A partition number of 0 ignores both the port name and `mode` and always writes the same
  // Pseudo_Partition. Any other number writes a Standard_Partition, with `mode` (for example
  // SharedMemory or Procedure) appended inside its tag.
  auto end = [&](int partition, const std::string& port) {
    return partition == 0 ? std::string("<Pseudo_Partition Name=\"X\"/>\n")
                          : "<Standard_Partition PartitionIdentifier=\"" + std::to_string(partition) +
                                "\" PortName=\"" + port + "\"" + mode + "/>\n";
  };
  // The source end opens the Channel, then the Destination element begins.
  std::string text = "<Channel>\n<Source>\n" + end(source_partition, source) + "</Source>\n<Destination>\n";
  // All destination ports belong to the same partition, so one call can fan a source out to
  // several ports of one receiver, as with d1 and d2.
  for (const std::string& destination : destinations) text += end(destination_partition, destination);
  // Closes the Destination and Channel elements around the ends added above.
  return text + "</Destination>\n</Channel>\n";
}

// The objects of one AddressSpace block: its lines after the header.
std::string Objects(const std::string& text, const std::string& name) {
  // The header is matched with a newline on both sides, so it matches only a whole line. A block
  // named "P1" is therefore never found inside "P11". A missing block yields a readable marker
  // instead of a position, so the EXPECT_EQ that uses it fails with that text.
  size_t start = text.find("\nAddressSpace\t\t" + name + "\n");
  // Returns the marker so a missing block shows up by name in the failed comparison.
  if (start == std::string::npos) return "<no address space " + name + ">";
  // Searched from the header onward, so it finds this block's own EndAddressSpace. If none is
  // found, the substr below keeps the rest of the text.
  const size_t end = text.find("EndAddressSpace\n", start);
  // Moves `start` past the AddressSpace header line itself.
  start = text.find('\n', start + 1) + 1;
  // The setting lines that may open a block. They are not objects, so they are left out of the
  // comparison.
  const std::vector<std::string> header = {"\tFilename\t", "\tSetTaskCoreAffinity\t", "\tMaximumPriority\t",
                                           "\tLanguage\t", "\tHeaderFilename\t",      "\tIsVMDomain\t"};
  // Skips these lines in any order, but only while they lead the block. The first line that
  // matches none of them ends the loop, so an object line is never skipped.
  while (std::any_of(header.begin(), header.end(),
                     [&](const std::string& line) { return text.compare(start, line.size(), line) == 0; })) {
    // Moves `start` to the line after the skipped setting line.
    start = text.find('\n', start) + 1;
  }
  // Returns the lines between the skipped settings and EndAddressSpace, which are the block's
  // objects.
  return text.substr(start, end - start);
}

// text from the first occurrence of marker on.
std::string From(const std::string& text, const std::string& marker) {
  // Lets a test compare only the tail of a block, starting at a given comment or object, so the
  // fixed objects in front need not be spelled out again.
  const size_t start = text.find(marker);
  // A missing marker yields "<no marker>", so the comparison fails with a readable message.
  return start == std::string::npos ? "<no " + marker + ">" : text.substr(start);
}

// An object line, its indented body lines and an EndObject line. Callers give each body line two
// tabs and a trailing newline.
std::string Object(int number, const std::string& body) {
  // Wraps the body between the object's number line and its EndObject line.
  return "\tObject\t" + std::to_string(number) + "\n" + body + "\tEndObject\n";
}

// An object after its comment line.
std::string Titled(const std::string& name, const std::string& kind, int number, const std::string& body) {
  // Named objects carry a "# name kind" line before them, for example "\t# cs Semaphore".
  return "\t# " + name + " " + kind + "\n" + Object(number, body);
}

// A link into KernelSpace that points at object `other`. `in_kernel` adds UsedByKernelTask, which
// appears only on the kernel partition's own port end (object 414 in KernelPartitionObjects).
std::string KernelLink(int number, int other, bool in_kernel = false) {
  // Builds the Link body and adds the UsedByKernelTask line only when `in_kernel` is set.
  return Object(number, "\t\tLink\t\tKernelSpace\n\t\tOtherObjectNumber\t" + std::to_string(other) + "\n" +
                            (in_kernel ? "\t\tUsedByKernelTask\ttrue\n" : ""));
}

// Maps a shared-memory region named MR_<region>. Only Write changes with `write`: Read is always
// True, and Execute and Paged are always False.
std::string Mapping(int number, const std::string& region, bool write) {
  // Builds the body of the mapping, with Write set from `write`.
  return Object(number, "\t\tMemoryRegion\n\t\tMapTo\t\tMR_" + region + "\n\t\tRead\t\tTrue\n\t\tWrite\t\t" +
                            (write ? "True" : "False") + "\n\t\tExecute\t\tFalse\n\t\tPaged\t\tFalse\n");
}

// The error-process group at E; `arinc` adds the MaximumPriority lines.
std::string ErrorGroup(int e, int partition_index, bool arinc = true, const std::string& id = "-1") {
  // Builds one task of the group. With `arinc` set, MaximumPriority is written and equals
  // Priority. `id` is the Identification text: "-1" by default, and under -f the expected text is
  // "0xffffffff".
  auto task = [&](const std::string& name, const std::string& entry, const std::string& stack, int priority) {
    // The priority is written as text, and both priority lines reuse that same text.
    const std::string p = std::to_string(priority);
    // Builds the task's lines, adding MaximumPriority only when `arinc` is set.
    return "\tTask\t\t" + name + "\n\t\tEntryPoint\t" + entry + "\n\t\tStackLength\t" + stack + "\n" +
           (arinc ? "\t\tMaximumPriority\t" + p + "\n" : "") + "\t\tPriority\t" + p +
           "\n\t\tWeight\t\t0\n\t\tTimeSlice\tNONPREEMPTIBLE\n\t\tStartIt\t\tfalse\n\t\tIdentification\t" + id +
           "\n\tEndTask\n";
  };
  // Uses four numbers from `e`: the error process at e, the handler task at e+1, the device
  // "ModuleHMDev<partition_index>" at e+2, and the monitor at e+3. Each task comes before its
  // object, with priorities 253, 254 and 255. With e = 15 the device is 17, which the HM-link test
  // expects; the kernel uses e = 395 with index 0.
  return task("ARINC653ErrorProcess", "ARINC653ErrorProcessEntry", "0x2000", 253) +
         Object(e, "\t\tTask\tARINC653ErrorProcess\n") +
         task("ARINC653IODeviceHandlerTask", "ARINC653IODeviceHandlerEntry", "0x1000", 254) +
         Object(e + 1, "\t\tTask\tARINC653IODeviceHandlerTask\n") +
         Object(e + 2, "\t\tIODevice\t\"ModuleHMDev" + std::to_string(partition_index) + "\"\n") +
         task("ARINC653IODeviceMonitorTask", "ARINC653IODeviceMonitorEntry", "0x1000", 255) +
         Object(e + 3, "\t\tTask\tARINC653IODeviceMonitorTask\n");
}

// The opening of a generated Initial task. Tests search for it to tell whether the generated task
// was written or replaced by one the partition defines.
const char kInitialTaskStart[] = "\tTask\t\tInitial\n\t\tTimeSlice\tNONPREEMPTIBLE\n";
// The comment line written, without indentation, before link 22 in partitions that set the module
// schedule. It is absent where no window sets it.
const char kScheduleLinkComment[] =
    "# Link to KernelSpace object to get all SetModuleSchedule=\"true\" partitions in the same ODG\n";

// One half of a connection pair: a Connection to the partition itself, pointing at its partner.
// For example, 24 points at 25 and 25 points at 24.
std::string OwnConnection(int number, const std::string& partition, int other) {
  // Builds the Connection body naming the partition and its partner object number.
  return Object(number, "\t\tConnection\t" + partition + "\n\t\tOtherObjectNumber\t" + std::to_string(other) + "\n");
}

// The second connection pair V+6, V+7 of an ARINC partition.
std::string SecondPair(const std::string& partition) {
  // The second pair always uses 26 and 27, with an unindented comment line between the two
  // objects. Options that remove other objects leave these numbers unchanged, as the -n2 case
  // shows.
  return OwnConnection(26, partition, 27) +
         "# KernelSpace object to get all SetModuleSchedule=\"true\" partitions in the same ODG\n" +
         OwnConnection(27, partition, 26);
}

// The port task, named <partition>_port_task, with Priority 251 under MaximumPriority 253,
// followed by its object at `number`. `identification`, when given, must be a whole line such as
// "\t\tIdentification\t12\n", and goes just before EndTask.
std::string PortTask(const std::string& partition, int number, const std::string& identification = "") {
  // Builds the port task's lines with `identification` placed before EndTask, then appends its
  // object.
  return "\tTask\t" + partition +
         "_port_task\n\t\tEntryPoint\tARINC653PortTaskEntry\n\t\tStackLength\t0x1000\n"
         "\t\tMaximumPriority\t253\n\t\tPriority\t251\n\t\tWeight\t\t0\n\t\tTimeSlice\tNONPREEMPTIBLE\n"
         "\t\tStartIt\t\ttrue\n" +
         identification + "\tEndTask\n" + Object(number, "\t\tTask\t\t" + partition + "_port_task\n");
}

// The partition's own region, always object 20. Unlike Mapping, it has no Execute line and has
// Write True.
std::string PartitionRegion(const std::string& partition) {
  // Builds object 20 mapped to MR_<partition> with Read and Write True.
  return Object(20, "\t\tMemoryRegion\n\t\tMapTo\t\tMR_" + partition +
                        "\n\t\tRead\t\tTrue\n\t\tWrite\t\tTrue\n\t\tPaged\t\tFalse\n");
}

// Expected P1 block: generated Initial task, error group 15-18, region 20, semaphore 21, schedule
// comment, links 22 and 23, pairs 24-27. P2 (no ARINC objects) keeps only region 20 and links 22,
// 23. P3 has no window, so it gets no link 23 and its Initial and error tasks have no
// MaximumPriority.
TEST(AddressSpace, ImplicitObjectsOfPartitionKinds) {
  // P1 (ARINC) and P2 (no ARINC objects) both set the module schedule and
  // have release points: release semaphores 411 and 413 after their regions
  // 410 and 412. P3 has no ARINC objects but ARINC HM and leaves
  // SetModuleSchedule unset, which counts as set.
  const std::string partitions =
      Partition(1, "P1", "", " StartInitial=\"true\" InitialProcessLength=\"0x1000\" InitialTaskIdentification=\"7\"") +
      Partition(2, "P2", "", " NoObjects=\"true\"") + Partition(3, "P3", "", " NoObjects=\"true\" ARINC653HM=\"true\"");
  // Only P1 and P2 get windows, slots 0 and 1, both with SetModuleSchedule.
  IntRun r = Translate(Module(
      partitions, Scheduled(1, 0, " SetModuleSchedule=\"true\"") + Scheduled(2, 1, " SetModuleSchedule=\"true\"")));
  // Stops the test on a failed run, so the block comparisons below never run on a partial file.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // 0x1000 + 500 rounds to 0x2000.
  const std::string initial = std::string(kInitialTaskStart) +
                              "\t\tMaximumPriority\t253\n\t\tPriority\t253\n\t\tStartIt\t\ttrue\n"
                              "\t\tStackLength\t0x2000\n\t\tIdentification\t7\n\tEndTask\n";
  // Object 21 is a HighestLocker semaphore at priority 253. P1 and P3 expect the same object.
  const std::string semaphore = Object(21, "\t\tSemaphore\tHighestLocker\n\t\tPriority\t253\n");
  // Both connection pairs, 24-25 and 26-27, all naming P1.
  const std::string connections = OwnConnection(24, "P1", 25) + OwnConnection(25, "P1", 24) + SecondPair("P1");
  // Expected P1: Initial task, error group, region, semaphore, schedule comment, links 22 and 23,
  // then the four connection objects.
  EXPECT_EQ(Objects(r.text, "P1"), initial + ErrorGroup(15, 1) + PartitionRegion("P1") + semaphore +
                                       kScheduleLinkComment + KernelLink(22, 407) + KernelLink(23, 411) + connections);
  // Link 23 points at 413 for P2 and at 411 for P1, the kernel numbers of each partition's release
  // semaphore after its region.
  EXPECT_EQ(Objects(r.text, "P2"),
            PartitionRegion("P2") + kScheduleLinkComment + KernelLink(22, 407) + KernelLink(23, 413));
  // P3's Initial task keeps only Priority and StartIt false, and its error group is built with
  // arinc = false.
  EXPECT_EQ(Objects(r.text, "P3"), std::string(kInitialTaskStart) +
                                       "\t\tPriority\t253\n\t\tStartIt\t\tfalse\n\tEndTask\n" +
                                       ErrorGroup(15, 3, false) + PartitionRegion("P3") +
                                       Object(21, "\t\tSemaphore\tHighestLocker\n\t\tPriority\t253\n") +
                                       kScheduleLinkComment + KernelLink(22, 407));

  // -z drops the partition's region, -n its semaphore, -n2 the first pair.
  IntRun dropped = Translate(Module(partitions), {"-z", "-n", "-n2"});
  // Stops the test if the run with -z, -n and -n2 failed.
  ASSERT_EQ(dropped.run.status, 0) << dropped.run.err;
  // This module has no schedule, so no links 22 and 23 exist. With region 20, semaphore 21 and
  // pair 24-25 removed, the monitor object 18 is followed directly by pair 26-27.
  EXPECT_EQ(From(Objects(dropped.text, "P1"), "\tObject\t18\n"),
            Object(18, "\t\tTask\tARINC653IODeviceMonitorTask\n") + SecondPair("P1"));

  // -f: identifications in hexadecimal, and no pairs without multiple cores.
  IntRun phase4 = Translate(Module(partitions, "", "", false), {"-f"});
  // Stops the test if the -f run failed.
  ASSERT_EQ(phase4.run.status, 0) << phase4.run.err;
  // Under -f, Identification 7 becomes 0x7 and the error tasks show 0xffffffff. With no schedule
  // there are no links, and the single-core module drops both connection pairs, so the block ends
  // at semaphore 21.
  EXPECT_EQ(Objects(phase4.text, "P1"),
            std::string(kInitialTaskStart) +
                "\t\tMaximumPriority\t253\n\t\tPriority\t253\n\t\tStartIt\t\ttrue\n\t\tStackLength\t0x2000\n"
                "\t\tIdentification\t0x7\n\tEndTask\n" +
                ErrorGroup(15, 1, true, "0xffffffff") + PartitionRegion("P1") + semaphore);
}

// P1's sampling destination pd receives from the kernel's port ks, and P1 links to two kernel
// semaphores: one through the kernel's user name Kern, one through KernelSpace.
TEST(AddressSpace, KernelPartitionObjects) {
  // Kernel numbering from 410: the port task takes 410-411 (a plain port),
  // the process 412-413 (stack region below), the port 414, the semaphores
  // 415-416, the region 417. Kernel objects continue at 418: the pair of ks
  // (418-419), then P1's region 420. P1: port task 28-29, pd 30, links 31-32.
  const std::string kernel =
      "<Process Name=\"kp\" StackSize=\"0x1000\" StackPhysicalAddress=\"0x90000000\" ClearStack=\"true\"/>\n"
      "<Sampling_Port PortName=\"ks\" Direction=\"SOURCE\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\"/>\n"
      "<Semaphore Name=\"frame\" Kind=\"Counting\" InitialValue=\"0\" UsedByFrameRelease=\"true\"/>\n"
      "<Semaphore Name=\"linked\" Kind=\"Counting\" InitialValue=\"1\" UsedByFrameRelease=\"true\"/>\n"
      "<Memory_Region Name=\"dev\" PhysicalAddress=\"0xA0000000\" Size=\"0x100\" Access=\"Read_Write_Clear_Paged\"/>\n";
  // pd reaches the kernel through a channel. byuser names the kernel partition by its user name,
  // and byspace names it as KernelSpace.
  const std::string p1 =
      "<Sampling_Port PortName=\"pd\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\" "
      "MaxTransfersPerWindow=\"1\"/>\n"
      "<Link Name=\"byuser\" PartitionName=\"Kern\" LinkedObjectName=\"linked\"/>\n"
      "<Link Name=\"byspace\" PartitionName=\"KernelSpace\" LinkedObjectName=\"frame\"/>\n";
  // Partition 9 is marked as the kernel partition, and one channel joins its port ks to P1's pd.
  IntRun r = Translate(Module(Partition(9, "Kern", kernel, " KernelPartition=\"true\"") + Partition(1, "P1", p1), "",
                              Channel(9, "ks", 1, {"pd"})));
  // Stops the test if the run failed.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // The kernel block ends at "EndKernel". The slice below starts at its error process.
  const size_t end = r.text.find("EndKernel\n");
  // Marks where the kernel's own objects start in the kernel block: its error-process task.
  const size_t start = r.text.find("\tTask\t\tARINC653ErrorProcess\n");
  // Fails when the error process is missing, since npos is never less than any position. Also
  // fails when the error process comes at or after EndKernel.
  ASSERT_LT(start, end);
  // No Initial task and no fixed objects; stacks and regions placed with
  // First; no access flags but Clear and Paged; every port end used by
  // kernel tasks; only the semaphore no other partition links to by the
  // kernel's user name is released by a kernel task.
  EXPECT_GT(r.text.find("\tTask\t\tInitial\n"), end);
  // The stack region 412 is 0x1000 + 500 rounded to 8192 and placed with First. The port's link
  // 414 points at 418, the first of the ks pair. "frame" (415) is used by a kernel task, but
  // "linked" (416) is not, since byuser links to it through Kern. "dev" is 417 with a lowercase
  // First.
  EXPECT_EQ(r.text.substr(start, end - start),
            ErrorGroup(395, 0) +
                Object(412, "\t\tMemoryRegion\n\t\tFirst\t\t0x90000000\n\t\tLength\t\t8192\n\t\tClear\t\ttrue\n") +
                "\tTask\tkp\n\t\tTimeSlice\tNONPREEMPTIBLE\n\t\tEntryPoint\tmain\n\t\tMaximumPriority\t253\n"
                "\t\tStartIt\t\tfalse\n\t\tStackMemoryRegionNumber\t412\n\tEndTask\n" +
                Object(413, "\t\tTask\t\tkp\n") + "\t# ks Sampling Port\n" + KernelLink(414, 418, true) +
                PortTask("KernelSpace", 411) +
                Titled("frame", "Semaphore", 415,
                       "\t\tSemaphore\tCounting\n\t\tName\t\tframe\n\t\tInitialValue\t0\n"
                       "\t\tUsedByKernelTask\ttrue\n\t\tUsedByFrameRelease\ttrue\n") +
                Titled("linked", "Semaphore", 416,
                       "\t\tSemaphore\tCounting\n\t\tName\t\tlinked\n\t\tInitialValue\t1\n"
                       "\t\tUsedByFrameRelease\ttrue\n") +
                Titled("dev", "Memory Region", 417,
                       "\t\tMemoryRegion\n\t\tName\t\tdev\n\t\tFirst\t\t0xa0000000\n\t\tLength\t\t0x100\n"
                       "\t\tClear\t\tTrue\n\t\tPaged\t\tTrue\n"));
  // The kernel partition is found by its user name and by KernelSpace.
  EXPECT_EQ(
      From(Objects(r.text, "P1"), "\t# pd"),
      "\t# pd Sampling Port\n" + KernelLink(30, 419) + PortTask("P1", 29) +
          Titled("byuser", "Link", 31, "\t\tLink\t\tKernelSpace\n\t\tName\t\tbyuser\n\t\tOtherObjectNumber\t416\n") +
          Titled("byspace", "Link", 32, "\t\tLink\t\tKernelSpace\n\t\tName\t\tbyspace\n\t\tOtherObjectNumber\t415\n"));
}

// P1 (a VM domain) defines its own Initial task, processes with and without a stack region, and
// tasks with a physical stack, a zero stack and no stack. P2 has no ARINC objects but also defines
// Initial.
TEST(AddressSpace, ProcessesAndTasks) {
  // Numbers: p1 28; p2 30 with its stack region 29; Initial 31; phys 33
  // with its region 32; zero 34; nostack 35. StackSize 0 needs IsVMDomain.
  const std::string p1 =
      "<Process Name=\"p1\" StackSize=\"0x1000\" LockPriority=\"Scheduler\"/>\n"
      "<Process Name=\"p2\" StackSize=\"0x1000\" ClearStack=\"true\" FastPacketCache=\"true\" LockPriority=\"5\"/>\n"
      "<Task Name=\"Initial\" StackSize=\"0x1000\"/>\n"
      "<Task Name=\"phys\" StackSize=\"0x800\" StackPhysicalAddress=\"0x90000000\" ClearStack=\"true\" "
      "Priority=\"$PRIO\" MaximumPriority=\"9\" StartIt=\"false\" UsedByCallback=\"true\" UsedByKernelTask=\"false\" "
      "CoreId=\"2\"/>\n"
      "<Task Name=\"zero\" StackSize=\"0\" EntryPoint=\"zero_main\" Priority=\"3\" MaximumPriority=\"$MAX\"/>\n"
      "<Task Name=\"nostack\" Priority=\"4\"/>\n";
  // P1 sets IsVMDomain, which the zero stack of task "zero" requires. P2's Initial task has no
  // object number because P2 has no ARINC objects.
  IntRun r =
      Translate(Module(Partition(1, "P1", p1, " IsVMDomain=\"true\"") +
                       Partition(2, "P2", "<Task Name=\"Initial\" StackSize=\"0x1000\"/>\n", " NoObjects=\"true\"")));
  // Stops the test if the run failed.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // P1's objects, searched several times below.
  const std::string objects = Objects(r.text, "P1");
  // The partition's own Initial task replaces the generated one.
  EXPECT_EQ(objects.find(kInitialTaskStart), std::string::npos);
  // The shared opening of a task whose EntryPoint defaults to main. In the expected text, p2's
  // stack is region 29 (8192 bytes, cleared, fast cache) and phys maps to MR_phys_Stack at its
  // given 2048. "$PRIO" and "$MAX" pass through as written, and "nostack" gets no stack line.
  const std::string task_start = "\t\tTimeSlice\tNONPREEMPTIBLE\n\t\tEntryPoint\tmain\n";
  // Process stacks: 0x1000 + 500 rounds to 0x2000 (8192); the Initial task's
  // stack is only page-rounded; a task's region length is its size as given.
  // A physical stack maps to the kernel's region, which already clears it.
  EXPECT_EQ(From(objects, "\tTask\tp1\n"),
            "\tTask\tp1\n" + task_start +
                "\t\tMaximumPriority\t253\n\t\tStartIt\t\tfalse\n\t\tStackLength\t0x2000\n"
                "\t\tLockPriority\tSCHEDULER\n\tEndTask\n" +
                Object(28, "\t\tTask\t\tp1\n") +
                Object(29, "\t\tMemoryRegion\n\t\tLength\t\t8192\n\t\tStackSegment\ttrue\n\t\tClear\t\ttrue\n"
                           "\t\tFastPacketCache\ttrue\n") +
                "\tTask\tp2\n" + task_start +
                "\t\tMaximumPriority\t253\n\t\tStartIt\t\tfalse\n\t\tStackMemoryRegionNumber\t29\n"
                "\t\tLockPriority\t5\n\tEndTask\n" +
                Object(30, "\t\tTask\t\tp2\n") +
                "\t# Initial Task\n\tTask\tInitial\n\t\tTimeSlice\tNONPREEMPTIBLE\n\t\tStartIt\t\ttrue\n"
                "\t\tStackLength\t0x1000\n\tEndTask\n" +
                Object(31, "\t\tTask\t\tInitial\n") +
                Object(32, "\t\tMemoryRegion\n\t\tMapTo\t\tMR_phys_Stack\n\t\tLength\t\t2048\n"
                           "\t\tStackSegment\ttrue\n") +
                "\t# phys Task\n\tTask\tphys\n" + task_start +
                "\t\tPriority\t$PRIO\n\t\tMaximumPriority\t9\n\t\tStartIt\t\tfalse\n"
                "\t\tStackMemoryRegionNumber\t32\n\tEndTask\n" +
                Object(33, "\t\tTask\t\tphys\n\t\tUsedByCallback\tTrue\n\t\tUsedByKernelTask\tFalse\n"
                           "\t\tCoreId\t\t2\n") +
                "\t# zero Task\n\tTask\tzero\n\t\tTimeSlice\tNONPREEMPTIBLE\n\t\tEntryPoint\tzero_main\n"
                "\t\tPriority\t3\n\t\tMaximumPriority\t$MAX\n\t\tStartIt\t\ttrue\n\t\tStackLength\t0\n\tEndTask\n" +
                Object(34, "\t\tTask\t\tzero\n") + "\t# nostack Task\n\tTask\tnostack\n" + task_start +
                "\t\tPriority\t4\n\t\tStartIt\t\ttrue\n\tEndTask\n" + Object(35, "\t\tTask\t\tnostack\n"));
  // Without ARINC objects the Initial task has no number and no object.
  EXPECT_EQ(Objects(r.text, "P2"), PartitionRegion("P2") +
                                       "\t# Initial Task\n\tTask\tInitial\n\t\tTimeSlice\tNONPREEMPTIBLE\n"
                                       "\t\tStartIt\t\ttrue\n\t\tStackLength\t0x1000\n\tEndTask\n");
}

// Each shared-memory queuing port takes three numbers: two mappings and one suspension-device
// object. Devices are numbered once across the module, so both partitions refer to the same device
// numbers 1 to 4.
TEST(AddressSpace, SharedMemoryQueuesNumberSuspensionDevicesOnce) {
  // qa (P1) to qb (P2), then qc (P2) to qd (P1): each port takes three
  // numbers. P1 is written first and numbers both channels: qa 1, qb 2;
  // qd, visited first of its channel although a destination, gives its
  // source qc 3 and itself 4.
  auto queue = [](const std::string& name, const std::string& direction) {
    // Only destination ports get MaxTransfersPerWindow, set to 0 here.
    return "<Queuing_Port PortName=\"" + name + "\" Direction=\"" + direction +
           "\" MaxMessageSize=\"0x20\" MaxNbMessages=\"2\"" +
           (direction == "DESTINATION" ? " MaxTransfersPerWindow=\"0\"" : "") + "/>\n";
  };
  // Passed as the channel's `mode`, so it lands inside each Standard_Partition end.
  const std::string shared = " SharedMemory=\"true\"";
  // qa (P1) sends to qb (P2), and qc (P2) sends to qd (P1), so each partition holds one source and
  // one destination.
  IntRun r = Translate(Module(Partition(1, "P1", queue("qa", "SOURCE") + queue("qd", "DESTINATION")) +
                                  Partition(2, "P2", queue("qb", "DESTINATION") + queue("qc", "SOURCE")),
                              "", Channel(1, "qa", 2, {"qb"}, shared) + Channel(2, "qc", 1, {"qd"}, shared)));
  // Stops the test if the run failed.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // A suspension-device object naming its own device and the other end's device, for example
  // devices(30, 1, 2) for qa.
  auto devices = [](int number, int own, int other) {
    return Object(number, "\t\tIODevice\t\"SuspensionIODevice_" + std::to_string(own) +
                              "\"\n\t\tOtherIODevice\t\"SuspensionIODevice_" + std::to_string(other) + "\"\n");
  };
  // The source writes the message region, the destination its own region.
  EXPECT_EQ(From(Objects(r.text, "P1"), "\t# qa"),
            "\t# qa Queuing Port\n" + Mapping(28, "qa", true) + Mapping(29, "qb", false) + devices(30, 1, 2) +
                "\t# qd Queuing Port\n" + Mapping(31, "qc", false) + Mapping(32, "qd", true) + devices(33, 4, 3));
  // P2 reuses the object numbers 28-33 and mirrors P1. For qb, the read-only mapping of qa comes
  // first, then its own writable region, and its device pair is reversed to 2 and 1.
  EXPECT_EQ(From(Objects(r.text, "P2"), "\t# qb"),
            "\t# qb Queuing Port\n" + Mapping(28, "qa", false) + Mapping(29, "qb", true) + devices(30, 2, 1) +
                "\t# qc Queuing Port\n" + Mapping(31, "qc", true) + Mapping(32, "qd", false) + devices(33, 3, 4));
}

// One channel of each kind from P1 to P2: sampling fan-out, shared-memory sampling, Procedure,
// queuing and connection. P1's object 28 is skipped and its port task is 29.
TEST(AddressSpace, PlainPortsSharedSamplingAndConnections) {
  // P1: port task 29 (28 skipped), s 30-31, m 32-33, q 34, c1 35; pp is a
  // Procedure port and gets nothing here. P2 alike: port task 29, d1 30,
  // d2 31, m1 32, m2 33, qd 34, c2 35. Kernel: P1's region 410, the pairs of
  // s 411-414, the regions of m 415-416, the pair of q 417-418.
  auto sampling = [](const std::string& name, const std::string& direction, int transfers = 1) {
    // Only destinations get MaxTransfersPerWindow. `transfers` defaults to 1, and pd uses 0.
    return "<Sampling_Port PortName=\"" + name + "\" Direction=\"" + direction +
           "\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\"" +
           (direction == "DESTINATION" ? " MaxTransfersPerWindow=\"" + std::to_string(transfers) + "\"" : "") + "/>\n";
  };
  // P1 holds the source ends: sampling ports s, m and pp, queuing port q and connection c1.
  const std::string p1 = sampling("s", "SOURCE") + sampling("m", "SOURCE") + sampling("pp", "SOURCE") +
                         "<Queuing_Port PortName=\"q\" Direction=\"SOURCE\" MaxMessageSize=\"8\" "
                         "MaxNbMessages=\"1\"/>\n<Connection Name=\"c1\" UsedByCallback=\"true\"/>\n";
  // P2 holds the destination ends, including two for s (d1, d2) and two for m (m1, m2).
  const std::string p2 = sampling("d1", "DESTINATION") + sampling("d2", "DESTINATION") + sampling("m1", "DESTINATION") +
                         sampling("m2", "DESTINATION") + sampling("pd", "DESTINATION", 0) +
                         "<Queuing_Port PortName=\"qd\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" "
                         "MaxNbMessages=\"1\" MaxTransfersPerWindow=\"1\"/>\n<Connection Name=\"c2\"/>\n";
  // PortTaskIdentification 12 on P1 becomes the Identification line of P1's port task. P2's port
  // task has none.
  IntRun r =
      Translate(Module(Partition(1, "P1", p1, " PortTaskIdentification=\"12\"") + Partition(2, "P2", p2), "",
                       Channel(1, "s", 2, {"d1", "d2"}) + Channel(1, "m", 2, {"m1", "m2"}, " SharedMemory=\"true\"") +
                           Channel(1, "pp", 2, {"pd"}, " Procedure=\"true\"") + Channel(1, "q", 2, {"qd"}) +
                           Channel(1, "c1", 2, {"c2"})));
  // Stops the test if the run failed.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // A source on a plain channel links to the first object of each pair.
  EXPECT_EQ(From(Objects(r.text, "P1"), "\t# s"),
            "\t# s Sampling Port\n" + KernelLink(30, 411) + KernelLink(31, 413) + "\t# m Sampling Port\n" +
                Mapping(32, "m_1", true) + Mapping(33, "m_2", true) + "\t# q Queuing Port\n" + KernelLink(34, 417) +
                PortTask("P1", 29, "\t\tIdentification\t12\n") + "\t# c1 Connection\n" +
                Object(35, "\t\tConnection\t\tP2\n\t\tName\t\t\tc1\n\t\tOtherObjectNumber\t35\n"
                           "\t\tUsedByCallback\tTrue\n"));
  // A destination links to the second object of its pair: d1 to 412, d2 to 414 and qd to 418,
  // against 411, 413 and 417 for the source. Both ends map m_1 and m_2 writable. c1 and c2 both
  // use 35 and name each other's partition.
  EXPECT_EQ(From(Objects(r.text, "P2"), "\t# d1"),
            "\t# d1 Sampling Port\n" + KernelLink(30, 412) + "\t# d2 Sampling Port\n" + KernelLink(31, 414) +
                "\t# m1 Sampling Port\n" + Mapping(32, "m_1", true) + "\t# m2 Sampling Port\n" +
                Mapping(33, "m_2", true) + "\t# qd Queuing Port\n" + KernelLink(34, 418) + PortTask("P2", 29) +
                "\t# c2 Connection\n" +
                Object(35, "\t\tConnection\t\tP1\n\t\tName\t\t\tc2\n\t\tOtherObjectNumber\t35\n"));
}

// P1's links test which object a name finds. A duplicate name finds the IO device before the
// semaphore, a name not found falls back to the object's name, and a Kern target goes to
// KernelSpace. P4 links to its own release semaphore.
TEST(AddressSpace, LinksFindTheirTargets) {
  // Kern's semaphore is 410, P2's objects: IO device dup 28, semaphores dup
  // 29 and sem 30, link lnk 31, region reg 32. A second partition named P2
  // (P3) is never found. P4 (no ARINC objects) gets the release semaphore
  // 415 after the regions 411-414 of P1 to P4.
  const std::string p1 =
      "<Link Name=\"a\" PartitionName=\"P2\" LinkedObjectName=\"dup\" CoreId=\"1\" UsedByCallback=\"false\"/>\n"
      "<Link Name=\"b\" PartitionName=\"P2\" LinkedObjectName=\"reg\"/>\n"
      "<Link Name=\"c\" PartitionName=\"P2\" LinkedObjectName=\"lnk\"/>\n"
      "<Link Name=\"d\" PartitionName=\"P2\" LinkedObjectName=\"only3\"/>\n"
      "<Link Name=\"e\" PartitionName=\"Nowhere\" LinkedObjectName=\"thing\"/>\n"
      "<Link Name=\"f\" PartitionName=\"Kern\" LinkedObjectName=\"ksem\"/>\n"
      "<AddressSpace PartitionName=\"P2\"/>\n<AddressSpace PartitionName=\"P2\" Name=\"asp\"/>\n";
  // "dup" names both an IO device (28) and a semaphore (29).
  const std::string p2 =
      "<IODevice Name=\"dup\"/>\n<Semaphore Name=\"dup\" Kind=\"Counting\" InitialValue=\"0\"/>\n"
      "<Semaphore Name=\"sem\" Kind=\"HighestLocker\" Priority=\"5\"/>\n"
      "<Link Name=\"lnk\" PartitionName=\"P1\" LinkedObjectName=\"a\"/>\n<Memory_Region Name=\"reg\"/>\n";
  // Only P4 has a window, without SetModuleSchedule. This gives P4 a release semaphore but no
  // schedule comment or link 22.
  IntRun r = Translate(
      Module(Partition(9, "Kern", "<Semaphore Name=\"ksem\" Kind=\"Counting\" InitialValue=\"0\"/>\n",
                       " KernelPartition=\"true\"") +
                 Partition(1, "P1", p1) + Partition(2, "P2", p2) +
                 Partition(3, "P2", "<Semaphore Name=\"only3\" Kind=\"Counting\" InitialValue=\"0\"/>\n") +
                 Partition(4, "P4",
                           "<Link Name=\"rel\" PartitionName=\"P4\" LinkedObjectName=\"PartitionReleaseSemaphore\"/>\n",
                           " NoObjects=\"true\""),
             Scheduled(4, 0)));
  // Stops the test if the run failed.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // a finds dup's IO device 28, b the region 32, and c the link 31. d and e keep OtherObjectName
  // because no number was found. f points at the kernel semaphore 410. The two AddressSpace
  // elements become objects 34 and 35, and only the named one writes a Name.
  EXPECT_EQ(From(Objects(r.text, "P1"), "\t# a Link"),
            Titled("a", "Link", 28,
                   "\t\tLink\t\tP2\n\t\tName\t\ta\n\t\tOtherObjectNumber\t28\n\t\tCoreId\t\t1\n"
                   "\t\tUsedByCallback\tFalse\n") +
                Titled("b", "Link", 29, "\t\tLink\t\tP2\n\t\tName\t\tb\n\t\tOtherObjectNumber\t32\n") +
                Titled("c", "Link", 30, "\t\tLink\t\tP2\n\t\tName\t\tc\n\t\tOtherObjectNumber\t31\n") +
                Titled("d", "Link", 31, "\t\tLink\t\tP2\n\t\tName\t\td\n\t\tOtherObjectName\tonly3\n") +
                Titled("e", "Link", 32, "\t\tLink\t\tNowhere\n\t\tName\t\te\n\t\tOtherObjectName\tthing\n") +
                Titled("f", "Link", 33, "\t\tLink\t\tKernelSpace\n\t\tName\t\tf\n\t\tOtherObjectNumber\t410\n") +
                "\t# P2 AddressSpace\n" + Object(34, "\t\tAddressSpace\tP2\n") + "\t# asp AddressSpace\n" +
                Object(35, "\t\tAddressSpace\tP2\n\t\tName\t\tasp\n"));
  // P4's block is region 20, link 23 to the release semaphore 415, and "rel" as 28 pointing at the
  // same 415.
  EXPECT_EQ(Objects(r.text, "P4"), PartitionRegion("P4") + KernelLink(23, 415) +
                                       Titled("rel", "Link", 28,
                                              "\t\tLink\t\t\tKernelSpace\n\t\tName\t\t\tParitionReleaseSemaphore\n"
                                              "\t\tOtherObjectNumber\t415\n"));
}

// Checks each kind's output lines and defaults: device names, semaphore kinds, clocks, region
// Access flags, regions shared by physical address, an HM link, and an include file.
TEST(AddressSpace, DevicesSemaphoresClocksRegionsAndHMLinks) {
  // P1's objects from 28 in kind order; P1's region io gets the kernel
  // region MR_io, which writes its Clear; P2's region at the same address
  // maps to it by that name.
  const std::string p1 =
      "<IODevice Name=\"dev\" RegisteredName=\"/dev/x\" UsedByKernelTask=\"true\" CoreId=\"3\"/>\n"
      "<IODevice Name=\"plain\"/>\n<Semaphore Name=\"cs\" Kind=\"Counting\" InitialValue=\"4\"/>\n"
      "<Semaphore Name=\"hs\" Kind=\"HighestLocker\" Priority=\"9\" UsedByCallback=\"true\"/>\n"
      "<Clock Name=\"clk\"/>\n<Clock Name=\"rtc\" PhysicalClock=\"RTC\" SetTime=\"false\" Alarm=\"false\"/>\n"
      "<Memory_Region Name=\"heap\" Size=\"0x3000\" AlignmentValue=\"0x100\" VirtualAddress=\"0x40000000\" "
      "Access=\"FastPacketCache_Read_Write=false_Execute_Volatile_IOCoherent=false_IOSpace_Unmapped_StackSegment_"
      "Paged\" UsedByCallback=\"true\" CoreId=\"1\"/>\n"
      "<Memory_Region Name=\"io\" Type=\"Code\" PhysicalAddress=\"0x80000000\" Size=\"0x2000\" "
      "Access=\"Read_Clear\"/>\n"
      "<Memory_Region Name=\"ks\" AddressSpace=\"KernelSpace\" PhysicalAddress=\"0x81000000\" "
      "SectionName=\".mysec\"/>\n"
      "<Memory_Region Name=\"mapped\" MapToName=\"Other Region\" Size=\"0x1000\" Access=\"Clear=false\"/>\n"
      "<Partition_HM_Link Name=\"hm2\" PartitionName=\"P2\"/>\n";
  // P2's region shares io's physical address and size. P3 has no ARINC objects and names an
  // include file containing a space.
  IntRun r = Translate(
      Module(Partition(1, "P1", p1) +
             Partition(2, "P2", "<Memory_Region Name=\"alias\" PhysicalAddress=\"0x80000000\" Size=\"0x2000\"/>\n") +
             Partition(3, "P3", "", " NoObjects=\"true\" IncludeFileName=\"extra file.inc\"")));
  // Stops the test if the run failed.
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  // A clock without PhysicalClock is a HighResTimer with every flag True. Each Access token
  // becomes True, or False with "=false", and the lines come out in a fixed order, not the
  // input's. io's Type Code gives Section .text. hm2 points at 17, the ModuleHMDev device (e+2) of
  // P2's error group at 15.
  EXPECT_EQ(From(Objects(r.text, "P1"), "\t# dev IODevice"),
            Titled("dev", "IODevice", 28,
                   "\t\tIODevice\t\"/dev/x\"\n\t\tName\t\tdev\n\t\tUsedByKernelTask\tTrue\n"
                   "\t\tCoreId\t\t3\n") +
                Titled("plain", "IODevice", 29, "\t\tIODevice\t\"plain\"\n\t\tName\t\tplain\n") +
                Titled("cs", "Semaphore", 30, "\t\tSemaphore\tCounting\n\t\tName\t\tcs\n\t\tInitialValue\t4\n") +
                Titled("hs", "Semaphore", 31,
                       "\t\tSemaphore\tHighestLocker\n\t\tName\t\ths\n\t\tPriority\t9\n"
                       "\t\tUsedByCallback\tTrue\n") +
                Titled("clk", "Clock", 32,
                       "\t\tClock\t\tHighResTimer\n\t\tName\t\tclk\n\t\tSetTime\t\tTrue\n"
                       "\t\tReadTime\tTrue\n\t\tAlarm\t\tTrue\n") +
                Titled("rtc", "Clock", 33,
                       "\t\tClock\t\tRTC\n\t\tName\t\trtc\n\t\tSetTime\t\tFalse\n\t\tReadTime\tTrue\n"
                       "\t\tAlarm\t\tFalse\n") +
                Titled("heap", "Memory Region", 34,
                       "\t\tMemoryRegion\n\t\tName\t\theap\n\t\tLength\t\t0x3000\n"
                       "\t\tAlignmentValue\t0x100\n\t\tFirst\t\t0x40000000\n\t\tRead\t\tTrue\n"
                       "\t\tWrite\t\tFalse\n\t\tExecute\t\tTrue\n\t\tVolatile\tTrue\n"
                       "\t\tIOCoherent\tFalse\n\t\tIOSpace\t\tTrue\n\t\tUnmapped\tTrue\n"
                       "\t\tStackSegment\tTrue\n\t\tFastPacketCache\tTrue\n\t\tPaged\t\tTrue\n"
                       "\t\tUsedByCallback\tTrue\n\t\tCoreId\t\t1\n") +
                Titled("io", "Memory Region", 35,
                       "\t\tMemoryRegion\n\t\tName\t\tio\n\t\tMapTo\t\tMR_io\n"
                       "\t\tSection\t\t.text\n\t\tRead\t\tTrue\n\t\tPaged\t\tFalse\n") +
                Titled("ks", "Memory Region", 36,
                       "\t\tMemoryRegion\tKernelSpace\n\t\tName\t\tks\n\t\tFirst\t\t0x81000000\n"
                       "\t\tSection\t\t.mysec\n\t\tPaged\t\tFalse\n") +
                Titled("mapped", "Memory Region", 37,
                       "\t\tMemoryRegion\n\t\tName\t\tmapped\n\t\tMapTo\t\tOther Region\n"
                       "\t\tClear\t\tFalse\n\t\tPaged\t\tFalse\n") +
                "\t# hm2 Partition HM Link\n" +
                Object(38, "\t\tLink\t\t\tP2\n\t\tName\t\t\thm2\n\t\tOtherObjectNumber\t17\n"));
  // alias maps to MR_io, found by the shared physical address, but keeps its own Length. It
  // carries no Clear, since the kernel region writes that.
  EXPECT_EQ(From(Objects(r.text, "P2"), "\t# alias"), Titled("alias", "Memory Region", 28,
                                                             "\t\tMemoryRegion\n\t\tName\t\talias\n\t\tMapTo\t\tMR_io\n"
                                                             "\t\tLength\t\t0x2000\n\t\tPaged\t\tFalse\n"));
  // The include line comes last.
  EXPECT_EQ(Objects(r.text, "P3"), PartitionRegion("P3") + "%include \"extra file.inc\"\n");
}

// Each case must fail with status 1, two exact error lines and no integrate text.
TEST(AddressSpace, FatalErrors) {
  // One invalid module and the two error lines it must produce.
  struct Case {
    // `message` follows "Line N - " on the first error line. `detail` is the whole second line,
    // the name of the partition or object involved.
    std::string xml, message, detail;
  };
  // A link to the release semaphore of `partition`. A test partition then decides which of the
  // three release-link errors occurs.
  auto release_link = [](const std::string& partition) {
    // Builds the Link element that names `partition` and PartitionReleaseSemaphore.
    return "<Link Name=\"rel\" PartitionName=\"" + partition + "\" LinkedObjectName=\"PartitionReleaseSemaphore\"/>\n";
  };
  // Makes a partition non-ARINC, which the release-link and HM-link rules depend on.
  const std::string plain = " NoObjects=\"true\"";
  // In order: release link in an ARINC partition, link to another partition, no release semaphore
  // (no window), HM link to an unknown partition, HM link to a non-ARINC partition, and
  // connections with a pseudo end as destination, then as source.
  const std::vector<Case> cases = {
      // In an ARINC partition, at another partition, without a release semaphore.
      {Module(Partition(1, "P1", release_link("P1")), Scheduled(1, 0)),
       "Partition Release Semaphore Link can only be defined in non-ARINC653 partition:", "P1"},
      {Module(Partition(1, "P1", release_link("P2"), plain) + Partition(2, "P2"), Scheduled(1, 0)),
       "Partition Release Semaphore Link can only reference the current partition:", "P1"},
      {Module(Partition(1, "P1", release_link("P1"), plain)), "Partition Release Semaphore Link Error:", "P1"},
      {Module(Partition(1, "P1", "<Partition_HM_Link Name=\"h\" PartitionName=\"P9\"/>\n")),
       "Partition HM Link does not reference a valid partition:", "h"},
      {Module(Partition(1, "P1", "<Partition_HM_Link Name=\"h\" PartitionName=\"P2\"/>\n") +
              Partition(2, "P2", "", plain)),
       "Partition HM Link references a non-ARINC653 partition:", "h"},
      // A plain connection channel whose other end lies outside the module.
      {Module(Partition(1, "P1", "<Connection Name=\"c\"/>\n"), "", Channel(1, "c", 0, {"x"})),
       "With KERNAVOX connections, both ends of the connection must be defined as non-PseudoPartitions:", "c"},
      {Module(Partition(1, "P1", "<Connection Name=\"c\"/>\n"), "", Channel(0, "x", 1, {"c"})),
       "With KERNAVOX connections, both ends of the connection must be defined as non-PseudoPartitions:", "c"},
  };
  // Runs every case, even after an earlier one fails.
  for (const Case& c : cases) {
    // Translates the case's module with no extra switches.
    IntRun r = Translate(c.xml);
    const int end_line = static_cast<int>(std::count(c.xml.begin(), c.xml.end(), '\n')) + 1;
    // The message is streamed so a failed case can be told apart.
    EXPECT_EQ(r.run.status, 1) << c.message;
    // The whole error output must be exactly these two lines, with nothing else.
    EXPECT_EQ(r.run.err, ErrorLine("Line " + std::to_string(end_line) + " - " + c.message) + ErrorLine(c.detail));
    // No half-written integrate file stays.
    EXPECT_EQ(r.text, "") << c.message;
  }
}

}  // namespace
}  // namespace cfgxlate::test
