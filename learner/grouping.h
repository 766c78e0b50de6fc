#pragma once

#include <span>
#include <vector>

#include "learner/tally.h"

/// The positions of a list of keys, grouped by key.
struct Grouping {
  /// The stretch of `order` that belongs to one key.
  struct Group {
    Symbol key;
    Index start;
    Index size;
  };

  /// In order of their keys' first occurrence.
  std::vector<Group> groups;
  /// The positions, group after group, and within a group from the last to the first.
  std::vector<Index> order;
};

/// Groups `keys` into `grouping`, whose memory is used again, as is that of `tally`.
void groupByKey(std::span<const Symbol> keys, Grouping& grouping, Tally& tally);
