// Interrupts and crashes on POSIX hosts: SIGINT and SIGSEGV, handled on a
// stack of their own so that a stack overflow is reported too.
#include <signal.h>  // NOLINT(modernize-deprecated-headers): sigaction and sigaltstack are POSIX
#include <unistd.h>

#include "driver/crash_host.h"

namespace cfgxlate {

namespace {

char alternate_stack[64 * 1024];
// What the handler reports, set once before any signal can use it.
void (*volatile report_crash)() = nullptr;

void InternalErrorHandler(int) {
  report_crash();
  _exit(1);
}

}  // namespace

void CatchInterruptsAndCrashes(void (*report)()) {
  report_crash = report;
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

void WriteErrorBytes(const char* data, size_t size) {
  ssize_t ignored = write(STDERR_FILENO, data, size);
  (void)ignored;
}

}  // namespace cfgxlate
