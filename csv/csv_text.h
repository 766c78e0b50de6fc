#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/csv_table.h"

/// Gives the next run of a UTF-8 text, valid until the next call; empty at and after the end.
using TextSource = std::function<std::string_view()>;

/// Parses a whole text into its table, or gives nothing if it breaks the grammar. A run is asked
/// for only when its first character is needed, so of a rejection and a failure thrown by the
/// source the earlier in the text wins.
std::optional<CsvTable> readCsvText(const TextSource& source);
