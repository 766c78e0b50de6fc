#include "learner/information_gain.h"

#include "learner/entropy.h"
#include "learner/pair_counts.h"

double informationGain(double labelEntropy, const Grouping& byLabel, std::span<const Symbol> values,
                       Scratch& scratch) {
  // Summed from the greatest value down, and with a true division, because the last bit decides
  // between positions that split the rows alike.
  double weightedGroupEntropy = 0.0;
  for (const GroupEntropy& group : groupEntropies(countPairs(byLabel, values, scratch), scratch)) {
    const double proportion = static_cast<double>(group.size) / static_cast<double>(values.size());
    weightedGroupEntropy += proportion * group.entropy;
  }
  return labelEntropy - weightedGroupEntropy;
}
