#pragma once

#include <span>
#include <vector>

#include "common/row.h"
#include "learner/scratch.h"

/// The rows that had one value at the position of a split.
struct Group {
  Symbol value;
  std::span<Row> rows;
};

/// Groups in ascending order of value.
using StringMap = std::vector<Group>;

/// Splits rows, at least one, on the position with the highest gain. Each group holds its rows in
/// reverse order and without that position. Works in place: the groups are views into `rows`, and
/// the fields behind the rows are overwritten. Throws what highestInformationGain throws.
StringMap datatrees(std::span<Row> rows, Scratch& scratch);
