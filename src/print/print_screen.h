#pragma once
// What a print run shows and asks while it prints. The print layer draws nothing and reads
// no key itself: the screen layer implements this, tests use a fake.
#include <string_view>

namespace nytax {

class PrintScreen {
 public:
  virtual ~PrintScreen() = default;
  // Blanks the screen rows first to last (1-based, inclusive).
  virtual void clearRows(int firstRow, int lastRow) = 0;
  virtual void showText(int row, int column, std::string_view text) = 0;
  // Reads a key when one is waiting: true when it was Esc. Any other key is discarded.
  virtual bool escapePressed() = 0;
  // Waits for any key and reads it whole: true when it was Esc.
  virtual bool waitForKey() = 0;
  // Tells the user of something that did not print as asked (a layout that is missing).
  virtual void report(std::string_view message) = 0;
};

// Shows nothing and never sees Esc: the screen of a run nobody has given one.
class QuietPrintScreen : public PrintScreen {
 public:
  void clearRows(int, int) override {}
  void showText(int, int, std::string_view) override {}
  bool escapePressed() override { return false; }
  bool waitForKey() override { return false; }
  void report(std::string_view) override {}
};

}  // namespace nytax
