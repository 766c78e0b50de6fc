/*
 * Chains the reading: the parser pulls text from the decoder, which pulls bytes from the file, so
 * nothing is read before it is needed. The locale must be set beforehand, because nl_langinfo
 * takes the character set from it.
 */
#include "csv/csv_file.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/failure.h"
#include "csv/csv_text.h"
#include "csv/decoder.h"

namespace {

class InputFile {
 public:
  explicit InputFile(const char* path) : path_(path), descriptor_(::open(path, O_RDONLY)) {
    if (descriptor_ < 0) {
      throw openFailure(path, errno);
    }
    // The system lets a directory be opened for reading and objects only at the first read.
    if (struct stat status{}; ::fstat(descriptor_, &status) == 0 && S_ISDIR(status.st_mode)) {
      ::close(descriptor_);
      throw openFailure(path, EISDIR);
    }
  }
  // A copy would close the same descriptor a second time.
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { ::close(descriptor_); }

  // May give fewer bytes than the buffer holds; 0 means the end.
  [[nodiscard]] std::size_t read(std::span<char> buffer) const {
    const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
    if (count < 0) {
      throw readFailure(path_, errno);
    }
    return static_cast<std::size_t>(count);
  }

 private:
  const char* path_;
  int descriptor_;
};

}  // namespace

std::optional<CsvTable> readCsvFile(const char* path) {
  const InputFile file(path);
  Decoder decoder(path, nl_langinfo(CODESET),
                  [&](std::span<char> buffer) { return file.read(buffer); });
  return readCsvText([&] { return decoder.next(); });
}
