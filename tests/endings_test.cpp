// Every way in which a run can end, on the real executable.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

#include "tests/process.h"
#include "tests/support.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t pieceSize = 2047;
constexpr std::size_t bufferSize = 8192;

// The report of the first fits the byte buffer. The second takes many reads, some of which end
// inside a character, and its report overflows any pipe.
const std::string smallInput = "a,x\nb,y\n";
// One repetition has 9 + 4 = 13 bytes, which makes 390,000 in all. As 13 is odd, reads that end at
// multiples of a power of two fall at varying places in it.
const std::string largeInput = repeat("\u20AC\u20AC,x\nb,y\n", 30000);
// The rows share their only attribute value but not the label, so once that attribute is used up
// nothing is left to choose.
const std::string contradictoryInput = "a,x\na,y\n";

const std::string badBytes = "src/input.csv: readFile: invalid argument (invalid byte sequence)";

Ending success(std::string_view input) {
  return {0, reportOf(input).output};
}

Ending failure(const std::string& text, const std::string& output = "") {
  return {1, output, "dtree: " + text + "\n"};
}

// Output that `prepare` sends elsewhere is missing from the result, since finish reads only the
// files.
Ending runOn(std::string_view input, const std::function<void()>& prepare = {}) {
  Process process;
  process.writeInput(input);
  process.start(prepare);
  return process.finish();
}

void limit(int resource, rlim_t value) {
  const rlimit both{value, value};
  setrlimit(resource, &both);
}

// Starts the process on a pipe of one page, so that writes come up short, and gives its reading end
// once a write has blocked.
int startBlockedOnPipe(Process& process, std::string_view input = largeInput) {
  // Neither end survives exec; only the copy on standard output does. A reading end left in the
  // program would keep the pipe from breaking when the test closes its own.
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
  fcntl(ends[1], F_SETPIPE_SZ, 1);
  process.writeInput(input);
  process.start([&] { dup2(ends[1], STDOUT_FILENO); });
  // If this end stayed open, drain would never see the end of the pipe.
  close(ends[1]);
  process.awaitBlocked();
  return ends[0];
}

// The size of what `output` holds of its last, unfinished line.
std::size_t unfinishedSize(const std::string& output) {
  // Without a line feed, npos + 1 wraps to 0 and the whole output counts. For "ab\ncde" the result
  // is 6 - (2 + 1) = 3.
  return output.size() - (output.rfind('\n') + 1);
}

TEST(Endings, Success) {
  EXPECT_EQ(runOn(smallInput), success(smallInput));
  EXPECT_EQ(runOn(largeInput), success(largeInput));
}

TEST(Endings, BadInput) {
  // The good rows before the stray quote must leave no output either.
  EXPECT_EQ(runOn(largeInput + "a\"b"),
            failure("invalid file\nCall stack:\n  error, called at main:25:15 in main:Main"));
  EXPECT_EQ(runOn(largeInput + "\xFF"), failure(badBytes));
  // Value b comes first in the tree, and its long label brings line six to 5082 bytes before a
  // fails. Two pieces of 2047 bytes are kept.
  const std::string cutShort = contradictoryInput + "b," + std::string(5000, 'z');
  EXPECT_EQ(runOn(cutShort), failure(noAttribute, reportOf(cutShort).output));
}

TEST(Endings, UnreadableInput) {
  // Relative targets start from the link's own folder, so "." is src itself. The last target can
  // be opened, but reading it fails.
  const std::vector<std::pair<std::string, std::string>> linkTargets{
      {"missing", "openFile: does not exist (No such file or directory)"},
      {".", "openFile: inappropriate type (is a directory)"},
      {"/proc/self/mem", "readFile: hardware fault (Input/output error)"},
  };
  for (const auto& [target, text] : linkTargets) {
    Process process;
    fs::create_symlink(target, process.inputPath());
    process.start();
    EXPECT_EQ(process.finish(), failure("src/input.csv: " + text));
  }
}

TEST(Endings, ReportBeginsWithTheProgramsName) {
  for (const auto& [path, name] : {std::pair{"/some/where/learn", "learn"}, {"bin/", ""}}) {
    Process process;
    process.writeInput("");
    process.start({}, path);
    EXPECT_EQ(process.finish().errors, name + (": " + noExample + "\n"));
  }
}

TEST(Endings, TheLocaleDecidesTheDecoding) {
  // A locale that is not installed counts as "C", whatever its name promises: ASCII passes and the
  // bytes of an accented letter do not.
  for (const char* locale : {"C", "not_INSTALLED.UTF-8"}) {
    const auto choose = [&] { setenv("LC_ALL", locale, 1); };
    EXPECT_EQ(runOn(smallInput, choose), success(smallInput));
    EXPECT_EQ(runOn("\u00E9,x", choose), failure(badBytes));
  }

  struct Case {
    std::string source;
    std::string charset;
    std::string bytes;
    Ending ending;
  };
  // EUC-JP repeats three bytes, so a read can end inside a two-byte character. A CP1255 letter can
  // combine with a point after it, so the last case ends on one that a decoder may still hold
  // back.
  const std::vector<Case> cases{
      {"en_US", "ISO-8859-15", "\xE9," + repeat("\xA4", 70000),
       success("\u00E9," + repeat("\u20AC", 70000))},
      {"ja_JP", "EUC-JP", "x," + repeat("\xA4\xA2-", 50000),
       success("x," + repeat("\u3042-", 50000))},
      {"he_IL", "CP1255", "x,\xE0", success("x,\u05D0")},
  };
  for (const Case& test : cases) {
    Process process;
    // The locale is built in the test's own folder, where LOCPATH makes the C library look for it.
    // LC_ALL then replaces the value that start has set.
    const std::string command = "localedef -i " + test.source + " -f " + test.charset + " '" +
                                (process.folder() / "made").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    process.writeInput(test.bytes);
    process.start([&] {
      setenv("LOCPATH", process.folder().c_str(), 1);
      setenv("LC_ALL", "made", 1);
    });
    EXPECT_EQ(process.finish(), test.ending) << test.charset;
  }
}

TEST(Endings, FullDevice) {
  const auto full = [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); };
  const Ending noSpace =
      failure("<stdout>: writeReport: resource exhausted (No space left on device)");
  // The small report fails only when the buffer is flushed at the end. A failure of the learner is
  // reported in preference to the full device.
  EXPECT_EQ(runOn(largeInput, full), noSpace);
  EXPECT_EQ(runOn(smallInput, full), noSpace);
  EXPECT_EQ(runOn(contradictoryInput, full), failure(noAttribute));
}

TEST(Endings, FileSizeLimitKeepsWhatWasWritten) {
  const auto limited = [] {
    // An ignored signal stays ignored across exec. Otherwise SIGXFSZ would kill the program before
    // write could return its error.
    std::signal(SIGXFSZ, SIG_IGN);
    limit(RLIMIT_FSIZE, 10000);
  };
  EXPECT_EQ(runOn(largeInput, limited),
            failure("<stdout>: writeReport: permission denied (File too large)",
                    reportOf(largeInput).output.substr(0, 10000)));
}

TEST(Endings, BrokenPipe) {
  const auto broken = [] {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
  };
  // A reader that has gone away is no failure, but a contradictory table still is one.
  EXPECT_EQ(runOn(largeInput, broken), Ending{0});
  EXPECT_EQ(runOn(smallInput, broken), Ending{0});
  EXPECT_EQ(runOn(contradictoryInput, broken), failure(noAttribute));
}

TEST(Endings, OutOfMemory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer cannot start under a memory limit.";
#endif
  Process process;
  // This input never ends, so the memory it takes grows until it meets the limit of 64 MiB.
  fs::create_symlink("/dev/zero", process.inputPath());
  process.start([] { limit(RLIMIT_AS, rlim_t{64} << 20); });
  EXPECT_EQ(process.finish(), (Ending{251, "", "dtree: out of memory\n"}));
}

TEST(Endings, DeepTreeOnASmallStack) {
  // 64 KiB over 4000 levels leaves about 16 bytes for each, too little for a nested call per
  // level.
  constexpr std::size_t depth = 4000;
  const Ending ending = runOn(deepTable(depth), [] { limit(RLIMIT_STACK, rlim_t{64} << 10); });
  EXPECT_EQ(ending.status, 0);
  EXPECT_TRUE(
      ending.output.ends_with(repeat(R"(DTree {feature = "c", children = [)", depth) +
                              R"(DTree {feature = "q", children = [Node "b" "x",Node "a" "y"]},)" +
                              R"(DTree {feature = "p", children = [Node "b" "y",Node "a" "x"]})" +
                              repeat("]}", depth + 1) + "\n"));
}

TEST(Interrupt, InABlockedRead) {
  Process process;
  ASSERT_EQ(mkfifo(process.inputPath().c_str(), S_IRUSR | S_IWUSR), 0);
  // The program inherits the ignored SIGINT and must still end by it.
  process.start([] { std::signal(SIGINT, SIG_IGN); });
  // Opening waits until the program has opened its end. The writer stays open until the finish,
  // since closing it would end the input and with it the blocked read.
  const int writer = open(process.inputPath().c_str(), O_WRONLY);
  process.awaitBlocked();
  process.interrupt();
  EXPECT_EQ(process.finish(), Ending{-SIGINT});
  close(writer);
}

TEST(Interrupt, InABlockedWriteNeitherRepeatsNorDrops) {
  Process process;
  const int reader = startBlockedOnPipe(process);
  process.interrupt();
  // Draining starts only when the signal has been taken and the program is blocked again. An
  // earlier reader could let the report run on first.
  process.awaitBlocked();
  const std::string output = drain(reader);
  EXPECT_EQ(process.finish(), Ending{-SIGINT});
  // A repeated or dropped byte would break the prefix. The upper bound shows that the report
  // stopped early, as its second line alone would take about 870,000 bytes.
  EXPECT_TRUE(reportOf(largeInput).output.starts_with(output));
  EXPECT_GE(output.size(), bufferSize);
  EXPECT_LT(output.size(), 100000);
  EXPECT_EQ(unfinishedSize(output) % pieceSize, 0);
}

TEST(Interrupt, InTheLastFlushIsNoSuccess) {
  const std::string input = std::string(3000, 'a') + ",x";
  Process process;
  const int reader = startBlockedOnPipe(process, input);
  process.interrupt();
  EXPECT_EQ(drain(reader), reportOf(input).output);
  EXPECT_EQ(process.finish(), Ending{-SIGINT});
}

TEST(Interrupt, ASecondOneDoesNotWaitForTheReader) {
  Process process;
  const int reader = startBlockedOnPipe(process);
  process.interrupt();
  process.awaitBlocked();
  process.interrupt();
  EXPECT_EQ(process.finish(), Ending{-SIGINT});
  close(reader);
}

TEST(Interrupt, WinsOverTheBrokenPipeThatFollowsIt) {
  Process process;
  const int reader = startBlockedOnPipe(process);
  // A broken pipe alone ends with status 0, so the signal has to come first.
  process.interrupt();
  close(reader);
  EXPECT_EQ(process.finish(), Ending{-SIGINT});
}

TEST(Interrupt, WhileLearningFlushesWholePieces) {
  // Left alone, this would run for minutes. Lines 2 and 4 take 16 bytes each for a level.
  constexpr std::size_t depth = 100000;
  Process process;
  process.writeInput(deepTable(depth));
  process.start();
  process.awaitOutput(32 * depth + 1000);
  process.interrupt();
  const Ending ending = process.finish();
  EXPECT_EQ(ending.status, -SIGINT);
  EXPECT_EQ(ending.errors, "");
  EXPECT_EQ(std::ranges::count(ending.output, '\n'), 5);
  EXPECT_EQ(unfinishedSize(ending.output) % pieceSize, 0);
}

// Stopping the terminal holds the program in its first write, and an interrupt there shows how much
// that write carried.
TEST(Terminal, GetsTheSameBytesLineByLine) {
  for (const bool interrupt : {false, true}) {
    termios raw{};
    cfmakeraw(&raw);
    int screen = 0;
    int terminal = 0;
    ASSERT_EQ(openpty(&screen, &terminal, nullptr, &raw, nullptr), 0);
    tcflow(terminal, TCOOFF);
    Process process;
    process.writeInput(smallInput);
    process.start([&] { dup2(terminal, STDOUT_FILENO); });
    process.awaitBlocked();
    if (interrupt) {
      process.interrupt();
    }
    tcflow(terminal, TCOON);
    // With this copy closed, reading the screen fails once the program has ended, and drain takes
    // that as the end.
    close(terminal);
    EXPECT_EQ(drain(screen), interrupt ? "\"Raw data:\"\n" : reportOf(smallInput).output);
    EXPECT_EQ(process.finish(), Ending{interrupt ? -SIGINT : 0});
  }
}

}  // namespace
