/*
 * Lets the user edit the program's options on two pages of the main screen until Esc or F10.
 * Locations, rounding and preparer fields are bound straight to the options, while the colours are
 * edited as digits in a local copy. That copy is made on entry and turned back into screen
 * attributes on leaving, together with the work-file path and drive. Both exit keys keep what was
 * typed; there is no way to cancel.
 */
#include "dialogs/setup_screen.h"

#include <array>
#include <cstring>
#include <string>

#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "session/work_file_check.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int COLOUR_COUNT = 6;
constexpr int FIRST_COLOUR_FIELD = 4;
constexpr uint8_t LOW_NIBBLE = 0x0F;

using Digit = std::array<char, 2>;

// The colours as the digits the first page edits: colours 0 to 5, then the background.
struct ColourDigits {
  std::array<Digit, COLOUR_COUNT + 1> digits{};
};

ColourDigits digitsOf(const Options& options) {
  ColourDigits d;
  for (int i = 0; i < COLOUR_COUNT; ++i) {
    // An attribute is background * 16 + colour, so with background 1 the attribute 30 gives 30 -
    // 16 = 14. A colour above 9 becomes a character past '9', here '>', which setColours reads
    // back as 14.
    const int colour = options.colours[i] - options.backgroundAttribute;
    d.digits[i] = {static_cast<char>('0' + colour), '\0'};
  }
  d.digits[COLOUR_COUNT] = {static_cast<char>('0' + options.backgroundAttribute / 16), '\0'};
  return d;
}

void setColours(Options& options, const ColourDigits& d) {
  // The low nibble undoes the '0' + value of digitsOf: '7' is 0x37 and gives 7. A blank (0x20)
  // gives 0.
  const auto value = [&](int i) { return static_cast<uint8_t>(d.digits[i][0] & LOW_NIBBLE); };
  const uint8_t background = value(COLOUR_COUNT);
  options.backgroundAttribute = static_cast<uint8_t>(background * 16);
  for (int i = 0; i < COLOUR_COUNT; ++i) {
    options.colours[i] = static_cast<uint8_t>(background * 16 + value(i));
  }
  // Foreground and background are the same colour, so text drawn with it cannot be seen:
  // background 1 gives 17.
  options.blankAttribute = static_cast<uint8_t>(background * 16 + background);
}

void bindFirstPage(PageBinding& page, Options& options, ColourDigits& colours) {
  page.bind(0, options.returnsPath);
  page.bind(1, options.workPath);
  page.bind(2, options.federalPath);
  page.bind(3, options.roundToDollars);
  // The loop includes COLOUR_COUNT itself, which puts the background in field 10.
  for (int i = 0; i <= COLOUR_COUNT; ++i) page.bind(FIRST_COLOUR_FIELD + i, colours.digits[i]);
}

void bindSecondPage(PageBinding& page, Options& options) {
  page.bind(0, options.preparerFlag);
  page.bind(1, options.preparerU);
  page.bind(2, options.preparerP);
  page.bind(3, options.preparerL);
  page.bind(4, options.preparerM);
  page.bind(5, options.preparerN);
  page.bind(6, options.preparerT);
  page.bind(7, options.preparerO);
  page.bind(8, options.preparerK);
}

// A location as typed, without the blanks that fill its field.
std::string locationText(const std::array<char, 26>& path) {
  std::string text(path.data(), strnlen(path.data(), path.size()));
  // For an all-blank field the search gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void drawSetupPage(Program& program, int page) {
  drawKeyBar(program);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, page, true);
}

void leaveSetup(Program& program, const ColourDigits& colours) {
  Options& options = program.options;
  program.workFilePath = workFilePathOf(options);
  options.workDrive = options.workPath[0];
  setColours(options, colours);
  applyColourSettings(program);
}

}  // namespace

void runSetupScreen(Program& program) {
  selectFormType(program, FORM_MAIN_SCREEN);
  Options& options = program.options;
  // The first page's fields point into this local, so it is declared before the bindings and
  // outlives them.
  ColourDigits colours = digitsOf(options);
  const std::string returnsAtEntry = locationText(options.returnsPath);
  PageBinding first(program, SETUP_FIRST_PAGE);
  PageBinding second(program, SETUP_SECOND_PAGE);
  bindFirstPage(first, options, colours);
  bindSecondPage(second, options);
  int page = SETUP_FIRST_PAGE;
  for (;;) {
    useKeySet(program, SETUP_KEYS);
    drawSetupPage(program, page);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, page);
    // The flag is only ever set here, so typing the old location back does not clear it.
    if (locationText(options.returnsPath) != returnsAtEntry) program.returnListStale = true;
    switch (key) {
      case keys::ESC:
      case keys::F10:
        leaveSetup(program, colours);
        return;
      case keys::PGUP:
      case keys::PGDN:
        page = page == SETUP_FIRST_PAGE ? SETUP_SECOND_PAGE : SETUP_FIRST_PAGE;
        break;
      default:
        showKeyHelp(program);
        break;
    }
  }
}

}  // namespace nytax
