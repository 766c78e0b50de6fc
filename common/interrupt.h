#pragma once

#include <csignal>

#include "common/failure.h"

/// Set by the handler of the interrupt signal.
inline volatile std::sig_atomic_t interrupted = 0;

/// Throws Interrupt once the signal has arrived. Long loops call it between their steps.
inline void stopIfInterrupted() {
  if (interrupted != 0) {
    throw Failure{Interrupt{}};
  }
}
