#pragma once
// The print run's side of the screen: the progress texts in the work area, Esc read from
// the keyboard between bytes, the key that ends a pause, and reports on the status row.
#include <string_view>

#include "print/print_screen.h"

namespace nytax {
struct Program;

class ScreenPrintScreen final : public PrintScreen {
 public:
  explicit ScreenPrintScreen(Program& program) : program_(program) {}

  void clearRows(int firstRow, int lastRow) override;
  void showText(int row, int column, std::string_view text) override;
  bool escapePressed() override;
  bool waitForKey() override;
  void report(std::string_view message) override;

 private:
  Program& program_;
};

}  // namespace nytax
