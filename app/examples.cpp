/*
 * Takes each record's last field as the label and views those before it as attributes.
 */
#include "app/examples.h"

std::vector<Row> filterRows(const std::deque<CsvRecord>& records) {
  std::vector<Row> rows;
  rows.reserve(records.size());
  for (const CsvRecord record : records) {
    if (record.size() > 1) {
      rows.emplace_back(record.first(record.size() - 1), record.back());
    }
  }
  return rows;
}
