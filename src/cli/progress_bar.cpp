#include "cli/progress_bar.h"

#include <unistd.h>

namespace nytax::cli {
namespace {

// Up to this many files a run ends before a bar would tell anything.
constexpr int FEW_FILES = 4;
constexpr int BAR_COLUMNS = 40;

}  // namespace

ProgressBar::ProgressBar(std::FILE* terminal, int total, bool outputOnTerminal)
    : terminal_(total > FEW_FILES && !outputOnTerminal && ::isatty(::fileno(terminal)) ? terminal
                                                                                       : nullptr),
      total_(total) {}

ProgressBar::~ProgressBar() { clear(); }

void ProgressBar::show(int done) {
  if (terminal_ == nullptr) return;
  const int filled = total_ > 0 ? done * BAR_COLUMNS / total_ : BAR_COLUMNS;
  const std::string bar = std::string(filled, '#') + std::string(BAR_COLUMNS - filled, '.');
  std::fprintf(terminal_, "\r[%s] %d/%d", bar.c_str(), done, total_);
  std::fflush(terminal_);
  drawn_ = true;
}

void ProgressBar::clear() {
  if (terminal_ == nullptr || !drawn_) return;
  std::fputs("\r\033[K", terminal_);
  std::fflush(terminal_);
  drawn_ = false;
}

}  // namespace nytax::cli
