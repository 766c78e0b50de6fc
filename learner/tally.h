#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/string_list.h"

/// A count for each symbol. Only making a Tally costs time for the symbols that do not occur.
class Tally {
 public:
  /// For the symbols below `symbolCount`.
  explicit Tally(std::size_t symbolCount) : counts_(symbolCount), symbols_(symbolCount) {}

  /// Raises a count by at least 1, and tells whether the symbol is new.
  bool add(Symbol symbol, Index count = 1) {
    const bool isNew = counts_[symbol] == 0;
    counts_[symbol] += count;
    if (isNew) {
      symbols_[size_++] = symbol;
    }
    return isNew;
  }

  /// Only the count of a symbol that has been added may be changed, and not before the last add.
  Index& operator[](Symbol symbol) { return counts_[symbol]; }

  /// The symbols that have been added, in order of arrival unless the caller has reordered them.
  std::span<Symbol> symbols() { return {symbols_.data(), size_}; }

  void clear() {
    for (const Symbol symbol : symbols()) {
      counts_[symbol] = 0;
    }
    size_ = 0;
  }

 private:
  std::vector<Index> counts_;
  std::vector<Symbol> symbols_;
  std::size_t size_ = 0;
};
