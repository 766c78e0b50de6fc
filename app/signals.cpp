#include "app/signals.h"

#include <csignal>
#include <cstdlib>

#include "common/interrupt.h"

namespace {

void setAction(int signal, void (*handler)(int), unsigned flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = static_cast<int>(flags | SA_RESTART);
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void dieOnInterrupt() {
  setAction(SIGINT, SIG_DFL);
}

void deferInterrupt() {
  const auto note = [](int) { interrupted = 1; };
  setAction(SIGINT, note, SA_RESETHAND);
}

void surviveBrokenPipe() {
  setAction(SIGPIPE, [](int) {});
}

void endByInterrupt() {
  dieOnInterrupt();
  std::raise(SIGINT);
  // The first process of a container survives its own signal; it gets the shell's status for it.
  constexpr int signalStatusBase = 128;
  std::_Exit(signalStatusBase + SIGINT);
}
