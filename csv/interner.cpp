/*
 * Turns each distinct text into a symbol through an open-addressing hash table, whose slots pair a
 * key with a symbol while a list holds the texts. A lookup makes a key of the text and probes from
 * the slot it hashes to; an empty slot there means that the text is new. When all texts are in,
 * they are sorted and the records' fields are rewritten to the new numbers.
 */
#include "csv/interner.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <utility>

namespace {

constexpr std::size_t longestPacked = sizeof(Word) - 1;
// A packed key leaves this bit clear, as its top byte is a size of at most 7, so it never equals a
// hashed one.
constexpr Word hashedMark = Word{1} << (sizeof(Word) * CHAR_BIT - 1);
constexpr Word goldenRatio = 0x9E3779B97F4A7C15;

// A long string's key is a hash. A short one is its own key, and so needs no comparing: its bytes,
// with its size above them. The loads overlap because a loop over the bytes would be mispredicted.
Word keyOf(std::string_view text) {
  constexpr std::size_t half = sizeof(Word) / 2;
  const std::size_t size = text.size();
  if (size > longestPacked) {
    return std::hash<std::string_view>{}(text) | hashedMark;
  }
  const auto byteAt = [&](std::size_t i) { return loadWord<1>(&text[i]) << (i * CHAR_BIT); };
  const auto halfAt = [&](std::size_t i) { return loadWord<half>(&text[i]) << (i * CHAR_BIT); };
  // "ab" gets the key 0x0200000000006261.
  Word key = Word{size} << (longestPacked * CHAR_BIT);
  if (size >= half) {
    key |= halfAt(0) | halfAt(size - half);
  } else if (size > 0) {
    key |= byteAt(0) | byteAt(size / 2) | byteAt(size - 1);
  }
  return key;
}

}  // namespace

Symbol Interner::intern(std::string_view text) {
  const Word key = keyOf(text);
  Slot& slot = slotOf(key, text);
  if (slot.symbol != noIndex) {
    return slot.symbol;
  }
  const Symbol symbol = strings_.add(text);
  // This has to come before grow, which replaces the vector that `slot` refers into.
  slot = {key, symbol};
  if (strings_.size() > slots_.size() / 2) {
    grow();
  }
  return symbol;
}

Interner::Slot& Interner::slotOf(Word key, std::string_view text) {
  const std::size_t mask = slots_.size() - 1;
  const Word hash = key * goldenRatio;
  // The top bits of the product pick the slot: for 1024 slots the mask has 54 leading zeros, which
  // leaves 10 bits. The probe ends because at least half of the slots are empty.
  for (std::size_t place = hash >> std::countl_zero(Word{mask});; place = (place + 1) & mask) {
    Slot& slot = slots_[place];
    // Only the symbol tells that a slot is empty, since the empty text has key 0 as well.
    if (slot.symbol == noIndex ||
        (slot.key == key && (text.size() <= longestPacked || strings_[slot.symbol] == text))) {
      return slot;
    }
  }
}

void Interner::grow() {
  for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
    if (slot.symbol != noIndex) {
      slotOf(slot.key, strings_[slot.symbol]) = slot;
    }
  }
}

StringList Interner::sortedStrings(const std::deque<CsvRecord>& records) const {
  std::vector<Symbol> order(strings_.size());
  std::iota(order.begin(), order.end(), Symbol{0});
  std::ranges::sort(order, {}, [&](Symbol symbol) { return strings_[symbol]; });

  StringList sorted;
  std::vector<Symbol> renumbered(order.size());
  for (const Symbol symbol : order) {
    // If "b" and "a" came in as 0 and 1, `renumbered` becomes {1, 0}.
    renumbered[symbol] = sorted.add(strings_[symbol]);
  }
  for (const CsvRecord record : records) {
    for (CsvField& field : record) {
      field = renumbered[field];
    }
  }
  return sorted;
}
