#pragma once

#include <deque>
#include <vector>

#include "common/csv_table.h"
#include "common/row.h"

/// One row for each record of two or more fields, in order. The rows share their fields.
std::vector<Row> filterRows(const std::deque<CsvRecord>& records);
