#pragma once

#include <cstddef>
#include <string_view>

inline constexpr char32_t lastAscii = 0x7F;

/// The character at the front of a UTF-8 text.
struct Utf8Char {
  enum class Status { valid, cutShort, invalid };

  Status status;
  char32_t codePoint = 0;
  std::size_t size = 0;  ///< In bytes.
};

/// Decodes the first character of a non-empty text. Overlong forms, surrogates and values past
/// U+10FFFF are invalid.
Utf8Char firstUtf8Char(std::string_view text);
