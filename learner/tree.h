#pragma once

#include <span>
#include <variant>
#include <vector>

#include "common/row.h"
#include "learner/scratch.h"

/// An inner node. It holds its rows in place of its children, which childTrees makes on demand.
struct DTree {
  Symbol feature;  ///< The attribute value on the branch that leads here.
  std::span<Row> rows;
};

/// A leaf.
struct Node {
  Symbol branchValue;
  Symbol label;
};

using Tree = std::variant<DTree, Node>;

/// The top of the tree for `rows`, which must outlive it: a leaf if all have one label. Throws
/// firstOfEmptyFailure if there is no row.
Tree dtree(Symbol name, std::span<Row> rows);

/// The children of `parent`, in descending order of their branch values. This uses up the parent's
/// rows, so it can be asked only once. Throws what datatrees throws.
std::vector<Tree> childTrees(const DTree& parent, Scratch& scratch);
