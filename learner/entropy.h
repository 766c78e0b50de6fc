#pragma once

#include <span>

#include "learner/scratch.h"

/// The entropy in bits of the labels of some rows, at least one: a term for each distinct label,
/// added in order of first occurrence. Gains are compared exactly, so the order matters.
double entropy(const Grouping& byLabel);

/// For each distinct value, greatest first, the entropy of its rows' labels, taken from the last
/// row to the first. `pairs` comes from countPairs. The result is valid until the next call.
std::span<const GroupEntropy> groupEntropies(std::span<const PairCount> pairs, Scratch& scratch);
