#pragma once

#include <span>

#include "common/csv_table.h"
#include "common/piece_buffer.h"
#include "common/row.h"
#include "learner/tree.h"

// Each function appends one value's text to `out`. `quoted` is quoteStrings of the table's strings.

/// [["a","b"],["c"]]
void showTable(PieceBuffer& out, const StringList& quoted, const CsvTable& table);

/// [(["a","b"],"x"),(["c"],"y")]
void showRows(PieceBuffer& out, const StringList& quoted, std::span<const Row> rows);

/// DTree {feature = "root", children = [Node "c" "y",Node "a" "x"]}
///
/// Builds the tree as it goes, on the heap alone, and so uses up its rows. What childTrees throws
/// comes right after the node's "children = ".
void showTree(PieceBuffer& out, const StringList& quoted, const Tree& tree);
