// Object tables: numbering, entry order and bytes, header, verbose dump and
// diagnostics, from whole runs on small configurations. Expected bytes are
// worked out from the documented table layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "allocation/object_numbers.h"
#include "gen/objtables/object_entries.h"
#include "gen/objtables/object_tables.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

// Three destination ports of P2, present when channels are given.
const std::string kDestinations =
    "<Sampling_Port PortName=\"D1\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\" "
    "MaxTransfersPerWindow=\"1\"/>\n"
    "<Sampling_Port PortName=\"D2\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\" "
    "MaxTransfersPerWindow=\"1\"/>\n"
    "<Sampling_Port PortName=\"D3\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\" "
    "MaxTransfersPerWindow=\"1\"/>\n";

// A module with partition P1 (identifier 1, 20 ms period, 10 ms duration)
// and P2
// in a single multi-core schedule; `attributes` go on P1's tag.
std::string OnePartition(const std::string& children, const std::string& attributes = "",
                         const std::string& channels = "") {
  return "<?xml version=\"1.0\"?>\n<ARINC_653_Module ModuleName=\"M\">\n"
         "<Partition PartitionIdentifier=\"1\" PartitionName=\"P1\"" +
         attributes + ">\n" + children +
         "</Partition>\n"
         "<Partition PartitionIdentifier=\"2\" PartitionName=\"P2\">\n" +
         (channels.empty() ? "" : kDestinations) +
         "</Partition>\n"
         "<Module_Schedule ScheduleName=\"S1\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\">\n"
         "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.02\">\n"
         "<Partition_Schedule PartitionIdentifier=\"1\" PartitionPeriod=\"20000000\" "
         "PartitionDuration=\"10000000\" Core=\"0\">\n"
         "<Window_Schedule WindowIdentifier=\"1\" Offset=\"0\" Duration=\"10000000\" PartitionPeriodStart=\"true\"/>\n"
         "</Partition_Schedule>\n</Module_Sub_Schedule>\n</Module_Schedule>\n" +
         channels + "</ARINC_653_Module>\n";
}

// A channel from P1's port S to P2's D1, D2 and D3.
const std::string kThreeDestinations =
    "<Connection_Table>\n<Channel ChannelIdentifier=\"1\">\n<Source>\n"
    "<Standard_Partition PartitionIdentifier=\"1\" PortName=\"S\"/>\n</Source>\n"
    "<Destination>\n<Standard_Partition PartitionIdentifier=\"2\" PortName=\"D1\"/>\n"
    "<Standard_Partition PartitionIdentifier=\"2\" PortName=\"D2\"/>\n"
    "<Standard_Partition PartitionIdentifier=\"2\" PortName=\"D3\"/>\n</Destination>\n"
    "</Channel>\n</Connection_Table>\n";

// Result of one in-process run: exit status and standard error in `run`, standard output in `out`,
// and the in-memory file system that holds the input and every file the translator writes.
struct Generated {
  RunResult run;
  std::string out;
  MemoryFileSystem fs;
  // Checking count first keeps operator[] from adding an empty entry for an absent file, which
  // would upset the tests that count files.
  std::string File(const std::string& name) { return fs.files.count(name) != 0 ? fs.files[name] : "<missing>"; }
};

// Options are taken by value so the mode flag can be put in front and the input name at the back;
// with {"-e"} the command line is cfgxlate -m -e config.xml.
Generated Generate(const std::string& xml, std::vector<std::string> options = {}) {
  Generated g;
  g.fs.files["config.xml"] = xml;
  options.insert(options.begin(), "-m");
  options.push_back("config.xml");
  std::vector<const char*> argv{"cfgxlate"};
  // The c_str pointers stay valid because `options` is not changed again before RunTranslator
  // returns.
  for (const std::string& option : options) argv.push_back(option.c_str());
  BufferConsole console;
  // RunTranslator reads config.xml from g.fs and writes its outputs back into it, so the files can
  // be inspected afterwards.
  g.run.status = RunTranslator(static_cast<int>(argv.size()), argv.data(), g.fs, console);
  g.run.err = console.err;
  g.out = console.out;
  return g;
}

// The text of one entry: comment line, name bytes, flag and value bytes and
// the three words, big-endian.
std::string EntryText(const std::string& name, const std::string& name_lines, int flags, int value,
                      const std::string& index_word, const std::string& user_word = "0,0,0,0",
                      const std::string& value64 = "0,0,0,0\n\t.byte\t0,0,0,0") {
  // The flag and value bytes are appended to the last name line, which ShortName leaves open after
  // "0,0". With 30 name bytes, that gives 32 bytes, then the index word (4), the user word (4) and
  // the two words of the 64-bit value (8): 48 bytes per entry, as the verbose dump states.
  return "#\t" + name + name_lines + "," + std::to_string(flags) + "," + std::to_string(value) + "\n\t.byte\t" +
         index_word + "\n\t.byte\t" + user_word + "\n\t.byte\t" + value64 + "\n";
}

// Name bytes of a short name that fits the first group: 30 bytes in seven
// groups of four and a last group of two.
std::string ShortName(const std::string& first_group) {
  // `first_group` holds the first four name bytes, for example "115,0,0,0" for "s". The last group
  // has only the two final name bytes, so EntryText can continue it with ",flags,value".
  return "\n\t.byte\t" + first_group +
         "\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0"
         "\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0";
}

// Returns the text from `from` up to, but not including, the first `to` after it. Returns the rest
// of the text when `to` is absent, and a marker string when `from` is absent, so a failed
// expectation shows what was missing.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t start = text.find(from);
  if (start == std::string::npos) return "<no " + from + ">";
  const size_t end = text.find(to, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Compares OrderObjectEntries with a step-by-step model of inserting into a sorted list, over 3000
// random lists. The fixed seed makes any failing round reproducible.
TEST(ObjectTableOrder, MatchesInsertionIntoSortedList) {
  std::mt19937 random(8);
  for (int round = 0; round < 3000; ++round) {
    std::vector<ObjectEntry> inserted;
    // Between 1 and 9 entries. Names come from "a", "b" and "c", sometimes with an "a" appended,
    // so duplicates and prefix pairs such as "b" and "ba" occur often.
    const int count = 1 + static_cast<int>(random() % 9);
    for (int i = 0; i < count; ++i) {
      ObjectEntry entry;
      entry.Name = std::string(1, static_cast<char>('a' + random() % 3));
      if (random() % 3 == 0) entry.Name += 'a';
      // The insertion position serves as each entry's identity, so the orders can be compared by
      // index alone.
      entry.ObjectIndex = i;
      inserted.push_back(entry);
    }
    // The documented rule, one insertion at a time.
    std::vector<ObjectEntry> simulated;
    for (const ObjectEntry& entry : inserted) {
      // An entry goes to the front only when the list is empty or the entry is strictly smaller
      // than the first element. An entry equal to the first goes further back.
      if (simulated.empty() || entry.Name < simulated.front().Name) {
        simulated.insert(simulated.begin(), entry);
        continue;
      }
      // `after` ends at the last k, counted from 1, whose whole run simulated[1..k] is smaller
      // than the entry; element 0 is never compared here. Example: inserting "b" into [b, b] stops
      // at once with after = 0, so the entry lands at position 1, between the two.
      size_t after = 0;
      for (size_t k = 1; k < simulated.size() && simulated[k].Name < entry.Name; ++k) after = k;
      simulated.insert(simulated.begin() + static_cast<long>(after) + 1, entry);
    }
    // The copy is ordered in place, leaving `inserted` for the failure message.
    std::vector<ObjectEntry> ordered = inserted;
    OrderObjectEntries(ordered);
    // Orders are compared as strings of indices so that a mismatch prints readably. ASSERT stops
    // at the first bad round and shows its names in insertion order.
    std::string expected, actual, names;
    for (const ObjectEntry& e : inserted) names += e.Name + " ";
    for (const ObjectEntry& e : simulated) expected += std::to_string(e.ObjectIndex) + " ";
    for (const ObjectEntry& e : ordered) actual += std::to_string(e.ObjectIndex) + " ";
    ASSERT_EQ(actual, expected) << "inserted: " << names;
  }
}

// Traced with the model above: b0 gives [b0]; b1 gives [b0, b1]; a2 is smaller than the front,
// giving [a2, b0, b1]; b3 stops at k = 1, giving [a2, b3, b0, b1], that is 2, 3, 0, 1.
TEST(ObjectTableOrder, EqualNamesFollowTheInsertionRule) {
  // "b" twice while it is the smallest name: the second goes right after the
  // first; after "a" arrives, the next "b" goes in front of both.
  std::vector<ObjectEntry> entries(4);
  const char* names[] = {"b", "b", "a", "b"};
  // The comma operator sets both the name and the index in one statement.
  for (int i = 0; i < 4; ++i) entries[i].Name = names[i], entries[i].ObjectIndex = i;
  OrderObjectEntries(entries);
  EXPECT_EQ(entries[0].ObjectIndex, 2);
  EXPECT_EQ(entries[1].ObjectIndex, 3);
  EXPECT_EQ(entries[2].ObjectIndex, 0);
  EXPECT_EQ(entries[3].ObjectIndex, 1);
}

// ReservedObjectNumbers is expected to list each taken number once, sorted: the task's 31 plus 30
// for its cleared stack, and 34 once even though two objects hold it.
TEST(ObjectTableNumbering, FreeRunsSkipExplicitNumbers) {
  PartitionRecord partition;
  partition.Tasks.push_back(TaskRecord{});
  partition.Tasks.back().ObjectNumber = 31;
  partition.Tasks.back().ClearStack = 1;  // also holds 30
  partition.Semaphores.push_back(SemaphoreRecord{});
  partition.Semaphores.back().ObjectNumber = 34;
  partition.MemoryRegions.push_back(MemoryRegionRecord{});
  partition.MemoryRegions.back().ObjectNumber = 34;
  TakenObjectNumbers taken(ReservedObjectNumbers(partition));
  EXPECT_EQ(taken.Numbers(), (std::vector<int64_t>{30, 31, 34}));
  // FindFreeObjectNumbers(start, count) is expected to return the first number at or above `start`
  // that begins `count` free numbers in a row. A count of 0 returns `start` unchanged.
  EXPECT_EQ(taken.FindFreeObjectNumbers(28, 0), 28);
  EXPECT_EQ(taken.FindFreeObjectNumbers(28, 2), 28);
  // Example: 29 is free but 30 is taken, so the pair moves on to 32-33. For three numbers from 32,
  // the value 34 breaks 32-34, so the run starts at 35.
  EXPECT_EQ(taken.FindFreeObjectNumbers(29, 2), 32);
  EXPECT_EQ(taken.FindFreeObjectNumbers(32, 3), 35);
  // A start lower than an earlier query is answered from that start: 30 and 31 are taken, so the
  // answer is 32.
  EXPECT_EQ(taken.FindFreeObjectNumbers(30, 1), 32);  // going back still works
}

// The run uses -e so the numbers can be read from the verbose dump on standard output as well as
// from the table bytes.
TEST(ObjectTableNumbering, DocumentedCases) {
  // Explicit 30 is skipped; ClearStack takes two numbers and is listed under
  // the second; a source on a plain channel with three destinations takes
  // three numbers; the port task takes two free numbers first.
  Generated g = Generate(
      OnePartition(
          "<Process Name=\"Alpha\" StackSize=\"0x1000\"/>\n"
          "<Task Name=\"Fixed\" StackSize=\"0x1000\" Priority=\"3\" ObjectNumber=\"30\"/>\n"
          "<Task Name=\"Two\" StackSize=\"0x1000\" Priority=\"3\" ClearStack=\"true\"/>\n"
          "<Task Name=\"Third\" StackSize=\"0x1000\" Priority=\"3\"/>\n"
          "<Sampling_Port PortName=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\"/>\n"
          "<Semaphore Name=\"beta\" Kind=\"Counting\" InitialValue=\"0\"/>\n",
          "", kThreeDestinations),
      {"-e"});
  // The status is asserted first so that the searches below do not run on output from a failed
  // run.
  ASSERT_EQ(g.run.status, 0) << g.run.err;
  // Port task 28,29 (task object 29); Alpha 31; Two 32,33; Third 34; S 35-37;
  // beta 38.
  EXPECT_NE(g.out.find("\t\t\tAlpha, ObjectIndex=31, ProcessUserIdentification=0x0\n"
                       "\t\tTasks:\n"
                       "\t\t\tFixed, ObjectIndex=30, Priority=3, StackSize=0x1000, TaskUserIdentification=0x0\n"
                       "\t\t\tTwo, ObjectIndex=33, Priority=3, StackSize=0x1000, TaskUserIdentification=0x0\n"
                       "\t\t\tThird, ObjectIndex=34, Priority=3, StackSize=0x1000, TaskUserIdentification=0x0\n"
                       "\t\tSampling Ports:\n"
                       "\t\t\tS, ObjectIndex=35, NumberDestinations=3, MaxMessageSize=8, Direction=Source, "
                       "PortMapping=0, RefreshPeriod=1000000000\n"
                       "\t\tSemaphores:\n"
                       "\t\t\tbeta, ObjectIndex=38\n"),
            std::string::npos)
      << g.out;
  // The port task object (29) and the error process task object (15) share one word, as two 16-bit
  // halves: 0,29 and 0,15.
  const std::string table = g.File("object_table.s");
  // In S's entry, the value byte 3 is the destination count, the index word is 35 and the user
  // word is the message size, 8. The low word of the 64-bit value holds 1000000000 ns, which is
  // 59,154,202,0.
  EXPECT_NE(table.find("#\tPort task object = 29\n#\tError process task object = 15\n\t.byte\t0,29,0,15\n"),
            std::string::npos);
  // Source sampling port: three destinations, 8-byte messages, refresh 1 s = 0x3B9ACA00 ns.
  EXPECT_NE(
      table.find(EntryText("s", ShortName("115,0,0,0"), 1, 3, "0,0,0,35", "0,0,0,8", "0,0,0,0\n\t.byte\t59,154,202,0")),
      std::string::npos);
}

// Standard output is searched for the two task lines one after the other, so the check also fixes
// their order.
TEST(ObjectTableNumbering, NonArincPartition) {
  // "Initial" gets 0 without moving the cursor; HM links get numbers but no
  // entries; ports are left alone without -d.
  Generated g = Generate(OnePartition("<Task Name=\"Initial\" StackSize=\"0x1000\" Priority=\"3\"/>\n"
                                      "<Task Name=\"Other\" StackSize=\"0x1000\" Priority=\"3\"/>\n",
                                      " ARINC653Partition=\"false\""),
                         {"-e"});
  ASSERT_EQ(g.run.status, 0) << g.run.err;
  // "Initial" shows 0 and "Other" shows 28, the first number given out, so "Initial" did not use
  // up 28.
  EXPECT_NE(g.out.find("\t\t\tInitial, ObjectIndex=0, Priority=3, StackSize=0x1000, TaskUserIdentification=0x0\n"
                       "\t\t\tOther, ObjectIndex=28, "),
            std::string::npos)
      << g.out;
  // find returns the first count in the file, which is P1's section.
  EXPECT_NE(g.File("object_table.s").find("#\tNumber of Objects = 2\n"), std::string::npos);
}

TEST(ObjectTableEntries, OrderBytesAndFlags) {
  // Input order is semaphore, Zeta, Alpha, port; the expected entries follow lower-cased names
  // instead.
  Generated g =
      Generate(OnePartition("<Semaphore Name=\"beta\" Kind=\"Counting\" InitialValue=\"0\"/>\n"
                            "<Process Name=\"Zeta\" StackSize=\"0x1000\" ProcessUserIdentification=\"0x102\"/>\n"
                            "<Process Name=\"Alpha\" StackSize=\"0x1000\"/>\n"
                            "<Queuing_Port PortName=\"Q\" Direction=\"DESTINATION\" MaxMessageSize=\"0x20\" "
                            "MaxNbMessages=\"0x103\" MaxTransfersPerWindow=\"1\"/>\n"));
  ASSERT_EQ(g.run.status, 0);
  EXPECT_EQ(g.run.err, WarningLine("Line 19 - Queuing Port does not have a corresponding channel:") + WarningLine("Q"));
  // Processes come first (Zeta 28, Alpha 29), the port gets 0, the
  // semaphore 30; the list is by lower-cased name.
  const std::string expected =
      "#\tNumber of Objects = 4\n\t.byte\t0,0,0,4\n" +
      EntryText("alpha",
                "\n\t.byte\t97,108,112,104\n\t.byte\t97,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0"
                "\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0",
                0, 0, "0,0,0,29") +
      EntryText("beta", ShortName("98,101,116,97"), 8, 0, "0,0,0,30") +
      // Queuing destination without a channel: kind 4, direction bit; 0x103
      // messages give value byte 3 and 1 << 24 in the user word; one
      // transfer per window in the 64-bit value.
      EntryText("q", ShortName("113,0,0,0"), 0x84, 3, "0,0,0,0", "1,0,0,32", "0,0,0,0\n\t.byte\t0,0,0,1") +
      EntryText("zeta", ShortName("122,101,116,97"), 0, 0, "0,0,0,28", "0,0,1,2");
  // The comparison covers P1's whole object list, from its count to the schedule section. The name
  // bytes are plain character codes: "alph" is 97,108,112,104, and Zeta's user word 0,0,1,2 is
  // 0x102. For Q, 0x103 is 259, so the value byte holds its low byte, 3, and its 1 in the next
  // byte goes to the top byte of the user word, beside 32 = 0x20.
  EXPECT_EQ(Between(g.File("object_table.s"), "#\tNumber of Objects", "#\tNumber of module schedules"), expected);
}

TEST(ObjectTableEntries, LongNamesAndByteOrder) {
  const std::string name32(32, 'n');
  // Per the test below, -32 gives 32-byte names and -i gives little-endian words.
  Generated g = Generate(OnePartition("<Process Name=\"" + name32 + "\" StackSize=\"0x1000\"/>\n"), {"-32", "-i"});
  ASSERT_EQ(g.run.status, 0) << g.run.err;
  std::string lines = "#\t" + name32;
  // Thirty-two 'n' characters (110) fill all eight name groups, with no room for a terminating
  // zero.
  for (int i = 0; i < 8; ++i) lines += "\n\t.byte\t110,110,110,110";
  // The next group holds two padding bytes, then flag 0 and value 0. Then comes index 28,
  // reversed, followed by the user word and the 64-bit value, all zero.
  lines += "\n\t.byte\t0,0,0,0\n\t.byte\t28,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n";
  const std::string table = g.File("object_table.s");
  EXPECT_NE(table.find(lines), std::string::npos) << table;
  // 20000000 is 0x01312D00: in little-endian order the low word comes first, as 0,45,49,1, and the
  // zero high word follows.
  EXPECT_NE(table.find("#\tPERIOD = 20000000\n\t.byte\t0,45,49,1\n\t.byte\t0,0,0,0\n"), std::string::npos);
  EXPECT_NE(table.find("#\tMax Name Length = 32\n\t.byte\t64\n"), std::string::npos);

  Generated big = Generate(OnePartition(""));
  // Without -i, the same period is written high word first, and each word reads big-endian:
  // 1,49,45,0.
  EXPECT_NE(big.File("object_table.s").find("#\tPERIOD = 20000000\n\t.byte\t0,0,0,0\n\t.byte\t1,49,45,0\n"),
            std::string::npos);
}

// P1's tasks with priorities 150, 200 and 250, queuing ports without a
// channel holding 128 and 200 messages, a source sampling port with 130
// destinations in P2, and a semaphore and schedule with non-ASCII names
// (UTF-8 "Été" and "Sé"; only ASCII letters are lower-cased).
std::string SignedValueBytes() {
  // P2 gets 130 destination ports, D0 to D129, and the channel gets the matching 130 ends. That
  // puts 130 into a value byte, and it also makes the input long, so the end-of-input line is
  // computed rather than written out.
  std::string destinations, ends;
  for (int i = 0; i < 130; ++i) {
    const std::string name = "D" + std::to_string(i);
    destinations += "<Sampling_Port PortName=\"" + name +
                    "\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\" "
                    "MaxTransfersPerWindow=\"1\"/>\n";
    ends += "<Standard_Partition PartitionIdentifier=\"2\" PortName=\"" + name + "\"/>\n";
  }
  return "<?xml version=\"1.0\"?>\n<ARINC_653_Module ModuleName=\"M\">\n"
         "<Partition PartitionIdentifier=\"1\" PartitionName=\"P1\">\n"
         "<Task Name=\"T150\" StackSize=\"0x1000\" Priority=\"150\"/>\n"
         "<Task Name=\"T200\" StackSize=\"0x1000\" Priority=\"200\"/>\n"
         "<Task Name=\"T250\" StackSize=\"0x1000\" Priority=\"250\"/>\n"
         "<Sampling_Port PortName=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\"/>\n"
         "<Queuing_Port PortName=\"Q128\" Direction=\"SOURCE\" MaxMessageSize=\"0x20\" MaxNbMessages=\"128\"/>\n"
         "<Queuing_Port PortName=\"Q200\" Direction=\"DESTINATION\" MaxMessageSize=\"0x20\" MaxNbMessages=\"200\" "
         "MaxTransfersPerWindow=\"1\"/>\n"
         "<Semaphore Name=\"\xC3\x89t\xC3\xA9\" Kind=\"Counting\" InitialValue=\"0\"/>\n"
         "</Partition>\n"
         "<Partition PartitionIdentifier=\"2\" PartitionName=\"P2\">\n" +
         destinations +
         "</Partition>\n"
         "<Module_Schedule ScheduleName=\"S\xC3\xA9\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\">\n"
         "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.02\">\n"
         "<Partition_Schedule PartitionIdentifier=\"1\" PartitionPeriod=\"20000000\" "
         "PartitionDuration=\"10000000\" Core=\"0\">\n"
         "<Window_Schedule WindowIdentifier=\"1\" Offset=\"0\" Duration=\"10000000\" PartitionPeriodStart=\"true\"/>\n"
         "</Partition_Schedule>\n</Module_Sub_Schedule>\n</Module_Schedule>\n"
         "<Connection_Table>\n<Channel ChannelIdentifier=\"1\">\n<Source>\n"
         "<Standard_Partition PartitionIdentifier=\"1\" PortName=\"S\"/>\n</Source>\n<Destination>\n" +
         ends + "</Destination>\n</Channel>\n</Connection_Table>\n</ARINC_653_Module>\n";
}

// Each group begins with a newline. Callers use substr(1) where the text already stands at the
// start of a line.
std::string ZeroGroups(int count) {
  std::string groups;
  for (int i = 0; i < count; ++i) groups += "\n\t.byte\t0,0,0,0";
  return groups;
}

TEST(ObjectTableEntries, ValueBytesFrom128OnPrintAsSignedBytes) {
  const std::string xml = SignedValueBytes();
  // Both queue warnings name the end-of-input line: the number of newlines plus one.
  const std::string end_line = std::to_string(std::count(xml.begin(), xml.end(), '\n') + 1);
  const std::string warnings =
      WarningLine("Line " + end_line + " - Queuing Port does not have a corresponding channel:") + WarningLine("Q128") +
      WarningLine("Line " + end_line + " - Queuing Port does not have a corresponding channel:") + WarningLine("Q200");
  // Numbers: port task 28,29; tasks 30, 31, 32; S 33 to 162; the queues 0
  // (no channel); the semaphore 163. Value bytes: priorities 150, 200, 250
  // as -106, -56, -6; 128 and 200 messages as -128 and -56; 130
  // destinations as -126. Flag bytes stay unsigned: Q200 is a destination
  // queue (4 | 0x80 = 132). Name characters stay 0 to 255: "Été" is 195,
  // 137, 116, 195, 169 and sorts last (bytes compare unsigned).
  Generated big = Generate(xml, {"-e"});
  ASSERT_EQ(big.run.status, 0) << big.run.err;
  EXPECT_EQ(big.run.err, warnings);
  // The verbose dump shows the configured numbers, not the value bytes.
  for (const char* line :
       {"\t\t\tT150, ObjectIndex=30, Priority=150, StackSize=0x1000, TaskUserIdentification=0x0\n",
        "\t\t\tS, ObjectIndex=33, NumberDestinations=130, MaxMessageSize=8, Direction=Source, PortMapping=0, "
        "RefreshPeriod=1000000000\n",
        "\t\t\tQ200, ObjectIndex=0, MaxMessageSize=32, MaxNbMessages=200, Direction=Destination, Discipline=FIFO, "
        "PortMapping=0\n"}) {
    EXPECT_NE(big.out.find(line), std::string::npos) << line;
  }
  // Queues: number 0, user word 32 (the message size; fewer than 256
  // messages), 64-bit value the transfers per window (Q200 only).
  const std::string q128_words = "0,0,0,0\n\t.byte\t0,0,0,32\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n";
  const std::string q200_words = "0,0,0,0\n\t.byte\t0,0,0,32\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,1\n";
  // Six zero groups follow the first name group, then the last two name bytes: 4 + 24 + 2 = 30
  // name bytes, after which come the flag and the value.
  const std::string short30 = ZeroGroups(6) + "\n\t.byte\t0,0,";
  // Entries sort q128, q200, s, t150, t200, t250 and then "Été", because its first byte, 195, is
  // above 't' (116). Values of 128 and above come out as the byte minus 256: 150 gives -106, 200
  // gives -56, 250 gives -6, 128 gives -128 and 130 gives -126.
  EXPECT_EQ(Between(big.File("object_table.s"), "#\tNumber of Objects", "#\tNumber of module schedules"),
            "#\tNumber of Objects = 7\n\t.byte\t0,0,0,7\n"
            "#\tq128\n\t.byte\t113,49,50,56" +
                short30 + "4,-128\n\t.byte\t" + q128_words + "#\tq200\n\t.byte\t113,50,48,48" + short30 +
                "132,-56\n\t.byte\t" + q200_words + "#\ts\n\t.byte\t115,0,0,0" + short30 +
                "1,-126\n\t.byte\t0,0,0,33\n\t.byte\t0,0,0,8\n\t.byte\t0,0,0,0\n\t.byte\t59,154,202,0\n"
                "#\tt150\n\t.byte\t116,49,53,48" +
                short30 + "14,-106\n\t.byte\t0,0,0,30\n" + ZeroGroups(3).substr(1) +
                "\n#\tt200\n\t.byte\t116,50,48,48" + short30 + "14,-56\n\t.byte\t0,0,0,31\n" + ZeroGroups(3).substr(1) +
                "\n#\tt250\n\t.byte\t116,50,53,48" + short30 + "14,-6\n\t.byte\t0,0,0,32\n" + ZeroGroups(3).substr(1) +
                "\n#\t\xC3\x89t\xC3\xA9\n\t.byte\t195,137,116,195\n\t.byte\t169,0,0,0" + ZeroGroups(5) +
                "\n\t.byte\t0,0,8,0\n\t.byte\t0,0,0,163\n" + ZeroGroups(3).substr(1) + "\n");
  // The schedule name "Sé" takes three bytes, 115,195,169, and the zero after them, all in one
  // group.
  EXPECT_NE(big.File("object_table.s").find("#\ts\xC3\xA9\n\t.byte\t115,195,169,0\n"), std::string::npos);

  // 32-byte names, little-endian: two more zero name bytes, padding bytes
  // before the flag, every word reversed; the flag and value bytes as above.
  Generated little = Generate(xml, {"-32", "-i"});
  ASSERT_EQ(little.run.status, 0) << little.run.err;
  const std::string little_q128 = "0,0,0,0\n\t.byte\t32,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n";
  const std::string little_q200 = "0,0,0,0\n\t.byte\t32,0,0,0\n\t.byte\t1,0,0,0\n\t.byte\t0,0,0,0\n";
  // Seven zero groups give 4 + 28 = 32 name bytes. The "0,0," after them are the two padding bytes
  // before the flag.
  const std::string short32 = ZeroGroups(7) + "\n\t.byte\t0,0,";
  EXPECT_EQ(Between(little.File("object_table.s"), "#\tNumber of Objects", "#\tNumber of module schedules"),
            "#\tNumber of Objects = 7\n\t.byte\t7,0,0,0\n"
            "#\tq128\n\t.byte\t113,49,50,56" +
                short32 + "4,-128\n\t.byte\t" + little_q128 + "#\tq200\n\t.byte\t113,50,48,48" + short32 +
                "132,-56\n\t.byte\t" + little_q200 + "#\ts\n\t.byte\t115,0,0,0" + short32 +
                "1,-126\n\t.byte\t33,0,0,0\n\t.byte\t8,0,0,0\n\t.byte\t0,202,154,59\n\t.byte\t0,0,0,0\n"
                "#\tt150\n\t.byte\t116,49,53,48" +
                short32 + "14,-106\n\t.byte\t30,0,0,0\n" + ZeroGroups(3).substr(1) +
                "\n#\tt200\n\t.byte\t116,50,48,48" + short32 + "14,-56\n\t.byte\t31,0,0,0\n" + ZeroGroups(3).substr(1) +
                "\n#\tt250\n\t.byte\t116,50,53,48" + short32 + "14,-6\n\t.byte\t32,0,0,0\n" + ZeroGroups(3).substr(1) +
                "\n#\t\xC3\x89t\xC3\xA9\n\t.byte\t195,137,116,195\n\t.byte\t169,0,0,0" + ZeroGroups(6) +
                "\n\t.byte\t0,0,8,0\n\t.byte\t163,0,0,0\n" + ZeroGroups(3).substr(1) + "\n");
}

// P1 runs in a time window; P2 is scheduled without one, so it gets no
// affinity group and only its core map reads its Core text.
std::string CoreTexts(const std::string& p1_core, const std::string& p2_core,
                      const std::string& module_attributes = "") {
  // `module_attributes` goes on the module tag, for example NumberOfCores. Only P1's
  // Partition_Schedule contains a Window_Schedule.
  return "<?xml version=\"1.0\"?>\n<ARINC_653_Module ModuleName=\"M\"" + module_attributes +
         ">\n"
         "<Partition PartitionIdentifier=\"1\" PartitionName=\"P1\">\n</Partition>\n"
         "<Partition PartitionIdentifier=\"2\" PartitionName=\"P2\">\n</Partition>\n"
         "<Module_Schedule ScheduleName=\"S1\" ScheduleIdentifier=\"1\" InitialModuleSchedule=\"true\">\n"
         "<Module_Sub_Schedule SubScheduleIdentifier=\"1\" MajorFrameSeconds=\"0.02\">\n"
         "<Partition_Schedule PartitionIdentifier=\"1\" PartitionPeriod=\"20000000\" "
         "PartitionDuration=\"10000000\" Core=\"" +
         p1_core +
         "\">\n"
         "<Window_Schedule WindowIdentifier=\"1\" Offset=\"0\" Duration=\"10000000\"/>\n"
         "</Partition_Schedule>\n"
         "<Partition_Schedule PartitionIdentifier=\"2\" PartitionPeriod=\"20000000\" "
         "PartitionDuration=\"10000000\" Core=\"" +
         p2_core +
         "\">\n</Partition_Schedule>\n"
         "</Module_Sub_Schedule>\n</Module_Schedule>\n</ARINC_653_Module>\n";
}

// Builds the error line for a message reported at end of input: line number = newlines in xml + 1.
std::string EndOfInput(const std::string& xml, const std::string& message) {
  return ErrorLine("Line " + std::to_string(std::count(xml.begin(), xml.end(), '\n') + 1) + " - " + message);
}

// Each refused core text is placed on P2. Each is expected to fail with status 1 and two error
// lines, and to leave only the input file behind.
TEST(ObjectTableCoreMap, NumbersNoByteHoldsAreRefusedAndNoTableIsLeft) {
  struct Refused {
    const char* core;
    const char* message;
    const char* detail;
  };
  // 4294967301 is 2^32 + 5, so it does not fit 32 bits. -129 and 256 lie just outside -128..255,
  // the range the next test writes. Only the refused item is named, not the whole list.
  const Refused cases[] = {
      {"99999999999999999999", "Invalid core value in list:", "99999999999999999999"},
      {"1,4294967301", "Invalid core value in list:", "4294967301"},
      {"-129", "Invalid core list value:", "-129"},
      {"0,256", "Invalid core value in list:", "256"},
  };
  for (const Refused& refused : cases) {
    const std::string xml = CoreTexts("0", refused.core);
    Generated g = Generate(xml);
    EXPECT_EQ(g.run.status, 1) << refused.core;
    EXPECT_EQ(g.run.err, EndOfInput(xml, refused.message) + ErrorLine(refused.detail));
    EXPECT_EQ(g.fs.files.size(), 1u) << refused.core;  // only the input
  }

  // One file per partition: the tables completed before P2's stay.
  Generated z = Generate(CoreTexts("0", "-129"), {"-z"});
  EXPECT_EQ(z.run.status, 1);
  EXPECT_EQ(z.fs.files.count("object_table_P1.s"), 1u);
  EXPECT_EQ(z.fs.files.count("object_table_P2.s"), 0u);
  EXPECT_EQ(z.fs.files.count("object_table_kernel.s"), 0u);

  // A text the affinity groups refuse later anyway: the same lines as
  // before, and now no object table or linker file with the broken line.
  // Their messages and details are the core-list reader's, naming the
  // text from the item it refuses (5 is no core of four).
  const Refused later[] = {
      {"300", "Invalid core value in list:", "300"},
      {"5,300", "Invalid core value in list:", "5,300"},
      {"x,300", "Invalid core list value:", "x,300"},
      {"+300", "Invalid core list value:", "+300"},
  };
  for (const Refused& refused : later) {
    // Here the bad text is P1's, with a module of four cores, and the details quote the whole
    // text, such as "5,300".
    const std::string cores4 = CoreTexts(refused.core, "0", " NumberOfCores=\"4\"");
    Generated four = Generate(cores4);
    EXPECT_EQ(four.run.status, 1) << refused.core;
    EXPECT_EQ(four.run.err, EndOfInput(cores4, refused.message) + ErrorLine(refused.detail));
    EXPECT_EQ(four.fs.files.size(), 1u) << refused.core;
  }
}

TEST(ObjectTableCoreMap, TextsEveryByteHoldsAreWrittenAsBefore) {
  const std::string zero = "\t.byte\t0,0,0,0\n";
  // Each zero line is four bytes. The map is 16 lines, 64 bytes, in every case below.
  const auto zeros = [&zero](int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += zero;
    return lines;
  };
  struct Written {
    const char* core;
    std::string lines;
  };
  // "all" with the default 8 cores; 255 and -128 are the extremes a byte
  // line takes.
  const Written cases[] = {
      {"2,3", "\t.byte\t2,3,0,0\n" + zeros(15)},
      {"all", "\t.byte\t0,1,2,3\n\t.byte\t4,5,6,7\n" + zeros(14)},
      {"255,-128", "\t.byte\t255,-128,0,0\n" + zeros(15)},
  };
  for (const Written& written : cases) {
    Generated g = Generate(CoreTexts("0", written.core));
    ASSERT_EQ(g.run.status, 0) << g.run.err;
    const std::string table = g.File("object_table.s");
    // The search starts at P2's section so that it lands on P2's core map and not on P1's.
    const std::string p2 = table.substr(table.find("\t.section\t\".mr_rweu_P2\""));
    EXPECT_EQ(Between(p2, "#\tLogical To Physical Core Mapping Table\n", "#\tNumber of module schedules"),
              "#\tLogical To Physical Core Mapping Table\n" + written.lines)
        << written.core;
  }
}

// Checks P1's header from its section line up to its object count. Duration 10000000 is
// 0x00989680, which gives 0,152,150,128. With no ports, the port task object is 0. The recovery
// actions are eight zero groups, 32 bytes.
TEST(ObjectTableHeader, WholeHeaderOfASmallPartition) {
  Generated g = Generate(OnePartition(""));
  ASSERT_EQ(g.run.status, 0) << g.run.err;
  EXPECT_EQ(Between(g.File("object_table.s"), "\t.section", "#\tNumber of Objects"),
            "\t.section\t\".mr_rweu_P1\",\"aw\"\n"
            "#\tOPERATING_MODE = COLD_START(1)\n#\tSTART_CONDITION = NORMAL_START(0)\n\t.byte\t0x41\n"
            "#\tPartition has release point = 1\n\t.byte\t1\n"
            "#\tARINC653 Locking Discipline = BLOCKING_PRIORITY(1)\n\t.byte\t1\n"
            "#\tPartition HM exists = false\n#\tARINC653SetAffinityPermission = NOT_PERMITTED\n"
            "#\tDefault Process Core Affinity Any = false\n#\tMax Name Length = 30\n\t.byte\t0\n"
            "#\tPort task object = 0\n#\tError process task object = 15\n\t.byte\t0,0,0,15\n"
            "#\tPROCESS Level Error Value Table = 0x0\n\t.byte\t0,0,0,0\n"
            "#\tIDENTIFIER = 1\n\t.byte\t0,0,0,1\n"
            "#\tPERIOD = 20000000\n\t.byte\t0,0,0,0\n\t.byte\t1,49,45,0\n"
            "#\tDURATION = 10000000\n\t.byte\t0,0,0,0\n\t.byte\t0,152,150,128\n"
            "#\tPartition Recovery Actions\n"
            "\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n"
            "\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n\t.byte\t0,0,0,0\n");
}

TEST(ObjectTableVerbose, DumpOfASmallPartition) {
  Generated g = Generate(OnePartition("<Process Name=\"Alpha\" StackSize=\"0x1000\"/>\n"), {"-e"});
  ASSERT_EQ(g.run.status, 0) << g.run.err;
  // The 32-byte header size adds up as four 1-byte values, three 4-byte values (error process
  // object, error table, identifier) and two 8-byte values (period, duration).
  EXPECT_EQ(
      Between(g.out, "**********\nPartition: P1", "\tMultiple Module Schedules"),
      "**********\nPartition: P1 => .mr_rweu_P1 Section\n**********\n"
      "\tHeader Information (32 bytes):\n"
      "\t\tValue = 0x41, Size = 1\n\t\t\tOPERATING_MODE = COLD_START(1)\n\t\t\tSTART_CONDITION = NORMAL_START(0)\n"
      "\t\tValue = 1, Size = 1\n\t\t\tPartition has release point = true\n"
      "\t\tValue = 0, Size = 1\n\t\t\tLocking Discipline = BLOCKING_PRIORITY\n"
      "\t\tValue = 0, Size = 1\n\t\t\tPartition HM exists = false\n"
      "\t\t\tARINC653SetAffinityPermission = NOT_PERMITTED\n"
      "\t\t\tDefault Process Core Affinity Any = false\n\t\t\tMax Name Length = 30\n"
      "\t\tValue = 15, Size = 4\n\t\t\tError process task object = 15\n"
      "\t\tValue = 0x0, Size = 4\n\t\t\tPROCESS Level Error Value Table = 0x0\n"
      "\t\tValue = 1, Size = 4\n\t\t\tPartition Identifier = 1\n"
      "\t\tValue = 20000000, Size = 8\n\t\t\tPartition Period = 20000000\n"
      "\t\tValue = 10000000, Size = 8\n\t\t\tPartition Duration = 10000000\n"
      "#\tPartition Recovery Actions (Size = 32):\n"
      "\t\t\t0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n"
      "\t\t\t0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "\tPartition's Object Table (48 bytes per object):\n"
      "\t\tProcesses:\n\t\t\tAlpha, ObjectIndex=28, ProcessUserIdentification=0x0\n");
}

TEST(ObjectTableDiagnostics, PortsWithoutChannelAndBadConnections) {
  Generated ports = Generate(OnePartition(
      "<Sampling_Port PortName=\"SP\" Direction=\"SOURCE\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1.0\"/>\n"
      "<Queuing_Port PortName=\"QP\" Direction=\"SOURCE\" MaxMessageSize=\"8\" MaxNbMessages=\"2\"/>\n"));
  EXPECT_EQ(ports.run.status, 0);
  EXPECT_EQ(ports.run.err,
            WarningLine("Line 17 - Sampling Port does not have a corresponding channel:") + WarningLine("SP") +
                WarningLine("Line 17 - Queuing Port does not have a corresponding channel:") + WarningLine("QP"));

  // A connection without a channel is an error, not a warning: the status is 1.
  Generated lonely = Generate(OnePartition("<Connection Name=\"Lonely\"/>\n"));
  EXPECT_EQ(lonely.run.status, 1);
  EXPECT_EQ(lonely.run.err,
            ErrorLine("Line 16 - Connection does not have a corresponding channel:") + ErrorLine("Lonely"));

  // A reader cannot bind a connection to another channel type; the model can.
  TestContext t;
  ChannelRecord shared;
  shared.TransferMode = kSharedMemoryTransfer;
  PartitionRecord& partition = t.ctx.model.partitions.Partitions.emplace_back();
  partition.PartitionName = "P";
  partition.Connections.push_back(ConnectionRecord{"Shared", &shared, &partition});
  EXPECT_EQ(FatalLines([&] { GenerateObjectTables(t.ctx); }),
            ErrorLine("Line 1 - Connection does not have a correct channel type:") + ErrorLine("Shared"));

  // A 31-character name is one over the default 30-byte limit.
  const std::string name31(31, 'x');
  Generated too_long = Generate(OnePartition("<Process Name=\"" + name31 + "\" StackSize=\"0x1000\"/>\n"));
  EXPECT_EQ(too_long.run.err, ErrorLine("Line 16 - Name longer than 30 characters:") + ErrorLine(name31));
}

TEST(ObjectTableFiles, PerPartitionFilesInOutputDirectory) {
  // -z together with -outputdir places each output under out/.
  Generated g = Generate(OnePartition(""), {"-z", "-outputdir", "out"});
  ASSERT_EQ(g.run.status, 0) << g.run.err;
  // No linker additions file is written at either path, and the kernel table file exists but is
  // empty.
  EXPECT_EQ(g.fs.files.count("kernel_additions.ld"), 0u);
  EXPECT_EQ(g.fs.files.count("out/kernel_additions.ld"), 0u);
  EXPECT_EQ(g.File("out/object_table_kernel.s"), "");
  const std::string p1 = g.File("out/object_table_P1.s");
  // A per-partition file opens with its virtual table in .arinc653start and then switches to .data
  // with the global ARINC653VirtualObjectTable label, aligned to 8.
  EXPECT_EQ(p1.substr(0, p1.find("#\tPartition has release point")),
            "# Virtual Object Table for partition P1\n\t.section\t\".arinc653start\",\"aw\"\n"
            "#\tOPERATING_MODE = COLD_START(1)\n#\tSTART_CONDITION = NORMAL_START(0)\n\t.byte\t0x41\n"
            "\t.data\n\t.balign\t8\n\t.globl\tARINC653VirtualObjectTable\nARINC653VirtualObjectTable:\n"
            "\t.byte\t0\n");
  // P2 gets its own file as well, even though it has no schedule entry in this module.
  EXPECT_NE(g.fs.files.count("out/object_table_P2.s"), 0u);
}

}  // namespace
}  // namespace cfgxlate::test
