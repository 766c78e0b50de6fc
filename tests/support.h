#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/csv_table.h"

/// readCsvText of a text that arrives in runs of at most `runSize` bytes.
std::optional<CsvTable> parse(std::string_view text, std::size_t runSize = std::string::npos);

struct Report {
  std::string output;
  std::string failure;  ///< Its text; empty if there was none.

  /// What follows the fifth line feed.
  [[nodiscard]] std::string lineSix() const;
};

/// What doWork makes of a valid text.
Report reportOf(std::string_view text);

std::string repeat(std::string_view text, std::size_t times);

/// Four rows whose tree begins with `depth` nodes that have a single child.
std::string deepTable(std::size_t depth);

inline const std::string noExample = "firstExample: empty list";
inline const std::string noAttribute = "chooseAttribute: empty list";
inline const std::string shortRow = "readAttribute: index too large";
