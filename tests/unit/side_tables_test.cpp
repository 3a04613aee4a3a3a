// Shadow and client tables: whole files against texts worked out by hand,
// and the refusal of two writers to one disk volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

// A single-core module holding `partitions` (one tag per line) and an
// initial schedule; the whole file has partitions.size() + 5 lines.
std::string Module(const std::vector<std::string>& partitions) {
  std::string xml = "<?xml version=\"1.0\"?>\n<ARINC_653_Module ModuleName=\"M\">\n";
  for (const std::string& line : partitions) xml += line + "\n";
  return xml + "<Module_Schedule ScheduleName=\"S\" ScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.02\" "
               "InitialModuleSchedule=\"true\">\n</Module_Schedule>\n</ARINC_653_Module>\n";
}

// Keeps the run's result beside the in-memory file system it wrote into, so a test can check
// status, messages and generated files together. Has is what the tests use where a file must be
// absent.
struct Translation {
  RunResult run;
  MemoryFileSystem fs;
  bool Has(const std::string& name) const { return fs.files.count(name) != 0; }
  const std::string& File(const std::string& name) { return fs.files[name]; }
};

// Options arrive by value, so the caller's list is untouched. -m and -q0 go before the test's own
// options and config.xml goes last, giving for example -m -q0 -i config.xml.
void Translate(Translation& t, const std::vector<std::string>& partitions, std::vector<std::string> options = {}) {
  t.fs.files["config.xml"] = Module(partitions);
  options.insert(options.begin(), {"-m", "-q0"});
  options.push_back("config.xml");
  t.run = RunCommand(t.fs, options);
}

// Values are pasted in unchecked, so "All" and lower-case spellings such as "read_write" reach the
// translator exactly as written.
std::string Permission(const char* permissions, const char* disk, const char* volume) {
  return std::string("<FileSystemPermissions Permissions=\"") + permissions + "\" Disk=\"" + disk + "\" Volume=\"" +
         volume + "\"/>";
}

// One client's 18 entries; `access` holds one digit per volume, disk-major,
// with a blank between disks.
std::string ClientEntries(const std::string& access) {
  static const char* const kNames[] = {"RADU_VOL_ACCESS_NONE", "RADU_VOL_ACCESS_READ_ONLY",
                                       "RADU_VOL_ACCESS_READ_WRITE"};
  std::string text;
  for (size_t disk = 0; disk < 3; ++disk) {
    for (size_t volume = 0; volume < 6; ++volume) {
      // Each disk takes six digits and a blank, so disk d volume v sits at d * 7 + v and `access`
      // needs 20 characters. In "000000 200000 000001", index 7 is disk 1 volume 0 (READ_WRITE)
      // and index 19 is disk 2 volume 5 (READ_ONLY).
      const char* name = kNames[access[disk * 7 + volume] - '0'];
      text += "#\tDisk " + std::to_string(disk) + ", Volume " + std::to_string(volume) + ": " + name + "\n";
      text += std::string("\t.byte\t") + name + "\n";
    }
  }
  return text;
}

const std::string kShadowHead =
    "\t.section\t\".rodata\",\"a\"\n\t.balign\t4\n\t.globl\tARINC653ShadowTable\nARINC653ShadowTable:\n";
const std::string kClientHead =
    "\t.set\tRADU_VOL_ACCESS_NONE, 0\n\t.set\tRADU_VOL_ACCESS_READ_ONLY, 1\n\t.set\tRADU_VOL_ACCESS_READ_WRITE, 2\n"
    "\t.section\t\".rodata\",\"a\"\n\t.balign\t4\n\t.globl\tARINC653ClientPermissionsTable\n"
    "ARINC653ClientPermissionsTable:\n";
const std::string kWriteAccessError = "Multiple partitions have write access to the same disk/volume:";

// Kernel numbers without a kernel partition start at 410; each partition
// takes one for its MR_ region, then one for its shadow link: P1 410 and
// 411, P2 412, P3 413 and 414.
const std::vector<std::string> kTwoShadowed = {
    R"(<Partition PartitionIdentifier="1" PartitionName="P1" Shadow="true"></Partition>)",
    R"(<Partition PartitionIdentifier="7" PartitionName="P2" Shadow="false"></Partition>)",
    R"(<Partition PartitionIdentifier="3" PartitionName="P3" Shadow="true"></Partition>)"};

// Only shadowed partitions get entries, in the order they are defined, and a word of zeros ends
// the table. Each number takes four bytes, most significant first, so 411 = 1 * 256 + 155 reads
// 0,0,1,155 and 414 reads 0,0,1,158.
TEST(SideTablesShadow, PairsInDefinitionOrderThenZero) {
  Translation t;
  Translate(t, kTwoShadowed);
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_EQ(t.File("shadow_table.s"), kShadowHead + "#\tShadowed Partition \"P1\"\n#\tPartition Identifier = 1\n"
                                                    "\t.byte\t0,0,0,1\n"
                                                    "#\tObject Number of link to initial task = 411\n"
                                                    "\t.byte\t0,0,1,155\n"
                                                    "#\tShadowed Partition \"P3\"\n#\tPartition Identifier = 3\n"
                                                    "\t.byte\t0,0,0,3\n"
                                                    "#\tObject Number of link to initial task = 414\n"
                                                    "\t.byte\t0,0,1,158\n"
                                                    "\t.byte\t0,0,0,0\n");
  // The numbers are the ones the integrate file gave the links.
  EXPECT_NE(t.File("config.int").find("\tObject\t414\n\t\tLink\t\tP3\n\t\tOtherObjectNumber\t4\n"), std::string::npos);
  // No partition has file-system permissions, so no client table is written.
  EXPECT_FALSE(t.Has("client_table.s"));
}

// -i reverses the bytes of every word, including the final zero word: 411 becomes 155,1,0,0.
TEST(SideTablesShadow, LeastSignificantByteFirstWithI) {
  Translation t;
  Translate(t, kTwoShadowed, {"-i"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_EQ(t.File("shadow_table.s"), kShadowHead + "#\tShadowed Partition \"P1\"\n#\tPartition Identifier = 1\n"
                                                    "\t.byte\t1,0,0,0\n"
                                                    "#\tObject Number of link to initial task = 411\n"
                                                    "\t.byte\t155,1,0,0\n"
                                                    "#\tShadowed Partition \"P3\"\n#\tPartition Identifier = 3\n"
                                                    "\t.byte\t3,0,0,0\n"
                                                    "#\tObject Number of link to initial task = 414\n"
                                                    "\t.byte\t158,1,0,0\n"
                                                    "\t.byte\t0,0,0,0\n");
}

// Failing to create the shadow table is fatal rather than a warning: the run ends with status 1
// and names the file.
TEST(SideTablesShadow, UnwritableFileStopsTheRun) {
  Translation t;
  t.fs.unwritable["shadow_table.s"] = true;
  Translate(t, kTwoShadowed);
  EXPECT_EQ(t.run.status, 1);
  EXPECT_EQ(t.run.err, ErrorLine("Line 9 - Unable to open file:") + ErrorLine("shadow_table.s"));
}

// With Shadow false and no permissions, only the integrate file is expected and neither side table
// appears.
TEST(SideTables, NeitherFileUnlessAsked) {
  Translation t;
  Translate(t, {R"(<Partition PartitionIdentifier="1" PartitionName="P1" Shadow="false"></Partition>)"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_TRUE(t.Has("config.int"));
  EXPECT_FALSE(t.Has("shadow_table.s"));
  EXPECT_FALSE(t.Has("client_table.s"));
}

// P1 writes disk 0 volume 1 and reads volume 5 of every disk, giving 020001 000001 000001. P2 has
// no permissions, so the client indices run 0, 1, 2 over P1, P3 and P4. P3's all-NONE list still
// gets its 18 entries.
TEST(SideTablesClient, EntriesOfEachPartitionWithPermissions) {
  Translation t;
  Translate(
      t, {R"(<Partition PartitionIdentifier="1" PartitionName="P1">)", Permission("READ_WRITE", "0", "1"),
          Permission("READ", "All", "5"), "</Partition>",
          // No permissions: no entry and no client index.
          R"(<Partition PartitionIdentifier="2" PartitionName="P2"></Partition>)",
          R"(<Partition PartitionIdentifier="5" PartitionName="P3">)", Permission("NONE", "All", "All"), "</Partition>",
          // Reads disk 2 volume 5 like P1 does: several readers are fine.
          R"(<Partition PartitionIdentifier="4" PartitionName="P4">)", Permission("READ", "2", "5"),
          Permission("read_write", "1", "0"), "</Partition>"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_EQ(t.File("client_table.s"), kClientHead +
                                          "#\tClient Index = 0\n#\tPartition \"P1\"\n#\tPartition Identifier = 1\n" +
                                          ClientEntries("020001 000001 000001") +
                                          "#\tClient Index = 1\n#\tPartition \"P3\"\n#\tPartition Identifier = 5\n" +
                                          ClientEntries("000000 000000 000000") +
                                          "#\tClient Index = 2\n#\tPartition \"P4\"\n#\tPartition Identifier = 4\n" +
                                          ClientEntries("000000 200000 000001"));
  // No partition asked to be shadowed, so only the client table is written.
  EXPECT_FALSE(t.Has("shadow_table.s"));
}

TEST(SideTablesClient, SecondWriterStopsTheRunAndLeavesNoTable) {
  Translation t;
  Translate(
      t, {R"(<Partition PartitionIdentifier="1" PartitionName="P1" Shadow="true">)", Permission("READ_WRITE", "2", "5"),
          "</Partition>", R"(<Partition PartitionIdentifier="2" PartitionName="P2">)", Permission("READ", "2", "5"),
          "</Partition>", R"(<Partition PartitionIdentifier="3" PartitionName="P3">)",
          Permission("READ_WRITE", "All", "5"), "</Partition>",
          R"(<Partition PartitionIdentifier="4" PartitionName="P4">)", Permission("READ_WRITE", "2", "5"),
          "</Partition>"});
  EXPECT_EQ(t.run.status, 1);
  // P2 only reads; of the other writers P3 comes first.
  EXPECT_EQ(t.run.err,
            ErrorLine("Line 18 - " + kWriteAccessError) + ErrorLine("Partitions P1 and P3, disk 2, volume 5"));
  // The client table is not written at all. The shadow table exists because P1 is shadowed.
  EXPECT_FALSE(t.Has("client_table.s"));
  // Files of the earlier phases stay.
  for (const char* name : {"config.int", "object_table.s", "shadow_table.s"}) EXPECT_TRUE(t.Has(name)) << name;
}

// In both orders of definition, the report names the kernel partition by its PartitionName, Kern.
TEST(SideTablesClient, KernelPartitionNamedByItsUserName) {
  const std::string kernel = R"(<Partition PartitionIdentifier="9" PartitionName="Kern" KernelPartition="true">)";
  const std::string other = R"(<Partition PartitionIdentifier="1" PartitionName="P1">)";
  Translation kernel_first;
  Translate(kernel_first, {kernel, Permission("READ_WRITE", "1", "3"), "</Partition>", other,
                           Permission("READ_WRITE", "1", "All"), "</Partition>"});
  // Kern writes disk 1 volume 3 and P1 writes every volume of disk 1, so disk 1 volume 3 is where
  // they meet.
  EXPECT_EQ(kernel_first.run.err,
            ErrorLine("Line 12 - " + kWriteAccessError) + ErrorLine("Partitions Kern and P1, disk 1, volume 3"));

  // The first conflict in disk-major order is reported: disk 0 volume 4
  // comes before disk 1 volume 0.
  Translation kernel_second;
  // The order in which P1 lists its permissions does not matter. Disk 1 volume 0 comes first in
  // its list, but disk 0 volume 4 is the volume reported.
  Translate(kernel_second, {other, Permission("READ_WRITE", "1", "0"), Permission("READ_WRITE", "0", "4"),
                            "</Partition>", kernel, Permission("READ_WRITE", "All", "All"), "</Partition>"});
  EXPECT_EQ(kernel_second.run.err,
            ErrorLine("Line 13 - " + kWriteAccessError) + ErrorLine("Partitions P1 and Kern, disk 0, volume 4"));
}

}  // namespace
}  // namespace cfgxlate::test
