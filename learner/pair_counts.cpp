#include "learner/pair_counts.h"

#include <bit>
#include <limits>
#include <utility>

std::span<const PairCount> countPairs(const Grouping& byLabel, std::span<const Symbol> values,
                                      Scratch& scratch) {
  constexpr std::size_t marksPerWord = std::numeric_limits<std::uint64_t>::digits;
  Tally& tally = scratch.tally;
  const auto newPairs = atLeast(scratch.newPairs, values.size());
  const auto pairs = atLeast(scratch.pairCounts, values.size());
  const auto marks = atLeast(scratch.marks, values.size() / marksPerWord + 1);

  // Within one label, counting pairs is counting values. A label's rows come last first, so the row
  // at which a value is new is the last one with that pair. The pair is filed under that row.
  for (const Grouping::Group& label : byLabel.groups) {
    tally.clear();
    std::size_t found = 0;
    for (Index i = label.start, end = i + label.size; i < end; ++i) {
      if (tally.add(values[i])) {
        newPairs[found++] = i;
      }
    }
    for (const Index i : newPairs.first(found)) {
      const Index row = byLabel.order[i];
      pairs[row] = {values[i], tally[values[i]]};
      marks[row / marksPerWord] |= std::uint64_t{1} << row % marksPerWord;
    }
  }

  // Closing the gaps puts them in order without a sort.
  std::size_t count = 0;
  for (std::size_t word = 0; word < marks.size(); ++word) {
    for (std::uint64_t bits = std::exchange(marks[word], 0); bits != 0; bits &= bits - 1) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
      pairs[count++] = pairs[word * marksPerWord + bit];
    }
  }
  return std::span(pairs).first(count);
}
