#pragma once

#include <span>

#include "common/string_list.h"

/// One example: a label, and a view of attribute values that belong to a CsvTable.
class Row {
 public:
  Row(std::span<Symbol> attributes, Symbol label)
      : attributes_(attributes.data()), size_(toIndex(attributes.size())), label_(label) {}

  [[nodiscard]] std::span<Symbol> attributes() const { return {attributes_, size_}; }
  [[nodiscard]] Symbol label() const { return label_; }

 private:
  // A span would make every row half as large again.
  Symbol* attributes_;
  Index size_;
  Symbol label_;
};
