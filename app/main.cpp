#include <clocale>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "app/failure_report.h"
#include "app/output_stream.h"
#include "app/report.h"
#include "app/signals.h"
#include "common/failure.h"
#include "common/interrupt.h"
#include "csv/csv_file.h"

namespace {

constexpr const char* inputPath = "src/input.csv";

[[noreturn]] void handleError() {
  throw Failure{InvalidFile{}};
}

void run(OutputStream& output) {
  // Until there is output to flush, the signal's own action is all that an interrupt calls for,
  // and unlike a flag it cannot be missed just before a read blocks.
  dieOnInterrupt();
  surviveBrokenPipe();
  std::setlocale(LC_CTYPE, "");
  std::optional<CsvTable> table = readCsvFile(inputPath);
  if (!table) {
    handleError();
  }
  deferInterrupt();
  doWork(std::move(*table), [&](std::string_view piece) { output.handOver(piece); });
  output.flush();
  stopIfInterrupted();
}

const char* lastComponent(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* programName = argc > 0 ? lastComponent(argv[0]) : "";
  reportRefusedMemory(programName);
  OutputStream output;
  try {
    run(output);
  } catch (const Failure& failure) {
    failureReport(programName, failure, output);
  } catch (const std::bad_alloc&) {
    outOfMemoryReport(programName);
  }
}
