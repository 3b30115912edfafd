#include "cli/progress_bar.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace nytax::cli {
namespace {

// How long a read waits for more of what was written to the terminal.
constexpr int SETTLE_MILLISECONDS = 50;

// A pseudo-terminal of `columns` columns (0: one that does not tell its width), without
// output processing, so that its other end receives each byte written to it as written.
class Terminal {
 public:
  explicit Terminal(int columns) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    EXPECT_EQ(grantpt(master_), 0);
    EXPECT_EQ(unlockpt(master_), 0);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = static_cast<unsigned short>(columns);
    EXPECT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
    const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave, 0);
    termios modes{};
    EXPECT_EQ(tcgetattr(slave, &modes), 0);
    cfmakeraw(&modes);
    EXPECT_EQ(tcsetattr(slave, TCSANOW, &modes), 0);
    file_ = fdopen(slave, "w");
  }
  ~Terminal() {
    std::fclose(file_);
    close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::FILE* file() const { return file_; }

  // What reached the other end since the last call.
  std::string received() const {
    std::string bytes;
    pollfd ready{master_, POLLIN, 0};
    while (poll(&ready, 1, SETTLE_MILLISECONDS) == 1) {
      char chunk[256];
      const ssize_t count = read(master_, chunk, sizeof chunk);
      if (count <= 0) break;
      bytes.append(chunk, static_cast<size_t>(count));
    }
    return bytes;
  }

 private:
  int master_ = -1;
  std::FILE* file_ = nullptr;
};

std::string drawn(int filled, int empty, const std::string& count) {
  return "\r[" + std::string(filled, '#') + std::string(empty, '.') + "] " + count;
}

// Blanks over the line drawn last, the cursor back at its start.
std::string cleared(const std::string& line) {
  return "\r" + std::string(line.size() - 1, ' ') + "\r";
}

// A dozen files: the bar grows with the files done, is taken off its line for a message,
// drawn again after it, and gone when the run ends.
TEST(ProgressBarTest, DrawsTheFilesDoneAndLeavesNothingBehind) {
  Terminal terminal(80);
  {
    ProgressBar bar(terminal.file(), 12, false);
    bar.show(0);
    bar.show(6);
    EXPECT_EQ(terminal.received(), drawn(0, 40, "0/12") + drawn(20, 20, "6/12"));
    bar.clear();
    bar.clear();
    EXPECT_EQ(terminal.received(), cleared(drawn(20, 20, "6/12")));
    bar.show(11);
    EXPECT_EQ(terminal.received(), drawn(36, 4, "11/12"));
  }
  EXPECT_EQ(terminal.received(), cleared(drawn(36, 4, "11/12")));
  {
    ProgressBar bar(terminal.file(), 12, false);
    bar.show(12);
    bar.clear();
  }
  EXPECT_EQ(terminal.received(), drawn(40, 0, "12/12") + cleared(drawn(40, 0, "12/12")));
}

// The line stays short of the terminal's last column, where the terminal would wrap it and
// each draw would leave a line behind; a terminal that tells no width counts as 80 columns.
TEST(ProgressBarTest, FitsTheTerminalsWidth) {
  const struct {
    int columns;
    int total;
    std::string line;  // after 3 files
  } cases[] = {
      {80, 120, drawn(1, 39, "3/120")}, {0, 12, drawn(10, 30, "3/12")},
      {30, 12, drawn(5, 16, "3/12")},   {30, 1200, drawn(0, 17, "3/1200")},
      {12, 12, drawn(0, 3, "3/12")},    {8, 12, drawn(0, 0, "3/12")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.total) + " files");
    Terminal terminal(c.columns);
    ProgressBar bar(terminal.file(), c.total, false);
    bar.show(3);
    const std::string line = terminal.received();
    EXPECT_EQ(line, c.line);
    const size_t columns = c.columns > 0 ? c.columns : 80;
    EXPECT_LT(line.size() - 1, columns);  // the carriage return takes no column
  }
}

// No bar for a few files, over the command's output on the same terminal, or on standard
// error that is no terminal (a log file, a pipe).
TEST(ProgressBarTest, DrawsOnlyForMoreThanAFewFilesOnATerminalOfItsOwn) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::FILE* piped = fdopen(pipeEnds[1], "w");
  fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  const struct {
    const char* what;
    int total;
    bool outputOnTerminal;
    bool onTerminal;
    bool shown;
  } cases[] = {
      {"four files", 4, false, true, false},
      {"five files", 5, false, true, true},
      {"output on the terminal", 12, true, true, false},
      {"a pipe", 12, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Terminal terminal(80);
    {
      ProgressBar bar(c.onTerminal ? terminal.file() : piped, c.total, c.outputOnTerminal);
      bar.show(1);
      bar.clear();
      bar.show(2);
    }
    char byte;
    EXPECT_EQ(read(pipeEnds[0], &byte, 1), -1);
    const std::string sent = terminal.received();
    EXPECT_EQ(!sent.empty(), c.shown) << sent;
  }
  std::fclose(piped);
  close(pipeEnds[0]);
}

}  // namespace
}  // namespace nytax::cli
