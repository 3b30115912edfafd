#pragma once
// A bar on standard error while a command works through many files, when standard error
// is a terminal; nothing otherwise, so that logs and pipes get only the messages.
#include <cstdio>
#include <string>

namespace nytax::cli {

class ProgressBar {
 public:
  // Shown for more than a few files, and only on a terminal that the command's own output
  // does not go to (`outputOnTerminal`), where the bar would break its lines.
  ProgressBar(std::FILE* terminal, int total, bool outputOnTerminal);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` files of the total are finished: a bar of up to 40 columns, narrower where the
  // terminal is, and the count.
  void show(int done);
  // Takes the bar off its line, for a message to stand there; the next show draws it again.
  void clear();

 private:
  std::FILE* terminal_;
  int total_;
  int drawnColumns_ = 0;  // the columns the bar takes on its line; 0 when none is drawn
};

}  // namespace nytax::cli
