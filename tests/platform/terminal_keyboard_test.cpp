#include "platform/terminal_keyboard.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <clocale>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/ending_request.h"
#include "platform/terminal_locale.h"
#include "platform/terminal_mouse.h"
#include "pseudo_terminal.h"

namespace nytax::platform {
namespace {

std::vector<int> keysOf(TerminalKeyboard& keyboard) {
  std::vector<int> keys;
  while (auto key = keyboard.read(60)) keys.push_back(*key);
  return keys;
}

// The locale the console sets up, for the duration of one test.
class Utf8Locale {
 public:
  Utf8Locale() : previous_(std::setlocale(LC_CTYPE, nullptr)) { ensureUtf8Locale(); }
  ~Utf8Locale() { std::setlocale(LC_CTYPE, previous_.c_str()); }

 private:
  std::string previous_;
};

// The screen the keys are read for: it counts what it hears of, and shows the video
// buffer in a terminal of 24 rows without its row 2 (0-based 1).
class CountingScreen : public KeyboardScreen {
 public:
  void resized() override { ++resizes; }
  bool shown() const override { return screenShown; }
  void suspend() override { ++suspensions; }
  std::optional<int> bufferRowAt(int terminalRow) const override {
    if (terminalRow < 0 || terminalRow >= 24) return std::nullopt;
    return terminalRow == 0 ? 0 : terminalRow + 1;
  }

  int resizes = 0;
  int suspensions = 0;
  bool screenShown = true;
};

// TERM=screen describes no Ctrl-End and no modified keys; the keyboard adds them.
class TerminalKeyboardTest : public ::testing::Test {
 protected:
  TerminalKeyboardTest() { defineMissingKeySequences(); }
  Utf8Locale locale;
  testing::PseudoTerminal terminal{"screen", 25, 80};
  CountingScreen screen;
  int& resizes = screen.resizes;
  bool& screenShown = screen.screenShown;
  TerminalKeyboard keyboard{screen, terminal.inputDescriptor()};
};

// A wait that runs out is no end of input; a terminal that went away is, and the program is
// asked to end as on a hang-up.
TEST_F(TerminalKeyboardTest, TheEndOfInputAsksTheProgramToEndAsAHangUp) {
  acceptEndingRequests(false);
  EXPECT_EQ(keyboard.read(30), std::nullopt);
  EXPECT_EQ(pendingEnding(), 0);
  terminal.type("a");
  EXPECT_EQ(keyboard.read(60), 'a');
  terminal.vanish();
  EXPECT_EQ(keyboard.read(60), std::nullopt);
  EXPECT_EQ(pendingEnding(), SIGHUP);
  acceptEndingRequests(false);
}

TEST_F(TerminalKeyboardTest, TypedBytesBecomeDosKeys) {
  struct Case {
    const char* typed;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"\x1b[1;5F", {239}},            // Ctrl-End as tmux sends it
      {"\x1b[4~", {201}},              // End, from the terminal description
      {"\x1bOP\x1b[21~", {181, 190}},  // F1, F10
      {"\x1b[Z", {137}},               // Shift-Tab
      {"\x1b[6~\x1b[5~", {203, 195}},  // PgDn, PgUp
      {"\x1b[A\x1b[1~", {194, 193}},   // Up, Home
      {"\x1b", {27}},                  // Esc alone
      {"\x1bx", {167}},                // Alt-X
      {"\x1b[99~b", {'b'}},            // an unknown sequence is dropped whole
      {"\x7f\r\n\t", {8, 13, 13, 9}},
      {"a\xC3\xA9", {'a', typedCharacter(130)}},  // é as its code page 437 byte
      {"\xC3\x89\xE2\x82\xAC"
       "b",
       {typedCharacter(144), 'b'}},  // É; no € in the code page
  };
  for (const Case& c : cases) {
    terminal.type(c.typed);
    EXPECT_EQ(keysOf(keyboard), c.keys) << c.typed + 1;
  }
}

TEST_F(TerminalKeyboardTest, ACharacterTheCodePageLacksRingsTheBell) {
  terminal.sent();
  terminal.type("\xE2\x82\xAC");  // €
  EXPECT_EQ(keyboard.read(100), std::nullopt);
  EXPECT_NE(terminal.sent().find('\a'), std::string::npos);
  terminal.type("\xC3\xB1");  // ñ
  EXPECT_EQ(keyboard.read(100), typedCharacter(0xA4));
  EXPECT_EQ(terminal.sent().find('\a'), std::string::npos);
}

// Presses of the left button and turns of the wheel come among the keys, on the cells of
// the video buffer; releases, other buttons, motions and places off the buffer do not.
TEST_F(TerminalKeyboardTest, MouseReportsComeAmongTheKeysOnTheCellsOfTheBuffer) {
  const auto report = [](MouseAction action, int row, int column) {
    return mouseReportCode({action, row, column});
  };
  struct Case {
    const char* typed;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"a\x1b[<0;12;5Mb", {'a', report(MouseAction::PRESS, 5, 11), 'b'}},
      {"\x1b[<0;1;1M\x1b[<0;80;24M",
       {report(MouseAction::PRESS, 0, 0), report(MouseAction::PRESS, 24, 79)}},
      {"\x1b[<64;3;3M\x1b[<65;3;3M",
       {report(MouseAction::WHEEL_UP, 3, 2), report(MouseAction::WHEEL_DOWN, 3, 2)}},
      {"\x1b[<16;7;9M", {report(MouseAction::PRESS, 9, 6)}},  // with Ctrl held
      {"\x1b[<0;12;5m\x1b[<2;12;5M\x1b[<32;12;5Mc", {'c'}},   // release, right, motion
      {"\x1b[<0;81;5M\x1b[<0;5;25M\x1b[<0;5Md", {'d'}},       // off the buffer, cut short
  };
  for (const Case& c : cases) {
    terminal.type(c.typed);
    EXPECT_EQ(keysOf(keyboard), c.keys) << c.typed + 1;
  }
  // With the mouse turned off, a report that comes all the same is dropped whole.
  keyboard.takeMouseReports(false);
  terminal.type("\x1b[<0;12;5Me");
  EXPECT_EQ(keysOf(keyboard), std::vector<int>{'e'});
}

// Where the terminal description names the older form, curses turns it on and decodes it.
TEST_F(TerminalKeyboardTest, ReportsThatCursesDecodesComeTheSameWay) {
  ASSERT_TRUE(startMouse(terminal.outputDescriptor()));
  wnoutrefresh(stdscr);
  doupdate();
  const std::string sent = terminal.sent();
  EXPECT_NE(sent.find("\x1b[?1000h"), std::string::npos) << "curses turns its reports on";
  EXPECT_NE(sent.find("\x1b[?1006h"), std::string::npos) << "the SGR form is asked for";
  terminal.type("\x1b[M\x20\x2c\x26");  // a press at column 12, row 6 (offset by 32 and 1)
  EXPECT_EQ(keysOf(keyboard), std::vector<int>{mouseReportCode({MouseAction::PRESS, 6, 11})});
  mousemask(0, nullptr);
}

TEST_F(TerminalKeyboardTest, CtrlZSuspendsAndIsNoKey) {
  terminal.type("\x1az");
  EXPECT_EQ(keysOf(keyboard), std::vector<int>{'z'});
  EXPECT_EQ(screen.suspensions, 1);
  // Also while the screen cannot be seen; a mouse report then is dropped without the bell.
  screenShown = false;
  terminal.sent();
  terminal.type("\x1a\x1b[<0;1;1M");
  EXPECT_EQ(keyboard.read(100), std::nullopt);
  EXPECT_EQ(screen.suspensions, 2);
  EXPECT_EQ(terminal.sent().find('\a'), std::string::npos);
}

TEST_F(TerminalKeyboardTest, LookingAtAKeyLeavesItWaiting) {
  EXPECT_FALSE(keyboard.waitUntilWaiting(0));
  terminal.type("q\x1b[3~");
  EXPECT_TRUE(keyboard.waitUntilWaiting(1000));
  EXPECT_TRUE(keyboard.waitUntilWaiting(0));
  EXPECT_EQ(keyboard.read(0), 'q');
  EXPECT_EQ(keyboard.read(1000), 205);
  EXPECT_FALSE(keyboard.waitUntilWaiting(50));
}

TEST_F(TerminalKeyboardTest, WaitingForAKeyEndsWhenTheTimeIsUp) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keyboard.read(80), std::nullopt);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(80));
}

TEST_F(TerminalKeyboardTest, ANewSizeIsReportedAndReadingGoesOn) {
  terminal.setSize(20, 60);
  raise(SIGWINCH);
  terminal.type("z");
  EXPECT_EQ(keyboard.read(1000), 'z');
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(LINES, 20);
  EXPECT_EQ(COLS, 60);
}

TEST_F(TerminalKeyboardTest, AHoldLetsTheTimePassKeepsTypedKeysAndPaintsANewSize) {
  terminal.type("a\x1bx\x1b[6~");
  terminal.setSize(30, 100);
  raise(SIGWINCH);
  const auto start = std::chrono::steady_clock::now();
  keyboard.holdFor(150);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(keysOf(keyboard), (std::vector<int>{'a', 167, 203}));
}

TEST_F(TerminalKeyboardTest, KeysTypedWhileTheScreenCannotBeSeenAreDropped) {
  screenShown = false;
  terminal.type("ab\x1bx\x1b[6~");
  EXPECT_EQ(keyboard.read(100), std::nullopt);
  EXPECT_FALSE(keyboard.waitUntilWaiting(50));
  terminal.type("d");
  keyboard.holdFor(50);
  EXPECT_FALSE(keyboard.waitUntilWaiting(0));
  screenShown = true;
  terminal.type("c");
  EXPECT_EQ(keysOf(keyboard), std::vector<int>{'c'});
}

// Ctrl-C and Esc are the way out of the notice of a small terminal, as a hang-up is; any
// other key is refused and asks nothing.
TEST_F(TerminalKeyboardTest, CtrlCOrEscWhileTheScreenCannotBeSeenAsksToEndAsAHangUp) {
  screenShown = false;
  for (const char* typed : {"\x03", "\x1b"}) {
    acceptEndingRequests(false);
    terminal.type("q");
    EXPECT_EQ(keyboard.read(100), std::nullopt);
    EXPECT_EQ(pendingEnding(), 0);
    terminal.type(typed);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(keyboard.read(5000), std::nullopt) << int(typed[0]);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(pendingEnding(), SIGHUP) << int(typed[0]);
  }
  acceptEndingRequests(false);
  // Where the screen is seen, they are keys like any other.
  screenShown = true;
  terminal.type("\x03");
  EXPECT_EQ(keyboard.read(100), 3);
  EXPECT_EQ(pendingEnding(), 0);
}

TEST_F(TerminalKeyboardTest, AKeyDroppedWhileTheScreenCannotBeSeenRingsTheBell) {
  terminal.sent();
  screenShown = false;
  terminal.type("a");
  EXPECT_EQ(keyboard.read(100), std::nullopt);
  EXPECT_NE(terminal.sent().find('\a'), std::string::npos);
  terminal.type("b");
  keyboard.holdFor(50);
  EXPECT_NE(terminal.sent().find('\a'), std::string::npos);
  // A key that is taken rings nothing.
  screenShown = true;
  terminal.type("c");
  EXPECT_EQ(keyboard.read(100), 'c');
  EXPECT_EQ(terminal.sent().find('\a'), std::string::npos);
}

}  // namespace
}  // namespace nytax::platform
