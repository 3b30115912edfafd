#include "ui/menu_page.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_value.h"
#include "forms/formatting.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "platform/port_settings.h"
#include "print/print_settings.h"
#include "ui/field_editor.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/stored_value.h"

namespace nytax {

namespace {

// Print menu fields with a range of their own, by their place on the page.
constexpr int PRINT_SETUP_FIELD = 3;
constexpr int PRINT_COPIES_FIELD = 6;
constexpr int PRINT_COLUMN_OFFSET_FIELD = 10;
constexpr int PRINT_LINE_OFFSET_FIELD = 11;
constexpr int PRINT_PORT_FIELD = 13;
// Setup fields: the three locations, then the rounding option, then colour digits.
constexpr int SETUP_LOCATION_FIELDS = 3;
constexpr int SETUP_FIRST_COLOUR_FIELD = 4;
constexpr int LONGEST_DRIVE_TEXT = 3;

// A field without storage gives '\0', which fails every digit range below.
char firstCharacter(const FieldDescriptor& field) {
  return field.storage != nullptr ? static_cast<char>(field.storage[0]) : '\0';
}

bool inRange(char c, char low, char high) { return c >= low && c <= high; }

int refuse(Program& program, int message) {
  showMessage(program, message);
  return 0;
}

std::string textOf(const FieldDescriptor& field) {
  char text[256];
  readFieldText(field, text);
  return text;
}

// "Invalid value: " and what the field allows.
int refuseOutside(Program& program, std::string_view allowed) {
  showMessage(program, MESSAGE_INVALID_VALUE_ALLOWED, {allowed});
  return 0;
}

// A digit from `low` to `high`, or the refusal that says so.
int checkDigit(Program& program, char c, char low, char high) {
  if (inRange(c, low, high)) return 1;
  return refuseOutside(program, std::string{low} + " to " + high);
}

// A port the machine could have but has not been given is named with the setting that
// gives it; any other digit is simply no port.
int refusePort(Program& program, char c) {
  const int port = c - '0';
  if (port >= 1 && port <= platform::MAX_PRINTER_PORTS) {
    const std::string digit(1, c);
    showMessage(program, MESSAGE_PORT_NOT_SET_UP, {digit, digit});
    return 0;
  }
  return refuse(program, MESSAGE_INVALID_VALUE);
}

int checkPrintField(Program& program, const FieldDescriptor& field, int q) {
  if (q == PRINT_SETUP_FIELD && !isPrinterSetupText(textOf(field))) {
    return refuseOutside(program, "codes \\0 to \\255");
  }
  if ((q == PRINT_COLUMN_OFFSET_FIELD || q == PRINT_LINE_OFFSET_FIELD) &&
      !isPrintOffsetText(textOf(field))) {
    return refuseOutside(program, "-99 to 999");
  }
  const char c = firstCharacter(field);
  if (q == 0) return checkDigit(program, c, '1', '7');
  if (q == 1) return checkDigit(program, c, '1', '4');
  if (q == 2) return checkDigit(program, c, '1', '3');
  // No copy at all would print nothing while saying it printed.
  if (q == PRINT_COPIES_FIELD) return checkDigit(program, c, '1', '9');
  if (q == PRINT_PORT_FIELD) {
    const bool valid = inRange(c, '1', '9') && c - '0' <= program.platform.printerPorts.count();
    return valid ? 1 : refusePort(program, c);
  }
  return 1;
}

// A drive or path field: a text longer than a drive must name an existing path; a drive
// (or nothing, meaning the current drive) becomes its letter and ":".
int checkLocationField(Program& program, int fieldIndex) {
  const FieldDescriptor& field = program.screens.currentFields[fieldIndex];
  char text[256];
  readFieldText(field, text);
  trimTrailingBlanks(text);
  if (std::strlen(text) > LONGEST_DRIVE_TEXT) {
    uint8_t attributes = 0;
    if (program.files().getAttributes(text, attributes) != platform::DOS_OK) {
      return refuse(program, MESSAGE_BAD_PATH);
    }
    return 1;
  }
  char letter = text[0];
  if (letter == '\0') letter = program.files().defaultDrive();
  if (!std::isalpha(static_cast<unsigned char>(letter))) {
    return refuseOutside(program, "a drive letter or a folder");
  }
  const char drive[] = {letter, ':', '\0'};
  writeFieldText(field, drive);
  // The editor showed the text as typed; show the drive as stored.
  drawFieldValue(program, fieldIndex);
  return 1;
}

int checkSetupField(Program& program, int fieldIndex, int q) {
  if (q < SETUP_LOCATION_FIELDS) return checkLocationField(program, fieldIndex);
  if (q < SETUP_FIRST_COLOUR_FIELD) return 1;
  return checkDigit(program, firstCharacter(program.screens.currentFields[fieldIndex]), '0', '7');
}

// The marks a list allows as the user types them: each letter once in upper case, then a
// blank for the blank and the fill character ("R, Y, D or blank").
std::string allowedMarksText(const std::string& marks) {
  std::vector<std::string> words;
  bool blank = false;
  for (const char mark : marks) {
    const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(mark))));
    if (mark == ' ' || mark == '_') {
      blank = true;
    } else if (std::find(words.begin(), words.end(), letter) == words.end()) {
      words.push_back(letter);
    }
  }
  if (blank) words.emplace_back("blank");
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

// A list page's mark: stored in upper case, and one of the marks the list allows.
int checkListField(Program& program, const FieldDescriptor& field) {
  if (field.storage == nullptr) return refuse(program, MESSAGE_INVALID_VALUE);
  const char c = static_cast<char>(std::toupper(field.storage[0]));
  field.storage[0] = static_cast<uint8_t>(c);
  const std::string& marks = program.ui.allowedMarks;
  const bool allowed = c != '\0' && marks.find(c) != std::string::npos;
  return allowed ? 1 : refuseOutside(program, allowedMarksText(marks));
}

}  // namespace

// `field` indexes the current tables, so those of the main screen must be selected; the checks get
// its place counted from the page's first field.
int checkMenuField(Program& program, int field, int page) {
  const int q = field - program.formTypes[FORM_MAIN_SCREEN].pageFirstField[page];
  const FieldDescriptor& descriptor = program.screens.currentFields[field];
  switch (page) {
    case PRINT_OPTIONS_PAGE:
      return checkPrintField(program, descriptor, q);
    case SETUP_FIRST_PAGE:
      return checkSetupField(program, field, q);
    case FORM_LIST_PAGE:
    case RETURN_LIST_PAGE:
    case PRIME_TITLE_PAGE:
      return checkListField(program, descriptor);
    default:
      return 1;
  }
}

KeyCode runMenuPage(Program& program, int formType, int page, int startField) {
  selectFormType(program, formType);
  int field = startField >= 0 ? startField : firstEnterableField(program, formType, page);
  for (;;) {
    if (!fieldIsOnPage(program, formType, page, field)) {
      page = pageOfField(program, formType, field);
      clearWorkArea(program);
      drawPage(program, formType, page, true);
    }
    const EditResult result = editField(program, field);
    const std::vector<uint8_t> typed = storedBytes(program.screens.currentFields[field]);
    if (!result.endedBy(keys::F1) && checkMenuField(program, field, page) == 0) continue;
    showIfRewritten(program, field, typed);
    if (result.ending == EditEnding::END_KEY) return result.key;
    switch (result.key) {
      case keys::TAB:
      case keys::ENTER: {
        const int next = nextField(program, formType, page, field);
        const KeyCode wrap = program.ui.keySet.wrapResult;
        if (next == program.formTypes[formType].pageFirstField[page] && wrap != 0) return wrap;
        field = next;
        break;
      }
      case keys::SHIFT_TAB:
      case keys::UP:
        field = previousField(program, formType, page, field);
        break;
      case keys::DOWN:
        field = downField(program, formType, page, field);
        break;
      case keys::HOME:
        field = firstEnterableField(program, formType, page);
        break;
      case keys::END:
        field = lastEnterableField(program, formType, page);
        break;
      case keys::PGDN:
        field = nextPage(program, formType, page);
        break;
      case keys::PGUP:
        field = previousPage(program, formType, page);
        break;
      default:
        if (!keys::movesToField(result.key)) return result.key;
        field = keys::clickedField(result.key);
        break;
    }
  }
}

}  // namespace nytax
