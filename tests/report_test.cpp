/*
 * Checks the report and its tree inside the test process, from CSV text to the exact bytes. Some
 * tests compare the whole report, others only line six, which holds the tree. The rest cover the
 * failures, and how much of the tree's line remains after one.
 */
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

TEST(Report, HasSixLines) {
  const Report report = reportOf(
      "size,skin,kind\nsmall,red,plum\nnot an example\nlarge,red,apple\n"
      "small,\"\u00E91\t\",\nsmall,red,plum\n");
  EXPECT_EQ(report.failure, "");
  EXPECT_EQ(report.output,
            R"("Raw data:"
[["size","skin","kind"],["small","red","plum"],["not an example"],["large","red","apple"],)"
            R"(["small","\233\&1\t",""],["small","red","plum"],[""]]
"Filtered data:"
[(["size","skin"],"kind"),(["small","red"],"plum"),(["large","red"],"apple"),)"
            R"((["small","\233\&1\t"],""),(["small","red"],"plum")]
"Final Decision Tree:"
DTree {feature = "root", children = [Node "\233\&1\t" "",Node "skin" "kind",)"
            R"(DTree {feature = "red", children = [Node "small" "plum",Node "large" "apple"]}]}
)");
}

// An empty text still counts as one record with one empty field, which is too short to be an
// example.
TEST(Report, WithoutExamplesEndsAfterFiveLines) {
  const Report report = reportOf("");
  EXPECT_EQ(report.output,
            "\"Raw data:\"\n[[\"\"]]\n\"Filtered data:\"\n[]\n\"Final Decision Tree:\"\n");
  EXPECT_EQ(report.failure, noExample);
}

std::string inner(const std::string& feature, const std::string& children) {
  return "DTree {feature = \"" + feature + "\", children = [" + children + "]}";
}

TEST(Tree, Shapes) {
  // In the last case the root splits at position 0. Its child a takes the rows in reverse, so r,z
  // comes first and leaves one position to try. The values there are r and p, and q is never
  // looked at.
  const std::vector<std::pair<std::string, std::string>> cases{
      // One label, whatever the rows' lengths.
      {"a,b,yes\nc,yes", R"(Node "root" "yes")"},
      // Children descend, as text.
      {"a,x\nab,y\nroot,z", inner("root", R"(Node "root" "z",Node "ab" "y",Node "a" "x")")},
      {"9,x\n10,y\n,z\nYes,z\nno,w",
       inner("root", R"(Node "no" "w",Node "Yes" "z",Node "9" "x",Node "10" "y",Node "" "z")")},
      // The highest gain; among equals the last, even if it separates nothing.
      {"c,a,x\nd,a,y", inner("root", R"(Node "d" "y",Node "c" "x")")},
      {"a,c,x\nb,d,y", inner("root", R"(Node "d" "y",Node "c" "x")")},
      {deepTable(1), inner("root", inner("c", inner("q", R"(Node "b" "x",Node "a" "y")") + "," +
                                                  inner("p", R"(Node "b" "y",Node "a" "x")")))},
      // The first row fixes the positions, and in a child that is the parent's last.
      {"c,y\na,b,x", inner("root", R"(Node "c" "y",Node "a" "x")")},
      {"c,y\na,p,q,x\na,r,z",
       inner("root", R"(Node "c" "y",)" + inner("a", R"(Node "r" "z",Node "p" "x")"))},
  };
  for (const auto& [text, tree] : cases) {
    EXPECT_EQ(reportOf(text).lineSix(), tree + "\n") << text;
  }
}

TEST(Tree, Failures) {
  // The order of the rows can decide the failure. From x,A and x,y,B the child x gets y,B first
  // and then finds A too short. With the two rows swapped, A comes first and offers no attribute
  // at all.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"x\ny\n", noExample},
      {"a,x\na,y", noAttribute},
      {"a,b,x\nc,y", shortRow},
      {"x,A\nx,y,B", shortRow},
      {"c,z\nx,y,B\nx,A", noAttribute},
      // Of two nodes that would fail, the first in the text.
      {"b,x\nb,y\na,x\na,p,y", noAttribute},
      {"a,x\na,y\nb,x\nb,p,y", shortRow},
  };
  for (const auto& [text, failure] : cases) {
    const Report report = reportOf(text);
    EXPECT_EQ(report.failure, failure) << text;
    // None of these trees fills a piece before it fails, so nothing of line six remains.
    EXPECT_EQ(report.lineSix(), "") << text;
  }
}

TEST(Tree, AFailureLeavesOnlyWholePieces) {
  // Value b precedes a, so these two and the label between them are all that is produced before a
  // fails.
  const std::string head = R"(DTree {feature = "root", children = [Node "b" ")";
  const std::string tail = R"(",DTree {feature = "a", children = )";
  const std::vector<std::pair<std::size_t, std::size_t>> producedAndKept{
      {2046, 0}, {2047, 0}, {2048, 2047}, {4094, 2047}, {4095, 4094}, {5000, 4094}};
  for (const auto& [produced, kept] : producedAndKept) {
    // Head and tail take 82 bytes, so a label of 1964 letters produces 2046.
    const std::string label(produced - head.size() - tail.size(), 'z');
    const Report report = reportOf("a,x\na,y\nb," + label);
    EXPECT_EQ(report.failure, noAttribute);
    // A piece that is just full is still held back: 2047 bytes leave nothing, and 2048 leave 2047.
    EXPECT_EQ(report.lineSix(), std::string(head).append(label).append(tail).substr(0, kept));
  }
}

}  // namespace
