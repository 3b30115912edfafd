#include "ui/messages.h"

#include "forms/message_numbers.h"
#include "program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

constexpr int MESSAGE_ROW = STATUS_ROW;
constexpr int MESSAGE_COLUMN = 3;
constexpr int HOLD_SECONDS = 2;
// The message area ends at column 53, where the indicators of the status row begin.
constexpr size_t MESSAGE_AREA_WIDTH = 51;
// How long one pause of a holding message lasts; the hold re-reads the clock after each.
constexpr int HOLD_POLL_MS = 100;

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

struct KeyEntry {
  const char* label;
  const char* help;
};

constexpr KeyEntry KEYS[KEY_LABEL_COUNT] = {
    {"      ", " "},
    {" Help ", "Display function key HELP screen"},
    {"  Go  ", "Orvale will process screen input"},
    {"NewDir", "Display listing of tax returns on the default disk drive"},
    {"Return", "Return to the previous screen function"},
    {" Save ", "Write the tax return in memory onto a disk"},
    {"Status", "Display all forms used in the current tax return"},
    {" Supp ", "Display the tax form that supports the highlighted line"},
    {"Recalc", "Recalculate the tax return"},
    {"  +/- ", "Activate the calculator function"},
    {"Ovride", "Turn field 'override' feature on / off"},
    {"  Yes ", "Answer 'YES' to the question"},
    {"  No  ", "Answer 'NO' to the question"},
    {"C Ent.", "Clear the entry line of the calculator"},
    {"C Mem ", "Clear the entry in the calculator memory"},
    {"C All ", "Reset the calculator"},
    {"Mem + ", "Add the result to the calculator memory"},
    {"Mem - ", "Subtract the result from the calculator memory"},
    {"R Mem ", "Recall the value in the calculator memory"},
    {"Save R", "Leave calculator and transfer result to tax form"},
    {"NoSave", "Leave calculator but do not change tax form"},
    {"Print ", "Print the tax return currently in memory"},
    {"Prime ", "Prime state forms from a federal tax return"},
    {" ", " "},
};

// An information message (for numbers outside the table: nothing to show).
constexpr const char* NO_MESSAGE = "0";

long long secondsOfDay(Program& program) {
  platform::DateTime t = program.platform.console.now();
  return ((static_cast<long long>(t.day) * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

// Holds the program until the clock's whole seconds have advanced by two (between one and
// two seconds of real time). Keys typed meanwhile stay waiting for whoever reads next.
void holdMessage(Program& program) {
  platform::Console& console = program.platform.console;
  const long long start = secondsOfDay(program);
  for (;;) {
    const long long now = secondsOfDay(program);
    // A clock that went back (a new month, or the time set back) ends the hold.
    if (now - start >= HOLD_SECONDS || now < start) return;
    if (!console.pauseFor(HOLD_POLL_MS)) return;
  }
}

}  // namespace

const char* messageText(int number) {
  if (number < 0 || number >= MESSAGE_COUNT) return NO_MESSAGE;
  return MESSAGES[number];
}

std::string messageText(int number, std::initializer_list<std::string_view> fillers) {
  std::string text = messageText(number);
  size_t from = 0;
  for (std::string_view filler : fillers) {
    const size_t place = text.find("{}", from);
    if (place == std::string::npos) break;
    text.replace(place, 2, filler);
    from = place + filler.size();
  }
  // The class character comes first and takes no column.
  if (text.size() > MESSAGE_AREA_WIDTH + 1) text.resize(MESSAGE_AREA_WIDTH + 1);
  return text;
}

void showMessage(Program& program, int number) { showStatusText(program, messageText(number)); }

void showMessage(Program& program, int number, std::initializer_list<std::string_view> fillers) {
  showStatusText(program, messageText(number, fillers).c_str());
}

void showMessageAfterRedraw(Program& program) {
  std::string& message = program.ui.messageAfterRedraw;
  if (message.empty()) return;
  const std::string text = std::move(message);
  message.clear();
  showStatusText(program, text.c_str());
}

void showStatusText(Program& program, const char* text) {
  clearMessageArea(program);
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  putText(program, MESSAGE_ROW, MESSAGE_COLUMN, text + 1);
  // Shown at once: information messages announce work that may take a while.
  flushScreen(program);
  if (text[0] != '0') {
    beep(program);
    holdMessage(program);
  }
  program.ui.messagePending = true;
}

const char* keyLabel(int index) {
  if (index < 0 || index >= KEY_LABEL_COUNT) index = 0;
  return KEYS[index].label;
}

const char* keyHelpText(int index) {
  if (index < 0 || index >= KEY_LABEL_COUNT) index = 0;
  return KEYS[index].help;
}

}  // namespace nytax
