/*
 * Splits rows in place on the position with the highest gain: the value there is copied out and
 * cut from each row, the rows are permuted so that equal values are adjacent, and each stretch
 * becomes a group.
 */
#include "learner/partition.h"

#include <algorithm>
#include <utility>

#include "learner/attribute_choice.h"

namespace {

Row removeAttribute(std::size_t position, Row row) {
  // For a, b, c, d and position 2, the shift gives a, a, b, d, and dropping the first cell leaves
  // a, b, d.
  const std::span<Symbol> upToPosition = row.attributes().first(position + 1);
  std::shift_right(upToPosition.begin(), upToPosition.end(), 1);
  return {row.attributes().subspan(1), row.label()};
}

// Brings rows[order[i]] to i, using up `order`. It follows the cycles in place because a copy of
// the rows would be the largest array of all the scratch.
void reorder(std::span<Row> rows, std::span<Index> order) {
  for (Index start = 0; start < rows.size(); ++start) {
    const Row displaced = rows[start];
    Index place = start;
    // An `order` of {2, 0, 1} turns r0, r1, r2 into r2, r0, r1 in one cycle. Settled places get
    // order[place] = place, so later starts skip them. `order` must be a permutation, or a cycle
    // would not close.
    while (order[place] != start) {
      rows[place] = rows[order[place]];
      place = std::exchange(order[place], place);
    }
    rows[place] = displaced;
    order[place] = place;
  }
}

}  // namespace

StringMap datatrees(std::span<Row> rows, Scratch& scratch) {
  const std::size_t position = highestInformationGain(rows, scratch);
  const std::span<Symbol> values = atLeast(scratch.columns, rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Saved first, because removeAttribute overwrites this cell.
    values[row] = rows[row].attributes()[position];
    rows[row] = removeAttribute(position, rows[row]);
  }
  groupByKey(values, scratch.grouping, scratch.tally);
  reorder(rows, scratch.grouping.order);

  StringMap groups;
  groups.reserve(scratch.grouping.groups.size());
  for (const auto& [value, start, size] : scratch.grouping.groups) {
    groups.push_back({value, rows.subspan(start, size)});
  }
  std::ranges::sort(groups, {}, &Group::value);
  return groups;
}
