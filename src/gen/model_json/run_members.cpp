/*
 * Writes the members that describe the run: the tool's name and version, the command-line
 * arguments as given, digests of the files read and written, and a "settings" object mirroring the
 * ModuleSettings in effect. Enum settings are turned into fixed keywords, integer switches into
 * booleans, and file names that were never set go through the writer's optional form. The outputs
 * list is read from the context's WrittenFiles when WriteRunMembers runs, so it shows only files
 * recorded before that call.
 */
#include "gen/model_json/run_members.h"

namespace cfgxlate {

namespace {

// Each file with its size and SHA-256.
template <typename Files>
void WriteFiles(ModelWriter& w, const char* name, const Files& files) {
  // This works for any iterable container of FileDigest; Sha256Hex turns each stored digest into
  // its hex text.
  w.json.Key(name);
  w.json.BeginArray();
  for (const FileDigest& file : files) {
    w.json.BeginObject();
    w.json.Member("file", file.name);
    w.json.Member("size", file.size);
    w.json.Member("sha256", Sha256Hex(file.sha256));
    w.json.EndObject();
  }
  w.json.EndArray();
}

// Any stream other than standard output or standard error is written as none.
const char* VerboseDumpName(VerboseStream stream) {
  if (stream == VerboseStream::StandardOutput) return "standard output";
  return stream == VerboseStream::StandardError ? "standard error" : "none";
}

// Any mode other than Warn or Error is written as off.
const char* CheckModeName(CheckMode mode) {
  if (mode == CheckMode::Warn) return "warn";
  return mode == CheckMode::Error ? "error" : "off";
}

// The switches that turn one behaviour on, as booleans.
void WriteSwitches(ModelWriter& w, const ModuleSettings& s) {
  w.json.Member("LogicalCoreMapping", s.LogicalCoreMapping != 0);
  w.json.Member("KernelSpaceInAllWindows", s.KernelSpaceInAllWindows != 0);
  w.json.Member("Checksum", s.Checksum != 0);
  w.json.Member("PortsInNonArincPartitions", s.PortsInNonArincPartitions != 0);
  w.json.Member("Phase4", s.Phase4 != 0);
  w.json.Member("DefaultProcessAffinityAny", s.DefaultProcessAffinityAny != 0);
  w.json.Member("NoModuleHM", s.NoModuleHM != 0);
  w.json.Member("NoArincSemaphore", s.NoArincSemaphore != 0);
  w.json.Member("NoPreemptionLockConnection", s.NoPreemptionLockConnection != 0);
  w.json.Member("RomObjectTables", s.RomObjectTables != 0);
  w.json.Member("DestinationPortsPassive", s.DestinationPortsPassive != 0);
  w.json.Member("OneWayConnections", s.OneWayConnections != 0);
  w.json.Member("RequireMaxTransfersPerWindow", s.RequireMaxTransfersPerWindow != 0);
  w.json.Member("PerApplicationTables", s.PerApplicationTables != 0);
  w.json.Member("Warnings", s.Warnings != 0);
  w.json.Member("UnusedAttributeWarnings", s.UnusedAttributeWarnings != 0);
  w.json.Member("UnusedAttributeErrors", s.UnusedAttributeErrors != 0);
}

// The long options and the module element's attributes.
void WriteLongOptionsAndModule(ModelWriter& w, const ModuleSettings& s) {
  w.json.Member("VerboseDump", VerboseDumpName(s.Verbose));
  // Any layout other than Gnu is written as classic.
  w.json.Member("Diagnostics", s.Diagnostics == DiagnosticsLayout::Gnu ? "gnu" : "classic");
  w.json.Member("CheckSchedule", CheckModeName(s.CheckSchedule));
  w.json.Member("CheckMemory", CheckModeName(s.CheckMemory));
  // An empty name here means not set, so these file names are optional; ModelJsonFileName, by
  // contrast, is always written.
  w.OptionalString("DepFileName", !s.DepFileName.empty(), s.DepFileName);
  w.OptionalString("ScheduleSvgFileName", !s.ScheduleSvgFileName.empty(), s.ScheduleSvgFileName);
  w.OptionalString("MemorySvgFileName", !s.MemorySvgFileName.empty(), s.MemorySvgFileName);
  w.OptionalString("SarifFileName", !s.SarifFileName.empty(), s.SarifFileName);
  w.json.Member("ModelJsonFileName", s.ModelJsonFileName);
  w.OptionalString("ModuleName", !s.ModuleName.empty(), s.ModuleName);
  // Target and IncludeName depend on their set flags rather than on emptiness, so a value that was
  // set but is empty is still written.
  w.OptionalString("Target", s.TargetSet, s.Target);
  w.OptionalString("IncludeName", s.IncludeNameSet, s.IncludeName);
  w.json.Key("CoreAGLockPriorityTable");
  w.json.BeginArray();
  // Each entry's Text is written as stored, in table order.
  for (const CoreAGLockPriorityEntry& entry : s.CoreAGLockPriorities) w.json.String(entry.Text);
  w.json.EndArray();
}

}  // namespace

// The members come in a fixed order: tool, arguments, inputs, outputs.
void WriteRunMembers(ModelWriter& w, const std::string& version_text, const std::vector<std::string>& arguments) {
  w.json.Key("tool");
  w.json.BeginObject();
  w.json.Member("name", "cfgxlate");
  w.json.Member("version", version_text);
  w.json.EndObject();
  w.json.Key("arguments");
  w.json.BeginArray();
  for (const std::string& argument : arguments) w.json.String(argument);
  w.json.EndArray();
  WriteFiles(w, "inputs", w.ctx.reader.InputDigests);
  WriteFiles(w, "outputs", w.ctx.WrittenFiles);
}

void WriteSettings(ModelWriter& w, int32_t first_kernel_object) {
  const ModuleSettings& s = w.ctx.settings;
  w.json.Key("settings");
  w.json.BeginObject();
  w.json.Member("XmlFileName", s.XmlFileName);
  w.json.Member("IntegrateFileName", s.IntegrateFileName);
  w.OptionalString("OutputDirectory", !s.OutputDirectory.empty(), s.OutputDirectory);
  w.json.Member("PageSize", s.PageSize);
  w.json.Member("MultiCore", s.MultiCore != 0);
  w.json.Member("NumberOfCores", s.NumberOfCores);
  w.json.Member("MaxPartitions", s.MaxPartitions);
  w.json.Member("KernelStartObject", s.KernelStartObject);
  // NextKernelObject comes from the argument rather than from the settings object.
  w.json.Member("NextKernelObject", first_kernel_object);
  w.json.Member("VirtualStartObject", s.VirtualStartObject);
  w.json.Member("FirstVirtualUserObject", s.FirstVirtualUserObject);
  // NameLength is derived: 32 when NameLength32 is set, otherwise 30.
  w.json.Member("NameLength", s.NameLength32 != 0 ? 32 : 30);
  // Any non-zero LittleEndian gives little; 0 gives big.
  w.json.Member("Endianness", s.LittleEndian != 0 ? "little" : "big");
  w.json.Member("DefaultLanguage", s.DefaultLanguage);
  w.json.Member("BackgroundMaxPriority", s.BackgroundMaxPriority);
  WriteSwitches(w, s);
  WriteLongOptionsAndModule(w, s);
  w.json.EndObject();
}

}  // namespace cfgxlate
