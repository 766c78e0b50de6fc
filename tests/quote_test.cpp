/*
 * Checks the quoting of strings: plain text, quotes and backslashes, control characters by name
 * and other characters by decimal number.
 */
#include "learner/quote.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Quote, Escapes) {
  // An empty \& keeps an escape apart from what follows: a digit after a number, or H after \SO,
  // which would otherwise read as \SOH.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", R"("")"},
      {" it's ~&", R"(" it's ~&")"},
      {R"(say "C:\dir")", R"("say \"C:\\dir\"")"},
      {"\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17"s,
       R"("\NUL\SOH\STX\ETX\EOT\ENQ\ACK\a\b\t\n\v\f\r\SO\SI")"},
      {"\20\21\22\23\24\25\26\27\30\31\32\33\34\35\36\37\177",
       R"("\DLE\DC1\DC2\DC3\DC4\NAK\SYN\ETB\CAN\EM\SUB\ESC\FS\GS\RS\US\DEL")"},
      {"\xC2\x80\u00E9\u20AC\U0001F333\U0010FFFF", R"("\128\233\8364\127795\1114111")"},
      {"\u00E90\u00E99", R"("\233\&0\233\&9")"},
      {"\u00E9/\u00E9:\u00E9H\u00E9\"", R"("\233/\233:\233H\233\"")"},
      {"\016H", R"("\SO\&H")"},
      {"\0161\016h\001H\1771", R"("\SO1\SOh\SOHH\DEL1")"},
  };
  for (const auto& [text, quoted] : cases) {
    EXPECT_EQ(quoteString(text), quoted);
  }
}

}  // namespace
