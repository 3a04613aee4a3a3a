// Interrupts and crashes on Windows: Ctrl-C and Ctrl-Break reach a console
// control handler on a thread of their own, a crash reaches the unhandled
// exception filter on the faulting thread. Both report as on every host and
// end the process with status 1.
#include <windows.h>

#include "driver/crash_handler.h"
#include "driver/crash_report.h"
#include "util/wide_text_win32.h"

namespace cfgxlate {

namespace {

// The translating thread, held still while an interrupt is reported so
// that it neither writes on nor renames a temporary being removed.
HANDLE main_thread = nullptr;
// Room for the longest name the system takes.
wchar_t wide_path[32768];
// One report, even when a crash and an interrupt meet.
volatile LONG reporting = 0;

[[noreturn]] void ReportAndEnd() {
  if (InterlockedExchange(&reporting, 1) == 0)
    ReportInternalError();
  else
    Sleep(INFINITE);
  TerminateProcess(GetCurrentProcess(), 1);
  ExitProcess(1);
}

BOOL WINAPI ConsoleControlHandler(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (main_thread != nullptr) SuspendThread(main_thread);
  ReportAndEnd();
}

LONG WINAPI CrashFilter(EXCEPTION_POINTERS*) { ReportAndEnd(); }

}  // namespace

void WriteErrorBytes(const char* data, size_t size) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), data, static_cast<DWORD>(size), &written, nullptr);
}

void RemoveFileAtOnce(const char* path) {
  if (!WideFromUtf8(path, wide_path, sizeof(wide_path) / sizeof(wide_path[0]))) return;
  DWORD attributes = GetFileAttributesW(wide_path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetFileAttributesW(wide_path, attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  DeleteFileW(wide_path);
}

void InstallCrashHandler() {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &main_thread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  // Stack left for the filter after a stack overflow.
  ULONG guarantee = 64 * 1024;
  SetThreadStackGuarantee(&guarantee);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(CrashFilter);
  SetConsoleCtrlHandler(ConsoleControlHandler, TRUE);
}

}  // namespace cfgxlate
