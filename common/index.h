#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

/// Numbers strings, rows and map entries, in half the memory of a size_t.
using Index = std::uint32_t;

/// Never given by toIndex.
inline constexpr Index noIndex = std::numeric_limits<Index>::max();

/// Running out of numbers counts as running out of memory: throws std::bad_alloc.
inline Index toIndex(std::size_t number) {
  if (number >= noIndex) {
    throw std::bad_alloc();
  }
  return static_cast<Index>(number);
}
