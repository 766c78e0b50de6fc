#pragma once

#include <cstddef>
#include <span>

#include "common/row.h"
#include "learner/scratch.h"

/// Of the first row's attribute positions, the one with the highest gain; among equals, the last.
/// Every row has a value there. Throws firstOfEmptyFailure if there is no row,
/// maximumOfEmptyFailure if the first row has no attribute, positionPastEndFailure if another has
/// fewer than the first, and Interrupt.
std::size_t highestInformationGain(std::span<const Row> rows, Scratch& scratch);
