#pragma once

#include <cerrno>
#include <string_view>
#include <variant>

/// The input breaks the grammar.
struct InvalidFile {};

/// No tree can be built from the examples.
struct ListFailure {
  std::string_view operation;
  std::string_view problem;
};

/// A file cannot be opened, read, decoded or written.
struct IoFailure {
  std::string_view fileName;
  std::string_view operation;
  int error = 0;                   ///< An errno value.
  std::string_view description{};  ///< Shown, if not empty, in place of the system's text.
};

/// The user has asked the run to stop.
struct Interrupt {};

/// The one type that is thrown. Its views must last until it has been reported.
using Failure = std::variant<InvalidFile, ListFailure, IoFailure, Interrupt>;

inline constexpr Failure firstOfEmptyFailure = ListFailure{"firstExample", "empty list"};
inline constexpr Failure maximumOfEmptyFailure = ListFailure{"chooseAttribute", "empty list"};
inline constexpr Failure positionPastEndFailure = ListFailure{"readAttribute", "index too large"};

constexpr Failure openFailure(std::string_view path, int error) {
  return IoFailure{path, "openFile", error, error == EISDIR ? "is a directory" : ""};
}

constexpr Failure readFailure(std::string_view path, int error) {
  return IoFailure{path, "readFile", error};
}

constexpr Failure decodeFailure(std::string_view path) {
  return IoFailure{path, "readFile", EILSEQ, "invalid byte sequence"};
}

inline constexpr std::string_view standardOutputName = "<stdout>";

constexpr Failure writeFailure(int error) {
  return IoFailure{standardOutputName, "writeReport", error};
}
