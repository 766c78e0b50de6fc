#pragma once

#include <optional>

#include "common/csv_table.h"

/// Reads a file as text in the character set of the current locale and gives its table, or nothing
/// if the text breaks the grammar. Throws openFailure, readFailure or decodeFailure, which refer to
/// `path`.
std::optional<CsvTable> readCsvFile(const char* path);
