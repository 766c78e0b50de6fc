/*
 * Gathers pieces in a fixed buffer and writes it out when it is full or, on a terminal, when a
 * piece ends a line. The bytes from written_ to size_ are still owed.
 */
#include "app/output_stream.h"

#include <unistd.h>

#include <cerrno>

#include "common/failure.h"
#include "common/interrupt.h"

OutputStream::OutputStream() : lineBuffered_(isatty(STDOUT_FILENO) != 0) {}

void OutputStream::handOver(std::string_view piece) {
  stopIfInterrupted();
  // Noted first, since the loop uses up the piece.
  const bool endsLine = piece.ends_with('\n');
  while (!piece.empty()) {
    const std::size_t count = piece.copy(buffer_.data() + size_, bufferSize - size_);
    size_ += count;
    piece.remove_prefix(count);
    if (size_ == bufferSize) {
      flush();
    }
  }
  if (lineBuffered_ && endsLine) {
    flush();
  }
}

void OutputStream::flush() {
  while (written_ < size_) {
    // A write may take only some of the bytes.
    const ssize_t count = write(STDOUT_FILENO, buffer_.data() + written_, size_ - written_);
    // An interrupt does not cut this short: it would only lead to a flush of the same bytes.
    if (count >= 0) {
      written_ += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      throw writeFailure(errno);
    }
  }
  size_ = 0;
  written_ = 0;
}
