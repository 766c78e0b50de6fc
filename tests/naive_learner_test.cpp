// The real learner against one that is slow and plain enough to be evidently right.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>

#include "tests/support.h"

namespace {

using Record = std::vector<std::string>;  // Attribute values, then the label.
using Records = std::deque<Record>;

double share(std::size_t part, std::size_t whole) {
  return static_cast<double>(part) / static_cast<double>(whole);
}

// Adds the terms in the order in which the labels first appear. The map alone would give them
// sorted, and another order can change the last bit of the sum.
double naiveEntropy(const Records& rows) {
  std::vector<std::string> labels;
  std::map<std::string, std::size_t> counts;
  for (const Record& row : rows) {
    if (counts[row.back()]++ == 0) {
      labels.push_back(row.back());
    }
  }
  double sum = 0.0;
  for (const std::string& label : labels) {
    const double p = share(counts[label], rows.size());
    // The quotient of two logarithms is deliberate in its rounding: std::log2 can differ from it
    // in the last bit.
    sum += p * -(std::log(p) / std::log(2.0));
  }
  return sum;
}

// Groups descend by value, and each holds its rows in reverse, without the column that was split.
// Rows a,x then b,y then a,z split at 0 give b with y, and a with z before x.
std::map<std::string, Records, std::greater<>> naiveSplit(const Records& rows, std::size_t at) {
  std::map<std::string, Records, std::greater<>> groups;
  for (Record row : rows) {
    // The last field is the label and no attribute. A row c,y has size 2, so position 1 is already
    // too large.
    if (at + 1 >= row.size()) {
      throw std::runtime_error(shortRow);
    }
    Records& group = groups[row[at]];
    row.erase(row.begin() + static_cast<std::ptrdiff_t>(at));
    group.push_front(row);
  }
  return groups;
}

// NOLINTNEXTLINE(misc-no-recursion)
void naiveTree(const std::string& name, const Records& rows, std::string& out) {
  const std::string& label = rows.front().back();
  if (std::ranges::all_of(rows, [&](const Record& row) { return row.back() == label; })) {
    out += "Node \"" + name + "\" \"" + label + "\"";
    return;
  }
  // This goes out before the choice of a column can fail, so the text left behind by an exception
  // includes the head of the failing node.
  out += "DTree {feature = \"" + name + "\", children = ";
  std::vector<std::pair<double, std::size_t>> gains;
  // The first row alone fixes how many positions are tried. If it holds only a label, no gain is
  // collected and the choice fails.
  for (std::size_t at = 0; at + 1 < rows.front().size(); ++at) {
    double weighted = 0.0;
    for (const auto& [value, group] : naiveSplit(rows, at)) {
      weighted += share(group.size(), rows.size()) * naiveEntropy(group);
    }
    gains.emplace_back(naiveEntropy(rows) - weighted, at);
  }
  if (gains.empty()) {
    throw std::runtime_error(noAttribute);
  }
  char separator = '[';
  // Pairs compare by gain and then by position, so the last column wins among equal gains.
  for (const auto& [value, group] : naiveSplit(rows, std::ranges::max(gains).second)) {
    out += std::exchange(separator, ',');
    naiveTree(value, group, out);
  }
  out += "]}";
}

// Half the columns rename an earlier one, so that their gains differ in the last bits at most.
Records randomRows(std::mt19937& random) {
  const auto below = [&](std::size_t limit) { return std::size_t{random()} % limit; };
  std::vector<std::string> names{"", "B", "a", "ab", "b", "10", "9", "a rather long value"};
  const std::size_t labelCount = 2 + below(5);
  const bool ragged = below(3) == 0;
  // Three tables in four have 2 to 31 rows, the others up to 201.
  Records rows(2 + below(below(4) == 0 ? 200 : 30));

  std::vector<std::vector<std::size_t>> columns(1 + below(20));
  for (std::size_t column = 0; column < columns.size(); ++column) {
    if (column > 0 && below(2) == 0) {
      columns[column] = columns[below(column)];
    } else {
      const std::size_t valueCount = 1 + below(names.size());
      std::generate_n(std::back_inserter(columns[column]), rows.size(),
                      [&] { return below(valueCount); });
    }
    // A copied column gets new names here. It groups the rows as before but sorts the groups
    // differently, which changes the order of the sums.
    std::ranges::shuffle(names, random);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      rows[row].push_back(names[columns[column][row]]);
    }
  }
  for (Record& row : rows) {
    // The first row stays short, so the root finds its column in every row. A longer row can come
    // to the front of a child, where shorter ones then lack a position.
    if (ragged && &row != &rows.front() && below(10) == 0) {
      row.resize(row.size() + 1 + below(2), names[below(2)]);
    }
    row.push_back(names[below(labelCount)]);
  }
  return rows;
}

std::string csvOf(const Records& rows) {
  std::string text;
  for (const Record& row : rows) {
    for (const std::string& field : row) {
      text += field + ",";
    }
    // The last comma of the row becomes its line feed. None of the names needs quoting.
    text.back() = '\n';
  }
  return text;
}

TEST(NaiveLearner, AgreesOnRandomTablesRichInTies) {
  constexpr std::size_t pieceSize = 2047;
  std::map<std::string, int> endings;
  for (unsigned seed = 0; seed < 1500; ++seed) {
    std::mt19937 random(seed);
    const Records rows = randomRows(random);
    std::string lineSix;
    std::string failure;
    try {
      naiveTree("root", rows, lineSix);
      lineSix += '\n';
    } catch (const std::runtime_error& error) {
      failure = error.what();
      // A full piece is kept only if at least one more byte followed it: 2047 bytes leave 0, and
      // 2048 leave 2047. The text is never empty here, as the root's head precedes any failure.
      lineSix.resize((lineSix.size() - 1) / pieceSize * pieceSize);
    }
    const Report report = reportOf(csvOf(rows));
    ASSERT_EQ(report.lineSix(), lineSix) << "seed " << seed;
    ASSERT_EQ(report.failure, failure) << "seed " << seed;
    ++endings[failure];
  }
  // A failure hides most of its tree, so the tables must keep giving all three endings.
  EXPECT_GT(endings[""], 500);
  EXPECT_GT(endings[noAttribute], 50);
  EXPECT_GT(endings[shortRow], 50);
}

}  // namespace
