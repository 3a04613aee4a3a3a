// Command-line decoding, derived settings and the start-up errors.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "driver/long_options.h"
#include "driver/options.h"
#include "driver/sarif_request.h"
#include "driver/translator.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

// The settings after decoding "cfgxlate args..." and deriving.
ModuleSettings Decode(const std::vector<std::string>& args) {
  TestContext t;
  std::vector<const char*> argv{"cfgxlate"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  EXPECT_TRUE(DecodeOptions(t.ctx, static_cast<int>(argv.size()), argv.data())) << args[0];
  DeriveSettings(t.ctx);
  return t.ctx.settings;
}

void ExpectUsage(const std::vector<std::string>& args) {
  MemoryFileSystem fs;
  fs.files["config.xml"] = "<?xml version=\"1.0\"?>\n";
  RunResult r = RunCommand(fs, args);
  EXPECT_EQ(r.status, 1) << ::testing::PrintToString(args);
  EXPECT_EQ(r.err, UsageText("cfgxlate")) << ::testing::PrintToString(args);
}

// Runs on a minimal file with options that must fail before reading.
std::string StartupError(const std::vector<std::string>& options) {
  RunResult r = RunXml("<?xml version=\"1.0\"?>\n", options);
  EXPECT_EQ(r.status, 1);
  return r.err;
}

TEST(CommandLine, ArgumentErrorsPrintTheUsageText) {
  ExpectUsage({});
  ExpectUsage({"config.xml", "other.xml"});
  ExpectUsage({"-m"});
  for (const char* bad : {"-help", "-h", "-u", "-H", "-4", "-", "-O", "-X", "-3", "-31", "-320", "-n3", "-nx"}) {
    ExpectUsage({bad, "config.xml"});
  }
  // --help takes no value, and a wrong switch beside it still fails.
  for (const char* bad : {"--help=all", "--helps", "--Help"}) ExpectUsage({bad, "config.xml"});
  ExpectUsage({"--help", "-h"});
  // A switch that needs a value, given as the last argument.
  for (const char* last : {"-outputdir", "-o", "-l", "-k", "-v", "-p", "-b", "-x"}) ExpectUsage({"config.xml", last});
}

TEST(CommandLine, BackgroundPriorityMustBeZeroOrMoreAndOdd) {
  EXPECT_EQ(Decode({"-b", "3", "c.xml"}).BackgroundMaxPriority, 3);
  EXPECT_EQ(Decode({"-b=1", "c.xml"}).BackgroundMaxPriority, 1);
  // Without a digit the default -1 stays, which fails the test too.
  for (const char* bad : {"4", "-1", "0", "x"}) {
    EXPECT_EQ(StartupError({"-b", bad}), ErrorLine("Line 1 - BackgroundMaxPriority must be positive and odd")) << bad;
  }
}

TEST(CommandLine, NumbersAreDecimalFromTheFourthCharacterOrTheNextArgument) {
  EXPECT_EQ(Decode({"-p", "8192", "c.xml"}).PageSize, 8192);
  EXPECT_EQ(Decode({"-p", " +8192kb", "c.xml"}).PageSize, 8192);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-k", "500", "c.xml"}, {"-k=500", "c.xml"}, {"-K:500", "c.xml"}}) {
    ModuleSettings s = Decode(args);
    EXPECT_EQ(s.KernelStartObject, 500) << args[0];
    EXPECT_EQ(s.NextKernelObject, 510) << args[0];
  }
  ModuleSettings glued = Decode({"-k500", "c.xml"});  // the value starts at "00"
  EXPECT_EQ(glued.KernelStartObject, 0);
  EXPECT_EQ(glued.NextKernelObject, 10);
  EXPECT_EQ(Decode({"-lang", "C", "-x", "40", "c.xml"}).DefaultLanguage, "C");
}

TEST(CommandLine, PageSizeOfZeroOrBelowIsFatal) {
  TestContext t;
  const char* argv[] = {"cfgxlate", "-p", "0x2000", "c.xml"};
  ASSERT_TRUE(DecodeOptions(t.ctx, 4, argv));
  EXPECT_EQ(t.ctx.settings.PageSize, 0);  // reading stops at the x
  for (const char* size : {"0x2000", "0", "-4096"}) {
    EXPECT_EQ(StartupError({"-p", size}), ErrorLine("Line 1 - PageSize must be a positive number")) << size;
  }
}

TEST(CommandLine, LaterSwitchesOverrideEarlierOnes) {
  ModuleSettings q = Decode({"-q0", "-q", "c.xml"});
  EXPECT_EQ(q.MultiCore, 1);
  EXPECT_EQ(q.MaxPartitions, 255);
  ModuleSettings f = Decode({"-f", "-q", "c.xml"});
  EXPECT_EQ(f.Phase4, 1);
  EXPECT_EQ(f.MultiCore, 1);
}

TEST(CommandLine, FirstVirtualUserObjectFollowsVirtualStartAndMultiCore) {
  EXPECT_EQ(Decode({"c.xml"}).FirstVirtualUserObject, 28);
  EXPECT_EQ(Decode({"-v", "30", "c.xml"}).FirstVirtualUserObject, 38);
  EXPECT_EQ(Decode({"-v", "30", "-q0", "c.xml"}).FirstVirtualUserObject, 34);
  EXPECT_EQ(Decode({"-f", "c.xml"}).FirstVirtualUserObject, 24);
}

TEST(CommandLine, IntegrateFileAndOutputDirectory) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-o=out.int", "c.xml"},
                                               {"-o", "out.int", "c.xml"},
                                               {"-oX", "out.int", "c.xml"},
                                               {"c.xml", "-o", "out.int"}}) {
    ModuleSettings s = Decode(args);
    EXPECT_EQ(s.IntegrateFileName, "out.int") << args[0];
    EXPECT_EQ(s.OutputDirectory, "") << args[0];
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-outputdir=gen", "c.xml"}, {"-outputdir", "gen", "c.xml"}}) {
    ModuleSettings s = Decode(args);
    EXPECT_EQ(s.OutputDirectory, "gen") << args[0];
    EXPECT_EQ(s.IntegrateFileName, "c.int") << args[0];
  }
  EXPECT_EQ(Decode({"config.xml"}).IntegrateFileName, "config.int");
  EXPECT_EQ(Decode({"dir.v2/config"}).IntegrateFileName, "dir.v2/config.int");
}

// The log's name is found before decoding and past where decoding stops,
// but never in a switch's value: "-o --sarif main.xml" names an integrate
// file "--sarif", and a log there would overwrite the configuration. Where
// decoding gets through, it finds the same name.
TEST(CommandLine, TheLogIsNamedAsDecodingReadsTheArguments) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--sarif", "a.sarif", "c.xml"}, "a.sarif"},
      {{"-O", "out.int", "--sarif", "a.sarif", "c.xml"}, "a.sarif"},  // -O: a usage error
      {{"-b", "x", "--sarif=a.sarif", "c.xml"}, "a.sarif"},           // a fatal -b value
      {{"--sarif", "a", "--sarif", "b", "c.xml", "-X"}, "b"},
      {{"--sarif", "a", "--sarif=", "c.xml"}, "a"},  // an empty name is refused
      {{"-o", "--sarif", "c.xml", "-X"}, ""},
      {{"-oX", "--sarif", "c.xml", "-X"}, ""},
      {{"-outputdir", "--sarif", "c.xml", "-X"}, ""},
      {{"-lang", "--sarif", "c.xml", "-X"}, ""},  // -l always takes the next argument
      {{"-K", "--sarif", "c.xml", "-X"}, ""},
      {{"--depfile", "--sarif", "c.xml", "-X"}, ""},
      {{"--diagnostics", "--sarif", "c.xml"}, ""},
      // Values within the argument leave the next one alone.
      {{"-o=x.int", "--sarif", "a", "c.xml"}, "a"},
      {{"-outputdir=gen", "--sarif", "a", "c.xml"}, "a"},
      {{"-k500", "--sarif", "a", "c.xml"}, "a"},
      {{"--check-schedule", "--sarif", "a", "c.xml"}, "a"},
      {{"-o", "--sarif", "--sarif", "a", "c.xml"}, "a"},
  };
  for (const auto& [args, name] : cases) {
    std::vector<const char*> argv{"cfgxlate"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    const int argc = static_cast<int>(argv.size());
    EXPECT_EQ(RequestedSarifFile(argc, argv.data()), name) << ::testing::PrintToString(args);
    TestContext t;
    try {
      if (DecodeOptions(t.ctx, argc, argv.data())) {
        EXPECT_EQ(t.ctx.settings.SarifFileName, name) << ::testing::PrintToString(args);
      }
    } catch (const FatalExit&) {
    }
  }
}

TEST(CommandLine, VerboseAndWarningSwitchesDependOnTheThirdCharacter) {
  ModuleSettings e = Decode({"-E", "c.xml"});
  EXPECT_EQ(e.VerboseDump, 1);
  EXPECT_EQ(e.Verbose, VerboseStream::StandardOutput);
  EXPECT_EQ(Decode({"-w2", "c.xml"}).Warnings, 1);
  EXPECT_EQ(Decode({"-w", "-w2", "c.xml"}).Warnings, 0);
  EXPECT_EQ(Decode({"-wx", "c.xml"}).Warnings, 0);
  ModuleSettings wa = Decode({"-wa", "c.xml"});
  EXPECT_EQ(wa.UnusedAttributeWarnings, 1);
  EXPECT_EQ(wa.Warnings, 1);
}

TEST(CommandLine, HelpPrintsTheUsageAndTheLongOptionsOnStandardOutput) {
  for (const std::vector<const char*>& argv :
       {std::vector<const char*>{"cfgxlate", "--help"}, {"cfgxlate", "config.xml", "--help", "-q0"}}) {
    MemoryFileSystem fs;
    fs.files["config.xml"] = "<?xml version=\"1.0\"?>\n";
    BufferConsole console;
    EXPECT_EQ(RunTranslator(static_cast<int>(argv.size()), argv.data(), fs, console), 0);
    EXPECT_EQ(console.err, "");
    EXPECT_EQ(fs.files.size(), 1u);  // nothing translated
    const std::string usage = UsageText("cfgxlate");
    ASSERT_EQ(console.out.substr(0, usage.size()), usage);
    std::istringstream section(console.out.substr(usage.size()));
    std::string line;
    ASSERT_TRUE(std::getline(section, line));
    EXPECT_EQ(line, "long options:");
    // One line per option, every text in one column as in the usage text.
    size_t column = 0;
    for (const LongOption& option : LongOptions()) {
      ASSERT_TRUE(std::getline(section, line)) << option.name;
      EXPECT_EQ(line.rfind(std::string("    --") + option.name + option.value_text + "  ", 0), 0u) << line;
      const size_t text = line.size() - std::string(option.help).size();
      EXPECT_EQ(line.substr(text), option.help);
      if (column == 0) column = text;
      EXPECT_EQ(text, column) << line;
    }
    EXPECT_FALSE(std::getline(section, line)) << line;
  }
}

std::string SourceFile(const std::string& relative_path) {
  std::ifstream in(std::string(CFGXLATE_SOURCE_DIR) + "/" + relative_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CommandLine, ReadmeAndManualListEveryLongOption) {
  const std::string readme = SourceFile("README.md");
  const std::string manual = SourceFile("doc/cfgxlate.1");
  ASSERT_FALSE(manual.empty());
  // The README shows the section as --help prints it.
  EXPECT_NE(readme.find(LongOptionsText()), std::string::npos);
  for (const LongOption& option : LongOptions()) {
    std::string escaped = "\\-\\-";
    for (const char* c = option.name; *c != '\0'; ++c) escaped += *c == '-' ? std::string("\\-") : std::string(1, *c);
    // Named whole: not as the beginning of a longer option's name.
    bool named = false;
    for (size_t at = manual.find(escaped); at != std::string::npos && !named; at = manual.find(escaped, at + 1)) {
      const char next = manual[at + escaped.size()];
      named = next != '\\' && std::isalnum(static_cast<unsigned char>(next)) == 0;
    }
    EXPECT_TRUE(named) << escaped;
  }
}

}  // namespace
}  // namespace cfgxlate::test
