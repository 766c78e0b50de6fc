/*
 * Gives the tests a way to run the parser and the learner in memory. A text is parsed in runs, the
 * pieces of the report are joined, and a failure becomes text beside the output that came before
 * it.
 */
#include "tests/support.h"

#include "app/failure_text.h"
#include "app/report.h"
#include "csv/csv_text.h"

std::optional<CsvTable> parse(std::string_view text, std::size_t runSize) {
  // Each run overwrites the last, which shows up a view that is kept too long.
  std::string run;
  return readCsvText([&]() -> std::string_view {
    run = text.substr(0, runSize);
    text.remove_prefix(run.size());
    return run;
  });
}

std::string Report::lineSix() const {
  std::size_t start = 0;
  for (int line = 1; line <= 5; ++line) {
    const std::size_t end = output.find('\n', start);
    if (end == std::string::npos) {
      return "(fewer than five lines)";
    }
    start = end + 1;
  }
  return output.substr(start);
}

Report reportOf(std::string_view text) {
  Report report;
  try {
    doWork(parse(text).value(), [&](std::string_view piece) { report.output += piece; });
  } catch (const Failure& failure) {
    report.failure = failureText(failure);
  }
  return report;
}

std::string repeat(std::string_view text, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) {
    result += text;
  }
  return result;
}

// The label depends on both of the first two columns together, so no single column gains anything.
// Ties go to the last column, and the constant ones are therefore used up first, one for each
// level.
std::string deepTable(std::size_t depth) {
  const std::string constants = repeat("c,", depth);
  return "a,p," + constants + "x\na,q," + constants + "y\nb,p," + constants + "y\nb,q," +
         constants + "x\n";
}
