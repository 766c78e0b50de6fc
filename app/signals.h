#pragma once

/// Lets SIGINT end the process at once, even if the parent had it ignored.
void dieOnInterrupt();

/// From now on the first SIGINT only sets `interrupted`; a second ends the process at once.
void deferInterrupt();

/// Makes a write to a pipe without a reader fail with EPIPE instead of ending the process.
void surviveBrokenPipe();

/// Ends the process by SIGINT, so that its parent sees it was interrupted.
[[noreturn]] void endByInterrupt();
