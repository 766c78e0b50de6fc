#pragma once

#include <span>

#include "learner/scratch.h"

/// How far grouping some rows by their values lowers `labelEntropy`, the entropy of all their
/// labels; rounding can put it slightly below zero. `values` is in the order of `byLabel`.
double informationGain(double labelEntropy, const Grouping& byLabel, std::span<const Symbol> values,
                       Scratch& scratch);
