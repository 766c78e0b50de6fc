/*
 * Writes three headings, each followed by its value: the table, the filtered rows and the tree.
 * Every line is built in one shared PieceBuffer and handed over with its line feed, so no piece
 * spans two lines.
 */
#include "app/report.h"

#include <string_view>
#include <vector>

#include "app/examples.h"
#include "learner/quote.h"
#include "learner/text_form.h"
#include "learner/tree.h"

namespace {

constexpr std::string_view rawDataHeading = R"("Raw data:")";
constexpr std::string_view filteredDataHeading = R"("Filtered data:")";
constexpr std::string_view finalTreeHeading = R"("Final Decision Tree:")";
constexpr std::string_view rootName = "root";

}  // namespace

void doWork(CsvTable table, const PieceBuffer::HandOver& handOver) {
  StringList quoted = quoteStrings(table.strings);
  // Appended last, so the symbols of the strings already in the list stay the same.
  const Symbol root = quoted.add(quoteString(rootName));
  // The rows view fields in table.storage, so the table must outlive them.
  std::vector<Row> rows = filterRows(table.records);

  PieceBuffer out(handOver);
  const auto writeLine = [&](const auto& show) {
    show();
    out.append("\n");
    out.handOver();
  };
  writeLine([&] { out.append(rawDataHeading); });
  writeLine([&] { showTable(out, quoted, table); });
  table.records.clear();  // The learner can use the memory; the rows need only the fields.
  writeLine([&] { out.append(filteredDataHeading); });
  writeLine([&] { showRows(out, quoted, rows); });
  writeLine([&] { out.append(finalTreeHeading); });
  writeLine([&] { showTree(out, quoted, dtree(root, rows)); });
}
