#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/index.h"

/// A string, known by its place in a StringList.
using Symbol = Index;

/// A view from whose start `readable` bytes may be read, however short it is.
struct PaddedView {
  static constexpr std::size_t readable = 16;
  std::string_view text;
};

/// Strings stored end to end and numbered from 0.
class StringList {
 public:
  /// Appends a string and gives its symbol.
  Symbol add(std::string_view text) {
    const Symbol symbol = toIndex(size());
    bytes_.insert(bounds_.back(), text);
    bounds_.push_back(bounds_.back() + text.size());
    return symbol;
  }

  /// The view is valid until the next add.
  std::string_view operator[](Symbol symbol) const {
    return {bytes_.data() + bounds_[symbol], bounds_[symbol + 1] - bounds_[symbol]};
  }

  [[nodiscard]] PaddedView padded(Symbol symbol) const { return {(*this)[symbol]}; }

  [[nodiscard]] std::size_t size() const { return bounds_.size() - 1; }

 private:
  std::string bytes_ = std::string(PaddedView::readable, '\0');
  std::vector<std::size_t> bounds_{0};
};
