/*
 * Builds the tree one level at a time: rows that share a label become a leaf, and others wait in
 * an inner node until its children are asked for.
 */
#include "learner/tree.h"

#include <algorithm>

#include "common/failure.h"
#include "learner/partition.h"

Tree dtree(Symbol name, std::span<Row> rows) {
  if (rows.empty()) {
    throw firstOfEmptyFailure;
  }
  const Symbol label = rows.front().label();
  const bool allEqual = std::ranges::all_of(rows, [&](Row row) { return row.label() == label; });
  if (allEqual) {
    return Node{name, label};
  }
  return DTree{name, rows};
}

std::vector<Tree> childTrees(const DTree& parent, Scratch& scratch) {
  const StringMap groups = datatrees(parent.rows, scratch);
  std::vector<Tree> children(groups.size());
  // Groups ascend by value, so filling from the back makes the children descend: 1, 4, 7 gives 7,
  // 4, 1.
  std::ranges::transform(groups, children.rbegin(),
                         [](const Group& group) { return dtree(group.value, group.rows); });
  return children;
}
