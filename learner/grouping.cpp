#include "learner/grouping.h"

void groupByKey(std::span<const Symbol> keys, Grouping& grouping, Tally& tally) {
  grouping.order.resize(toIndex(keys.size()));
  tally.clear();
  for (const Symbol key : keys) {
    tally.add(key);
  }
  // Each count becomes the end of its group, which fills from there and so comes out reversed.
  grouping.groups.clear();
  Index end = 0;
  for (const Symbol key : tally.symbols()) {
    grouping.groups.push_back({key, end, tally[key]});
    end += tally[key];
    tally[key] = end;
  }
  for (Index position = 0; position < keys.size(); ++position) {
    grouping.order[--tally[keys[position]]] = position;
  }
}
