/*
 * Decodes one character: the leading one bits of the first byte give the length, each further byte
 * adds six bits, and the result is then checked for range.
 */
#include "common/utf8.h"

#include <array>
#include <bit>

Utf8Char firstUtf8Char(std::string_view text) {
  constexpr std::size_t longestSequence = 4;
  constexpr std::array<char32_t, longestSequence + 1> leastOfSize{0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t firstSurrogate = 0xD800;
  constexpr char32_t lastSurrogate = 0xDFFF;
  constexpr char32_t lastCodePoint = 0x10FFFF;
  constexpr unsigned continuationBits = 6;
  constexpr char32_t continuationMask = (1U << continuationBits) - 1;
  using Status = Utf8Char::Status;

  const auto lead = static_cast<unsigned char>(text.front());
  if (lead <= lastAscii) {
    return {Status::valid, lead, 1};
  }
  const auto size = static_cast<std::size_t>(std::countl_one(lead));
  if (size == 1 || size > longestSequence) {
    return {Status::invalid};
  }
  // Drops the length marker: 0xE2 has size 3, and masking with 0x7F >> 3 = 0x0F leaves 2.
  char32_t codePoint = lead & (lastAscii >> size);
  // substr stops at the end of the text, so a wrong byte makes even a short sequence invalid, not
  // cutShort.
  for (const char next : text.substr(1, size - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if (std::countl_one(byte) != 1) {
      return {Status::invalid};
    }
    codePoint = codePoint << continuationBits | (byte & continuationMask);
  }
  if (text.size() < size) {
    return {Status::cutShort};
  }
  const bool surrogate = codePoint >= firstSurrogate && codePoint <= lastSurrogate;
  // The bytes 0xC0 0x80 give 0, below the 0x80 that size 2 requires.
  if (codePoint < leastOfSize[size] || surrogate || codePoint > lastCodePoint) {
    return {Status::invalid};
  }
  return {Status::valid, codePoint, size};
}
