#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "learner/grouping.h"
#include "learner/tally.h"

/// How many rows have one value and one label. Which label it is makes no difference to a gain.
struct PairCount {
  Symbol value;
  Index count;
};

/// The rows that have one value: their number, and the entropy of their labels.
struct GroupEntropy {
  Index size;
  double entropy;
};

/// Working memory that all nodes share, so that the loops over rows allocate nothing. It carries no
/// meaning from one node to the next.
struct Scratch {
  /// For rows whose symbols are below `symbolCount`.
  explicit Scratch(std::size_t symbolCount) : tally(symbolCount), entropyOfValue(symbolCount) {}

  Tally tally;
  Grouping grouping;            ///< A node's rows by label, then by the value they split on.
  std::vector<Symbol> columns;  ///< Labels or values, copied out of a node's rows.

  // For countPairs.
  std::vector<Index> newPairs;
  std::vector<PairCount> pairCounts;
  std::vector<std::uint64_t> marks;  ///< A bit for each row, all clear between calls.

  // For groupEntropies.
  std::vector<double> entropyOfValue;
  std::vector<GroupEntropy> groupEntropies;
};

/// The first `size` items of a scratch array, which grows if it must and never shrinks.
template <class Item>
std::span<Item> atLeast(std::vector<Item>& items, std::size_t size) {
  if (items.size() < size) {
    items.resize(size);
  }
  return {items.data(), size};
}
