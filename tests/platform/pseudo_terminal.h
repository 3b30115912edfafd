#pragma once
// A curses screen on a pseudo-terminal of its own, for the tests of the terminal backend:
// the test types into the terminal and reads back what the program sent to it.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace nytax::testing {

class PseudoTerminal {
 public:
  // `terminalType` is the terminal description curses works with ("screen" lacks the
  // Ctrl-End of tmux, "xterm-256color" has sixteen colours and more).
  PseudoTerminal(const char* terminalType, int rows, int columns) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    EXPECT_EQ(grantpt(master_), 0);
    EXPECT_EQ(unlockpt(master_), 0);
    setSize(rows, columns);
    int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave, 0);
    input_ = fdopen(slave, "r");
    output_ = fdopen(dup(slave), "w");
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    screen_ = newterm(terminalType, output_, input_);
    EXPECT_NE(screen_, nullptr) << "no terminal description " << terminalType;
    set_term(screen_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
  }

  ~PseudoTerminal() {
    endwin();
    delscreen(screen_);
    std::fclose(input_);
    std::fclose(output_);
    if (master_ >= 0) close(master_);
  }

  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  void type(std::string_view bytes) const {
    EXPECT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Everything the program sent since the last call.
  std::string sent() const {
    std::string bytes;
    char buffer[4096];
    for (;;) {
      ssize_t count = read(master_, buffer, sizeof buffer);
      if (count <= 0) break;
      bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
  }

  // The descriptors curses reads the typed bytes from and writes the screen to.
  int inputDescriptor() const { return fileno(input_); }
  int outputDescriptor() const { return fileno(output_); }

  // The terminal goes away, as a closed window does, without a hang-up signal.
  void vanish() {
    close(master_);
    master_ = -1;
  }

  void setSize(int rows, int columns) const {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    EXPECT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
  }

 private:
  int master_ = -1;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  SCREEN* screen_ = nullptr;
};

}  // namespace nytax::testing
