#pragma once

#include "common/csv_table.h"
#include "common/piece_buffer.h"

/// Hands over the six lines of the report, piece by piece. Learning the tree uses up the table. If
/// that throws, the piece of line 6 that was being filled is dropped.
void doWork(CsvTable table, const PieceBuffer::HandOver& handOver);
