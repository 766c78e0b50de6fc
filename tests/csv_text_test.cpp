/*
 * Checks which texts the CSV parser accepts, what records it makes of them, and how it numbers the
 * distinct fields. Tables are turned back into plain strings for comparison, with nullopt for a
 * rejected text. Accepted and rejected samples alike are parsed at many run sizes, because the
 * result must not depend on where the input is cut.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support.h"

namespace {

using namespace std::string_literals;
using Records = std::vector<std::vector<std::string>>;

std::optional<Records> recordsOf(const std::optional<CsvTable>& table) {
  if (!table) {
    return std::nullopt;
  }
  Records records;
  for (const CsvRecord record : table->records) {
    records.emplace_back();
    for (const CsvField field : record) {
      records.back().emplace_back(table->strings[field]);
    }
  }
  return records;
}

void expectAtEveryRunSize(const std::string& text, const std::optional<Records>& expected) {
  // Run size n puts the first cut after n bytes, so each place gets its turn, also between \r and
  // \n or between two doubled quotes. The last size exceeds the text, and gives empty text one
  // round.
  for (std::size_t runSize = 1; runSize <= text.size() + 1; ++runSize) {
    EXPECT_EQ(recordsOf(parse(text, runSize)), expected)
        << testing::PrintToString(text) << " in runs of " << runSize;
  }
}

TEST(CsvText, Accepts) {
  // An unbroken series of \r and \n in any mix ends just one record, and one at the end of the
  // text still opens a last record with a single empty field. Spaces belong to the field, and
  // inside quotes so do commas and line breaks.
  const std::vector<std::pair<std::string, Records>> cases{
      {"", {{""}}},
      {"a", {{"a"}}},
      {"a\n", {{"a"}, {""}}},
      {"\r", {{""}, {""}}},
      {"\n\na", {{""}, {"a"}}},
      {"a\r\n\r\nb\n\rc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"a,b,c\r\nd\r\n", {{"a", "b", "c"}, {"d"}, {""}}},
      {",a,,", {{"", "a", "", ""}}},
      {" a ,\tb\f,\0,\uFEFF\u2028"s, {{" a ", "\tb\f", "\0"s, "\uFEFF\u2028"}}},
      {"rather long field,+-!#\v\f\xC2\xAC\xC2\xA2\xC2\x8A\xC2\x8D\ranother long one\nand the last",
       {{"rather long field", "+-!#\v\f\xC2\xAC\xC2\xA2\xC2\x8A\xC2\x8D"},
        {"another long one"},
        {"and the last"}}},
      {R"("")", {{""}}},
      {R"("""")", {{"\""}}},
      {R"("a""",)", {{"a\"", ""}}},
      {R"(x,"y,""z""",x)", {{"x", "y,\"z\"", "x"}}},
      {"\"a\r\nb\"\r\n\"c\"\n", {{"a\r\nb"}, {"c"}, {""}}},
  };
  for (const auto& [text, records] : cases) {
    expectAtEveryRunSize(text, records);
  }
}

TEST(CsvText, Rejects) {
  // Three kinds of fault: a quote inside an unquoted field, anything but a separator after the
  // closing quote, even a space, and a quote still open at the end. In "a"" the last two quotes
  // are an escaped one, so the field never closes.
  for (const char* text : {R"(a"b)", R"(ab")", R"( "a")", R"(a long "field" with quotes)",  //
                           R"("a"b)", R"("a" ,b)", R"("a"""b")",                            //
                           R"(")", R"("a)", R"("a"")", R"(a,")", "a,b\n\""}) {
    expectAtEveryRunSize(text, std::nullopt);
  }
}

TEST(CsvText, NumbersDistinctFieldsInCodePointOrder) {
  // UTF-16 order would put U+10000 before U+FFFD, and comparing signed bytes would put U+00E9
  // before "B".
  std::vector<std::string> fields{"z", "B", "\u00E9", "\uFFFD", "\U00010000"};
  // Fields of zero bytes differ in length alone, and those with one 'c' in a single place, on
  // either side of the 8-byte word size.
  for (std::size_t size = 0; size < 20; ++size) {
    fields.emplace_back(size, '\0');
    fields.emplace_back(size, 'a');
    for (std::size_t odd = 0; odd < size; ++odd) {
      fields.emplace_back(size, 'a').at(odd) = 'c';
    }
  }
  for (int number = 0; number < 3000; ++number) {
    // The largest number, 899400100, still fits an int. So many distinct fields also force the
    // interner's table to grow.
    fields.push_back(std::to_string(number * number * 100));
  }
  std::string line;
  for (const std::string& field : fields) {
    line += field + ",";
  }
  // Each line ends in a comma, which adds one empty field.
  fields.emplace_back();

  const std::optional<CsvTable> table = parse(line + "\n" + line);
  // Also stops the test if the parse failed, before `table` is dereferenced.
  ASSERT_EQ(recordsOf(table), Records(2, fields));
  const std::set<std::string> sorted(fields.begin(), fields.end());
  ASSERT_EQ(table->strings.size(), sorted.size());
  Symbol symbol = 0;
  for (const std::string& field : sorted) {
    ASSERT_EQ(table->strings[symbol++], field);
  }
}

}  // namespace
