/*
 * Checks entropy, information gain and the choice of an attribute on tiny tables written as
 * strings, one letter for each row. Results are compared as bit patterns, because a difference in
 * the last bit can decide between attributes that are nearly equal. Labels are grouped first, and
 * the gain is then computed from that grouping and the values put in its order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "common/interrupt.h"
#include "learner/attribute_choice.h"
#include "learner/entropy.h"
#include "learner/information_gain.h"

namespace {

// Each letter of a text stands for the label or the value of one row.
constexpr std::size_t letterCount = 128;

Grouping groupLetters(std::string_view letters) {
  Grouping grouping;
  Tally tally(letterCount);
  groupByKey(std::vector<Symbol>(letters.begin(), letters.end()), grouping, tally);
  return grouping;
}

// A single label gives minus zero, which == would not tell from zero.
TEST(Entropy, IsExactToTheLastBit) {
  const std::vector<std::pair<std::string, std::uint64_t>> cases{
      {"rrr", 0x8000000000000000},
      {"yn", 0x3FF0000000000000},
      {"rgg", 0x3FED62ADF1EA257C},
      {"rrrgggg", 0x3FEF86FD27EBB780},    // log2 would give one less.
      {"rgbbbbbbb", 0x3FEF90CEC979934F},  // The order of the terms shows.
      {"bbbbbbbgr", 0x3FEF90CEC979934E},
      {std::string(300, 'r') + std::string(400, 'g'), 0x3FEF86FD27EBB780},
  };
  for (const auto& [labels, bits] : cases) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(entropy(groupLetters(labels))), bits) << labels;
  }
}

TEST(InformationGain, IsExactToTheLastBit) {
  struct Case {
    std::string values;
    std::string labels;
    std::uint64_t bits;
  };
  // In the first case the labels have entropy 1.5. The group x keeps 1 and y keeps 0, each with
  // weight 1/2, so the gain is 1. The last case separates nothing, yet rounding takes it to
  // -2^-53.
  const std::vector<Case> cases{
      {"xxyy", "abcc", 0x3FF0000000000000},
      {"xyy", "rgg", 0x3FED62ADF1EA257C},
      {"wxxwyyxy", "bbaababa", 0x3FAF5FD8A9063E30},  // The order of the values shows.
      {"zxxzyyxy", "bbaababa", 0x3FAF5FD8A9063E40},
      {"vvvvvvvvv", "aaaaaaabc", 0xBCA0000000000000},  // A group's labels are taken backwards.
  };
  Scratch scratch(letterCount);
  for (const Case& test : cases) {
    const Grouping byLabel = groupLetters(test.labels);
    std::vector<Symbol> values;
    // The values must follow the rows as grouped by label, not as they stand in the table.
    for (const Index row : byLabel.order) {
      values.push_back(static_cast<Symbol>(test.values[row]));
    }
    const double gain = informationGain(entropy(byLabel), byLabel, values, scratch);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(gain), test.bits) << test.values;
  }
}

TEST(AttributeChoice, NoticesAnInterrupt) {
  std::vector<Symbol> attributes{0, 1};
  const std::vector<Row> rows{{attributes, 0}, {attributes, 1}};
  Scratch scratch(letterCount);
  // The flag is global. EXPECT_THROW continues even when it fails, so the reset below is reached
  // and later tests start without an interrupt.
  interrupted = 1;
  EXPECT_THROW(highestInformationGain(rows, scratch), Failure);
  interrupted = 0;
}

}  // namespace
