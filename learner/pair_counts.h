#pragma once

#include <span>

#include "learner/scratch.h"

/// Counts the distinct pairs of value and label among some rows, and gives them in order of their
/// last occurrence. `values` has each row's value, in the order of `byLabel`. The result is valid
/// until the next call.
std::span<const PairCount> countPairs(const Grouping& byLabel, std::span<const Symbol> values,
                                      Scratch& scratch);
