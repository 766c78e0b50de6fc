#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The byte buffer in front of standard output. Nothing is written on destruction.
class OutputStream {
 public:
  /// Line-buffered if standard output is a terminal.
  OutputStream();

  /// Takes a whole piece of a line, or none of it if it throws Interrupt. Throws writeFailure.
  void handOver(std::string_view piece);

  /// Writes all that has been handed over. Throws writeFailure; a later flush goes on from the
  /// first byte that was not written.
  void flush();

 private:
  static constexpr std::size_t bufferSize = 8192;

  bool lineBuffered_;
  std::size_t size_ = 0;
  std::size_t written_ = 0;
  std::array<char, bufferSize> buffer_{};
};
