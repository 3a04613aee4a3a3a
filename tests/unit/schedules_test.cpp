// Module schedules, sub-schedules and the period and duration of partition
// schedules, read from hand-written inputs with hand-built partitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/end_of_module_checks.h"
#include "partitions/partition_lookup.h"
#include "run_helpers.h"
#include "schedules/module_schedule.h"
#include "util/text.h"

namespace cfgxlate::test {
namespace {

using Lines = std::vector<std::string>;

// "Line n - message" and the quoted text, as a fatal error prints them.
std::string Fatal(int line, const std::string& message, const std::string& detail) {
  // The first ErrorLine holds "Line n - message" and the second holds the refused tag text as
  // written, which is the two-line form every fatal error in these tests prints.
  return ErrorLine("Line " + std::to_string(line) + " - " + message) + ErrorLine(detail);
}

// A context in which partitions 1 "Alpha" and 2 "Beta" (indices 1 and 2)
// exist; each string of an input is one tag on a line of its own.
struct ScheduleReader {
  // MultiCore is set before anything is read because it decides whether MajorFrameSeconds belongs
  // on Module_Schedule or on Module_Sub_Schedule, and whether Core is required. Alpha is added
  // before Beta, so they get PartitionIndex 1 and 2.
  explicit ScheduleReader(bool multi_core = true, bool with_partitions = true) {
    t.ctx.settings.MultiCore = multi_core ? 1 : 0;
    if (with_partitions) {
      AddPartition(1, "Alpha");
      AddPartition(2, "Beta");
    }
  }

  // Builds a partition record the way the schedule reader expects to find one. A kernel partition
  // gets the fixed name "KernelSpace", keeps the given name in KernelUserName and gets no
  // PartitionIndex. The record is registered in the model before the reference into Partitions is
  // returned.
  PartitionRecord& AddPartition(int32_t identifier, const std::string& name, bool kernel = false) {
    PartitionModel& model = t.ctx.model.partitions;
    PartitionRecord& partition = model.Partitions.emplace_back();
    partition.PartitionIdentifier = identifier;
    partition.PartitionName = kernel ? "KernelSpace" : name;
    partition.KernelUserName = kernel ? name : "";
    partition.KernelPartition = kernel ? 1 : 0;
    // The pre-increment numbers non-kernel partitions from 1 in call order. A kernel added between
    // Alpha and Beta would not shift Beta's index of 2.
    if (!kernel) partition.PartitionIndex = ++non_kernel_count;
    RegisterPartition(model, partition);
    return partition;
  }

  // Each string becomes one line, so a reported line number is the string's 1-based position. Only
  // opening Module_Schedule tags are dispatched here; the lines inside a schedule are reached only
  // through ParseModuleSchedule. A second call replaces "a.xml" and restarts the reader, but the
  // model keeps what earlier calls added.
  void Read(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    t.fs.files["a.xml"] = text;
    StartReader(t.ctx, t.fs.OpenForReading("a.xml"), "a.xml");
    TagLine tag;
    while (NextTagLine(t.ctx, tag)) {
      // Both the underscored and the run-together spellings of the schedule tag open a schedule.
      if (StartsWith(tag, "<Module_Schedule") || StartsWith(tag, "<ModuleSchedule")) {
        ParseModuleSchedule(t.ctx, tag.c_str());
      }
    }
  }

  // Returns the error text the fatal error printed while reading, so it can be compared whole
  // against Fatal or ErrorLine strings.
  std::string Fails(const Lines& lines) {
    return FatalLines([&] { Read(lines); });
  }

  ScheduleModel& model() { return t.ctx.model.schedules; }
  // Index 0 is the initial schedule once one has been read, because the reader moves it to the
  // front.
  ModuleScheduleRecord& Schedule(size_t i) { return model().ModuleSchedules[i]; }
  // Indices follow AddPartition call order: with the default reader, 0 is Alpha and 1 is Beta, and
  // a kernel added afterwards is 2.
  PartitionRecord& Partition(size_t i) { return t.ctx.model.partitions.Partitions[i]; }

  TestContext t;
  // Counts only non-kernel partitions and gives the next PartitionIndex.
  int32_t non_kernel_count = 0;
};

const std::string kEnd = "</Module_Schedule>";
const std::string kSubEnd = "</Module_Sub_Schedule>";
const std::string kPsEnd = "</Partition_Schedule>";

// MajorFrameSeconds on Module_Schedule is accepted only without MultiCore; the same tag under
// MultiCore is refused in the refusal cases below.
std::string SingleCoreSchedule(const std::string& attributes) {
  return "<Module_Schedule MajorFrameSeconds=\"0.05\" " + attributes + ">";
}

// The tag is left open, so window, shared, affinity and user data lines may follow until kPsEnd.
std::string PartitionSchedule(const std::string& attributes) { return "<Partition_Schedule " + attributes + ">"; }

// An initial single-core schedule with ScheduleIdentifier 3. Windows read under it carry 3 as
// their ScheduleIdentifier.
const std::string kSingle =
    SingleCoreSchedule("ScheduleName=\"S\" ScheduleIdentifier=\"3\" InitialModuleSchedule=\"true\"");
// A 0.1 s period with a 0.05 s duration, which passes the duration-not-above-period check. The
// trailing space lets more attributes be appended directly.
const std::string kTimes = "PeriodSeconds=\"0.1\" PeriodDurationSeconds=\"0.05\" ";

// Each case: input lines whose last line fails with the message.
using FailCases = std::vector<std::pair<Lines, std::string>>;
// Each case gets a fresh reader, so one case's partitions, schedules or fatal state never reach
// the next. The expected line is lines.size() and the expected detail is lines.back(), so every
// case must fail on its very last string. With with_kernel, the kernel gets identifier 9 and sits
// after Alpha and Beta.
void ExpectLastLineFails(const FailCases& cases, bool multi_core, bool with_kernel = false) {
  for (const auto& [lines, message] : cases) {
    ScheduleReader r(multi_core);
    if (with_kernel) r.AddPartition(9, "Kern", true);
    // Streaming the last line names the failing case in the output when a comparison does not
    // match.
    EXPECT_EQ(r.Fails(lines), Fatal(static_cast<int>(lines.size()), message, lines.back())) << lines.back();
  }
}

TEST(ModuleSchedules, SingleCoreScheduleKeepsTextsAndGetsOneEntryPerPartition) {
  ScheduleReader r(false);
  r.t.ctx.settings.LogicalCoreMapping = 0;  // -j
  r.AddPartition(9, "Kern", true);
  // The written name "Main Schedule" is stored lower-cased with the space turned into an
  // underscore, and "TRUE" is accepted as true.
  r.Read({SingleCoreSchedule("ScheduleName=\"Main Schedule\" ScheduleIdentifier=\"7\" InitialModuleSchedule=\"TRUE\""),
          kEnd});
  ASSERT_EQ(r.model().ModuleSchedules.size(), 1u);
  ModuleScheduleRecord& s = r.Schedule(0);
  EXPECT_EQ(s.ScheduleName, "main_schedule");
  EXPECT_EQ(s.MajorFrameSeconds, "0.05");
  EXPECT_EQ(s.ScheduleIdentifier, 7);
  // The initial schedule is numbered 1 whatever its ScheduleIdentifier, here 7.
  EXPECT_EQ(s.ScheduleNumber, 1);
  ASSERT_EQ(s.PartitionEntries.size(), 2u);  // the kernel partition has KernelEntry
  // Entry 1 is Beta with index 2, so the entries follow the non-kernel partitions in index order.
  EXPECT_EQ(s.PartitionEntries[1].PartitionIndex, 2);
  // The model's NULLPartition record has identifier 0 and index -1, outside the 1-based range of
  // ordinary partitions.
  const PartitionRecord& null_partition = r.model().NULLPartition;
  EXPECT_EQ(null_partition.PartitionIdentifier, 0);
  EXPECT_EQ(null_partition.PartitionIndex, -1);
  EXPECT_EQ(null_partition.LogicalCores, 0);
}

TEST(ModuleSchedules, InitialScheduleIsNumberedOneAndListedFirst) {
  ScheduleReader r(false);
  // B is the only initial schedule. C's explicit "false" behaves like A's missing attribute.
  r.Read({SingleCoreSchedule("ScheduleName=\"A\" ScheduleIdentifier=\"10\""), kEnd,
          SingleCoreSchedule("ScheduleName=\"B\" ScheduleIdentifier=\"20\" InitialModuleSchedule=\"true\""), kEnd,
          SingleCoreSchedule("ScheduleName=\"C\" ScheduleIdentifier=\"30\" InitialModuleSchedule=\"false\""), kEnd});
  ASSERT_EQ(r.model().ModuleSchedules.size(), 3u);
  // Schedules come out as "bac": the initial one is moved to the front, and the others keep
  // reading order behind it.
  EXPECT_EQ(r.Schedule(0).ScheduleName + r.Schedule(1).ScheduleName + r.Schedule(2).ScheduleName, "bac");
  EXPECT_EQ(r.Schedule(0).ScheduleNumber, 1);
  EXPECT_EQ(r.Schedule(1).ScheduleNumber, 2);
  EXPECT_EQ(r.Schedule(2).ScheduleNumber, 3);
}

// The first group is read without MultiCore and the second with it. Identifiers 0 and -4 are both
// refused, so only positive identifiers pass.
TEST(ModuleSchedules, RefusedSchedulesAndSubSchedules) {
  const std::string ok = "ScheduleName=\"S\" ScheduleIdentifier=\"1\"";
  ExpectLastLineFails(
      {{{"<Module_Schedule " + ok + ">"}, "Required MajorFrameSeconds field missing:"},
       {{SingleCoreSchedule("ScheduleIdentifier=\"1\"")}, "Required ScheduleName field missing:"},
       {{SingleCoreSchedule("ScheduleName=\"S\"")}, "Required ScheduleIdentifier field missing:"},
       {{SingleCoreSchedule("ScheduleName=\"S\" ScheduleIdentifier=\"0\"")}, "ScheduleIdentifier value out of range:"}},
      false);
  // A valid initial multi-core schedule with identifier 1. The later cases reuse it as their
  // opening line.
  const std::string head = "<Module_Schedule " + ok + " InitialModuleSchedule=\"true\">";
  const std::string sub1 = "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.05\">";
  // Carries Core, so under MultiCore the only fault left for this tag is where it stands.
  const std::string ps = "<Partition_Schedule PartitionIdentifier=\"1\" Core=\"0\">";
  // The cases cover the following. A duplicate ScheduleIdentifier is caught even under a different
  // name. Opening a second sub-schedule, or closing the schedule, while a sub-schedule is open is
  // reported as the missing closing tag. A Partition_Schedule outside any open sub-schedule is
  // refused, whether before the first sub-schedule or after one has closed.
  ExpectLastLineFails(
      {{{"<Module_Schedule MajorFrameSeconds=\"0.05\" " + ok + ">"},
        "With MultiCore, MajorFrameSeconds cannot be defined in Module_Schedule specification:"},
       {{"<ModuleSchedule ScheduleName=\"S\" ScheduleIdentifier=\"-4\">"}, "ScheduleIdentifier value out of range:"},
       {{"<Module_Schedule " + ok + " InitialModuleSchedule=\"yes\">"}, "Invalid InitialModuleSchedule value: "},
       {{head, kEnd, "<Module_Schedule ScheduleName=\"B\" ScheduleIdentifier=\"1\">"},
        "A Module_Schedule with this ScheduleIdentifier is already defined:"},
       {{head, kEnd, "<Module_Schedule ScheduleName=\"B\" ScheduleIdentifier=\"2\" InitialModuleSchedule=\"True\">"},
        "Multiple schedules with InitialModuleSchedule set to true:"},
       {{head, sub1, kSubEnd, sub1},
        "Multiple Module_Sub_Schedules in the same Module_Schedule have the same SubScheduleIdentifier:"},
       {{head, sub1, "<Module_Sub_Schedule SubScheduleIdentifier=\"2\" MajorFrameSeconds=\"0.05\">"},
        "</Module_Sub_Schedule> tag line missing:"},
       {{head, sub1, kEnd}, "</Module_Sub_Schedule> tag line missing:"},
       {{head, sub1, kSubEnd, "</ModuleSubSchedule>"}, "Module_Sub_Schedule error:"},
       {{head, "<ModuleSubSchedule MajorFrameSeconds=\"0.05\">"}, "Required SubScheduleIdentifier field missing:"},
       {{head, "<Module_Sub_Schedule SubScheduleIdentifier=\"1\">"}, "Required MajorFrameSeconds field missing:"},
       {{head, ps}, "Module_Sub_Schedule not defined:"},
       {{head, sub1, kSubEnd, ps}, "Module_Sub_Schedule not defined:"}},
      true);
}

// Without MultiCore the refusal comes at the Module_Schedule line itself. With MultiCore the
// schedule line passes and the sub-schedule line is refused. Both report the second line, with no
// detail line.
TEST(ModuleSchedules, ScheduleBeforeAnyPartitionIsRefused) {
  const std::string expected =
      ErrorLine("Line 2 - Cannot specify Module_Schedule before any partitions are specified.");
  ScheduleReader single(false, false);
  EXPECT_EQ(single.Fails({"<!-- none yet -->", SingleCoreSchedule("ScheduleName=\"S\" ScheduleIdentifier=\"1\"")}),
            expected);
  ScheduleReader multi(true, false);
  EXPECT_EQ(multi.Fails({"<Module_Schedule ScheduleName=\"S\" ScheduleIdentifier=\"1\">",
                         "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.05\">"}),
            expected);
}

TEST(ModuleSchedules, NameLengthLimitAppliesToTheConvertedName) {
  // 31 characters: ten, a space, ten, a space, nine. The converted name is lower-cased with
  // underscores and keeps the length of 31.
  const std::string name31 = "Abcdefghij Abcdefghij Abcdefghi";
  const std::string line = "<Module_Schedule ScheduleName=\"" + name31 + "\" ScheduleIdentifier=\"1\">";
  ScheduleReader r;
  // The detail shows the converted name rather than the text as written, so the limit is checked
  // after conversion.
  EXPECT_EQ(r.Fails({line}), Fatal(1, "Name longer than 30 characters:", "abcdefghij_abcdefghij_abcdefghi"));

  ScheduleReader with32;
  // NameLength32 raises the limit to 32, so the 31-character name now passes and the 33-character
  // name with "XY" appended is refused.
  with32.t.ctx.settings.NameLength32 = 1;
  with32.Read({line, kEnd});
  EXPECT_EQ(with32.Schedule(0).ScheduleName, "abcdefghij_abcdefghij_abcdefghi");
  const std::string line33 = "<Module_Schedule ScheduleName=\"" + name31 + "XY\" ScheduleIdentifier=\"2\">";
  EXPECT_EQ(with32.Fails({line33}), Fatal(1, "Name longer than 32 characters:", "abcdefghij_abcdefghij_abcdefghixy"));
}

TEST(ModuleSchedules, SubSchedulesBelongToTheirModuleSchedule) {
  ScheduleReader r;
  // Both schedules define sub-schedule 1 without conflict, so SubScheduleIdentifier only has to be
  // unique within one Module_Schedule. The run-together tag spellings are read as well.
  r.Read({"<Module_Schedule ScheduleName=\"One\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\">",
          "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.05\">", kSubEnd,
          "<ModuleSubSchedule SubScheduleIdentifier=\"2\" MajorFrameSeconds=\"0.1\">", "</ModuleSubSchedule>", kEnd,
          "<ModuleSchedule ScheduleName=\"Two\" ScheduleIdentifier=\"2\">",
          "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.02\">", kSubEnd,
          "</ModuleSchedule>"});
  ModuleScheduleRecord& one = r.Schedule(0);
  // A schedule holding sub-schedules keeps its partition entries only in the sub-schedules.
  EXPECT_FALSE(one.HasPartitionEntries);
  ASSERT_EQ(one.SubSchedules.size(), 2u);
  const ModuleScheduleRecord& second_sub = one.SubSchedules.back();
  EXPECT_EQ(second_sub.ScheduleIdentifier, 2);
  EXPECT_EQ(second_sub.MajorFrameSeconds, "0.1");
  // Parent points at the enclosing schedule record in ModuleSchedules.
  EXPECT_EQ(second_sub.Parent, &one);
  EXPECT_EQ(second_sub.PartitionEntries.size(), 2u);
  ModuleScheduleRecord& two = r.Schedule(1);  // has a sub-schedule 1 too
  ASSERT_EQ(two.SubSchedules.size(), 1u);
  EXPECT_EQ(two.SubSchedules.front().Parent, &two);
  EXPECT_EQ(two.SubSchedules.front().MajorFrameSeconds, "0.02");
}

TEST(ModuleSchedules, WithoutMultiCoreSubScheduleTagsOnlyWarn) {
  ScheduleReader r(false);
  const std::string sub = "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.05\">";
  // Without MultiCore the sub-schedule lines on the second and fifth lines only warn and are
  // skipped. The Partition_Schedule between them is read into the single schedule.
  r.Read({SingleCoreSchedule("ScheduleName=\"S\" ScheduleIdentifier=\"1\""), sub,
          PartitionSchedule("PartitionIdentifier=\"2\" PeriodSeconds=\"0.05\" PeriodDurationSeconds=\"0.01\""), kPsEnd,
          kSubEnd, kEnd});
  EXPECT_EQ(r.t.console.err, WarningLine("Line 2 - Unexpected Module_Schedule tag line:") + WarningLine(sub) +
                                 WarningLine("Line 5 - Unexpected Module_Schedule tag line:") + WarningLine(kSubEnd));
  ModuleScheduleRecord& s = r.Schedule(0);
  EXPECT_TRUE(s.SubSchedules.empty());
  // Entry 1 is Beta (identifier 2), filled in although it was written inside the ignored
  // sub-schedule.
  EXPECT_DOUBLE_EQ(s.PartitionEntries[1].PeriodSeconds, 0.05);
  EXPECT_DOUBLE_EQ(s.PartitionEntries[1].DurationSeconds, 0.01);
}

TEST(ModuleSchedules, InitialScheduleCheckAtModuleEnd) {
  ScheduleReader r;
  r.t.ctx.settings.NoModuleHM = 1;  // only the schedule half of the checks
  EXPECT_EQ(FatalLines([&] { CheckEndOfModule(r.t.ctx); }),
            ErrorLine("Line 1 - No Module_Schedule found with InitialModuleSchedule value of true"));
  r.Read({"<Module_Schedule ScheduleName=\"S\" ScheduleIdentifier=\"1\">", kEnd});
  // After a two-line input the reported line is 3, the line after the input's last, because no
  // line remains to blame.
  EXPECT_EQ(FatalLines([&] { CheckEndOfModule(r.t.ctx); }),
            ErrorLine("Line 3 - No Module_Schedule found with InitialModuleSchedule value of true"));
  r.Read({"<Module_Schedule ScheduleName=\"T\" ScheduleIdentifier=\"2\" InitialModuleSchedule=\"true\">", kEnd});
  // The third read adds an initial schedule to the same model, so the check now passes without a
  // fatal error.
  CheckEndOfModule(r.t.ctx);
}

TEST(PartitionScheduleTimes, UnitsAndThePartitionRecord) {
  ScheduleReader r(false);
  r.Read({SingleCoreSchedule("ScheduleName=\"I\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\""),
          PartitionSchedule("PartitionIdentifier=\"1\" PartitionPeriod=\"20000000\" PeriodSeconds=\"0.5\" "
                            "PartitionDuration=\"5000000\""),
          kPsEnd, PartitionSchedule("PartitionIdentifier=\"2\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.005\""),
          kPsEnd, kEnd, SingleCoreSchedule("ScheduleName=\"O\" ScheduleIdentifier=\"2\""),
          PartitionSchedule("PartitionIdentifier=\"2\" PeriodSeconds=\"0.04\" PeriodDurationSeconds=\"0.01\""), kPsEnd,
          kEnd});
  const ModuleScheduleRecord& initial = r.Schedule(0);
  // The nanosecond form wins when both are given: PartitionPeriod 20000000 ns becomes 0.02 s.
  EXPECT_DOUBLE_EQ(initial.PartitionEntries[0].PeriodSeconds, 0.02);  // PeriodSeconds 0.5 is not used
  EXPECT_DOUBLE_EQ(initial.PartitionEntries[0].DurationSeconds, 0.005);
  // The partition record's Period and Duration are nanosecond integers.
  EXPECT_EQ(r.Partition(0).Period, 20000000);
  EXPECT_EQ(r.Partition(0).Duration, 5000000);
  EXPECT_EQ(r.Partition(1).Period, 20000000);  // the initial schedule's, not 0.04 s
  EXPECT_EQ(r.Partition(1).Duration, 5000000);
  EXPECT_DOUBLE_EQ(r.Schedule(1).PartitionEntries[1].PeriodSeconds, 0.04);
}

// 9e9 s times 1e9 is 9e18 ns, which is still below the int64 maximum of about 9.22e18. 1e10 s is
// refused as out of range in the line errors below.
TEST(PartitionScheduleTimes, LargestPeriodThatFitsIsConverted) {
  ScheduleReader r(false);
  r.Read({SingleCoreSchedule("ScheduleName=\"I\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\""),
          PartitionSchedule("PartitionIdentifier=\"1\" PeriodSeconds=\"9e9\" PeriodDurationSeconds=\"1.5e-9\""), kPsEnd,
          kEnd});
  EXPECT_EQ(r.Partition(0).Period, 9000000000000000000);
  EXPECT_EQ(r.Partition(0).Duration, 1);  // truncated toward zero
}

// Zero period or duration is invalid. An unreadable PeriodSeconds such as "abc" is reported
// through the duration-greater-than-period check, not as a range error. nan, -inf, 1e10 s and a
// negative PartitionPeriod are out of range. Identifier 3 is undefined, because only 1 and 2
// exist.
TEST(PartitionScheduleTimes, LineErrors) {
  const std::string p1 = "PartitionIdentifier=\"1\" ";
  const std::string greater =
      "PartitionDuration or PeriodDurationSeconds greater than PartitionPeriod or PeriodSeconds:";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {p1 + "PartitionPeriod=\"0\" PartitionDuration=\"1\"", "Invalid PartitionPeriod specification:"},
      {p1 + "PartitionPeriod=\"10\" PartitionDuration=\"0\"", "Invalid PartitionDuration specification:"},
      {p1 + "PeriodSeconds=\"abc\" PeriodDurationSeconds=\"0.01\"", greater},
      {p1 + "PartitionPeriod=\"10000000\" PartitionDuration=\"20000000\"", greater},
      {p1 + "PeriodDurationSeconds=\"0.01\"", "Required PartitionPeriod or PeriodSeconds field missing:"},
      {p1 + "PeriodSeconds=\"0.1\"", "Required PartitionDuration or PeriodDurationSeconds field missing:"},
      {p1 + "PeriodSeconds=\"1e10\" PeriodDurationSeconds=\"0.01\"", "PeriodSeconds value out of range:"},
      {p1 + "PeriodSeconds=\"nan\" PeriodDurationSeconds=\"0.01\"", "PeriodSeconds value out of range:"},
      {p1 + "PartitionPeriod=\"-1\" PartitionDuration=\"1\"", "PartitionPeriod value out of range:"},
      {p1 + "PeriodSeconds=\"1\" PeriodDurationSeconds=\"-inf\"", "PeriodDurationSeconds value out of range:"},
      {"PeriodSeconds=\"0.1\" PeriodDurationSeconds=\"0.01\"", "Required PartitionIdentifier field missing:"},
      {"PartitionIdentifier=\"3\" PeriodSeconds=\"0.1\"", "Partition in Partition_Schedule not yet defined:"},
      {p1 + "PartitionName=\"Alpha2\" PeriodSeconds=\"0.1\"",
       "PartitionName is not correct in Partition_Schedule specification:"},
      {"PartitionIdentifier=\"Restart\" Core=\"0\"",
       "Restart Partition_Schedule not allowed when not in MultiCore mode:"},
  };
  FailCases lines;
  // kSingle comes first, so every case fails on the second line, on the Partition_Schedule itself.
  for (const auto& [attributes, message] : cases) lines.push_back({{kSingle, PartitionSchedule(attributes)}, message});
  ExpectLastLineFails(lines, false);
}

// Multiple-core support: one module schedule with two sub-schedules, each
// holding one Partition_Schedule.
const std::string kInitialMulti =
    "<Module_Schedule ScheduleName=\"M\" ScheduleIdentifier=\"4\" InitialModuleSchedule=\"true\">";
// Each sub-schedule carries a 0.1 s major frame, as MultiCore requires it there and not on
// Module_Schedule.
std::string Sub(int identifier) {
  return "<Module_Sub_Schedule SubScheduleIdentifier=\"" + std::to_string(identifier) + "\" MajorFrameSeconds=\"0.1\">";
}
// The second Partition_Schedule, its sub-schedule and the schedule are left open. A caller either
// appends the closing tags or lets that second tag be the failing last line.
Lines TwoSubSchedules(const std::string& first, const std::string& second) {
  return {kInitialMulti, Sub(1), first, kPsEnd, kSubEnd, Sub(2), second};
}

TEST(PartitionScheduleTimes, EqualTimesAcrossSubSchedulesAreKeptOnceInTheFirst) {
  ScheduleReader r;
  r.AddPartition(9, "Kern", true);
  // Alpha's Period is preset to 7, so the test can show that reading does not overwrite a period
  // that is already nonzero.
  r.Partition(0).Period = 7;  // as from a PartitionPeriodicity element
  // The first sub-schedule writes 0.02 s and the second writes PartitionPeriod 20000000 ns. These
  // are equal values in different forms, so no refusal follows.
  Lines input = TwoSubSchedules(
      PartitionSchedule("PartitionIdentifier=\"1\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.01\" Core=\"0\""),
      PartitionSchedule("PartitionIdentifier=\"1\" PartitionPeriod=\"20000000\" PeriodDurationSeconds=\"0.01\" "
                        "Core=\"0\""));
  input.insert(input.end(), {kPsEnd, kSubEnd, kEnd});
  r.Read(input);
  // Schedule K is not initial and names the kernel only in its second sub-schedule, on core 1.
  r.Read({"<Module_Schedule ScheduleName=\"K\" ScheduleIdentifier=\"5\">", Sub(1), kSubEnd, Sub(2),
          PartitionSchedule("PartitionIdentifier=\"9\" PartitionPeriod=\"10000000\" PartitionDuration=\"1000000\" "
                            "Core=\"1\""),
          kPsEnd, kSubEnd, kEnd});
  const ModuleScheduleRecord& initial = r.Schedule(0);
  EXPECT_DOUBLE_EQ(initial.SubSchedules.front().PartitionEntries[0].PeriodSeconds, 0.02);
  // The equal period is kept once, in the first sub-schedule's entry, and the later one is left at
  // 0.
  EXPECT_DOUBLE_EQ(initial.SubSchedules.back().PartitionEntries[0].PeriodSeconds, 0.0);
  EXPECT_EQ(r.Partition(0).Period, 7);  // a sub-schedule sets only a period still 0
  // Duration is still taken, 0.01 s becoming 10000000 ns, even though the preset period blocked
  // the period.
  EXPECT_EQ(r.Partition(0).Duration, 10000000);
  const ModuleScheduleRecord& other = r.Schedule(1);
  // The kernel appeared only in sub-schedule 2, yet its times are stored in the first
  // sub-schedule's KernelEntry and in the parent schedule's KernelEntry.
  EXPECT_DOUBLE_EQ(other.SubSchedules.front().KernelEntry.PeriodSeconds, 0.01);
  EXPECT_DOUBLE_EQ(other.SubSchedules.back().KernelEntry.PeriodSeconds, 0.0);
  EXPECT_DOUBLE_EQ(other.KernelEntry.PeriodSeconds, 0.01);
  EXPECT_DOUBLE_EQ(other.KernelEntry.DurationSeconds, 0.001);
  EXPECT_EQ(r.Partition(2).Period, 0);  // not the initial schedule
}

// Each case fails on the second sub-schedule's Partition_Schedule. The expected message tails
// differ by partition and by which attribute form the second tag uses, and each is matched exactly
// as printed.
TEST(PartitionScheduleTimes, DifferentTimesAcrossSubSchedulesAreRefused) {
  const std::string core0 = "Core=\"0\" PartitionIdentifier=";
  const std::string period = "Partition defined in multiple Module_Sub_Schedules within the same Module_Schedule, "
                             "but specifies different ";
  const std::string duration = "Partition defined in multiple Module_Sub_Schedules within the same ModuleSchedule, "
                               "but specifies different ";
  // Both tags get Core="0", so the times are the only thing that differs between the two
  // sub-schedules.
  auto two = [&](const std::string& first, const std::string& second) {
    return TwoSubSchedules(PartitionSchedule(core0 + first), PartitionSchedule(core0 + second));
  };
  ExpectLastLineFails({{two("\"1\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.01\"",
                            "\"1\" PeriodSeconds=\"0.04\" PeriodDurationSeconds=\"0.01\""),
                        period + "PartitionPeriod or PeriodSeconds values:"},
                       {two("\"9\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.01\"",
                            "\"9\" PartitionPeriod=\"40000000\" PeriodDurationSeconds=\"0.01\""),
                        period + "ParitionPeriod or PeriodSeconds values:"},
                       {two("\"9\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.01\"",
                            "\"9\" PeriodSeconds=\"0.04\" PeriodDurationSeconds=\"0.01\""),
                        period + "PartitionPeriod or PeriodSeconds values:"},
                       {two("\"2\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.01\"",
                            "\"2\" PeriodSeconds=\"0.02\" PartitionDuration=\"2000000\""),
                        duration + "PartitionDuration or PeriodDurationSeconds values:"},
                       {two("\"2\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.01\"",
                            "\"2\" PeriodSeconds=\"0.02\" PeriodDurationSeconds=\"0.005\""),
                        duration + "PeriodDurationSeconds values:"}},
                      true, true);
}

TEST(PartitionScheduleSettings, ValuesOfTheTagLineAndCoreAffinities) {
  ScheduleReader r(false);
  // Gamma_Ray becomes the third partition, index 3, matched below although written as "gamma RAY",
  // as Alpha is although written "alpha".
  r.AddPartition(3, "Gamma_Ray");
  r.Read({kSingle,
          PartitionSchedule("PartitionIdentifier=\"1\" PartitionName=\"alpha\" " + kTimes +
                            "ScheduleChangeAction=\"WARM_RESTART\" LockPriority=\"none\" LockQuantum=\"INFINITY\" "
                            "LockSlicing=\"TRUE\" MajorFrameReleaseSemaphore=\"A\" MajorFrameReleaseSemaphore=\"B\" "
                            "ProcessCoreAffinity=\"a\" TaskCoreAffinity=\"b 1 true\" ProcessCoreAffinity=\"c\" "
                            "SetModuleSchedule=\"true\""),
          "<CoreAffinities>", "<TaskCoreAffinity Name=\"rx_task\" CoreID=\"1\" Front=\"true\"/>",
          "<ProcessCoreAffinity Name=\"p\" CoreId=\"2\"/>", "</CoreAffinities>", kPsEnd,
          PartitionSchedule("PartitionIdentifier=\"1\" " + kTimes +
                            "MajorFrameReleaseSemaphore=\"C\" "
                            "SetModuleSchedule=\"true\""),
          kPsEnd,
          PartitionSchedule("PartitionIdentifier=\"3\" PartitionName=\"gamma RAY\" " + kTimes +
                            "ScheduleChangeAction=\"IGNORE_ALL\" LockPriority=\"5\" LockQuantum=\"0x10\""),
          kPsEnd, kEnd});
  // The numbers stored for ScheduleChangeAction are: WARM_RESTART 2, IGNORE_ALL 0, and IDLE 1 in
  // the test below. For LockPriority "none" and for LockQuantum "INFINITY" the value is -1. A
  // LockSlicing that is not given stays -1.
  const PartitionScheduleEntry& alpha = r.Schedule(0).PartitionEntries[0];
  EXPECT_EQ(alpha.ScheduleChangeAction, 2);
  EXPECT_EQ(alpha.ScheduleChangeActionGiven, 1);
  EXPECT_EQ(alpha.LockPriority, -1);
  EXPECT_EQ(alpha.LockPriorityGiven, 1);
  EXPECT_EQ(alpha.LockQuantum, -1);
  EXPECT_EQ(alpha.LockSlicing, 1);
  // Repeated attributes and a second Partition_Schedule for the same partition add to one list,
  // newest first: C, then B, then A.
  EXPECT_EQ(alpha.MajorFrameReleaseSemaphores, (std::vector<std::string>{"C", "B", "A"}));
  // Attribute values come before the CoreAffinities children. A child's entry is name, core and
  // front flag, with a missing Front read as false; both CoreID and CoreId spellings are accepted.
  EXPECT_EQ(alpha.TaskCoreAffinities, (std::vector<std::string>{"b 1 true", "c", "rx_task 1 true", "p 2 false"}));
  const PartitionScheduleEntry& gamma = r.Schedule(0).PartitionEntries[2];
  EXPECT_EQ(gamma.ScheduleChangeAction, 0);
  EXPECT_EQ(gamma.ScheduleChangeActionGiven, 1);
  EXPECT_EQ(gamma.LockPriority, 5);
  // LockQuantum "0x10" is read as hexadecimal, giving 16.
  EXPECT_EQ(gamma.LockQuantum, 16);
  EXPECT_EQ(gamma.LockSlicing, -1);
  EXPECT_EQ(r.Partition(0).SetModuleSchedule, 1);
  // SetModuleSchedule given on both of Alpha's Partition_Schedules still counts once.
  EXPECT_EQ(r.model().SetModuleScheduleCount, 1);  // counted once per partition
}

// Partition 9 is the kernel here. The lower-case "warm_restart" is still recognised and then
// refused for the kernel. For Core without MultiCore, for a SetModuleSchedule that disagrees, and
// for bad affinity children, the refusal falls on the last line.
TEST(PartitionScheduleSettings, RefusedValues) {
  const std::string kernel = "PartitionIdentifier=\"9\" " + kTimes;
  const std::string alpha = "PartitionIdentifier=\"1\" " + kTimes;
  const std::string affinities = "<CoreAffinities>";
  ExpectLastLineFails(
      {
          {{kSingle, PartitionSchedule(alpha + "ScheduleChangeAction=\"RESET\"")}, "Incorrect ScheduleChangeAction:"},
          {{kSingle, PartitionSchedule(kernel + "ScheduleChangeAction=\"IDLE\"")},
           "IDLE not allowed as ScheduleChangeAction for Kernel partition:"},
          {{kSingle, PartitionSchedule(kernel + "ScheduleChangeAction=\"warm_restart\"")},
           "WARM_START not allowed as ScheduleChangeAction for Kernel partition:"},
          {{kSingle, PartitionSchedule(kernel + "ScheduleChangeAction=\"COLD_RESTART\"")},
           "COLD_START or COLD_RESTART not allowed as ScheduleChangeAction for Kernel partition:"},
          {{kSingle, PartitionSchedule(alpha + "LockSlicing=\"yes\"")}, "Invalid LockSlicing value: "},
          {{kSingle, PartitionSchedule(alpha + "Core=\"0\"")},
           "Core attribute only supported with MultiCore option(-q):"},
          {{kSingle, PartitionSchedule(alpha + "SetModuleSchedule=\"true\""), kPsEnd,
            PartitionSchedule(alpha + "SetModuleSchedule=\"false\"")},
           "SetModuleSchedule value must be the same for all instances of a partition:"},
          {{kSingle, PartitionSchedule(alpha), affinities, "<Task Name=\"t\" CoreId=\"1\"/>"},
           "Invalid CoreAffinities specification:"},
          {{kSingle, PartitionSchedule(alpha), affinities, "<TaskCoreAffinity CoreId=\"1\"/>"},
           "Required Name field missing:"},
          {{kSingle, PartitionSchedule(alpha), affinities, "<TaskCoreAffinity Name=\"t\" Core=\"1\"/>"},
           "Required CoreID field missing:"},
          {{kSingle, PartitionSchedule(alpha), affinities, "<TaskCoreAffinity Name=\"t\" CoreId=\"1\" Front=\"no\"/>"},
           "Invalid Front value: "},
      },
      false, true);
}

// Multiple-core support: partitions 1 and 9 (kernel) use logical cores,
// partition 2 does not.
TEST(PartitionScheduleSettings, CoresAndActionsAcrossSubSchedules) {
  // Builds a Partition_Schedule for an identifier with the shared times plus the extra attributes
  // in rest.
  auto ps = [](const std::string& identifier, const std::string& rest) {
    return PartitionSchedule("PartitionIdentifier=\"" + identifier + "\" " + kTimes + rest);
  };
  ScheduleReader r;
  r.AddPartition(9, "Kern", true);
  // Partition 1 is Beta, and LogicalCores 0 lets it change core between sub-schedules, from 0 to
  // 1, without refusal.
  r.Partition(1).LogicalCores = 0;
  // Alpha's "all" and "ALL" are accepted together. The kernel appears twice in the first
  // sub-schedule with cores 1 and 3, which is not refused, unlike Alpha's core 1 and core 2 in the
  // refused cases below.
  r.Read({kInitialMulti,
          Sub(1),
          ps("1", "Core=\"all\""),
          kPsEnd,
          ps("2", "Core=\"0\""),
          kPsEnd,
          ps("9", "Core=\"1\""),
          kPsEnd,
          ps("9", "Core=\"3\""),
          kPsEnd,
          kSubEnd,
          Sub(2),
          ps("1", "Core=\"ALL\" ScheduleChangeAction=\"IDLE\""),
          kPsEnd,
          ps("2", "Core=\"1\""),
          kPsEnd,
          ps("9", "Core=\"3\""),
          kPsEnd,
          kSubEnd,
          kEnd});
  const ModuleScheduleRecord& first = r.Schedule(0).SubSchedules.front();
  // IDLE, given only in sub-schedule 2, is copied back to sub-schedule 1's entry as 1.
  EXPECT_EQ(first.PartitionEntries[0].ScheduleChangeAction, 1);  // taken over from sub-schedule 2
  EXPECT_EQ(first.PartitionEntries[0].ScheduleChangeActionGiven, 1);
  // Core keeps the text as written in each sub-schedule, so the second entry holds "ALL".
  EXPECT_EQ(r.Schedule(0).SubSchedules.back().PartitionEntries[0].Core, "ALL");
  EXPECT_EQ(first.KernelEntry.Core, "3");  // the kernel's second Core replaced the first

  const std::string p1 = "PartitionIdentifier=\"1\" " + kTimes;
  const std::string kernel = "PartitionIdentifier=\"9\" " + kTimes;
  const std::string logical =
      "Module_Sub_Schedules in the same Module_Schedule have different Core specifications for a partition that has "
      "LogicalCores set to true:";
  // Each case is refused on its last line, as follows. A missing Core is refused even for
  // NULLPartition. Different cores across sub-schedules are refused for Alpha and for the kernel,
  // both of which use logical cores. Different ScheduleChangeAction values across sub-schedules
  // are refused as well.
  ExpectLastLineFails(
      {
          {{kInitialMulti, Sub(1), PartitionSchedule(p1)},
           "No Core specified in Partition_Schedule while in MultiCore mode:"},
          {{kInitialMulti, Sub(1), PartitionSchedule("PartitionIdentifier=\"NULLPartition\"")},
           "No Core specified in Partition_Schedule while in MultiCore mode:"},
          {{kInitialMulti, Sub(1), PartitionSchedule(p1 + "Core=\"1\""), kPsEnd, PartitionSchedule(p1 + "Core=\"2\"")},
           "Within a Module_Schedule, multiple Partition_Schedule specifications that reference the same "
           "PartitionIdentifier must have matching Core specifications:"},
          {{kInitialMulti, Sub(1), PartitionSchedule(p1 + "Core=\"0,1\""), kPsEnd, kSubEnd, Sub(2),
            PartitionSchedule(p1 + "Core=\"0,2\"")},
           logical},
          {{kInitialMulti, Sub(1), PartitionSchedule(kernel + "Core=\"1\""), kPsEnd, kSubEnd, Sub(2),
            PartitionSchedule(kernel + "Core=\"2\"")},
           logical},
          {{kInitialMulti, Sub(1), PartitionSchedule(p1 + "Core=\"1\" ScheduleChangeAction=\"IDLE\""), kPsEnd, kSubEnd,
            Sub(2), PartitionSchedule(p1 + "Core=\"1\" ScheduleChangeAction=\"COLD_START\"")},
           "ScheduleChangeAction specifications for a partition must be the same across Module_Sub_Schedules:"},
      },
      true, true);
}

TEST(ScheduleWindows, TimesFlagsSemaphoresAndUserData) {
  const std::string window =
      "<Window_Schedule WindowIdentifier=\"1\" Offset=\"5000000\" Duration=\"2500000\" "
      "PartitionPeriodStart=\"true\" MinorFrameReleaseSemaphore=\"A\" MinorFrameReleaseSemaphore=\"B\" "
      "WindowUserData=\"3\" WindowUserDataMode=\"7\">";
  const std::string time_window = "<Partition_Time_Window WindowStartSeconds=\"0.010\" WindowDurationSeconds=\"0.02\" "
                                  "PeriodicProcessingStart=\"false\" PartitionNameRef=\"Alpha one\"/>";
  ScheduleReader r(false);
  // Window attributes accept both unit forms: Offset and Duration in nanoseconds, or
  // WindowStartSeconds and WindowDurationSeconds in seconds. The window tags Window_Schedule,
  // WindowSchedule, Partition_Time_Window and PartitionTimeWindow are all read. The unknown
  // <Bogus/> on the tenth line only warns.
  r.Read({kSingle, PartitionSchedule("PartitionIdentifier=\"1\" " + kTimes), window,
          "<WindowUserData Value=\"0x10\" Description=\"d\"/>", "</Window_Schedule>", time_window,
          "<WindowSchedule Offset=\"0\" Duration=\"1\"/>", "<WindowUserData Value=\"1\"/>",
          "<PartitionTimeWindow Offset=\"25000000\" Duration=\"1000000000\"/>", "<Bogus/>", kPsEnd, kEnd});
  EXPECT_EQ(r.t.console.err,
            WarningLine("Line 10 - Unexpected Partition_Schedule tag line:") + WarningLine("<Bogus/>"));
  EXPECT_EQ(r.model().WindowsDefined, 1);
  // One window with PartitionPeriodStart true marks the whole partition.
  EXPECT_EQ(r.Partition(0).HasPartitionPeriodStart, 1);
  const std::deque<WindowRecord*>& windows = r.Partition(0).Windows;
  ASSERT_EQ(windows.size(), 4u);
  const WindowRecord& w = *windows[0];
  // A nanosecond Offset is kept as a six-decimal seconds text: 5000000 ns gives "0.005000".
  EXPECT_EQ(w.WindowStartSeconds + " " + w.WindowDurationSeconds, "0.005000 0.002500");
  EXPECT_EQ(w.PartitionPeriodStart, 1);
  // -1 marks an ordinary window, as opposed to a Shared_Schedule link.
  EXPECT_EQ(w.SharedPartitionIdentifier, -1);
  EXPECT_EQ(w.ScheduleIdentifier, 3);
  // Sub-schedule 0 means the window was read outside any sub-schedule.
  EXPECT_EQ(w.SubScheduleIdentifier, 0);
  // As with the major frame semaphores, repeated attributes are stored newest first.
  EXPECT_EQ(w.MinorFrameReleaseSemaphores, (std::vector<std::string>{"B", "A"}));
  // The WindowUserData attribute comes first with no description. WindowUserDataMode follows with
  // the description "Mode". The child element comes last, with "0x10" read as 16.
  ASSERT_EQ(w.UserData.size(), 3u);
  EXPECT_EQ(w.UserData[0].Value, 3);
  EXPECT_FALSE(w.UserData[0].DescriptionGiven);
  EXPECT_EQ(w.UserData[1].Value, 7);
  EXPECT_EQ(w.UserData[1].Description, "Mode");
  EXPECT_EQ(w.UserData[2].Value, 16);
  EXPECT_EQ(w.UserData[2].Description, "d");
  // Seconds attributes keep their text exactly as written, and PeriodicProcessingStart is read
  // like PartitionPeriodStart.
  EXPECT_EQ(windows[1]->WindowStartSeconds + " " + windows[1]->WindowDurationSeconds, "0.010 0.02");
  EXPECT_EQ(windows[1]->PartitionPeriodStart, 0);
  // A 1 ns Duration prints as "0.000000" at six decimals. The following user data line attaches to
  // this self-closing window.
  EXPECT_EQ(windows[2]->WindowDurationSeconds, "0.000000");
  EXPECT_EQ(windows[2]->UserData.size(), 1u);
  // Read although it directly follows a user data line.
  EXPECT_EQ(windows[3]->WindowStartSeconds + " " + windows[3]->WindowDurationSeconds, "0.025000 1.000000");
}

// Each case fails on its last line. PartitionPeriodStart accepts only true or false, not "1", and
// a user data child needs Value.
TEST(ScheduleWindows, RefusedWindows) {
  const std::string ps = PartitionSchedule("PartitionIdentifier=\"1\" " + kTimes);
  ExpectLastLineFails(
      {
          {{kSingle, ps, "<Window_Schedule Duration=\"1\"/>"}, "Required WindowStartSeconds or Offset field missing:"},
          {{kSingle, ps, "<Window_Schedule WindowStartSeconds=\"0\"/>"},
           "Required WindowDurationSeconds or Duration field missing:"},
          {{kSingle, ps, "<Window_Schedule PartitionNameRef=\"Beta\" Offset=\"0\" Duration=\"1\"/>"},
           "PartitionNameRef does not match the Partition_Schedule specification:"},
          {{kSingle, ps, "<Window_Schedule Offset=\"0\" Duration=\"1\" PartitionPeriodStart=\"1\"/>"},
           "Invalid PartitionPeriodStart or PeriodicProcessingStart value: "},
          {{kSingle, ps, "<Window_Schedule Offset=\"0\" Duration=\"1\"/>", "<WindowUserData Description=\"x\"/>"},
           "Required Value field missing:"},
      },
      false);
}

TEST(ScheduleWindows, NullPartitionWindowsCarryUserDataAndTheCore) {
  ScheduleReader r;
  r.Read({kInitialMulti, Sub(2), PartitionSchedule("PartitionIdentifier=\"NULLPartition\" Core=\"all\""),
          "<Window_Schedule Offset=\"0\" Duration=\"1000000\" WindowUserData=\"5\"/>", kPsEnd, kSubEnd, kEnd});
  // NULLPartition windows are kept on the model's NULLPartition record, with the Core text as
  // written, here "all".
  ASSERT_EQ(r.model().NULLPartition.Windows.size(), 1u);
  const WindowRecord& w = *r.model().NULLPartition.Windows.front();
  EXPECT_EQ(w.Core, "all");
  EXPECT_EQ(w.ScheduleIdentifier, 4);
  EXPECT_EQ(w.SubScheduleIdentifier, 2);
  // Duration 1000000 ns becomes "0.001000". The WindowUserData attribute gives the single user
  // data entry, 5.
  EXPECT_EQ(w.WindowDurationSeconds, "0.001000");
  ASSERT_EQ(w.UserData.size(), 1u);
  EXPECT_EQ(w.UserData[0].Value, 5);

  const std::string null = "PartitionIdentifier=\"NULLPartition\" Core=\"0\" ";
  const std::string ps = PartitionSchedule(null);
  // User data children do not stand in for the attribute.
  const std::string window = "<Window_Schedule Offset=\"0\" Duration=\"1\">";
  ScheduleReader without_attribute;
  // The refusal is reported against the window's own line, the fourth, with the window text as
  // detail, although a user data child follows on the fifth.
  EXPECT_EQ(without_attribute.Fails({kInitialMulti, Sub(1), ps, window, "<WindowUserData Value=\"1\"/>"}),
            Fatal(4, "WindowUserData specification required with NULLPartition Partition_Schedule:", window));
  FailCases cases = {
      {{kInitialMulti, Sub(1), ps, "<Shared_Schedule PartitionIdentifier=\"1\"/>"},
       "Cannot specify Shared_Schedule for NULLPartition:"},
      {{kInitialMulti, Sub(1), ps, "<Window_Schedule PartitionNameRef=\"x\" Offset=\"0\" Duration=\"1\"/>"},
       "Cannot specify PartitionNameRef for NULLPartition:"},
      {{kInitialMulti, Sub(1), ps, "<CoreAffinities>", "<TaskCoreAffinity Name=\"t\" CoreId=\"1\"/>"},
       "Cannot specify ProcessCoreAffinity or TaskCoreAffinity for NULLPartition:"},
  };
  // Each attribute is given the value "1" on a NULLPartition Partition_Schedule and is refused on
  // that line with a message naming it.
  for (const std::string attribute : {"PartitionName", "PartitionPeriod", "PeriodSeconds", "PartitionDuration",
                                      "PeriodDurationSeconds", "ScheduleChangeAction", "MajorFrameReleaseSemaphore",
                                      "TaskCoreAffinity", "LockPriority", "LockQuantum", "LockSlicing"}) {
    cases.push_back({{kInitialMulti, Sub(1), PartitionSchedule(null + attribute + "=\"1\"")},
                     "Cannot specify " + attribute + " for NULLPartition:"});
  }
  ExpectLastLineFails(cases, true);
}

TEST(SharedSchedules, LinksAndTheirChecks) {
  ScheduleReader r(false);
  // Without multiple-core support no Core exists, so the order is free.
  r.Read({kSingle, PartitionSchedule("PartitionIdentifier=\"2\" " + kTimes),
          "<SharedSchedule PartitionIdentifier=\"1\"/>", kPsEnd, kEnd});
  // The link is stored as a window on the sharer, Beta, pointing at partition 1, with no start
  // text.
  ASSERT_EQ(r.Partition(1).Windows.size(), 1u);
  const WindowRecord& link = *r.Partition(1).Windows.front();
  EXPECT_EQ(link.IsSharedSchedule, 1);
  EXPECT_EQ(link.SharedPartitionIdentifier, 1);
  EXPECT_EQ(link.ScheduleIdentifier, 3);
  EXPECT_TRUE(link.WindowStartSeconds.empty());
  // A link adds nothing to WindowsDefined.
  EXPECT_EQ(r.model().WindowsDefined, 0);

  const std::string single1 = PartitionSchedule("PartitionIdentifier=\"1\" " + kTimes);
  const std::string single2 = PartitionSchedule("PartitionIdentifier=\"2\" " + kTimes);
  const std::string to1 = "<Shared_Schedule PartitionIdentifier=\"1\"/>";
  // The refused cases are: a repeated link, an unknown identifier 4, a wrongly named attribute,
  // and Alpha linking back to Beta after Beta already links to Alpha.
  ExpectLastLineFails(
      {
          {{kSingle, single2, to1, to1}, "Redundant Shared_Schedule specification:"},
          {{kSingle, single2, "<Shared_Schedule PartitionIdentifier=\"4\"/>"},
           "Incorrect PartitionIdentifier specification:"},
          {{kSingle, single2, "<Shared_Schedule Identifier=\"1\"/>"}, "Required PartitionIdentifier field missing:"},
          {{kSingle, single2, to1, kPsEnd, single1, "<Shared_Schedule PartitionIdentifier=\"2\"/>"},
           "Shared_Schedule partition cannot be linked to another Shared_Schedule partition:"},
      },
      false);
  const std::string multi1 = PartitionSchedule("PartitionIdentifier=\"1\" Core=\"1\" " + kTimes);
  const std::string multi2 = PartitionSchedule("PartitionIdentifier=\"2\" Core=\"0\" " + kTimes);
  // Under MultiCore the shared Partition_Schedule must come after the owner's and carry the same
  // Core. Alpha on core 1 and Beta on core 0 are refused.
  ExpectLastLineFails(
      {
          {{kInitialMulti, Sub(1), multi2, to1},
           "With a Shared_Schedule, the Shared_Schedule Partition_Schedule must come after the Partition_Schedule it "
           "is sharing:"},
          {{kInitialMulti, Sub(1), multi1, kPsEnd, multi2, to1},
           "With a Shared_Schedule, the Core specified in the Partition_Schedule must match that of the schedule "
           "being shared:"},
      },
      true);
}

TEST(RestartSchedules, CoreAndWindowsOnly) {
  ScheduleReader r;
  // Other attributes such as PeriodSeconds="x" and an unknown child <Foo/> pass without any
  // warning, as the empty stderr shows.
  r.Read({kInitialMulti, Sub(1), PartitionSchedule("PartitionIdentifier=\"Restart\" Core=\"2,3\" PeriodSeconds=\"x\""),
          "<Window_Schedule Offset=\"1000000\" Duration=\"2000000\"/>", "<Foo/>",
          "<PartitionTimeWindow WindowStartSeconds=\"0.5\" WindowDurationSeconds=\"0.1\"/>", kPsEnd, kSubEnd, kEnd});
  EXPECT_EQ(r.t.console.err, "");
  const ModuleScheduleRecord& sub = r.Schedule(0).SubSchedules.front();
  // Restart schedules are kept on their sub-schedule, not on any partition.
  ASSERT_EQ(sub.RestartSchedules.size(), 1u);
  const RestartScheduleRecord& restart = sub.RestartSchedules.front();
  EXPECT_EQ(restart.Core, "2,3");
  ASSERT_EQ(restart.Windows.size(), 2u);
  // Offset and Duration become six-decimal texts, and WindowStartSeconds stays "0.5" as written.
  EXPECT_EQ(restart.Windows[0].WindowStartSeconds + " " + restart.Windows[0].WindowDurationSeconds,
            "0.001000 0.002000");
  EXPECT_EQ(restart.Windows[1].WindowStartSeconds, "0.5");
  // Restart windows add nothing to WindowsDefined.
  EXPECT_EQ(r.model().WindowsDefined, 0);
  // A Restart Partition_Schedule without Core is refused on its own line.
  ExpectLastLineFails({{{kInitialMulti, Sub(1), PartitionSchedule("PartitionIdentifier=\"Restart\"")},
                        "No Core specified, or specified incorrectly, in Restart Partition_Schedule while in "
                        "MultiCore mode:"}},
                      true);
}

}  // namespace
}  // namespace cfgxlate::test
