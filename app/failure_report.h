#pragma once

#include "app/output_stream.h"
#include "common/failure.h"

/// Flushes `output`, then ends the process: by SIGINT after an interrupt, silently with status 0
/// if the output's reader has gone away, and otherwise with the failure's text and status 1.
[[noreturn]] void failureReport(const char* programName, const Failure& failure,
                                OutputStream& output);

/// Says that memory has run out and exits with status 251. Neither flushes nor allocates.
[[noreturn]] void outOfMemoryReport(const char* programName);

/// From now on a refused allocation goes straight to outOfMemoryReport, since there may be no
/// memory left for an exception either. Call it once.
void reportRefusedMemory(const char* programName);
