#pragma once
// One line of a page's picture: "row|" (or "row*|", "row!|", "row:style|") and the screen
// row as it appears from column 1. Runs of "_" mark fields; "\_" and "\\" stand for the
// characters themselves. The text between fields, without its outer blanks, is one text
// item of the line's style.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

struct MarkerRun {
  int line = 0;
  int row = 0;
  int column = 0;
  int width = 0;
};

struct LayoutLine {
  std::vector<SourceText> texts;
  std::vector<MarkerRun> markers;
};

// Whether the line is a picture line (starts with a row number and "|" after its style).
bool isLayoutLine(std::string_view line);

// The texts and field markers of a picture line; a message in `error` when it is faulty.
LayoutLine parseLayoutLine(std::string_view line, int lineNumber, std::string& error);

}  // namespace nytax::screens
