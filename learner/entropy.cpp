#include "learner/entropy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

const double lnTwo = std::log(2.0);

// Unlike +0.0, adding it changes no term: the one term of a single label is -0.0 itself.
constexpr double emptySum = -0.0;

// Not std::log2, whose last bit can differ.
double computeTerm(Index count, Index total) {
  const double labelProbability = static_cast<double>(count) / static_cast<double>(total);
  return labelProbability * -(std::log(labelProbability) / lnTwo);
}

// Most groups of a large tree are small, so the same few terms come up millions of times.
constexpr Index smallTotal = 64;
const auto smallTerms = [] {
  std::array<std::array<double, smallTotal>, smallTotal> terms{};
  for (Index total = 1; total < smallTotal; ++total) {
    for (Index count = 1; count <= total; ++count) {
      terms[total][count] = computeTerm(count, total);
    }
  }
  return terms;
}();

double term(Index count, Index total) {
  return total < smallTotal ? smallTerms[total][count] : computeTerm(count, total);
}

}  // namespace

double entropy(const Grouping& byLabel) {
  double sum = emptySum;
  for (const Grouping::Group& label : byLabel.groups) {
    sum += term(label.size, static_cast<Index>(byLabel.order.size()));
  }
  return sum;
}

std::span<const GroupEntropy> groupEntropies(std::span<const PairCount> pairs, Scratch& scratch) {
  Tally& sizes = scratch.tally;
  std::vector<double>& entropies = scratch.entropyOfValue;
  sizes.clear();
  for (const auto [value, count] : pairs) {
    sizes.add(value, count);
    entropies[value] = emptySum;
  }
  // From the back, the pairs come in the order in which each group has to add its terms.
  std::for_each(pairs.rbegin(), pairs.rend(), [&](PairCount pair) {
    entropies[pair.value] += term(pair.count, sizes[pair.value]);
  });

  const std::span<Symbol> values = sizes.symbols();
  std::ranges::sort(values, std::greater{});
  const auto groups = atLeast(scratch.groupEntropies, values.size());
  std::ranges::transform(values, groups.begin(), [&](Symbol value) {
    return GroupEntropy{sizes[value], entropies[value]};
  });
  return groups;
}
