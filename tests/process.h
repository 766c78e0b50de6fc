#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// How a run ended.
struct Ending {
  int status = 0;  ///< The exit status, or minus the number of the signal that ended it.
  std::string output{};
  std::string errors{};

  bool operator==(const Ending&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Ending& ending);
};

/// The real executable, run in a temporary folder of its own.
class Process {
 public:
  Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] std::filesystem::path inputPath() const { return folder_ / "src/input.csv"; }
  void writeInput(std::string_view bytes) const;

  /// Starts it in a UTF-8 locale with its output going to files. `prepare` runs in the child just
  /// before that, and may change any of this.
  void start(const std::function<void()>& prepare = {}, const char* name = "dtree");

  /// Returns when it sleeps in a system call with no signal pending, or has ended.
  void awaitBlocked() const;
  /// Returns when its output file holds more than `size` bytes.
  void awaitOutput(std::size_t size) const;
  void interrupt() const;

  /// Waits for its end.
  Ending finish();

 private:
  std::filesystem::path folder_;
  pid_t pid_ = 0;
};

/// Reads a descriptor to its end, and closes it.
std::string drain(int descriptor);
