#pragma once
// The print settings of the options and the values each may have: the checks of the print
// settings page, and the defaults a print run takes for the settings an options file
// holds no valid value for (a file written by hand, cut short, or left by an older
// program).
#include <string>
#include <string_view>
#include <vector>

namespace nytax {
struct Options;

// Column and line offsets: blank (no offset), or a whole number from -99 to 999 with
// nothing else but blanks around it.
constexpr int LOWEST_PRINT_OFFSET = -99;
constexpr int HIGHEST_PRINT_OFFSET = 999;
bool isPrintOffsetText(std::string_view text);

// Printer set-up codes: every backslash is followed by a number of digits from 0 to 255,
// which a blank or the end closes.
bool isPrinterSetupText(std::string_view text);

// A print setting the options held no valid value for, and what the run takes instead.
struct PrintSettingDefault {
  char line;            // the options file line: 'D', 'G', 'H', 'I' or 'S'
  int position;         // the position in line 'D' (1 to 13), 0 for the other lines
  std::string name;     // "layout for the main form"
  std::string allowed;  // "1 to 4"
  std::string value;    // the default taken, as the line holds it: "1"
  bool missing;         // the setting has no value at all (no such line, or a short one)
};

// Puts the default in place of every print setting of `options` that holds none of its
// values, and says which. Only the settings a print into a file uses are checked.
std::vector<PrintSettingDefault> restoreInvalidPrintSettings(Options& options);

}  // namespace nytax
