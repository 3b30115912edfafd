#pragma once
// The screen of a print run whose output may fail: the run's own checks for Esc also stop
// it once the output has failed, so a full disk ends the run at its next check instead of
// letting it print on into nothing.
#include <functional>
#include <string_view>

#include "print/print_screen.h"

namespace nytax {

class OutputGuardScreen final : public PrintScreen {
 public:
  OutputGuardScreen(PrintScreen& screen, std::function<bool()> outputFailed)
      : screen_(screen), outputFailed_(std::move(outputFailed)) {}

  void clearRows(int firstRow, int lastRow) override { screen_.clearRows(firstRow, lastRow); }
  void showText(int row, int column, std::string_view text) override {
    screen_.showText(row, column, text);
  }
  bool escapePressed() override { return outputFailed_() || screen_.escapePressed(); }
  bool waitForKey() override { return screen_.waitForKey(); }
  void report(std::string_view message) override { screen_.report(message); }

 private:
  PrintScreen& screen_;
  std::function<bool()> outputFailed_;
};

}  // namespace nytax
