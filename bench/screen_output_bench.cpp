// What the program sends to the terminal while the user works on a form page: the bytes
// for one character typed into an amount field, and for a move to another page that
// redraws the work area. The program runs on a real curses screen over a pseudo-terminal,
// the keys arrive one at a time as a person types them (the screen is shown before every
// key), and the bytes the terminal receives are counted. Each is measured on xterm with its
// sixteen colours, on tmux, on screen with its eight, and without colour (NO_COLOR).
#define NCURSES_WIDECHAR 1
#include <benchmark/benchmark.h>
#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/colour_map.h"
#include "platform/platform.h"
#include "platform/terminal_locale.h"
#include "platform/terminal_painter.h"
#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/keyboard.h"
#include "ui/menu_page.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_fixture.h"

namespace nytax {
namespace {

[[noreturn]] void fail(const char* what) {
  std::cerr << what << '\n';
  std::exit(1);
}

// A terminal description and the colours the console would use on it.
struct TerminalKind {
  const char* name;
  platform::ColourDepth depth;
};

// A curses screen of 80 x 25 on a pseudo-terminal of its own; `present` paints the video
// buffer and returns the number of bytes the terminal received for it.
class PseudoTerminalScreen {
 public:
  explicit PseudoTerminalScreen(const TerminalKind& kind) {
    platform::ensureUtf8Locale();
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) fail("no pseudo-terminal");
    winsize size{};
    size.ws_row = platform::SCREEN_ROWS;
    size.ws_col = platform::SCREEN_COLUMNS;
    ioctl(master_, TIOCSWINSZ, &size);
    const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave < 0) fail("cannot open the pseudo-terminal");
    input_ = fdopen(slave, "r");
    output_ = fdopen(dup(slave), "w");
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    screen_ = newterm(kind.name, output_, input_);
    if (screen_ == nullptr) fail("no terminal description for the benchmark");
    set_term(screen_);
    raw();
    noecho();
    nonl();
    if (kind.depth != platform::ColourDepth::MONOCHROME) start_color();
    painter_ = std::make_unique<platform::TerminalPainter>(kind.depth, COLOR_PAIRS);
  }

  ~PseudoTerminalScreen() {
    painter_.reset();
    endwin();
    delscreen(screen_);
    std::fclose(input_);
    std::fclose(output_);
    close(master_);
  }

  PseudoTerminalScreen(const PseudoTerminalScreen&) = delete;
  PseudoTerminalScreen& operator=(const PseudoTerminalScreen&) = delete;

  size_t present(const platform::Video& video) {
    painter_->present(video);
    size_t bytes = 0;
    char buffer[4096];
    for (;;) {
      const ssize_t count = read(master_, buffer, sizeof buffer);
      if (count <= 0) break;
      bytes += static_cast<size_t>(count);
    }
    return bytes;
  }

 private:
  int master_ = -1;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  SCREEN* screen_ = nullptr;
  std::unique_ptr<platform::TerminalPainter> painter_;
};

// A console on that screen whose keys come from `nextKey`. No key is ever waiting ahead:
// each one is typed after the screen was shown, so the program shows it before every key.
class TypistConsole : public platform::Console {
 public:
  explicit TypistConsole(const TerminalKind& kind) : screen(kind) {}
  void present(const platform::Video& video) override { bytesSinceKey += screen.present(video); }
  std::optional<int> waitForKey(int) override {
    const int key = nextKey();
    bytesSinceKey = 0;
    return key;
  }
  bool keyWaiting() override { return false; }
  void bell() override {}
  platform::DateTime now() override { return platform::DateTime{1989, 4, 14, 10, 5, 30, 0}; }

  PseudoTerminalScreen screen;
  std::function<int()> nextKey;
  size_t bytesSinceKey = 0;
};

constexpr int FORM_PAGES = 2;
constexpr int FIRST_LINE_ROW = 3;
constexpr int LAST_LINE_ROW = 22;
constexpr int AMOUNT_COLUMN = 64;
constexpr int AMOUNT_WIDTH = 12;

// The program on the typist's console, showing page 1 of a two-page form of the main
// screen's tables: on every row of the work area a line text and an amount field with a
// value, different on each page, under the form-entry keys.
class FormOnTerminal {
 public:
  explicit FormOnTerminal(const TerminalKind& kind)
      : console(kind),
        folder_(testing::makeTempFolder()),
        platform_(
            console,
            std::make_unique<platform::DosFiles>(
                folder_, [](const std::string&) -> std::optional<std::string> { return {}; })),
        program_(platform_),
        form_(program_) {
    for (int page = 1; page <= FORM_PAGES; ++page) {
      form_.page(page);
      for (int row = FIRST_LINE_ROW; row <= LAST_LINE_ROW; ++row) {
        const int line = (page - 1) * (LAST_LINE_ROW - FIRST_LINE_ROW + 1) + row - 2;
        form_.text(row, 2,
                   std::to_string(line) + ". Amount from page " + std::to_string(page) +
                       " of the worksheet <\x14.");
        const int field = form_.field(row, AMOUNT_COLUMN, testing::kindOf('$'), AMOUNT_WIDTH);
        form_.setLong(field, 100 * line + 25);
      }
    }
    useKeySet(program_, FORM_ENTRY_KEYS);
    drawKeyBar(program_);
    drawPage(program_, FORM_MAIN_SCREEN, 1, true);
  }

  ~FormOnTerminal() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Runs the page until the key source gives Esc.
  void run() {
    while (runMenuPage(program_, FORM_MAIN_SCREEN, 1) != keys::ESC) {
    }
  }

  TypistConsole console;

 private:
  std::filesystem::path folder_;
  platform::Platform platform_;
  Program program_;
  testing::ScreenFixture form_;
};

double perItem(size_t bytes, size_t items) {
  return items != 0 ? static_cast<double>(bytes) / static_cast<double>(items) : 0.0;
}

// Three digits into a field, then Tab to the next one; the bytes after each digit count.
// The first digit also blanks the amount the field showed; the others only add a digit.
void BM_TypedCharacter(benchmark::State& state, TerminalKind kind) {
  FormOnTerminal form(kind);
  constexpr int SCRIPT[] = {'4', '5', '6', keys::TAB};
  size_t step = 0;
  size_t firstBytes = 0;
  size_t firsts = 0;
  size_t nextBytes = 0;
  size_t nexts = 0;
  form.console.nextKey = [&]() -> int {
    if (step > 0) {
      const size_t place = (step - 1) % std::size(SCRIPT);
      if (place == 0) {
        firstBytes += form.console.bytesSinceKey;
        ++firsts;
      } else if (SCRIPT[place] != keys::TAB) {
        nextBytes += form.console.bytesSinceKey;
        ++nexts;
      }
    }
    if (!state.KeepRunning()) return keys::ESC;
    return SCRIPT[step++ % std::size(SCRIPT)];
  };
  form.run();
  state.counters["bytes_per_character"] = perItem(firstBytes + nextBytes, firsts + nexts);
  state.counters["bytes_first_character"] = perItem(firstBytes, firsts);
  state.counters["bytes_next_character"] = perItem(nextBytes, nexts);
}

// PgDn from one page to the other: the work area is cleared and the page drawn again.
void BM_PageRedraw(benchmark::State& state, TerminalKind kind) {
  FormOnTerminal form(kind);
  size_t pageBytes = 0;
  size_t pages = 0;
  bool paged = false;
  form.console.nextKey = [&]() -> int {
    if (paged) {
      pageBytes += form.console.bytesSinceKey;
      ++pages;
    }
    paged = state.KeepRunning();
    return paged ? keys::PGDN : keys::ESC;
  };
  form.run();
  state.counters["bytes_per_page"] = perItem(pageBytes, pages);
}
constexpr TerminalKind XTERM{"xterm-256color", platform::ColourDepth::SIXTEEN};
constexpr TerminalKind TMUX{"tmux-256color", platform::ColourDepth::SIXTEEN};
constexpr TerminalKind SCREEN{"screen", platform::ColourDepth::EIGHT};
constexpr TerminalKind NO_COLOUR{"xterm-256color", platform::ColourDepth::MONOCHROME};

BENCHMARK_CAPTURE(BM_TypedCharacter, xterm, XTERM);
BENCHMARK_CAPTURE(BM_TypedCharacter, tmux, TMUX);
BENCHMARK_CAPTURE(BM_TypedCharacter, screen, SCREEN);
BENCHMARK_CAPTURE(BM_TypedCharacter, no_colour, NO_COLOUR);
BENCHMARK_CAPTURE(BM_PageRedraw, xterm, XTERM);
BENCHMARK_CAPTURE(BM_PageRedraw, tmux, TMUX);
BENCHMARK_CAPTURE(BM_PageRedraw, screen, SCREEN);
BENCHMARK_CAPTURE(BM_PageRedraw, no_colour, NO_COLOUR);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
