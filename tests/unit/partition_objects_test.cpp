// Object elements inside a partition: processes, tasks, IO devices,
// semaphores, clocks, links, partition HM links and the implicit objects of
// POSIX and FACE partitions.
#include <gtest/gtest.h>

#include <tuple>

#include "partitions/devices_semaphores_clocks.h"
#include "partitions/implicit_objects.h"
#include "partitions/links.h"
#include "partitions/partition_objects.h"
#include "partitions/ports.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

using Handler = void (*)(TranslationContext&, const char*, PartitionRecord&);

// An ordinary partition (threshold 28) read at line 7.
class PartitionObjects : public ::testing::Test {
 protected:
  PartitionObjects() { t_.ctx.reader.LineNumber = 7; }

  // Passes the tag's characters straight to the handler with the fixture's context and partition,
  // so records a handler accepts pile up in partition_ across calls within one test.
  void Read(Handler handler, const std::string& tag) { handler(t_.ctx, tag.c_str(), partition_); }
  // Runs one handler call inside FatalLines and returns the error text it collects; tests compare
  // that text whole, so the message and the quoted tag must both match exactly.
  std::string Fatal(Handler handler, const std::string& tag) {
    return FatalLines([&] { Read(handler, tag); });
  }
  // The lines of a refusal that quotes the tag line.
  static std::string Refused(const std::string& message, const std::string& tag) {
    // A refusal is two error lines: the message after the line prefix, then the tag repeated
    // verbatim.
    return ErrorLine("Line 7 - " + message) + ErrorLine(tag);
  }
  // Expects `tag` to be refused with `message`.
  void ExpectRefused(Handler handler, const std::string& tag, const std::string& message) {
    // Streaming the tag into the failure output names which of several refusals in one test went
    // wrong.
    EXPECT_EQ(Fatal(handler, tag), Refused(message, tag)) << tag;
  }
  // Switches the fixture to a kernel partition; the kernel-threshold test shows ObjectNumber must
  // then reach NextKernelObject, 75, instead of the ordinary 28.
  void MakeKernelPartition() {
    partition_.KernelPartition = 1;
    // As after a kernel partition ErrorProcessObject of 60.
    t_.ctx.settings.KernelStartObject = 65;
    t_.ctx.settings.NextKernelObject = 75;
  }

  // Holds the translation context whose reader, settings and model the tests adjust and inspect.
  TestContext t_;
  // Collects the records each handler accepts; every test starts from a fresh, ordinary partition.
  PartitionRecord partition_;
};

// Reported whenever an ObjectNumber is below the partition's threshold, by every object handler
// tested here.
const std::string kTooSmall = "Invalid ObjectNumber specification, value too small:";
const std::string kNoName = "Required Name field missing:";

TEST_F(PartitionObjects, ProcessRecordsEveryAttribute) {
  // Checks the conversions a process gets: spaces in the name become underscores, 0x2000 is read
  // as hex to 8192, booleans are matched regardless of case, and LockPriority "sCHEDULER" gives -1
  // with LockPrioritySpecified set.
  Read(ReadProcess,
       "<Process Name=\"Main Proc\" StackSize=\"0x2000\" StackPhysicalAddress=\"0x100000000\" ClearStack=\"TRUE\" "
       "FastPacketCache=\"false\" ProcessUserIdentification=\"5\" LockPriority=\"sCHEDULER\"/>");
  // A numeric LockPriority is stored as written, 12, and also marks the priority as specified.
  Read(ReadProcess, "<Process Name=\"B\" StackSize=\"100\" LockPriority=\"12\"/>");
  Read(ReadProcess, "<Process Name=\"C\" StackSize=\"100\"/>");
  ASSERT_EQ(partition_.Processes.size(), 3u);
  const ProcessRecord& p = partition_.Processes[0];
  EXPECT_EQ(std::tie(p.Name, p.StackSize, p.StackPhysicalAddress, p.ClearStack, p.FastPacketCache),
            std::make_tuple("Main_Proc", 8192, 0x100000000u, 1, 0));
  EXPECT_EQ(std::tie(p.ProcessUserIdentification, p.LockPriority, p.LockPrioritySpecified), std::make_tuple(5, -1, 1));
  const ProcessRecord& b = partition_.Processes[1];
  EXPECT_EQ(std::tie(b.Name, b.LockPriority, b.LockPrioritySpecified), std::make_tuple("B", 12, 1));
  const ProcessRecord& c = partition_.Processes[2];
  // With LockPriority absent LockPrioritySpecified stays 0, and ClearStack defaults to 0.
  EXPECT_EQ(std::tie(c.LockPrioritySpecified, c.ClearStack), std::make_tuple(0, 0));
}

TEST_F(PartitionObjects, ProcessRefusalsInExaminationOrder) {
  // Each tag carries a bad value on the attribute under test and another on the next one, so the
  // reported message proves which is examined first; the name comes before anything else.
  ExpectRefused(ReadProcess, "<Process StackSize=\"0\"/>", kNoName);
  // StackSize is required for a process; its absence is reported ahead of the invalid
  // StackPhysicalAddress.
  ExpectRefused(ReadProcess, "<Process Name=\"P\" StackPhysicalAddress=\"0\"/>", "Missing StackSize specification:");
  // A StackSize of zero is refused for a process.
  ExpectRefused(ReadProcess, "<Process Name=\"P\" StackSize=\"0\" StackPhysicalAddress=\"0\"/>",
                "Invalid StackSize specification:");
  // A StackPhysicalAddress of zero is refused before ClearStack is looked at.
  ExpectRefused(ReadProcess, "<Process Name=\"P\" StackSize=\"1\" StackPhysicalAddress=\"0\" ClearStack=\"yes\"/>",
                "Invalid StackPhysicalAddress specification:");
  // ClearStack accepts only boolean words, so "yes" is refused.
  ExpectRefused(ReadProcess, "<Process Name=\"P\" StackSize=\"1\" ClearStack=\"yes\" FastPacketCache=\"1\"/>",
                "Invalid ClearStack value: ");
  // FastPacketCache is refused for "1" as well: numbers do not count as booleans.
  ExpectRefused(ReadProcess, "<Process Name=\"P\" StackSize=\"1\" FastPacketCache=\"1\"/>",
                "Invalid FastPacketCache value: ");
  // "Scheduler" must be followed by the closing quote; anything else is a
  // number.
  const std::string tag = "<Process Name=\"P\" StackSize=\"1\" LockPriority=\"Scheduler \"/>";
  // This refusal has three lines: the message, the text from the unreadable value to the end of
  // the tag, then the whole tag.
  EXPECT_EQ(Fatal(ReadProcess, tag),
            ErrorLine("Line 7 - Invalid DecOrHexValue:") + ErrorLine("Scheduler \"/>") + ErrorLine(tag));
  // No refused tag leaves a record behind.
  EXPECT_TRUE(partition_.Processes.empty());
}

TEST_F(PartitionObjects, ProcessesNeedAnArincPartitionButTasksDoNot) {
  // With NoObjects set every process is refused, whatever its attributes.
  partition_.NoObjects = 1;
  ExpectRefused(ReadProcess, "<Process Name=\"P\" StackSize=\"1\"/>",
                "Cannot specify ARINC653 objects if NoObjects is true or ARINC653Partition is false:");
  // The refusal comes before anything else is examined.
  ExpectRefused(ReadProcess, "<Process/>",
                "Cannot specify ARINC653 objects if NoObjects is true or ARINC653Partition is false:");
  // Tasks are still read in the same partition.
  Read(ReadTask, "<Task Name=\"T\" StackSize=\"4096\"/>");
  EXPECT_EQ(partition_.Tasks.size(), 1u);
}

TEST_F(PartitionObjects, TaskRecordsEveryAttribute) {
  // A Priority starting with $ is kept as symbol text, spaces turned into underscores, while the
  // numeric field stays 0; 0x10 is read as hex to 16, and EntryPoint has its space replaced and is
  // marked as given.
  Read(ReadTask,
       "<Task Name=\"Worker One\" EntryPoint=\"worker main\" StackSize=\"4096\" StackPhysicalAddress=\"0x8000\" "
       "Priority=\"$PRIO A\" MaximumPriority=\"200\" ClearStack=\"false\" FastPacketCache=\"True\" StartIt=\"False\" "
       "TaskUserIdentification=\"0x10\" LockPriority=\"7\" ObjectNumber=\"40\" UsedByCallback=\"true\" "
       "UsedByKernelTask=\"false\" CoreID=\"3\"/>");
  // Priority is numeric and MaximumPriority symbolic here, the reverse of the first task, and both
  // core spellings are given.
  Read(ReadTask, "<Task Name=\"T\" Priority=\"9\" MaximumPriority=\"$MAX\" CoreID=\"2\" CoreId=\"1\"/>");
  // A task with only a name shows the defaults: StartIt 1, ObjectNumber -1, no flags and no lock
  // priority.
  Read(ReadTask, "<Task Name=\"Bare\"/>");
  ASSERT_EQ(partition_.Tasks.size(), 3u);
  const TaskRecord& a = partition_.Tasks[0];
  EXPECT_EQ(std::make_tuple(a.Name, a.EntryPoint.Text(), a.EntryPoint.Given(), a.StackSize, a.StackPhysicalAddress),
            std::make_tuple("Worker_One", "worker_main", true, 4096, 0x8000u));
  EXPECT_EQ(std::tie(a.Priority, a.PrioritySymbol.Text(), a.MaximumPriority, a.MaximumPrioritySymbol.Text()),
            std::make_tuple(0, "$PRIO_A", 200, ""));
  EXPECT_EQ(std::tie(a.ClearStack, a.FastPacketCache, a.StartIt, a.TaskUserIdentification),
            std::make_tuple(0, 1, 0, 16));
  EXPECT_EQ(std::tie(a.LockPriority, a.LockPrioritySpecified, a.ObjectNumber, a.CoreId), std::make_tuple(7, 1, 40, 3));
  // Callback given and true, kernel task given and false, core given, stack
  // size given.
  EXPECT_EQ(a.ObjectFlags, 0x02 | 0x01 | 0x08 | 0x10 | 0x20);

  // The cases in this file pair flag bits with attributes: 0x02 with UsedByCallback given, 0x01
  // with it true, 0x08 with UsedByKernelTask given, 0x04 with it true, 0x10 with a core and 0x20
  // with a StackSize; this task only names a core, hence 0x10.
  const TaskRecord& b = partition_.Tasks[1];
  // CoreId is preferred to CoreID.
  EXPECT_EQ(std::make_tuple(b.Priority, b.MaximumPriority, b.MaximumPrioritySymbol.Text(), b.CoreId, b.ObjectFlags),
            std::make_tuple(9, 0, "$MAX", 1, 0x10));

  const TaskRecord& bare = partition_.Tasks[2];
  EXPECT_EQ(std::make_tuple(bare.EntryPoint.Given(), bare.StartIt, bare.ObjectNumber, bare.ObjectFlags,
                            bare.LockPrioritySpecified),
            std::make_tuple(false, 1, -1, 0, 0));
}

// Same pattern as for processes; unlike a process, a task may omit StackSize, as the tags from the
// third on show.
TEST_F(PartitionObjects, TaskRefusalsInExaminationOrder) {
  ExpectRefused(ReadTask, "<Task StackSize=\"0\"/>", kNoName);
  ExpectRefused(ReadTask, "<Task Name=\"T\" StackSize=\"0\" StackPhysicalAddress=\"0\"/>",
                "Invalid StackSize specification:");
  ExpectRefused(ReadTask, "<Task Name=\"T\" StackPhysicalAddress=\"0\" Priority=\"0\"/>",
                "Invalid StackPhysicalAddress specification:");
  // A Priority of 0 is refused before MaximumPriority is examined.
  ExpectRefused(ReadTask, "<Task Name=\"T\" Priority=\"0\" MaximumPriority=\"0\"/>", "Invalid Priority specification:");
  ExpectRefused(ReadTask, "<Task Name=\"T\" MaximumPriority=\"0\" ClearStack=\"x\"/>",
                "Invalid MaximumPriority specification:");
  ExpectRefused(ReadTask, "<Task Name=\"T\" ClearStack=\"x\" FastPacketCache=\"x\"/>", "Invalid ClearStack value: ");
  ExpectRefused(ReadTask, "<Task Name=\"T\" FastPacketCache=\"x\" StartIt=\"x\"/>", "Invalid FastPacketCache value: ");
  // StartIt, like the other switches, takes no number.
  ExpectRefused(ReadTask, "<Task Name=\"T\" StartIt=\"1\" ObjectNumber=\"1\"/>", "Invalid StartIt value: ");
  // ObjectNumber 1 lies below the ordinary threshold of 28 and is refused before UsedByCallback is
  // read.
  ExpectRefused(ReadTask, "<Task Name=\"T\" ObjectNumber=\"1\" UsedByCallback=\"x\"/>", kTooSmall);
  ExpectRefused(ReadTask, "<Task Name=\"T\" UsedByCallback=\"x\" UsedByKernelTask=\"x\"/>",
                "Invalid UsedByCallback value: ");
  // UsedByKernelTask is checked before the core, so the invalid CoreId is never reached.
  ExpectRefused(ReadTask, "<Task Name=\"T\" UsedByKernelTask=\"x\" CoreId=\"x\"/>", "Invalid UsedByKernelTask value: ");
  EXPECT_TRUE(partition_.Tasks.empty());
}

TEST_F(PartitionObjects, TaskStackSizeZeroOnlyInVirtualDomains) {
  // StackSize 0 is accepted in a VM domain or an IO domain, each counting only when both its value
  // and its Specified field are set.
  const std::string tag = "<Task Name=\"Guest\" StackSize=\"0\"/>";
  // Given but false does not count.
  partition_.IsVMDomainSpecified = 1;
  ExpectRefused(ReadTask, tag, "Invalid StackSize specification:");
  // With both fields set the same tag is accepted.
  partition_.IsVMDomain = 1;
  Read(ReadTask, tag);
  partition_.IsVMDomain = partition_.IsVMDomainSpecified = 0;
  // The IO domain pair allows it just as well.
  partition_.IsIODomain = partition_.IsIODomainSpecified = 1;
  Read(ReadTask, tag);
  ASSERT_EQ(partition_.Tasks.size(), 2u);
  EXPECT_EQ(partition_.Tasks[1].StackSize, 0);
  // The given StackSize alone sets 0x20, even though its value is zero.
  EXPECT_EQ(partition_.Tasks[1].ObjectFlags, 0x20);
}

TEST_F(PartitionObjects, TaskObjectNumberThresholds) {
  // The threshold is 28; a task with a stack region of its own also needs
  // the number below its own.
  ExpectRefused(ReadTask, "<Task Name=\"T\" ObjectNumber=\"27\"/>", kTooSmall);
  // 28 is the first number accepted in an ordinary partition.
  Read(ReadTask, "<Task Name=\"T\" ObjectNumber=\"28\"/>");
  // Worked case: with ClearStack true the number below is taken too, so 28 needs 27 and fails
  // while 29 needs 28 and passes; FastPacketCache true or a nonzero StackPhysicalAddress asks for
  // the same.
  ExpectRefused(ReadTask, "<Task Name=\"T\" ClearStack=\"true\" ObjectNumber=\"28\"/>", kTooSmall);
  ExpectRefused(ReadTask, "<Task Name=\"T\" FastPacketCache=\"true\" ObjectNumber=\"28\"/>", kTooSmall);
  ExpectRefused(ReadTask, "<Task Name=\"T\" StackPhysicalAddress=\"0x1000\" ObjectNumber=\"28\"/>", kTooSmall);
  Read(ReadTask, "<Task Name=\"T\" ClearStack=\"true\" ObjectNumber=\"29\"/>");
  // The lowest number there is must not wrap when one is taken from it.
  ExpectRefused(ReadTask, "<Task Name=\"T\" ClearStack=\"true\" ObjectNumber=\"-2147483648\"/>", kTooSmall);
  // False stack switches do not ask for the extra number.
  Read(ReadTask, "<Task Name=\"T\" ClearStack=\"false\" ObjectNumber=\"28\"/>");
  // Only a task named exactly Initial is exempt.
  Read(ReadTask, "<Task Name=\"Initial\" ClearStack=\"true\" ObjectNumber=\"1\"/>");
  // The match is case-sensitive, so "initial" gets no exemption.
  ExpectRefused(ReadTask, "<Task Name=\"initial\" ObjectNumber=\"1\"/>", kTooSmall);
  // Accepted so far: 28, 29 with ClearStack, 28 with ClearStack false, and Initial with 1.
  ASSERT_EQ(partition_.Tasks.size(), 4u);
  EXPECT_EQ(partition_.Tasks[3].ObjectNumber, 1);
}

TEST_F(PartitionObjects, KernelPartitionThresholdFollowsNextKernelObject) {
  // In a kernel partition the threshold becomes NextKernelObject, 75, for every object kind tried
  // here.
  MakeKernelPartition();
  // The same tag with element name X is accepted by all three handlers, so they do not look at the
  // element name.
  for (Handler handler : {ReadTask, ReadIODevice, ReadClock}) {
    ExpectRefused(handler, "<X Name=\"N\" ObjectNumber=\"74\"/>", kTooSmall);
    Read(handler, "<X Name=\"N\" ObjectNumber=\"75\"/>");
  }
  // Semaphores need a Kind and links need PartitionName and LinkedObjectName, so each gets a tag
  // of its own.
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Counting\" ObjectNumber=\"74\"/>", kTooSmall);
  Read(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Counting\" ObjectNumber=\"75\"/>");
  ExpectRefused(ReadLink, "<Link PartitionName=\"P\" Name=\"L\" LinkedObjectName=\"O\" ObjectNumber=\"74\"/>",
                kTooSmall);
  Read(ReadLink, "<Link PartitionName=\"P\" Name=\"L\" LinkedObjectName=\"O\" ObjectNumber=\"75\"/>");
  // Only the accepted 75s were recorded, one per handler.
  EXPECT_EQ(partition_.Tasks.size(), 1u);
  EXPECT_EQ(partition_.IODevices.size(), 1u);
  EXPECT_EQ(partition_.Clocks.size(), 1u);
  EXPECT_EQ(partition_.Semaphores.size(), 1u);
  EXPECT_EQ(partition_.Links.size(), 1u);
  EXPECT_EQ(partition_.Links[0].ObjectNumber, 75);
}

TEST_F(PartitionObjects, IODevices) {
  // Spaces in Name become underscores but RegisteredName is kept verbatim; UsedByKernelTask true
  // with CoreId 0x1 gives flags 0x04|0x08|0x10 and core 1.
  Read(ReadIODevice,
       "<IODevice Name=\"Serial Port\" RegisteredName=\"/dev/serial 0\" ObjectNumber=\"30\" UsedByKernelTask=\"TRUE\" "
       "CoreId=\"0x1\"/>");
  Read(ReadIODevice, "<IODevice Name=\"D\"/>");
  ASSERT_EQ(partition_.IODevices.size(), 2u);
  const IODeviceRecord& d = partition_.IODevices[0];
  // The registered name is copied as written.
  EXPECT_EQ(std::tie(d.Name, d.RegisteredName, d.RegisteredNameGiven, d.ObjectNumber, d.ObjectFlags, d.CoreId),
            std::make_tuple("Serial_Port", "/dev/serial 0", true, 30, 0x04 | 0x08 | 0x10, 1));
  const IODeviceRecord& e = partition_.IODevices[1];
  // Without RegisteredName the given field stays false, and ObjectNumber defaults to -1.
  EXPECT_EQ(std::tie(e.RegisteredNameGiven, e.ObjectNumber), std::make_tuple(false, -1));

  // Name is checked first, then the threshold before UsedByCallback.
  ExpectRefused(ReadIODevice, "<IODevice ObjectNumber=\"1\"/>", kNoName);
  ExpectRefused(ReadIODevice, "<IODevice Name=\"D\" ObjectNumber=\"27\" UsedByCallback=\"x\"/>", kTooSmall);
}

TEST_F(PartitionObjects, SemaphoreKindsAndValues) {
  // InitialValue is read leniently: leading blanks are skipped and trailing text ignored, so "
  // -12abc" gives -12, while "none" and a missing value give 0; Kind ignores case, Counting
  // storing 1 and HighestLocker 2.
  Read(ReadSemaphore, "<Semaphore Name=\"Count Sem\" Kind=\"counting\" InitialValue=\"  -12abc\"/>");
  Read(ReadSemaphore, "<Semaphore Name=\"C2\" Kind=\"COUNTING\" InitialValue=\"none\"/>");
  Read(ReadSemaphore, "<Semaphore Name=\"C3\" Kind=\"Counting\"/>");
  // For HighestLocker the Value comes from Priority, "+10" giving 10, and InitialValue is ignored.
  Read(ReadSemaphore, "<Semaphore Name=\"H\" Kind=\"highestlocker\" Priority=\"+10\" InitialValue=\"3\"/>");
  // Too large for 32 bits: still read without a message.
  Read(ReadSemaphore, "<Semaphore Name=\"C4\" Kind=\"Counting\" InitialValue=\"99999999999999999999\"/>");
  ASSERT_EQ(partition_.Semaphores.size(), 5u);
  const auto& s = partition_.Semaphores;
  EXPECT_EQ(std::tie(s[0].Name, s[0].Kind, s[0].Value), std::make_tuple("Count_Sem", 1, -12));
  EXPECT_EQ(std::tie(s[1].Value, s[2].Value), std::make_tuple(0, 0));
  EXPECT_EQ(std::tie(s[3].Kind, s[3].Value, s[3].ObjectNumber, s[3].UsedByFrameRelease), std::make_tuple(2, 10, -1, 0));
  // None of these lenient readings printed a warning.
  EXPECT_EQ(t_.console.err, "");

  ExpectRefused(ReadSemaphore, "<Semaphore Kind=\"Counting\"/>", kNoName);
  // Kind is required and is checked before the ObjectNumber threshold.
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" ObjectNumber=\"1\"/>", "Required Kind field missing:");
  // Binary has its own message instead of the generic invalid-kind one.
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Binary\"/>", "Binary semaphores not supported:");
  // A trailing blank makes the kind unrecognised: only the exact words pass, in any case.
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Counting \"/>", "Invalid Semaphore Kind value:");
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Mutex\" ObjectNumber=\"1\"/>",
                "Invalid Semaphore Kind value:");
  // HighestLocker wants Priority; InitialValue does not stand in for it.
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"HighestLocker\" InitialValue=\"3\"/>",
                "Required Priority field missing for HighestLocker Semaphore:");
  // The threshold check comes before UsedByFrameRelease is examined.
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Counting\" ObjectNumber=\"27\" UsedByFrameRelease=\"x\"/>",
                kTooSmall);
  // The five earlier semaphores are all that remain: refusals add none.
  EXPECT_EQ(partition_.Semaphores.size(), 5u);
}

TEST_F(PartitionObjects, UsedByFrameReleaseOnlyOnKernelSemaphores) {
  const std::string release =
      "<Semaphore Name=\"S\" Kind=\"Counting\" UsedByFrameRelease=\"true\" UsedByCallback=\"x\"/>";
  // In an ordinary partition UsedByFrameRelease is refused outright, before its value or
  // UsedByCallback is looked at.
  ExpectRefused(ReadSemaphore, release, "UsedByFrameRelease can only be specified on KernelSpace semaphores:");
  MakeKernelPartition();
  // Phase4 in a kernel partition refuses it with a message of its own.
  t_.ctx.settings.Phase4 = 1;
  ExpectRefused(ReadSemaphore, release, "UsedByFrameRelease not supported with Phase 4 Kernel:");
  t_.ctx.settings.Phase4 = 0;
  // With Phase4 cleared the same tag passes the UsedByFrameRelease checks and fails only on
  // UsedByCallback.
  ExpectRefused(ReadSemaphore, release, "Invalid UsedByCallback value: ");
  ExpectRefused(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Counting\" UsedByFrameRelease=\"yes\"/>",
                "Invalid UsedByFrameRelease value: ");
  // The accepted form: "True" in any case, and the CoreID spelling on its own sets the core flag
  // 0x10.
  Read(ReadSemaphore, "<Semaphore Name=\"S\" Kind=\"Counting\" UsedByFrameRelease=\"True\" CoreID=\"1\"/>");
  ASSERT_EQ(partition_.Semaphores.size(), 1u);
  const SemaphoreRecord& s = partition_.Semaphores[0];
  EXPECT_EQ(std::tie(s.UsedByFrameRelease, s.ObjectFlags, s.CoreId), std::make_tuple(1, 0x10, 1));
}

TEST_F(PartitionObjects, Clocks) {
  // Name and PhysicalClock both have spaces replaced, unlike an IODevice's RegisteredName;
  // ReadTime, not given, stays 1.
  Read(ReadClock, "<Clock Name=\"Wall Clock\" PhysicalClock=\"RTC 1\" SetTime=\"false\" Alarm=\"FALSE\"/>");
  Read(ReadClock, "<Clock Name=\"C\"/>");
  ASSERT_EQ(partition_.Clocks.size(), 2u);
  const ClockRecord& c = partition_.Clocks[0];
  EXPECT_EQ(std::tie(c.Name, c.PhysicalClock, c.PhysicalClockGiven, c.SetTime, c.ReadTime, c.Alarm),
            std::make_tuple("Wall_Clock", "RTC_1", true, 0, 1, 0));
  const ClockRecord& d = partition_.Clocks[1];
  // A bare clock defaults SetTime, ReadTime and Alarm to 1.
  EXPECT_EQ(std::tie(d.PhysicalClockGiven, d.SetTime, d.ReadTime, d.Alarm), std::make_tuple(false, 1, 1, 1));

  // Order of checks: Name, SetTime, ReadTime, Alarm, then the ObjectNumber threshold.
  ExpectRefused(ReadClock, "<Clock SetTime=\"x\"/>", kNoName);
  ExpectRefused(ReadClock, "<Clock Name=\"C\" SetTime=\"x\" ReadTime=\"x\"/>", "Invalid SetTime value: ");
  ExpectRefused(ReadClock, "<Clock Name=\"C\" ReadTime=\"x\" Alarm=\"x\"/>", "Invalid ReadTime value: ");
  ExpectRefused(ReadClock, "<Clock Name=\"C\" Alarm=\"x\" ObjectNumber=\"1\"/>", "Invalid Alarm value: ");
  ExpectRefused(ReadClock, "<Clock Name=\"C\" ObjectNumber=\"1\" UsedByKernelTask=\"x\"/>", kTooSmall);
}

TEST_F(PartitionObjects, LinksAndAddressSpaces) {
  // An AddressSpace naming only a partition takes both Name and LinkedObjectName from
  // PartitionName and records that it did so.
  Read(ReadLink, "<AddressSpace PartitionName=\"P2\"/>");
  // Given names are kept, and the FromPartitionName fields stay false.
  Read(ReadLink, "<AddressSpace PartitionName=\"P2\" Name=\"A\" LinkedObjectName=\"B\"/>");
  // 28 passes the ordinary threshold; UsedByCallback false with CoreId 2 gives 0x02|0x10.
  Read(ReadLink,
       "<Link PartitionName=\"Other Part\" Name=\"To Sem\" LinkedObjectName=\"Shared Sem\" ObjectNumber=\"28\" "
       "UsedByCallback=\"false\" CoreId=\"2\"/>");
  ASSERT_EQ(partition_.Links.size(), 3u);
  const LinkRecord& whole = partition_.Links[0];
  EXPECT_EQ(std::tie(whole.Name, whole.LinkedObjectName, whole.NameFromPartitionName,
                     whole.LinkedObjectNameFromPartitionName, whole.ObjectNumber),
            std::make_tuple("P2", "P2", true, true, -1));
  const LinkRecord& named = partition_.Links[1];
  EXPECT_EQ(std::tie(named.Name, named.LinkedObjectName, named.NameFromPartitionName,
                     named.LinkedObjectNameFromPartitionName),
            std::make_tuple("A", "B", false, false));
  const LinkRecord& link = partition_.Links[2];
  EXPECT_EQ(
      std::tie(link.PartitionName, link.Name, link.LinkedObjectName, link.ObjectNumber, link.ObjectFlags, link.CoreId),
      std::make_tuple("Other_Part", "To_Sem", "Shared_Sem", 28, 0x02 | 0x10, 2));
  // None of these links names PartitionReleaseSemaphore, so the partition mark stays clear.
  EXPECT_EQ(partition_.HasPartitionReleaseSemaphore, 0);

  // PartitionName is checked first for Link and AddressSpace alike; an AddressSpace with its own
  // Name does not borrow it.
  ExpectRefused(ReadLink, "<Link Name=\"L\"/>", "Link must specify PartitionName.");
  ExpectRefused(ReadLink, "<AddressSpace Name=\"L\" LinkedObjectName=\"O\"/>", "Link must specify PartitionName.");
  // A missing Name is reported before a missing LinkedObjectName.
  ExpectRefused(ReadLink, "<Link PartitionName=\"P\" LinkedObjectName=\"O\"/>", kNoName);
  ExpectRefused(ReadLink, "<Link PartitionName=\"P\" Name=\"L\" ObjectNumber=\"1\"/>",
                "Link must specify LinkedObjectName.");
  ExpectRefused(ReadLink, "<Link PartitionName=\"P\" Name=\"L\" LinkedObjectName=\"O\" ObjectNumber=\"27\"/>",
                kTooSmall);
}

TEST_F(PartitionObjects, PartitionReleaseSemaphoreLinkMarksThePartition) {
  // The linked name must match in case: the lowercase spelling leaves the mark clear.
  Read(ReadLink, "<Link PartitionName=\"P\" Name=\"R\" LinkedObjectName=\"partitionreleasesemaphore\"/>");
  EXPECT_EQ(partition_.HasPartitionReleaseSemaphore, 0);
  Read(ReadLink, "<Link PartitionName=\"P\" Name=\"R\" LinkedObjectName=\"PartitionReleaseSemaphore\"/>");
  EXPECT_EQ(partition_.HasPartitionReleaseSemaphore, 1);
}

TEST_F(PartitionObjects, PartitionHMLinks) {
  // Both names have spaces turned into underscores.
  Read(ReadPartitionHMLink, "<Partition_HM_Link Name=\"HM Link\" PartitionName=\"Part One\"/>");
  ASSERT_EQ(partition_.HMLinks.size(), 1u);
  EXPECT_EQ(partition_.HMLinks[0].Name, "HM_Link");
  EXPECT_EQ(partition_.HMLinks[0].PartitionName, "Part_One");
  // The element name in the tag is not checked; the refusal comes from the missing Name.
  ExpectRefused(ReadPartitionHMLink, "<PartitionHMLink PartitionName=\"P\"/>", kNoName);
  // The message text is compared exactly as the handler writes it.
  ExpectRefused(ReadPartitionHMLink, "<PartitionHMLink Name=\"L\"/>", "Required ParitionName field missing:");
}

TEST_F(PartitionObjects, PosixPartitionGetsAConnectionPairAndAClockDevice) {
  partition_.POSIXPartition = 1;
  // CreateImplicitObjects runs before the partition's own tags, so the implicit records come first
  // in each vector and the declared ones follow.
  CreateImplicitObjects(t_.ctx, partition_);
  Read(ReadConnection, "<Connection Name=\"Mine\"/>");
  Read(ReadIODevice, "<IODevice Name=\"Dev\"/>");

  ASSERT_EQ(partition_.Connections.size(), 3u);
  const ConnectionRecord& source = partition_.Connections[0];
  const ConnectionRecord& destination = partition_.Connections[1];
  // The pair takes ObjectNumbers 50 and 51 in this fixture, the source first.
  EXPECT_EQ(std::tie(source.Name, source.ObjectNumber, source.IsDestination),
            std::make_tuple("POSIXConnection1", 50, 0));
  EXPECT_EQ(std::tie(destination.Name, destination.ObjectNumber, destination.IsDestination),
            std::make_tuple("POSIXConnection2", 51, 1));
  EXPECT_EQ(partition_.Connections[2].Name, "Mine");
  // Both implicit ends carry no flags and point back to the owning partition.
  for (const ConnectionRecord* end : {&source, &destination}) {
    EXPECT_EQ(end->ObjectFlags, 0);
    EXPECT_EQ(end->Partition, &partition_);
  }

  // One channel is added to the model and shared by both ends, with identifier 0, no name and
  // plain transfer; its source and single destination point back at the two connections.
  ASSERT_EQ(t_.ctx.model.channels.Channels.size(), 1u);
  const ChannelRecord& channel = t_.ctx.model.channels.Channels[0];
  EXPECT_EQ(source.Channel, &channel);
  EXPECT_EQ(destination.Channel, &channel);
  // A connection read from a tag gets no channel here.
  EXPECT_EQ(partition_.Connections[2].Channel, nullptr);
  EXPECT_EQ(std::tie(channel.ChannelIdentifier, channel.ChannelNameGiven, channel.TransferMode),
            std::make_tuple(0, false, kPlainTransfer));
  EXPECT_EQ(channel.Source.Connection, &source);
  ASSERT_EQ(channel.Destinations.size(), 1u);
  EXPECT_EQ(channel.Destinations[0].Connection, &destination);

  ASSERT_EQ(partition_.IODevices.size(), 2u);
  // The implicit clock device takes the next number, 52, with no registered name, flags or core.
  const IODeviceRecord& clock = partition_.IODevices[0];
  EXPECT_EQ(std::tie(clock.Name, clock.ObjectNumber, clock.RegisteredNameGiven, clock.ObjectFlags, clock.CoreId),
            std::make_tuple("FACETimeReadOnlyDev", 52, false, 0, 0));
  EXPECT_EQ(partition_.IODevices[1].Name, "Dev");
}

TEST_F(PartitionObjects, FaceClockPermissionAloneGivesOnlyTheDevice) {
  // A FACE clock with write permission in a partition that is not POSIX gets only the read-write
  // device, still numbered 52, and no connections or channel.
  partition_.FACEClockSpecified = 1;
  partition_.FACEClockWritePermissions = 1;
  CreateImplicitObjects(t_.ctx, partition_);
  ASSERT_EQ(partition_.IODevices.size(), 1u);
  EXPECT_EQ(partition_.IODevices[0].Name, "FACETimeReadWriteDev");
  EXPECT_EQ(partition_.IODevices[0].ObjectNumber, 52);
  EXPECT_TRUE(partition_.Connections.empty());
  EXPECT_TRUE(t_.ctx.model.channels.Channels.empty());
}

}  // namespace
}  // namespace cfgxlate::test
