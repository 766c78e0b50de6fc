/*
 * Scores the attribute positions by information gain and picks the best. The rows are grouped by
 * label once, and the order of that grouping is the one in which values are copied out, so that
 * each label's values form one stretch. Labels and values take turns in the same scratch array,
 * while the label grouping must stay untouched until the last position is scored.
 */
#include "learner/attribute_choice.h"

#include <algorithm>
#include <limits>

#include "common/failure.h"
#include "common/interrupt.h"
#include "learner/entropy.h"
#include "learner/information_gain.h"

namespace {

// The rows of a node lie scattered in memory, and waiting for them takes longer than counting. So
// each is asked for some rows ahead, and then serves several positions.
constexpr std::size_t rowsAhead = 16;
constexpr std::size_t positionsPerBatch = 8;

std::size_t positionCount(std::span<const Row> rows) {
  if (rows.empty()) {
    throw firstOfEmptyFailure;
  }
  const std::size_t count = rows.front().attributes().size();
  if (count == 0) {
    throw maximumOfEmptyFailure;
  }
  // Checked for all rows up front, so that the later subspan calls stay in range. A row may be
  // longer than the first; its surplus is ignored.
  if (std::ranges::any_of(rows, [&](Row row) { return row.attributes().size() < count; })) {
    throw positionPastEndFailure;
  }
  return count;
}

std::span<const Symbol> labelColumn(std::span<const Row> rows, Scratch& scratch) {
  const auto labels = atLeast(scratch.columns, rows.size());
  std::ranges::transform(rows, labels.begin(), &Row::label);
  return labels;
}

// The values at `count` positions from `first` on: a column for each, with the rows in `order`.
std::span<const Symbol> projectAttributes(std::size_t first, std::size_t count,
                                          std::span<const Row> rows, std::span<const Index> order,
                                          Scratch& scratch) {
  const auto columns = atLeast(scratch.columns, count * rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i + rowsAhead < rows.size()) {
      __builtin_prefetch(&rows[order[i + rowsAhead]].attributes()[first + count - 1]);
    }
    const auto values = rows[order[i]].attributes().subspan(first, count);
    for (std::size_t column = 0; column < count; ++column) {
      // With 3 rows, the value for i = 2 in column 1 lands at index 5.
      columns[column * rows.size() + i] = values[column];
    }
  }
  return columns;
}

}  // namespace

std::size_t highestInformationGain(std::span<const Row> rows, Scratch& scratch) {
  const std::size_t positions = positionCount(rows);
  Grouping& byLabel = scratch.grouping;
  // The labels are used up here, which frees scratch.columns for the values.
  groupByKey(labelColumn(rows, scratch), byLabel, scratch.tally);
  const double labelEntropy = entropy(byLabel);

  std::size_t best = 0;
  // Lower than any gain, so the first position is taken even if rounding made its gain negative.
  double bestGain = -std::numeric_limits<double>::infinity();
  for (std::size_t first = 0; first < positions; first += positionsPerBatch) {
    // 20 positions make batches of 8, 8 and 4.
    const std::size_t count = std::min(positionsPerBatch, positions - first);
    const auto columns = projectAttributes(first, count, rows, byLabel.order, scratch);
    for (std::size_t column = 0; column < count; ++column) {
      stopIfInterrupted();
      const auto values = columns.subspan(column * rows.size(), rows.size());
      const double gain = informationGain(labelEntropy, byLabel, values, scratch);
      // Gains of 0.5, 0.9 and 0.9 choose position 2, the later of the equals.
      if (gain >= bestGain) {
        best = first + column;
        bestGain = gain;
      }
    }
  }
  return best;
}
