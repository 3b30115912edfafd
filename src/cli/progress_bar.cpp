#include "cli/progress_bar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace nytax::cli {
namespace {

// Up to this many files a run ends before a bar would tell anything.
constexpr int FEW_FILES = 4;
constexpr int BAR_COLUMNS = 40;
// The width of a terminal that does not tell its own.
constexpr int DEFAULT_TERMINAL_COLUMNS = 80;
// The brackets and the blank around the bar.
constexpr int BAR_FRAME = 3;

int terminalColumns(std::FILE* terminal) {
  winsize size{};
  if (::ioctl(::fileno(terminal), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return DEFAULT_TERMINAL_COLUMNS;
}

// The bar's columns on the terminal: the line stays short of the last column, where a
// terminal would wrap and the next draw would start on a line of its own.
int barColumns(std::FILE* terminal, int total) {
  const int counter = static_cast<int>(std::to_string(total).size()) * 2 + 1;
  return std::clamp(terminalColumns(terminal) - 1 - BAR_FRAME - counter, 0, BAR_COLUMNS);
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* terminal, int total, bool outputOnTerminal)
    : terminal_(total > FEW_FILES && !outputOnTerminal && ::isatty(::fileno(terminal)) ? terminal
                                                                                       : nullptr),
      total_(total) {}

ProgressBar::~ProgressBar() { clear(); }

void ProgressBar::show(int done) {
  if (terminal_ == nullptr) return;
  const int columns = barColumns(terminal_, total_);
  const int filled = total_ > 0 ? done * columns / total_ : columns;
  const std::string bar = std::string(filled, '#') + std::string(columns - filled, '.');
  const int width = std::fprintf(terminal_, "\r[%s] %d/%d", bar.c_str(), done, total_) - 1;
  std::fflush(terminal_);
  drawnColumns_ = std::max(width, 0);
}

// Blanks over the bar rather than a control sequence, which a dumb terminal would show.
void ProgressBar::clear() {
  if (terminal_ == nullptr || drawnColumns_ == 0) return;
  std::fprintf(terminal_, "\r%*s\r", drawnColumns_, "");
  std::fflush(terminal_);
  drawnColumns_ = 0;
}

}  // namespace nytax::cli
