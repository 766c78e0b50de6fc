#include "csv/csv_text.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "csv/interner.h"
#include "csv/word.h"

namespace {

constexpr char comma = ',';
constexpr char quote = '"';
constexpr std::string_view specials = ",\"\r\n";

std::size_t findSpecial(std::string_view text) {
  std::size_t start = 0;
  for (; start + sizeof(Word) <= text.size(); start += sizeof(Word)) {
    const Word word = loadWord(&text[start]);
    Word found = 0;
    for (const char special : specials) {
      // Flags the first byte that is zero by its high bit; flags after that one mean nothing.
      const Word difference = word ^ repeated(static_cast<unsigned char>(special));
      found |= (difference - repeated(1)) & ~difference & highBits;
    }
    if (found != 0) {
      return start + static_cast<std::size_t>(std::countr_zero(found)) / CHAR_BIT;
    }
  }
  return text.find_first_of(specials, start);
}

/// The text that is still to be read. A field that it gives is valid until the next call.
class Scanner {
 public:
  explicit Scanner(const TextSource& source) : source_(source) {}

  bool atEnd() {
    if (run_.empty()) [[unlikely]] {
      run_ = source_();
    }
    return run_.empty();
  }

  /// Takes the next character if it is `c`.
  bool take(char c) {
    if (atEnd() || run_.front() != c) {
      return false;
    }
    run_.remove_prefix(1);
    return true;
  }

  bool recordSeparator() {
    bool found = false;
    while (take('\n') || take('\r')) {
      found = true;
    }
    return found;
  }

  std::string_view nonEscapedField() {
    field_.clear();
    while (!atEnd()) {
      const std::string_view part = takeUpTo(findSpecial(run_));
      if (!run_.empty()) {
        return field_.empty() ? part : field_ += part;
      }
      field_ += part;
    }
    return field_;
  }

  /// The rest of a field whose opening quote has been taken; nothing if it is never closed.
  std::optional<std::string_view> escapedField() {
    field_.clear();
    while (!atEnd()) {
      field_ += takeUpTo(run_.find(quote));
      if (take(quote)) {
        if (!take(quote)) {
          return field_;
        }
        field_ += quote;
      }
    }
    return std::nullopt;
  }

 private:
  std::string_view takeUpTo(std::size_t end) {
    const std::string_view part = run_.substr(0, end);
    run_.remove_prefix(part.size());
    return part;
  }

  const TextSource& source_;
  std::string_view run_;
  std::string field_;  ///< Collects a field that is not one stretch of one run.
};

}  // namespace

std::optional<CsvTable> readCsvText(const TextSource& source) {
  Scanner scanner(source);
  Interner interner;
  CsvTable table;
  std::pmr::polymorphic_allocator<CsvField> storage(table.storage.get());
  std::vector<CsvField> fields;
  do {
    fields.clear();
    do {
      const auto field = scanner.take(quote) ? scanner.escapedField() : scanner.nonEscapedField();
      if (!field) {
        return std::nullopt;
      }
      fields.push_back(interner.intern(*field));
    } while (scanner.take(comma));
    const CsvRecord record(storage.allocate(fields.size()), fields.size());
    std::ranges::copy(fields, record.begin());
    table.records.push_back(record);
  } while (scanner.recordSeparator());
  if (!scanner.atEnd()) {
    return std::nullopt;
  }
  table.strings = interner.sortedStrings(table.records);
  return table;
}
