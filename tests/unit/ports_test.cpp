// Port elements inside a partition: sampling ports, queuing ports and
// kernel connections.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "partitions/ports.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

using Handler = void (*)(TranslationContext&, const char*, PartitionRecord&);

// An ordinary ARINC 653 partition (threshold 28) read at line 12.
class Ports : public ::testing::Test {
 protected:
  Ports() { t_.ctx.reader.LineNumber = 12; }

  // Each call adds to the same partition_, so the record vectors grow across calls within one
  // test.
  void Read(Handler handler, const std::string& tag) { handler(t_.ctx, tag.c_str(), partition_); }
  // Returns the lines carried by the fatal error; FatalLines adds a test failure and returns an
  // empty string if the reader finishes without one.
  std::string Fatal(Handler handler, const std::string& tag) {
    return FatalLines([&] { Read(handler, tag); });
  }
  // A refusal is exactly two error lines: the located message, then the offending tag text as
  // given.
  void ExpectRefused(Handler handler, const std::string& tag, const std::string& message) {
    EXPECT_EQ(Fatal(handler, tag), ErrorLine("Line 12 - " + message) + ErrorLine(tag)) << tag;
  }
  // A sampling source port with the given RefreshRateSeconds.
  static std::string RefreshTag(const std::string& seconds) {
    // Name, direction and size are valid, so only RefreshRateSeconds can cause a refusal.
    return "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" RefreshRateSeconds=\"" + seconds +
           "\"/>";
  }
  // Reads the value from the last record, so it assumes the tag was accepted; a refusal throws
  // before the record is reached.
  int64_t RefreshRate(const std::string& seconds) {
    Read(ReadSamplingPort, RefreshTag(seconds));
    return partition_.SamplingPorts.back().RefreshRateSeconds;
  }

  TestContext t_;
  PartitionRecord partition_;
};

const std::string kNotArinc = "Cannot specify ARINC653 objects if NoObjects is true or ARINC653Partition is false:";
const std::string kBadRefresh = "Invalid RefreshRateSeconds value:";

TEST_F(Ports, SamplingPortRecordsEveryAttribute) {
  // The blank in "Sensor Out" is stored as "_", 0.5 s becomes 500000000, and 16777215, 255 and
  // 65535 are the highest values the later refusal cases still accept.
  Read(ReadSamplingPort, "<Sampling_Port Name=\"Sensor Out\" Direction=\"DESTINATION\" MaxMessageSize=\"16777215\" "
                         "RefreshRateSeconds=\"0.5\" MaxTransfersPerWindow=\"255\" PortMapping=\"65535\"/>");
  Read(ReadSamplingPort,
       "<SamplingPort PortName=\"First\" Name=\"Second\" Direction=\"SOURCE\" MaxMessageSize=\"1\"/>");
  // The second tag uses the "SamplingPort" spelling, which is accepted as well.
  ASSERT_EQ(partition_.SamplingPorts.size(), 2u);
  const SamplingPortRecord& p = partition_.SamplingPorts[0];
  EXPECT_EQ(p.Partition, &partition_);
  EXPECT_EQ(p.Channel, nullptr);
  EXPECT_EQ(
      std::tie(p.Name, p.Direction, p.MaxMessageSize, p.RefreshRateSeconds, p.MaxTransfersPerWindow, p.PortMapping),
      std::make_tuple("Sensor_Out", kDestinationPort, 16777215, 500000000, 255, 65535));
  // PortName is preferred to Name.
  const SamplingPortRecord& q = partition_.SamplingPorts[1];
  // A source port that omits the optional attributes gets zero for each of them.
  EXPECT_EQ(std::tie(q.Name, q.Direction, q.RefreshRateSeconds, q.MaxTransfersPerWindow, q.PortMapping),
            std::make_tuple("First", kSourcePort, 0, 0, 0));
}

// Each tag breaks exactly one rule and passes every check made before it, but may also break a
// later rule, so the order of the checks is pinned. For example, the first tag has an invalid
// Direction, yet it reports the missing name.
TEST_F(Ports, SamplingPortRefusalsInExaminationOrder) {
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Direction=\"x\"/>", "Required PortName or Name field missing:");
  // MaxMessageSize "0" would also be refused, so Direction is checked before the size.
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Name=\"S\" MaxMessageSize=\"0\"/>",
                "Required Direction field missing:");
  // The Direction keyword is case sensitive.
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Name=\"S\" Direction=\"source\" MaxMessageSize=\"0\"/>",
                "Invalid Sampling Port Direction specifier:");
  // A trailing blank inside the value is not trimmed.
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Name=\"S\" Direction=\"SOURCE \" MaxMessageSize=\"8\"/>",
                "Invalid Sampling Port Direction specifier:");
  // The size must be present before RefreshRateSeconds is looked at.
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" RefreshRateSeconds=\"1\"/>",
                "Required MaxMessageSize field missing:");
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"0\"/>",
                "Invalid MaxMessageSize specification:");
  // 16777216 is one more than the largest size accepted above.
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"16777216\" RefreshRateSeconds=\"1\"/>",
                "MaxMessageSize value larger than SYSTEM_LIMIT_MESSAGE_SIZE:");
  // A negative size is refused like an oversized one.
  ExpectRefused(ReadSamplingPort, "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"-1\"/>",
                "MaxMessageSize value larger than SYSTEM_LIMIT_MESSAGE_SIZE:");
  // "1" lacks a decimal point, which RefreshRateSeconds requires; that is caught before the source
  // port's disallowed MaxTransfersPerWindow.
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" RefreshRateSeconds=\"1\" "
                "MaxTransfersPerWindow=\"1\"/>",
                kBadRefresh);
  // The direction rule for MaxTransfersPerWindow comes before the PortMapping range check.
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" MaxTransfersPerWindow=\"1\" "
                "PortMapping=\"-1\"/>",
                "MaxTransfersPerWindow specification only alowed for DESTINATION ports:");
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" MaxTransfersPerWindow=\"-1\" "
                "PortMapping=\"-1\"/>",
                "Invalid MaxTransfersPerWindow specification, negative value:");
  // 256 is refused for sampling ports, while a queuing port accepts 1000 below.
  ExpectRefused(
      ReadSamplingPort,
      "<Sampling_Port Name=\"S\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" MaxTransfersPerWindow=\"256\" "
      "PortMapping=\"-1\"/>",
      "Invalid MaxTransfersPerWindow specification, value to large (> 255) for Sampling Ports:");
  // With default settings a destination sampling port must give MaxTransfersPerWindow.
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" PortMapping=\"-1\"/>",
                "Required MaxTransfersPerWindow field missing:");
  // PortMapping is checked last, both below its range (-1) and above it (65536).
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" PortMapping=\"-1\"/>",
                "Invalid PortMapping value, must be between 0 and 65535:");
  ExpectRefused(ReadSamplingPort,
                "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\" PortMapping=\"65536\"/>",
                "Invalid PortMapping value, must be between 0 and 65535:");
  // A refused tag leaves no partial record behind.
  EXPECT_TRUE(partition_.SamplingPorts.empty());
}

TEST_F(Ports, MaxTransfersPerWindowIsOptionalWithoutTheLimitCheck) {
  t_.ctx.settings.RequireMaxTransfersPerWindow = 0;  // -y
  // With the requirement off, a destination port may leave the attribute out.
  Read(ReadSamplingPort, "<Sampling_Port Name=\"S\" Direction=\"DESTINATION\" MaxMessageSize=\"8\"/>");
  Read(ReadQueuingPort,
       "<Queuing_Port Name=\"Q\" Direction=\"DESTINATION\" MaxMessageSize=\"8\" MaxNbMessages=\"1\"/>");
  // A source port may still not have it.
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"8\" MaxNbMessages=\"1\" "
                "MaxTransfersPerWindow=\"0\"/>",
                "MaxTransfersPerWindow specification only alowed for DESTINATION ports:");
  // Only the two accepted tags were recorded; the refused source port added nothing.
  EXPECT_EQ(partition_.SamplingPorts.size(), 1u);
  EXPECT_EQ(partition_.QueuingPorts.size(), 1u);
}

// Seconds become integer nanoseconds: the whole part times 1000000000, plus the first nine
// fraction digits.
TEST_F(Ports, RefreshRateSecondsToNanoseconds) {
  EXPECT_EQ(RefreshRate("0.5"), 500000000);
  // A point with no fraction digits is accepted: 2 s is 2000000000.
  EXPECT_EQ(RefreshRate("2."), 2000000000);
  // The ninth fraction digit is worth one nanosecond.
  EXPECT_EQ(RefreshRate("0.000000001"), 1);
  EXPECT_EQ(RefreshRate("1.0000000019"), 1000000001);  // the tenth digit is ignored
  // The sign applies to the whole value, fraction included.
  EXPECT_EQ(RefreshRate("-1.25"), -1250000000);
  EXPECT_EQ(RefreshRate("3.5 s"), 3500000000);  // nothing after the digits is examined
  // 9223372036 s plus 854775807 ns is exactly INT64_MAX, the largest value accepted.
  EXPECT_EQ(RefreshRate("9223372036.854775807"), INT64_MAX);
  // The negative limit mirrors the positive one, so INT64_MIN itself is refused below.
  EXPECT_EQ(RefreshRate("-9223372036.854775807"), -INT64_MAX);
  // Leading zeros do not count against the range: 9223372036 s plus 800000000 ns gives
  // 9223372036800000000.
  EXPECT_EQ(RefreshRate("0009223372036.8"), 9223372036800000000);
  // Refused cases: no decimal point, a comma, an empty value, a bare sign, a non-digit whole part,
  // one nanosecond past either limit, and whole parts far too large to multiply without overflow.
  for (const char* refused : {"2", "1,5", "", "-", "x.5", "9223372036.854775808", "9223372037.",
                              "-9223372036.854775808", "18446744073709551616000.", "99999999999999999999999999.5"}) {
    ExpectRefused(ReadSamplingPort, RefreshTag(refused), kBadRefresh);
  }
}

TEST_F(Ports, QueuingPortRecordsEveryAttribute) {
  // MaxMessageSize accepts hexadecimal, so "0x100" is 256. PortMapping 0 is the low end of its
  // range, and Discipline reads as 0 when it is not given.
  Read(ReadQueuingPort,
       "<Queuing_Port PortName=\"Cmd In\" Direction=\"DESTINATION\" MaxMessageSize=\"0x100\" MaxNbMessages=\"16\" "
       "MaxTransfersPerWindow=\"1000\" PortMapping=\"0\"/>");
  // The singular MaxNbMessage spelling is accepted on its own.
  Read(ReadQueuingPort, "<QueuingPort Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"4\" MaxNbMessage=\"1\"/>");
  // When both spellings are present, MaxNbMessages wins, so the invalid MaxNbMessage "0" is never
  // examined.
  Read(ReadQueuingPort,
       "<QueuingPort Name=\"R\" Direction=\"SOURCE\" MaxMessageSize=\"4\" MaxNbMessage=\"0\" MaxNbMessages=\"3\"/>");
  ASSERT_EQ(partition_.QueuingPorts.size(), 3u);
  const QueuingPortRecord& p = partition_.QueuingPorts[0];
  EXPECT_EQ(p.Partition, &partition_);
  EXPECT_EQ(std::tie(p.Name, p.Direction, p.Discipline, p.MaxMessageSize, p.MaxNbMessages, p.MaxTransfersPerWindow),
            std::make_tuple("Cmd_In", kDestinationPort, 0, 256, 16, 1000));
  EXPECT_EQ(partition_.QueuingPorts[1].MaxNbMessages, 1);
  EXPECT_EQ(partition_.QueuingPorts[2].MaxNbMessages, 3);  // MaxNbMessages is preferred
}

// As with sampling ports, each tag fails only at the check under test, which pins the order of the
// checks.
TEST_F(Ports, QueuingPortRefusalsInExaminationOrder) {
  ExpectRefused(ReadQueuingPort, "<Queuing_Port Direction=\"x\"/>", "Required PortName or Name field missing:");
  // "Source" in mixed case is refused before the invalid size 0 is looked at.
  ExpectRefused(ReadQueuingPort, "<Queuing_Port Name=\"Q\" Direction=\"Source\" MaxMessageSize=\"0\"/>",
                "Invalid Queuing Port Direction specifier:");
  // The missing size is reported before the invalid MaxNbMessages 0.
  ExpectRefused(ReadQueuingPort, "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxNbMessages=\"0\"/>",
                "Required MaxMessageSize field missing:");
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"16777216\" MaxNbMessages=\"0\"/>",
                "MaxMessageSize value larger than SYSTEM_LIMIT_MESSAGE_SIZE:");
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"4\" PortMapping=\"-1\"/>",
                "Required MaxNbMessage or MaxNbMessages field missing:");
  // A count of 0 is refused before the source port's MaxTransfersPerWindow is checked.
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"4\" MaxNbMessages=\"0\" "
                "MaxTransfersPerWindow=\"1\"/>",
                "Invalid MaxNbMessage/MaxNbMessages specification:");
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"DESTINATION\" MaxMessageSize=\"4\" MaxNbMessage=\"-1\"/>",
                "Invalid MaxNbMessage/MaxNbMessages specification:");
  // PortMapping "1" is valid; the missing MaxTransfersPerWindow of a destination port is what
  // fails.
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"DESTINATION\" MaxMessageSize=\"4\" MaxNbMessages=\"2\" "
                "PortMapping=\"1\"/>",
                "Required MaxTransfersPerWindow field missing:");
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"DESTINATION\" MaxMessageSize=\"4\" MaxNbMessages=\"2\" "
                "MaxTransfersPerWindow=\"-5\"/>",
                "Invalid MaxTransfersPerWindow specification, negative value:");
  // The hexadecimal value is parsed, then rejected by the range check.
  ExpectRefused(ReadQueuingPort,
                "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"4\" MaxNbMessages=\"2\" "
                "PortMapping=\"0xFFFFFFFF\"/>",
                "Invalid PortMapping value, must be between 0 and 65535:");
  EXPECT_TRUE(partition_.QueuingPorts.empty());
}

TEST_F(Ports, PortsInPartitionsWithoutArincObjects) {
  const std::string sampling = "<Sampling_Port Name=\"S\" Direction=\"SOURCE\" MaxMessageSize=\"8\"/>";
  const std::string queuing =
      "<Queuing_Port Name=\"Q\" Direction=\"SOURCE\" MaxMessageSize=\"8\" MaxNbMessages=\"1\"/>";
  // NoObjects alone makes sampling and queuing ports refusable.
  partition_.NoObjects = 1;
  ExpectRefused(ReadSamplingPort, sampling, kNotArinc);
  ExpectRefused(ReadQueuingPort, queuing, kNotArinc);
  // Refused before the name is looked at.
  ExpectRefused(ReadSamplingPort, "<Sampling_Port/>", kNotArinc);
  // Connections are not subject to this rule and are still read.
  Read(ReadConnection, "<Connection Name=\"C\"/>");

  // Either ARINC653Ports on the partition or the translator setting below lets ports through
  // again.
  partition_.ARINC653Ports = 1;
  Read(ReadSamplingPort, sampling);
  Read(ReadQueuingPort, queuing);
  partition_.ARINC653Ports = 0;
  t_.ctx.settings.PortsInNonArincPartitions = 1;  // -d
  Read(ReadSamplingPort, sampling);
  Read(ReadQueuingPort, queuing);
  // Two of each came from the two permitted passes; the refused tags added nothing.
  EXPECT_EQ(partition_.SamplingPorts.size(), 2u);
  EXPECT_EQ(partition_.QueuingPorts.size(), 2u);
  EXPECT_EQ(partition_.Connections.size(), 1u);
}

TEST_F(Ports, Connections) {
  // PortName wins over Name, and the blank becomes "_". ObjectNumber 28 is the lowest value
  // accepted, and the boolean values are matched regardless of case.
  Read(ReadConnection, "<Connection PortName=\"Link Out\" Name=\"Other\" ObjectNumber=\"28\" UsedByCallback=\"TRUE\" "
                       "UsedByKernelTask=\"false\"/>");
  Read(ReadConnection, "<Connection Name=\"Plain\"/>");
  ASSERT_EQ(partition_.Connections.size(), 2u);
  const ConnectionRecord& c = partition_.Connections[0];
  EXPECT_EQ(c.Partition, &partition_);
  EXPECT_EQ(c.Channel, nullptr);
  // The two true-looking attributes produce flags 0x01, 0x02 and 0x08 together, which is 11.
  EXPECT_EQ(std::tie(c.Name, c.ObjectNumber, c.IsDestination, c.ObjectFlags),
            std::make_tuple("Link_Out", 28, 0, 0x01 | 0x02 | 0x08));
  const ConnectionRecord& plain = partition_.Connections[1];
  // A connection without ObjectNumber gets -1 and no flags.
  EXPECT_EQ(std::tie(plain.ObjectNumber, plain.ObjectFlags), std::make_tuple(-1, 0));

  ExpectRefused(ReadConnection, "<Connection ObjectNumber=\"1\"/>", "Required PortName or Name field missing:");
  // 27 is just below the accepted minimum, and is reported before the invalid UsedByCallback.
  ExpectRefused(ReadConnection, "<Connection Name=\"C\" ObjectNumber=\"27\" UsedByCallback=\"x\"/>",
                "Invalid ObjectNumber specification, value too small:");
  // UsedByCallback is checked before UsedByKernelTask; this message ends in a blank rather than
  // directly before the tag line.
  ExpectRefused(ReadConnection, "<Connection Name=\"C\" UsedByCallback=\"x\" UsedByKernelTask=\"x\"/>",
                "Invalid UsedByCallback value: ");
  // "1" is not accepted as a boolean value.
  ExpectRefused(ReadConnection, "<Connection Name=\"C\" UsedByKernelTask=\"1\"/>", "Invalid UsedByKernelTask value: ");
  // The refused connections left the two earlier records unchanged.
  EXPECT_EQ(partition_.Connections.size(), 2u);
}

}  // namespace
}  // namespace cfgxlate::test
