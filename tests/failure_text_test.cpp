/*
 * Wraps system error numbers in a failure to open a file and checks the whole message: the file,
 * the operation, the kind of error and the C library's own description.
 */
#include "app/failure_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(FailureText, NamesTheKindOfASystemError) {
  // Different errors may share a kind, as EACCES and EDQUOT do. "failed" is the kind of those that
  // fit no other here.
  const std::vector<std::pair<int, std::string>> cases{
      {EEXIST, "already exists"},
      {ENXIO, "does not exist"},
      {ETXTBSY, "resource busy"},
      {EMFILE, "resource exhausted"},
      {ENOTTY, "illegal operation"},
      {EACCES, "permission denied"},
      {EDQUOT, "permission denied"},
      {ENOTEMPTY, "unsatisfied constraints"},
      {EPROTO, "protocol error"},
      {EOVERFLOW, "failed"},
      {ENOMEDIUM, "failed"},
      {ELOOP, "invalid argument"},
      {ENOTDIR, "inappropriate type"},
      {EIO, "hardware fault"},
      {ENODEV, "unsupported operation"},
      {ETIMEDOUT, "timeout"},
      {ESTALE, "resource vanished"},
      {EINTR, "interrupted"},
  };
  for (const auto& [error, kind] : cases) {
    EXPECT_EQ(failureText(openFailure("file", error)),
              "file: openFile: " + kind + " (" + std::strerror(error) + ")");
  }
}

}  // namespace
