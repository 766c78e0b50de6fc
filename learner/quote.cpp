/*
 * Writes text as a quoted literal by alternating two steps: a run of plain characters is copied
 * whole, then the one character that ended it is decoded and escaped. The escape also depends on
 * the byte that follows, since some escapes would otherwise swallow it.
 */
#include "learner/quote.h"

#include <algorithm>
#include <array>

#include "common/interrupt.h"
#include "common/utf8.h"

namespace {

constexpr char32_t shiftOut = 0x0E;
constexpr char32_t del = 0x7F;

constexpr std::array<std::string_view, ' '> controlCharNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",   "n",
    "v",   "f",   "r",   "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// Keeps the next character from being read as part of an escape: \233 and 1, or \SO and H.
constexpr std::string_view escapeEnd = "\\&";

bool standsForItself(char c) {
  // Bytes of a multibyte character fail this test whether char is signed (below ' ') or unsigned
  // (above '~').
  return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

void escapeChar(std::string& out, char32_t c, char next) {
  out += '\\';
  if (c > lastAscii) {
    // The code point in decimal: U+20AC becomes \8364.
    out += std::to_string(c);
    if (next >= '0' && next <= '9') {
      out += escapeEnd;
    }
  } else if (c < controlCharNames.size()) {
    out += controlCharNames[c];
    if (c == shiftOut && next == 'H') {
      out += escapeEnd;
    }
  } else if (c == del) {
    out += "DEL";
  } else {
    // Only the quote and the backslash get here, as quoteString passes no character that stands
    // for itself.
    out += static_cast<char>(c);
  }
}

}  // namespace

std::string quoteString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    stopIfInterrupted();
    const std::string_view plain(text.begin(), std::ranges::find_if_not(text, standsForItself));
    out += plain;
    text.remove_prefix(plain.size());
    if (!text.empty()) {
      const Utf8Char c = firstUtf8Char(text);
      text.remove_prefix(c.size);
      // At the end of the text '\0' serves as the next byte, being neither a digit nor H.
      escapeChar(out, c.codePoint, text.empty() ? '\0' : text.front());
    }
  }
  out += '"';
  return out;
}

StringList quoteStrings(const StringList& strings) {
  StringList quoted;
  for (Symbol symbol = 0; symbol < strings.size(); ++symbol) {
    quoted.add(quoteString(strings[symbol]));
  }
  return quoted;
}
