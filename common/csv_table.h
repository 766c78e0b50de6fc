#pragma once

#include <deque>
#include <memory>
#include <memory_resource>
#include <span>

#include "common/string_list.h"

using CsvField = Symbol;

/// One record, of at least one field: a view into the storage of a CsvTable.
using CsvRecord = std::span<CsvField>;

/// A parsed file.
struct CsvTable {
  /// In file order; at least one.
  std::deque<CsvRecord> records;
  /// Each distinct field once, as UTF-8, in code-point order: comparing two fields' symbols is
  /// comparing their texts.
  StringList strings;
  /// Holds the fields end to end and, unlike a vector, grows without copying them.
  std::unique_ptr<std::pmr::memory_resource> storage =
      std::make_unique<std::pmr::monotonic_buffer_resource>();
};
