/*
 * Reads parts of up to 64 KiB and converts each, moving a sequence cut by the end of one part to
 * the front of the next. A failure is stored when met and thrown by a later step.
 */
#include "csv/decoder.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t partSize = std::size_t{64} * 1024;

}  // namespace

Decoder::Decoder(std::string_view path, const char* charset, ByteSource source)
    : path_(path),
      converter_(path, charset),
      source_(std::move(source)),
      buffer_(partSize),
      unfinished_(buffer_.data(), 0) {}

std::string_view Decoder::next() {
  while (!stopped_) {
    // A part may hold only the start of a character; returning its empty text would look like the
    // end.
    if (const std::string_view text = decodeNextPart(); !text.empty()) {
      return text;
    }
  }
  const std::string_view heldBack = converter_.release();
  // A held-back character goes out first; the following call finds none and throws.
  if (heldBack.empty() && failure_) {
    throw *failure_;
  }
  return heldBack;
}

std::string_view Decoder::decodeNextPart() {
  const std::size_t kept = unfinished_.size();
  std::memmove(buffer_.data(), unfinished_.data(), kept);
  std::size_t count = 0;
  try {
    count = source_(std::span(buffer_).subspan(kept));
  } catch (const Failure& failure) {
    failure_ = failure;
    stopped_ = true;
    return {};
  }
  const std::span bytes(buffer_.data(), kept + count);
  const Converted converted = converter_.convert(bytes);
  unfinished_ = bytes.subspan(converted.bytesUsed);
  stopped_ = count == 0 || converted.invalid;
  // At the end of the input, an unfinished sequence can no longer be completed.
  if (converted.invalid || (stopped_ && !unfinished_.empty())) {
    failure_ = decodeFailure(path_);
  }
  return converted.text;
}
