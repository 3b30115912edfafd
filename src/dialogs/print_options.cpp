/*
 * Runs the print settings page directly on the program's options. The fields are bound once, then
 * each pass draws the page and takes a key; F2 leaves only after all the fields that matter pass
 * their check. On the way out the values derived from the settings, the numeric offsets and the
 * printer codes, are brought into line with what was typed.
 */
#include "dialogs/print_options.h"

#include "dialogs/printer_ready.h"
#include "forms/decimal_text.h"
#include "forms/main_screen_pages.h"
#include "forms/options.h"
#include "forms/screen_definition.h"
#include "print/printer_codes.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {
namespace {

// The last field of the page.
constexpr int PRINT_PORT_FIELD = 13;

// Fields are bound to the options themselves, with no working copy, so an edit stands even when
// the page is left with Esc. The two offsets are edited as texts and become numbers in
// takeSettings.
void bindSettings(PageBinding& page, Options& options) {
  std::array<char, 14>& flags = options.printFlags;
  page.bind(0, options.printerType);
  page.bind(1, flags[MAIN_FORM_LAYOUT]);
  page.bind(2, flags[SUPPORT_FORM_LAYOUT]);
  page.bind(3, options.printerSetup);
  page.bind(4, flags[PRINT_ALL_FORMS]);
  page.bind(5, flags[PRINT_TO_FILE]);
  page.bind(6, flags[COPIES_TO_PRINT]);
  page.bind(7, flags[COPIES_PER_FORM]);
  page.bind(8, flags[EMPHASIS_CODES]);
  page.bind(9, flags[PAUSE_EACH_PAGE]);
  page.bind(10, options.printColumnOffsetText);
  page.bind(11, options.printLineOffsetText);
  page.bind(12, flags[BUILD_PAGE_FILE]);
  // The port has to stay the last field: firstInvalidField leaves it out by ending its loop one
  // field early.
  page.bind(PRINT_PORT_FIELD, flags[PRINTER_PORT]);
}

void drawOptionsPage(Program& program) {
  selectFormType(program, FORM_MAIN_SCREEN);
  drawKeyBar(program);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, PRINT_OPTIONS_PAGE, true);
}

// Go checks every field, not only those the cursor left: a setting read from the options
// file or left invalid with F1 is caught too. A run into a file uses no port, so its port
// is not checked. The first invalid field, or -1.
int firstInvalidField(Program& program) {
  const int first = program.formTypes[FORM_MAIN_SCREEN].pageFirstField[PRINT_OPTIONS_PAGE];
  // Fields 0 to 12 are checked for a run into a file, 0 to 13 otherwise. The file settings are
  // read as they stand now, including an edit just made on this page.
  const int checked = printsIntoFile(program) ? PRINT_PORT_FIELD : PRINT_OPTION_FIELDS;
  for (int q = 0; q < checked; ++q) {
    // The result counts from the form's first field, not the page's: on a page starting at field
    // 40, an invalid field 11 gives 51.
    if (checkMenuField(program, first + q, PRINT_OPTIONS_PAGE) == 0) return first + q;
  }
  return -1;
}

// Needed on every exit, Esc included, because the bound texts and the printer type may already
// have changed.
void takeSettings(Program& program) {
  Options& options = program.options;
  const auto number = [](const std::array<char, 4>& text) {
    return static_cast<int16_t>(decimalValue(text.data()));
  };
  options.printColumnOffset = number(options.printColumnOffsetText);
  options.printLineOffset = number(options.printLineOffsetText);
  program.run.printerCodes = buildPrinterCodes(options.printerType);
}

}  // namespace

KeyCode showPrintOptions(Program& program) {
  selectFormType(program, FORM_MAIN_SCREEN);
  PageBinding page(program, PRINT_OPTIONS_PAGE);
  bindSettings(page, program.options);
  // -1 names no particular field to start on.
  int startField = -1;
  for (;;) {
    useKeySet(program, PRINT_MENU_KEYS);
    drawOptionsPage(program);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, PRINT_OPTIONS_PAGE, startField);
    // A start field serves one pass only; otherwise the cursor would return to the old invalid
    // field after a visit to the key help.
    startField = -1;
    if (key == keys::F1) {
      showKeyHelp(program);
      continue;
    }
    if (key == keys::F2) {
      // An invalid field sends the user back to the page with the cursor on it; -1 lets F2 fall
      // through to the exit below.
      startField = firstInvalidField(program);
      if (startField >= 0) continue;
    }
    if (key == keys::F2 || key == keys::ESC || key == keys::F10) {
      takeSettings(program);
      return key;
    }
  }
}

}  // namespace nytax
