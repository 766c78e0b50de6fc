/*
 * Renders tables, rows and trees as text, piece by piece, from strings that are already quoted.
 * Tables and rows are nested lists and share one list writer. A tree is walked depth first with a
 * stack of its own instead of recursion, and each inner node's children are made only when its
 * text begins.
 */
#include "learner/text_form.h"

#include <utility>
#include <vector>

namespace {

void showListOf(PieceBuffer& out, const auto& items, const auto& showItem) {
  out.append("[");
  bool first = true;
  for (const auto& item : items) {
    if (!std::exchange(first, false)) {
      out.append(",");
    }
    showItem(item);
  }
  out.append("]");
}

void showStrings(PieceBuffer& out, const StringList& quoted, std::span<const Symbol> symbols) {
  showListOf(out, symbols, [&](Symbol symbol) { out.append(quoted.padded(symbol)); });
}

void showFilteredRow(PieceBuffer& out, const StringList& quoted, Row row) {
  out.append("(");
  showStrings(out, quoted, row.attributes());
  out.append(",");
  out.append(quoted.padded(row.label()));
  out.append(")");
}

}  // namespace

void showTable(PieceBuffer& out, const StringList& quoted, const CsvTable& table) {
  showListOf(out, table.records, [&](CsvRecord record) { showStrings(out, quoted, record); });
}

void showRows(PieceBuffer& out, const StringList& quoted, std::span<const Row> rows) {
  showListOf(out, rows, [&](Row row) { showFilteredRow(out, quoted, row); });
}

void showTree(PieceBuffer& out, const StringList& quoted, const Tree& tree) {
  struct OpenList {
    std::vector<Tree> children;
    std::size_t shown = 0;
  };
  // The inner nodes whose closing "]}" is still due, the outermost first. A deep tree makes this
  // vector longer but not the call stack.
  std::vector<OpenList> open;
  Scratch scratch(quoted.size());

  const auto begin = [&](Tree next) {
    if (const Node* leaf = std::get_if<Node>(&next)) {
      out.append("Node ");
      out.append(quoted.padded(leaf->branchValue));
      out.append(" ");
      out.append(quoted.padded(leaf->label));
    } else {
      const DTree& inner = std::get<DTree>(next);
      out.append("DTree {feature = ");
      out.append(quoted.padded(inner.feature));
      out.append(", children = ");
      // The bracket is written only after childTrees has returned, so a throw leaves the text
      // ending in "children = ".
      open.push_back({childTrees(inner, scratch)});
      out.append("[");
    }
  };

  begin(tree);
  while (!open.empty()) {
    OpenList& list = open.back();
    if (list.shown == list.children.size()) {
      out.append("]}");
      open.pop_back();
    } else {
      if (list.shown > 0) {
        out.append(",");
      }
      // `shown` goes up before begin runs, because begin may push to `open` and leave `list`
      // dangling. A leaf pushes nothing, so the same list goes on with its next child.
      begin(list.children[list.shown++]);
    }
  }
}
