#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/failure.h"
#include "csv/converter.h"

/// Fills the front of the buffer and gives the number of bytes, 0 at the end. May throw a Failure.
using ByteSource = std::function<std::size_t(std::span<char>)>;

/// Reads bytes in parts and gives them as UTF-8 text.
class Decoder {
 public:
  /// `path` only names the input in failures.
  Decoder(std::string_view path, const char* charset, ByteSource source);

  /// Gives the next run of text, valid until the next call; empty at the end. Bad bytes and a
  /// failure of the source are thrown only after all the text in front of them has been given.
  std::string_view next();

 private:
  std::string_view decodeNextPart();

  std::string_view path_;
  Converter converter_;
  ByteSource source_;
  std::vector<char> buffer_;
  std::span<const char> unfinished_;  ///< In the buffer: a sequence that the last read cut.
  bool stopped_ = false;              ///< No more bytes will be read.
  std::optional<Failure> failure_;    ///< Why, unless the input simply ended.
};
