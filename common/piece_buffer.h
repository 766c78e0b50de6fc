#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "common/string_list.h"

/// Collects the text of one line and hands it over in pieces. A full piece goes only when a
/// further character arrives, and text that is still here at a failure is never written: this
/// fixes where a failed line is cut.
class PieceBuffer {
 public:
  static constexpr std::size_t pieceSize = 2047;

  /// Receives a piece, valid during the call. What it throws passes through.
  using HandOver = std::function<void(std::string_view)>;

  explicit PieceBuffer(HandOver handOver) : handOver_(std::move(handOver)) {}

  void append(std::string_view text) {
    if (size_ + text.size() <= pieceSize) [[likely]] {
      store(text, text.size());
    } else {
      appendAcrossPieces(text);
    }
  }

  /// The same, but faster for a short text: a copy of fixed length is a single instruction.
  void append(PaddedView view) {
    if (view.text.size() <= PaddedView::readable && size_ + PaddedView::readable <= pieceSize) {
      store(view.text, PaddedView::readable);
    } else {
      appendAcrossPieces(view.text);
    }
  }

  /// Hands over what has been collected.
  void handOver() { handOver_({piece_.data(), std::exchange(size_, 0)}); }

 private:
  void store(std::string_view text, std::size_t bytesToCopy) {
    const std::size_t start = size_;
    std::memcpy(piece_.data() + start, text.data(), bytesToCopy);
    size_ = start + text.size();
  }

  void appendAcrossPieces(std::string_view text);

  HandOver handOver_;
  std::size_t size_ = 0;
  std::array<char, pieceSize> piece_{};
};
