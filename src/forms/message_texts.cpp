/*
 * Looks up numbered messages in a constant table and fills names into those that have places for
 * them. The number is the position in the table, so a new text goes at the end, with MESSAGE_COUNT
 * raised. MessageCapture skips the first character of each text, so even a blank entry needs one.
 * The plain lookup returns a literal; the filling one builds its own string from it.
 */
#include "forms/message_texts.h"

namespace nytax {
namespace {

// Numbers without a message of their own (32, 38) hold the empty text of 39.
constexpr const char* MESSAGES[MESSAGE_COUNT] = {
    "1FORMS.S89 file not found",
    "1Invalid drive for temp work file",
    "1Invalid value",
    "1Not enough temp work space",
    "1Insufficient memory",
    "1Diskette error (probably full)",
    "1Invalid filename",
    "1Drive for temp work disk not ready",
    "11040.S89 file not found",
    "1Can't delete 1040",
    "1Disk drive error",
    "1Can't write tax return to disk",
    "1Must first load a tax return into memory",
    "1No tax returns on diskette",
    "1Printer not ready. Correct and press any key.",
    "1No supporting detail for this line",
    "1Can't support any more forms",
    "0Calculated field is being overridden",
    "0Returning field to calculated mode",
    "1Error with temp storage file",
    "1Can't chain any more forms to this form",
    "1Not filing joint return",
    "1Max number of copies in use",
    "0Loading tax return...",
    "1Drive and/or path invalid.",
    "1SCREEN.S89 file not found",
    "1Max number of returns listed",
    "0Working.  Please wait...",
    "1Error loading tax return",
    "1Entry not permitted. Supporting form present.",
    "1Screen file for this form not available.",
    "1Bad date format. Enter as MM-DD-YY (01-01-90)",
    " ",
    "1Not enough memory to convert w/i Orvale.",
    "1Conversion program not found.",
    "1Date must be 01-01-89 or later",
    "1Date must be 01-01-90 or later",
    "0Sorting directory...",
    " ",
    " ",
    "1Amount too large: at most 21,474,836.47",
    "1{} is too large to compute",
    "1Invalid value: {}",
    "0Saved {}",
    "0Saved {} and {}",
    "1{}: more than 21,474,836.47",
    "0Printed {}",
    "1Printer not ready: {}",
    "1LPT{} is not set up: set NYTAX89_LPT{}",
};

// An information message (for numbers outside the table: nothing to show).
constexpr const char* NO_MESSAGE = "0";

}  // namespace

const char* messageText(int number) {
  // The "0" returned here still has a class character to skip, which leaves an empty text.
  if (number < 0 || number >= MESSAGE_COUNT) return NO_MESSAGE;
  return MESSAGES[number];
}

std::string messageText(int number, std::initializer_list<std::string_view> fillers) {
  std::string text = messageText(number);
  size_t from = 0;
  for (std::string_view filler : fillers) {
    const size_t place = text.find("{}", from);
    // Surplus fillers are dropped; places beyond the last filler keep their "{}".
    if (place == std::string::npos) break;
    text.replace(place, 2, filler);
    // Searching resumes behind the inserted name, so a "{}" inside it is not filled. With "A{}"
    // and "B", "0Saved {} and {}" becomes "0Saved A{} and B".
    from = place + filler.size();
  }
  // The class character comes first and takes no column.
  if (text.size() > MESSAGE_AREA_WIDTH + 1) text.resize(MESSAGE_AREA_WIDTH + 1);
  // At most 52 characters remain, 51 columns and the class character; "1Invalid value: " takes 16,
  // leaving 36 for the name.
  return text;
}

}  // namespace nytax
