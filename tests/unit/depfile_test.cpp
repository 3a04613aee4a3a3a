// --depfile and --version: what a build system reads from the translator.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

// The first include appears twice and the second is absolute with a "$", so the rule shows both
// deduplication and escaping.
const char kMain[] = "<?xml version=\"1.0\"?>\n"
                     "<ARINC_653_Module ModuleName=\"M\">\n"
                     "<Include FileName=\"my parts#1.xml\"/>\n"
                     "<Include FileName=\"/abs/$sched.xml\"/>\n"
                     "<Include FileName=\"my parts#1.xml\"/>\n"
                     "</ARINC_653_Module>\n";
const char kPartitions[] = "<Partition PartitionIdentifier=\"1\" PartitionName=\"P1\">\n"
                           "</Partition>\n";
// Gives the module an initial schedule, so a run that reads all three files succeeds.
const char kSchedule[] =
    "<Module_Schedule ScheduleName=\"Main\" ScheduleIdentifier=\"1\" MajorFrameSeconds=\"1.0\""
    " InitialModuleSchedule=\"true\">\n"
    "<Partition_Schedule PartitionIdentifier=\"1\" PeriodSeconds=\"1.0\" PeriodDurationSeconds=\"1.0\">\n"
    "<Window_Schedule WindowStartSeconds=\"0.0\" WindowDurationSeconds=\"1.0\"/>\n"
    "</Partition_Schedule>\n"
    "</Module_Schedule>\n";

TEST(DepFile, RuleWithEveryFileOpenedOnceAbsoluteAndEscaped) {
  MemoryFileSystem fs;
  fs.current_directory = "/home/me/img";
  fs.files["cfg/main.xml"] = kMain;
  fs.files["my parts#1.xml"] = kPartitions;
  fs.files["/abs/$sched.xml"] = kSchedule;
  RunResult run = RunCommand(fs, {"-q0", "-m", "-outputdir", "gen", "--depfile=gen/main.d", "cfg/main.xml"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The target is the output directory's main.int made absolute against the current directory;
  // each input is listed once although included twice, blanks and "#" get a backslash, "$" is
  // doubled, and every input also gets an empty rule of its own.
  EXPECT_EQ(fs.files["gen/main.d"], "/home/me/img/gen/main.int: \\\n"
                                    " /home/me/img/cfg/main.xml \\\n"
                                    " /home/me/img/my\\ parts\\#1.xml \\\n"
                                    " /abs/$$sched.xml\n"
                                    "\n/home/me/img/cfg/main.xml:\n"
                                    "\n/home/me/img/my\\ parts\\#1.xml:\n"
                                    "\n/abs/$$sched.xml:\n");
}

TEST(DepFile, WindowsNamesStartWithTheDriveLetterAndUseSlashes) {
  MemoryFileSystem fs;
  fs.style = PathStyle::kWindows;
  fs.current_directory = "c:\\Users\\me\\img";
  fs.files["cfg\\main.xml"] = "<?xml version=\"1.0\"?>\n"
                              "<ARINC_653_Module ModuleName=\"M\">\n"
                              "<Include FileName=\"my parts#1.xml\"/>\n"
                              "<Include FileName=\"\\abs\\$sched.xml\"/>\n"
                              "</ARINC_653_Module>\n";
  fs.files["my parts#1.xml"] = kPartitions;
  fs.files["\\abs\\$sched.xml"] = kSchedule;
  RunResult run = RunCommand(fs, {"-q0", "-m", "-outputdir", "d:\\gen", "--depfile=gen\\main.d", "cfg\\main.xml"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Drive letters come out uppercase, backslashes become slashes, and a path rooted without a
  // drive takes the current directory's drive, C:.
  EXPECT_EQ(fs.files["gen\\main.d"], "D:/gen/main.int: \\\n"
                                     " C:/Users/me/img/cfg/main.xml \\\n"
                                     " C:/Users/me/img/my\\ parts\\#1.xml \\\n"
                                     " C:/abs/$$sched.xml\n"
                                     "\nC:/Users/me/img/cfg/main.xml:\n"
                                     "\nC:/Users/me/img/my\\ parts\\#1.xml:\n"
                                     "\nC:/abs/$$sched.xml:\n");
}

TEST(DepFile, OnlyASuccessfulRunWritesIt) {
  MemoryFileSystem fs;
  fs.files["main.xml"] = kMain;
  fs.files["my parts#1.xml"] = kPartitions;
  fs.files["deps.d"] = "older\n";
  // The schedule include is missing: the run fails and the older file stays.
  RunResult run = RunCommand(fs, {"-q0", "-m", "--depfile", "deps.d", "main.xml"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(fs.files["deps.d"], "older\n");

  fs.files["/abs/$sched.xml"] = kSchedule;
  // All inputs now open, but the dep file cannot be written, so the run still fails with an open
  // error naming it.
  fs.unwritable["deps.d"] = true;
  run = RunCommand(fs, {"-q0", "-m", "--depfile", "deps.d", "main.xml"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, ErrorLine("Line 7 - Unable to open file:") + ErrorLine("deps.d"));
}

TEST(LongOptions, VersionAndUnknownOptions) {
  MemoryFileSystem fs;
  std::vector<const char*> argv{"cfgxlate", "--version"};
  BufferConsole console;
  // RunTranslator is called directly: --version prints one line beginning "cfgxlate " to standard
  // output, writes nothing to errors and returns 0.
  EXPECT_EQ(RunTranslator(2, argv.data(), fs, console), 0);
  EXPECT_EQ(console.out.rfind("cfgxlate ", 0), 0u);
  EXPECT_EQ(console.out.back(), '\n');
  EXPECT_EQ(console.err, "");
  // Unknown long options, and known ones without their value, print the usage.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--verbose", "a.xml"},
                                               {"a.xml", "--depfile"},
                                               {"--diagnostics=plain", "a.xml"},
                                               {"--version=2"}}) {
    // Cases: an unknown long option, --depfile with no following value, --diagnostics with an
    // unknown layout, and --version given a value; each fails with the usage text at the start of
    // errors.
    RunResult run = RunCommand(fs, args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("ARINC653 201x XML Translator\nusage: cfgxlate [options] xml_file", 0), 0u);
  }
}

}  // namespace
}  // namespace cfgxlate::test
