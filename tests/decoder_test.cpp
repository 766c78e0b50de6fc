/*
 * Tests that the decoder hands out all text before a fault and only then throws, and that the
 * parser, fed from it, reports whichever fault comes first in the input. A fake source serves the
 * bytes in small reads and can end in a read error. Outcomes are compared as text, so that a
 * rejected parse, bad bytes and a failing disk can be told apart.
 */
#include "csv/decoder.h"

#include <gtest/gtest.h>

#include "app/failure_text.h"
#include "csv/csv_text.h"

namespace {

constexpr const char* ascii = "ANSI_X3.4-1968";
const std::string badBytes = "in: readFile: invalid argument (invalid byte sequence)";
const std::string badDisk = "in: readFile: hardware fault (Input/output error)";

// Gives `bytes` in reads of at most `readSize`, then the end or, if it is not 0, `error`.
ByteSource sourceOf(std::string_view bytes, std::size_t readSize, int error = 0) {
  // The lambda is mutable because it shortens its own view with each read. That view does not own
  // the bytes, so the caller's string must outlive the source. A count of 0 signals the end.
  return [=](std::span<char> buffer) mutable {
    // The error comes only once all bytes have been delivered, as from a disk that fails partway.
    if (bytes.empty() && error != 0) {
      throw readFailure("in", error);
    }
    const std::size_t count = bytes.copy(buffer.data(), std::min(readSize, buffer.size()));
    bytes.remove_prefix(count);
    return count;
  };
}

TEST(Decoder, GivesAllTextUpToTheFirstBadByte) {
  struct Case {
    const char* charset;
    std::string bytes;
    std::string text;
    std::string failure{};
  };
  // The first and last code points of the encoded lengths, and the neighbours of the surrogate
  // range: U+D7FF and U+E000.
  const std::string limits = "\x7F\xC2\x80\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  const std::vector<Case> cases{
      {ascii, "plain text\r\n\x7F", "plain text\r\n\x7F"},
      {ascii, "a word, caf\u00E9 and more", "a word, caf", badBytes},
      {"UTF-8", "\uFEFFsome words" + limits, "\uFEFFsome words" + limits},
      {"UTF-8", "a\x80", "a", badBytes},                  // A lone continuation.
      {"UTF-8", "a\xC3,", "a", badBytes},                 // A missing one.
      {"UTF-8", "a\xF0\x9F\x8C", "a", badBytes},          // Cut short by the end.
      {"UTF-8", "a\xC1\xBF", "a", badBytes},              // Overlong.
      {"UTF-8", "a\xE0\x9F\xBF", "a", badBytes},          // Overlong.
      {"UTF-8", "a\xF0\x8F\xBF\xBF", "a", badBytes},      // Overlong.
      {"UTF-8", "a\xED\xA0\x80", "a", badBytes},          // The first surrogate.
      {"UTF-8", "a\xED\xBF\xBF", "a", badBytes},          // The last.
      {"UTF-8", "a\xF4\x90\x80\x80", "a", badBytes},      // Past U+10FFFF.
      {"UTF-8", "a\xF8\x88\x80\x80\x80", "a", badBytes},  // Five bytes.
      {"ISO-8859-15", "caf\xE9 \xA4", "caf\u00E9 \u20AC"},
      {"EUC-JP", "\xA4\xA2,\xA4\xA4", "\u3042,\u3044"},
      {"EUC-JP", "\xA4\xA2\xA4", "\u3042", badBytes},
      // This converter holds a letter back in case a point follows.
      {"CP1255", "a\xE0", "a\u05D0"},
      {"CP1255", "\xE1\xCC\xE0", "\uFB31\u05D0"},
      {"CP1255", "a\xE0\xFFz", "a\u05D0", badBytes},
  };
  for (const Case& test : cases) {
    // Small reads cut multibyte characters at every place, so the decoder has to carry an
    // unfinished one over to the next read.
    for (std::size_t readSize = 1; readSize <= test.bytes.size(); ++readSize) {
      SCOPED_TRACE(testing::PrintToString(std::tuple(test.charset, test.bytes, readSize)));
      Decoder decoder("in", test.charset, sourceOf(test.bytes, readSize));
      // Declared outside the try block, so the text received before a throw is kept and can be
      // checked.
      std::string text;
      std::string failure;
      try {
        // An empty run means the end of the text.
        for (auto run = decoder.next(); !run.empty(); run = decoder.next()) {
          text += run;
        }
      } catch (const Failure& thrown) {
        failure = failureText(thrown);
      }
      EXPECT_EQ(text, test.text);
      EXPECT_EQ(failure, test.failure);
    }
  }
}

TEST(Decoder, TheFaultThatTheParserMeetsFirstWins) {
  struct Case {
    const char* charset;
    std::string bytes;
    int readError;
    std::string outcome;
  };
  // In "a\"\xFF" the stray quote precedes the bad byte, so the parser rejects first. After a
  // closing quote it needs the next character to judge, so a bad byte there wins. A character cut
  // short by a read error counts as the disk's fault, as the true end was never seen. A letter
  // that CP1255 holds back must reach the parser before the fault behind it.
  const std::vector<Case> cases{
      {"UTF-8", "a\"\xFF", 0, "rejected"},
      {"UTF-8", "a\xFF\"", 0, badBytes},
      {"UTF-8", "\"a\"\xFF", 0, badBytes},
      {"UTF-8", "\"a\"b\xFF", 0, "rejected"},
      {"UTF-8", "\"never closed\xC3", 0, badBytes},
      {"UTF-8", "a,b\n", EIO, badDisk},
      {"UTF-8", "a\xC3", EIO, badDisk},
      {"UTF-8", "a\xFF", EIO, badBytes},
      {"UTF-8", "a\"", EIO, "rejected"},
      {"CP1255", "\"a\"\xE0\xFF", 0, "rejected"},
      {"CP1255", "\"a\"\xE0", EIO, "rejected"},
      {"no such set", "a", 0, "in: readFile: invalid argument (Invalid argument)"},
  };
  for (const Case& test : cases) {
    // 100 exceeds the length of each sample, so text and bad byte arrive in one read; with 1 they
    // come apart. The outcome must be the same.
    for (const std::size_t readSize : {1U, 100U}) {
      std::string outcome;
      try {
        // Constructed inside the try block, so an unknown charset is caught whether the
        // constructor or the first next() throws.
        Decoder decoder("in", test.charset, sourceOf(test.bytes, readSize, test.readError));
        outcome = readCsvText([&] { return decoder.next(); }) ? "accepted" : "rejected";
      } catch (const Failure& failure) {
        outcome = failureText(failure);
      }
      EXPECT_EQ(outcome, test.outcome) << testing::PrintToString(test.bytes);
    }
  }
}

}  // namespace
