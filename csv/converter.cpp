/*
 * Checks ASCII and UTF-8 in place, giving a view of the caller's own bytes, and sends other
 * character sets through iconv into text_. Either way the conversion stops at the first byte it
 * cannot use and tells a bad sequence from an unfinished one. After the last convert, release
 * fetches what iconv still holds.
 */
#include "csv/converter.h"

#include <cerrno>
#include <cstdint>

#include "common/failure.h"
#include "common/utf8.h"
#include "csv/word.h"

namespace {

constexpr std::string_view asciiCharset = "ANSI_X3.4-1968";
constexpr const char* utf8Charset = "UTF-8";

// No character set makes more than four characters, of up to four bytes each, from one byte.
constexpr std::size_t maxTextPerByte = 16;

Converted validPrefix(std::string_view bytes, bool utf8) {
  std::size_t size = 0;
  while (size < bytes.size()) {
    const std::string_view rest = bytes.substr(size);
    // A word without high bits is all ASCII, which is valid in both sets.
    if (rest.size() >= sizeof(Word) && (loadWord(rest.data()) & highBits) == 0) {
      size += sizeof(Word);
      continue;
    }
    const Utf8Char next = firstUtf8Char(rest);
    if (next.status != Utf8Char::Status::valid || (!utf8 && next.codePoint > lastAscii)) {
      // In ASCII nothing can be unfinished, so any byte past 0x7F is bad at once.
      return {bytes.substr(0, size), size, !utf8 || next.status == Utf8Char::Status::invalid};
    }
    size += next.size;
  }
  return {bytes, size};
}

}  // namespace

Converter::Converter(std::string_view path, const char* charset)
    : utf8_(std::string_view(charset) == utf8Charset) {
  if (!utf8_ && charset != asciiCharset) {
    iconv_ = iconv_open(utf8Charset, charset);
    // The destructor does not run after this throw, so iconv_close never sees the -1.
    if (reinterpret_cast<std::intptr_t>(iconv_) == -1) {
      throw readFailure(path, errno);
    }
  }
}

Converter::~Converter() {
  if (iconv_ != nullptr) {
    iconv_close(iconv_);
  }
}

Converted Converter::convert(std::span<char> bytes) {
  if (iconv_ == nullptr) {
    return validPrefix({bytes.data(), bytes.size()}, utf8_);
  }
  // The extra unit leaves room for a held-back character: 10 bytes get 176.
  text_.resize((bytes.size() + 1) * maxTextPerByte);
  char* in = bytes.data();
  std::size_t inLeft = bytes.size();
  char* out = text_.data();
  std::size_t outLeft = text_.size();
  const bool stopped = iconv(iconv_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
  // EINVAL means that the input ends inside a sequence, whose bytes are left unused for the caller
  // to offer again.
  return {{text_.data(), out}, bytes.size() - inLeft, stopped && errno != EINVAL};
}

std::string_view Converter::release() {
  if (iconv_ == nullptr) {
    return {};
  }
  text_.resize(maxTextPerByte);
  char* out = text_.data();
  std::size_t outLeft = text_.size();
  // Without input, iconv writes out its stored state.
  iconv(iconv_, nullptr, nullptr, &out, &outLeft);
  return {text_.data(), out};
}
