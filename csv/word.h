#pragma once

#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

/// Up to eight bytes of text that are looked at in one step, the first in the lowest bits.
using Word = std::uint64_t;

/// The word that holds `byte` eight times.
constexpr Word repeated(unsigned char byte) {
  return ~Word{0} / UCHAR_MAX * byte;
}

inline constexpr Word highBits = repeated(0x80);

/// The word of the first `Count` bytes.
template <std::size_t Count = sizeof(Word)>
Word loadWord(const char* bytes) {
  static_assert(std::endian::native == std::endian::little);
  Word word = 0;
  std::memcpy(&word, bytes, Count);
  return word;
}
