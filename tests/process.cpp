/*
 * Runs the executable as a child process in a temporary folder and collects its status, output and
 * errors. The input is written first; start then forks, redirects and executes, and finish reaps
 * the child and reads the files. The process id is 0 unless a child is still to be reaped, and the
 * destructor relies on that.
 */
#include "tests/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// A file that cannot be opened counts as empty, because drain stops at the failed read.
std::string contentsOf(const std::filesystem::path& path) {
  return drain(open(path.c_str(), O_RDONLY));
}

// The time limit on each test bounds the wait.
void await(const std::function<bool()>& condition) {
  while (!condition()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Ending& ending) {
  return out << "status " << ending.status << ", errors '" << ending.errors << "', "
             << ending.output.size() << " bytes of output '" << ending.output.substr(0, 300) << "'";
}

Process::Process() {
  std::string name = std::filesystem::temp_directory_path() / "dtree-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), name);
  }
  folder_ = name;
  std::filesystem::create_directory(inputPath().parent_path());
}

Process::~Process() {
  if (pid_ != 0) {
    // The child must be gone before its folder is removed.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::filesystem::remove_all(folder_);
}

void Process::writeInput(std::string_view bytes) const {
  std::ofstream(inputPath()) << bytes;
}

void Process::start(const std::function<void()>& prepare, const char* name) {
  pid_ = fork();
  if (pid_ < 0) {
    // Left at -1, the id would make the destructor signal every process it may reach.
    pid_ = 0;
    throw std::system_error(errno, std::generic_category(), "fork");
  }
  if (pid_ == 0) {
    // The names below and the program's own input path are relative to this folder.
    std::filesystem::current_path(folder_);
    dup2(creat("output", S_IRUSR | S_IWUSR), STDOUT_FILENO);
    dup2(creat("errors", S_IRUSR | S_IWUSR), STDERR_FILENO);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (prepare) {
      prepare();
    }
    execl(DTREE_PROGRAM, name, nullptr);
    // Reached only if exec fails. The child must not go on as a second copy of the tests.
    std::abort();
  }
}

void Process::awaitBlocked() const {
  await([&] {
    const std::string status = contentsOf("/proc/" + std::to_string(pid_) + "/status");
    const auto has = [&](const char* line) { return status.find(line) != std::string::npos; };
    // A signal just sent may still be pending while the old sleep shows, so sleeping alone does
    // not prove that it was taken. A zombie counts as ended.
    return has("State:\tZ") || (has("State:\tS") && has("ShdPnd:\t0000000000000000"));
  });
}

void Process::awaitOutput(std::size_t size) const {
  await([&] { return contentsOf(folder_ / "output").size() > size; });
}

void Process::interrupt() const {
  kill(pid_, SIGINT);
}

Ending Process::finish() {
  int status = 0;
  // Clearing the id keeps the destructor from killing a process that has since been given the same
  // number.
  waitpid(std::exchange(pid_, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status),
          contentsOf(folder_ / "output"), contentsOf(folder_ / "errors")};
}

std::string drain(int descriptor) {
  std::string bytes;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
  close(descriptor);
  return bytes;
}
