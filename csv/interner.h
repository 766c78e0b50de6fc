#pragma once

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "common/csv_table.h"
#include "csv/word.h"

/// Gives equal strings one symbol.
class Interner {
 public:
  Symbol intern(std::string_view text);

  /// Gives the strings in byte order, and renumbers the fields, which came from intern, to match.
  [[nodiscard]] StringList sortedStrings(const std::deque<CsvRecord>& records) const;

 private:
  struct Slot {
    Word key = 0;
    Symbol symbol = noIndex;
  };
  static constexpr std::size_t firstSlotCount = 1024;

  Slot& slotOf(Word key, std::string_view text);
  void grow();

  StringList strings_;
  /// A hash table: a power of two of slots, at most half in use.
  std::vector<Slot> slots_ = std::vector<Slot>(firstSlotCount);
};
