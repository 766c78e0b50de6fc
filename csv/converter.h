#pragma once

#include <iconv.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// What became of a run of bytes.
struct Converted {
  std::string_view text;  ///< UTF-8, valid until the bytes change or the converter is next used.
  std::size_t bytesUsed = 0;
  bool invalid = false;  ///< The remaining bytes are bad, and not just an unfinished sequence.
};

/// Turns bytes of one character set into UTF-8.
class Converter {
 public:
  /// Throws readFailure for `path` if the system cannot convert from `charset`.
  Converter(std::string_view path, const char* charset);
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter();

  /// Converts the longest valid prefix of `bytes`. Its last character may be held back, in case the
  /// next one combines with it.
  Converted convert(std::span<char> bytes);

  /// Gives up the character that is held back, if there is one.
  std::string_view release();

 private:
  bool utf8_;
  iconv_t iconv_ = nullptr;  ///< Null for ASCII and UTF-8, which need only be checked.
  std::string text_;
};
