#include "app/failure_report.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/failure_text.h"
#include "app/signals.h"
#include "common/interrupt.h"

namespace {

constexpr int brokenPipeStatus = 0;
constexpr int failureStatus = 1;
constexpr int outOfMemoryStatus = 251;

[[noreturn]] void exitSaying(const char* programName, const char* text, int status) {
  std::fprintf(stderr, "%s: %s\n", programName, text);
  std::_Exit(status);
}

}  // namespace

void failureReport(const char* programName, const Failure& failure, OutputStream& output) {
  try {
    output.flush();
  } catch (const Failure&) {
    // The first failure is the one to report.
  }
  // Asked of the flag and not of the failure: Ctrl-C also kills the reader of a pipe, and the
  // broken pipe may be met first.
  if (interrupted != 0) {
    endByInterrupt();
  }
  const auto* io = std::get_if<IoFailure>(&failure);
  if (io != nullptr && io->fileName == standardOutputName && io->error == EPIPE) {
    std::_Exit(brokenPipeStatus);
  }
  exitSaying(programName, failureText(failure).c_str(), failureStatus);
}

void outOfMemoryReport(const char* programName) {
  exitSaying(programName, "out of memory", outOfMemoryStatus);
}

void reportRefusedMemory(const char* programName) {
  static const char* const name = programName;
  std::set_new_handler([] { outOfMemoryReport(name); });
}
