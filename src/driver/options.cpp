/*
 * Turns the command line into ModuleSettings and supplies the usage, help and version texts.
 * DecodeOptions walks argv once: a bare argument is the XML file, an argument starting with "--"
 * goes to the long-option table, and a single-dash switch is chosen by its second character.
 * ValueOfSwitch says whether a switch's value is attached or is the next argument.
 * RequestedSarifFile steps over values with the same function, so both scans agree on which
 * arguments are values. Numbers go through ReadDecimal, which never fails. DeriveSettings runs
 * after decoding because it fills in what depends on the final switches.
 */
#include "driver/options.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/diagnostics.h"
#include "driver/long_options.h"
#include "util/numbers.h"
#include "util/paths.h"

namespace cfgxlate {

// Printed for every decoding failure, so each single-dash switch that DecodeOptions accepts should
// have a line here; -x and -y are accepted but not listed.
std::string UsageText(const std::string& program_name) {
  return "ARINC653 201x XML Translator\n"
         "usage: " +
         program_name +
         " [options] xml_file [-o int_file]\n"
         "options:\n"
         "    -30             Use 30 characters for object names (default)\n"
         "    -32             Use 32 characters for object names\n"
         "    -a              Schedule KernelSpace in all partition windows\n"
         "    -b <priority>   Background priority level (default = -1)\n"
         "    -checksum       Allow for checksum value in generated linker control file entries\n"
         "    -d              Allow ports in non-ARINC partitions\n"
         "    -e              Dump verbose object_table.s information to standard out\n"
         "    -e2             Dump verbose object_table.s information to standard error\n"
         "    -ea             Enable errors about unused attributes in tag lines\n"
         "    -f              Produce files for use with a Phase 4 version of KERNAVOX-178\n"
         "    -g              Specify the default process core affinity to be any core\n"
         "    -help           This listing\n"
         "    -i              Target is little-endian\n"
         "    -j              Disable generation of the logical to physical core mapping\n"
         "                    table and default all partitions to using physical cores\n"
         "    -k <objectnumber> Kernel start object number (default = 400)\n"
         "    -l <language>   Default language specifier (Ada, C, C++ or None; default = Ada)\n"
         "    -m              No Module health monitor\n"
         "    -n              Disable generation of the ARINC653 semaphore\n"
         "    -n2             Disable generation of the preemption lock connection\n"
         "    -o <filename>   Output filename\n"
         "    -outputdir <directory> Output directory\n"
         "    -p <page_size>  Page size (default = 0x1000)\n"
         "    -q0             Disable multiple core support\n"
         "    -r              ROM object tables so that they are recopied\n"
         "   \t            upon restarts.  Note: this option does not\n"
         "   \t            apply when the -z option is also used.\n"
         "    -s              Destination ports do not participate in transfers\n"
         "    -t              Specify port connections as OneWay\n"
         "    -v <objectnumber> Virtual start object number (default = 20)\n"
         "   \t            Note: If this option is specified, the\n"
         "                    ARINC653VirtualStart symbol must be\n"
         "                    defined as a 32-bit integer and\n"
         "                    initialized with the appropriate value\n"
         "                    in all virtual applications\n"
         "    -w              Disable warnings about unexpected tag lines\n"
         "    -w2             Disable warnings about periodic processes with shared schedules\n"
         "    -wa             Enable warnings about unused attributes in tag lines\n"
         "    -z              Generate object table assembly files such\n"
         "                    that the data can be placed in each\n"
         "                    virtual application build\n";
}

// The long options come after the switches because LongOptionsText lays its lines out in the same
// columns.
std::string HelpText(const std::string& program_name) { return UsageText(program_name) + LongOptionsText(); }

namespace {

// Reads a number as the C "%d" conversion does: leading white space and a
// sign are allowed, reading stops at the first non-digit, and without any
// digit the target keeps its value. Values beyond the 32-bit range wrap as
// they do on the host C library (saturated to 64 bits, then truncated),
// without undefined behaviour.
void ReadDecimal(const char* text, int32_t* target) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  // The sign is read before the digit test, so "-" or "+" alone leaves the target unchanged.
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text == '-';
    ++text;
  }
  if (!std::isdigit(static_cast<unsigned char>(*text))) return;
  // Accumulation saturates at INT64_MAX, or at INT64_MAX+1 when the number is negative, so the
  // multiply can never overflow; the division guard checks magnitude*10+digit against the limit
  // before it is formed.
  uint64_t magnitude = 0;
  const uint64_t limit = static_cast<uint64_t>(INT64_MAX);
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    uint64_t digit = static_cast<uint64_t>(*text - '0');
    magnitude = (magnitude > (limit - digit) / 10) ? limit + (negative ? 1 : 0) : magnitude * 10 + digit;
  }
  // Two's-complement negation in unsigned arithmetic, then the low 32 bits: "-5" gives 0xFFFFFFFB,
  // which is -5; "4294967297" (2^32+1) keeps only its low bits and gives 1.
  uint64_t bits = negative ? (~magnitude + 1) : magnitude;
  *target = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
}

// The switch letter: upper and lower case select the same switch, except
// for o and x.
char SwitchLetter(const char* arg) {
  // A lone "-" yields '\0', which no case matches, so DecodeOptions refuses it; "-O" and "-X" keep
  // their case and are refused in the same way.
  const char letter = arg[1];
  if (letter == 'O' || letter == 'X') return letter;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

bool NamesOutputDirectory(const char* arg) {
  // Matches only "-outputdir" exactly or "-outputdir=dir"; any other argument starting with "-o"
  // is read as the output file switch.
  return std::strncmp(arg, "-outputdir", 10) == 0 && (arg[10] == '\0' || arg[10] == '=');
}

}  // namespace

SwitchValue ValueOfSwitch(const char* arg) {
  switch (SwitchLetter(arg)) {
    case 'b':
    case 'k':
    case 'p':
    case 'v':
    // For "-b=3" the value starts at the fourth character, "3"; a bare "-b" is two characters
    // long, so its value is the next argument.
    case 'x':
      // A number: from the fourth character, or the next argument.
      return {true, std::strlen(arg) > 2 ? arg + 3 : nullptr};
    // -l never takes an attached value: "-l=Ada" still consumes the next argument.
    case 'l':
      return {true, nullptr};
    case 'o':
      // "-outputdir=dir" gives "dir" after the eleventh character; "-o=x" gives "x"; "-o" or
      // "-outputdir" alone take the next argument.
      if (NamesOutputDirectory(arg)) return {true, arg[10] == '=' ? arg + 11 : nullptr};
      return {true, arg[2] == '=' ? arg + 3 : nullptr};
    default:
      return {};
  }
}

// CFGXLATE_VERSION is a macro that the build has to define; this file does not define it.
std::string ToolVersion() { return CFGXLATE_VERSION; }

std::string VersionText() { return "cfgxlate " + ToolVersion() + "\n"; }

// Switches are applied in order, so a later switch overrides an earlier one that sets the same
// field.
bool DecodeOptions(TranslationContext& ctx, int argc, const char* const* argv) {
  ModuleSettings& s = ctx.settings;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') {
      // Only one positional argument is allowed, and a second one sends the run to the usage text.
      if (s.XmlFileNameSet) return false;
      s.XmlFileName = arg;
      s.XmlFileNameSet = true;
      continue;
    }
    // DecodeLongOption may advance i past a value it takes from the next argument.
    if (arg[1] == '-') {
      if (!DecodeLongOption(s, argc, argv, &i)) return false;
      continue;
    }
    const SwitchValue place = ValueOfSwitch(arg);
    const char* value = place.attached;
    // The next argument becomes the value as it stands, even when it starts with '-': "-o -a"
    // names the output file "-a". If no argument follows, the usage text is shown.
    if (place.takes_value && value == nullptr) {
      if (i + 1 >= argc) return false;
      value = argv[++i];
    }
    switch (SwitchLetter(arg)) {
      // Only "-30" and "-32" are valid; "-3" or "-31" are refused.
      case '3':
        if (std::strcmp(arg, "-30") == 0) {
          s.NameLength32 = 0;
        } else if (std::strcmp(arg, "-32") == 0) {
          s.NameLength32 = 1;
        } else {
          return false;
        }
        break;
      case 'a':
        s.KernelSpaceInAllWindows = 1;
        break;
      case 'b':
        ReadDecimal(value, &s.BackgroundMaxPriority);
        // A value with no digits leaves the previous BackgroundMaxPriority, and that value is
        // checked here all the same; "-b 7" passes, while "-b 4" and "-b -3" end the run.
        if (s.BackgroundMaxPriority < 0 || s.BackgroundMaxPriority % 2 == 0) {
          FatalError(ctx, "BackgroundMaxPriority must be positive and odd");
        }
        break;
      case 'c':
        s.Checksum = 1;
        break;
      case 'd':
        s.PortsInNonArincPartitions = 1;
        break;
      // "-e2" sends the dump to standard error and "-ea" turns on attribute errors; any other
      // suffix acts as a plain -e.
      case 'e':
        if (arg[2] == '2') {
          s.VerboseDump = 1;
          s.Verbose = VerboseStream::StandardError;
        } else if (arg[2] == 'a') {
          s.UnusedAttributeErrors = 1;
        } else {
          s.VerboseDump = 1;
          s.Verbose = VerboseStream::StandardOutput;
        }
        break;
      // -f also clears MultiCore, but a later -q switch sets it again.
      case 'f':
        s.Phase4 = 1;
        s.MultiCore = 0;
        break;
      case 'g':
        s.DefaultProcessAffinityAny = 1;
        break;
      case 'i':
        s.LittleEndian = 1;
        break;
      case 'j':
        s.LogicalCoreMapping = 0;
        break;
      case 'k':
        ReadDecimal(value, &s.KernelStartObject);
        // NextKernelObject is derived only here, from the start value, and RunPhases reports it as
        // the model's first kernel object.
        s.NextKernelObject = AddWrapping(s.KernelStartObject, 10);
        break;
      case 'l':
        s.DefaultLanguage = value;
        break;
      case 'm':
        s.NoModuleHM = 1;
        break;
      // Unlike -e and -w, any suffix other than none or "2" is refused.
      case 'n':
        if (std::strcmp(arg + 2, "") == 0) {
          s.NoArincSemaphore = 1;
        } else if (std::strcmp(arg + 2, "2") == 0) {
          s.NoPreemptionLockConnection = 1;
        } else {
          return false;
        }
        break;
      case 'o':
        // -outputdir and -o share the letter 'o', so the full name decides which field is set.
        if (NamesOutputDirectory(arg)) {
          s.OutputDirectory = value;
        } else {
          s.IntegrateFileName = value;
          s.IntegrateFileNameSet = true;
        }
        break;
      case 'p':
        ReadDecimal(value, &s.PageSize);
        break;
      // "-q0" sets 32 partitions without multiple cores; any other -q form sets 255 with them, and
      // a later -x can change the partition count.
      case 'q':
        if (arg[2] == '0') {
          s.MultiCore = 0;
          s.MaxPartitions = 32;
        } else {
          s.MultiCore = 1;
          s.MaxPartitions = 255;
        }
        break;
      case 'r':
        s.RomObjectTables = 1;
        break;
      case 's':
        s.DestinationPortsPassive = 1;
        break;
      case 't':
        s.OneWayConnections = 1;
        break;
      case 'v':
        ReadDecimal(value, &s.VirtualStartObject);
        break;
      // "-w2" is accepted and changes nothing; any suffix other than "2" or "a" clears all
      // warnings.
      case 'w':
        if (arg[2] == '2') {
          // accepted; changes nothing
        } else if (arg[2] == 'a') {
          s.UnusedAttributeWarnings = 1;
        } else {
          s.Warnings = 0;
        }
        break;
      // -x and -y are accepted even though the usage text does not list them.
      case 'x':
        ReadDecimal(value, &s.MaxPartitions);
        break;
      case 'y':
        s.RequireMaxTransfersPerWindow = 0;
        break;
      case 'z':
        s.PerApplicationTables = 1;
        break;
      default:
        return false;
    }
  }
  // A run with no XML file succeeds only when a long option asked for help, the version or the
  // schema, since no single-dash switch sets those flags.
  return s.XmlFileNameSet || s.ShowVersion || s.ShowHelp || s.PrintSchema;
}

void DeriveSettings(TranslationContext& ctx) {
  ModuleSettings& s = ctx.settings;
  // Without -o, the integrate file name comes from the XML file name.
  if (!s.IntegrateFileNameSet) {
    s.IntegrateFileName = DeriveIntegrateFileName(s.XmlFileName);
    s.IntegrateFileNameSet = true;
  }
  // FirstVirtualUserObject depends on the final MultiCore value, which is why it is derived after
  // all switches are read: it sits 8 objects past the virtual start with multiple cores and 4
  // without.
  s.FirstVirtualUserObject = AddWrapping(s.VirtualStartObject, s.MultiCore != 0 ? 8 : 4);
  // Every size is rounded to whole pages, so a page size must divide.
  if (s.PageSize <= 0) FatalError(ctx, "PageSize must be a positive number");
}

}  // namespace cfgxlate
