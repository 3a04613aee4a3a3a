// Interrupts and crashes on POSIX hosts: SIGINT and SIGSEGV, handled on a
// stack of their own so that a stack overflow is reported too.
#include <signal.h>  // NOLINT(modernize-deprecated-headers): sigaction and sigaltstack are POSIX
#include <unistd.h>

#include "driver/crash_handler.h"
#include "driver/crash_report.h"

namespace cfgxlate {

namespace {

char alternate_stack[64 * 1024];

void InternalErrorHandler(int) {
  ReportInternalError();
  _exit(1);
}

}  // namespace

void WriteErrorBytes(const char* data, size_t size) {
  ssize_t ignored = write(STDERR_FILENO, data, size);
  (void)ignored;
}

void RemoveFileAtOnce(const char* path) { unlink(path); }

void InstallCrashHandler() {
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof(alternate_stack);
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = InternalErrorHandler;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGSEGV, &action, nullptr);
}

}  // namespace cfgxlate
