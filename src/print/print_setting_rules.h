#pragma once
// What the print settings may hold, wherever they come from: the column and line offsets
// are whole numbers from -99 to 999, and the printer set-up codes write each byte given as
// a number as a backslash and at most 255.
#include <string_view>

namespace nytax {

// A number, blank around it, in the offset's text (all blank is no offset).
bool isValidPrintOffset(std::string_view text);

// Set-up codes whose every backslash is followed by a decimal number of at most 255, which
// a blank, another backslash or the end of the text ends; other characters stand for
// themselves.
bool isValidPrinterSetup(std::string_view text);

}  // namespace nytax
