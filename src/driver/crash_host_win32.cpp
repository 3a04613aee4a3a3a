// Interrupts and crashes on Windows: Ctrl-C and Ctrl-Break reach a console
// control handler on a thread of their own, a crash reaches the unhandled
// exception filter on the faulting thread. Both report as on every host and
// end the process with status 1.
#include <windows.h>

#include "driver/crash_host.h"

namespace cfgxlate {

namespace {

// The translating thread, held still while an interrupt is reported so
// that it neither writes on nor renames a temporary being removed.
HANDLE main_thread = nullptr;
// What is reported, set once before any handler can use it.
void (*volatile report_crash)() = nullptr;
// One report, even when a crash and an interrupt meet.
volatile LONG reporting = 0;

[[noreturn]] void ReportAndEnd() {
  if (InterlockedExchange(&reporting, 1) == 0)
    report_crash();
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

void CatchInterruptsAndCrashes(void (*report)()) {
  report_crash = report;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &main_thread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  // Stack left for the filter after a stack overflow: the report's line and
  // the wide name of each file it removes (RemoveHostFile) are on it.
  ULONG guarantee = 160 * 1024;
  SetThreadStackGuarantee(&guarantee);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(CrashFilter);
  SetConsoleCtrlHandler(ConsoleControlHandler, TRUE);
}

void WriteErrorBytes(const char* data, size_t size) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), data, static_cast<DWORD>(size), &written, nullptr);
}

}  // namespace cfgxlate
