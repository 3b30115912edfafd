/*
 * Runs the menu loop: draw, wait for a key, act on the typed choice, then let the action's result
 * decide whether to draw again. Zero leaves the screen alone so that a message stays readable;
 * other values redraw. Choices that replace the return open the work file before clearing what is
 * in memory.
 */
#include "menu/main_menu.h"

#include "dialogs/print_from_menu.h"
#include "dialogs/return_tasks.h"
#include "dialogs/setup_screen.h"
#include "entry/form_entry.h"
#include "forms/form_copies.h"
#include "forms/formatting.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/messages.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

// Redraw flag of the menu loop: the menu is drawn again unless a message must stay.
enum Redraw { KEEP_SCREEN = 0, REDRAW = 1 };

void drawMainMenu(Program& program) {
  clearWholeScreen(program);
  program.screen.lastClockText.fill('\0');
  // Makes menuChoice the storage of the page's field 0, where actOnChoice later reads the typed
  // character.
  bindPageField(program, MAIN_MENU_PAGE, 0, program.menuChoice.data(), sizeof(program.menuChoice));
  drawKeyBar(program);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_MENU_PAGE, true);
}

// Judged by the first copy alone: a return is present when that copy is of a main form type.
bool returnInMemory(const Program& program) {
  const int type = program.copies[0].formType;
  return isMainForm(type);
}

int refuse(Program& program, int message) {
  showMessage(program, message);
  return KEEP_SCREEN;
}

int newReturnChoice(Program& program, char choice, int formType) {
  // Must come before clearReturn: if the file cannot be opened, the return in memory is still
  // intact.
  if (!openWorkFile(program, choice)) return KEEP_SCREEN;
  clearReturn(program);
  return newReturn(program, formType) ? REDRAW : KEEP_SCREEN;
}

// The loader's result is the redraw flag: 0 (no saved return, its message stays), 1 (a
// return was loaded) or the Esc key code.
int loadChoice(Program& program) {
  if (!openWorkFile(program, '2')) return KEEP_SCREEN;
  clearReturn(program);
  const int loaded = loadReturnFromList(program);
  // Compared with 1 because the Esc code is nonzero too: that redraws the menu without starting
  // form entry.
  if (loaded == 1) runFormEntry(program, 0);
  return loaded;
}

int backToReturnChoice(Program& program) {
  if (!returnInMemory(program)) return refuse(program, MESSAGE_NO_RETURN);
  runFormEntry(program, 0);
  return REDRAW;
}

// Carries out the choice typed on the menu; returns the redraw flag.
int actOnChoice(Program& program, bool& quit) {
  const char choice = program.menuChoice[0];
  switch (choice) {
    case '1':
      return newReturnChoice(program, choice, FORM_RESIDENT);
    case 'N':
    case 'n':
      // Passes the capital whichever case was typed, so openWorkFile sees a single code for this
      // choice.
      return newReturnChoice(program, 'N', FORM_NONRESIDENT);
    case '2':
      return loadChoice(program);
    case '3':
      return printFromMenu(program, openWorkFile);
    case '4':
      runSetupScreen(program);
      return REDRAW;
    case '5':
      return backToReturnChoice(program);
    case '6':
      return deleteReturns(program);
    case '7':
      return restoreBackups(program);
    case 'Q':
    case 'q':
      quit = true;
      return REDRAW;
    default:
      // Blanks the rejected character so that it does not remain as the current choice.
      program.menuChoice[0] = ' ';
      return refuse(program, MESSAGE_INVALID_VALUE);
  }
}

}  // namespace

void runMainMenu(Program& program) {
  program.menuChoice = {' ', '\0'};
  int redraw = REDRAW;
  for (;;) {
    useKeySet(program, MAIN_MENU_KEYS);
    if (redraw != KEEP_SCREEN) drawMainMenu(program);
    showMessageAfterRedraw(program);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, MAIN_MENU_PAGE);
    // Default for every key; only an action run by Enter can replace it with KEEP_SCREEN, so the
    // menu is redrawn after key help.
    redraw = REDRAW;
    if (key == keys::ENTER) {
      bool quit = false;
      redraw = actOnChoice(program, quit);
      if (quit) return;
    } else if (key == keys::ESC || key == keys::F10) {
      return;
    } else if (key == keys::F1) {
      showKeyHelp(program);
    }
  }
}

int newReturn(Program& program, int formType) {
  if (!startNewReturn(program, formType)) {
    // Shown before returning 0, which newReturnChoice turns into KEEP_SCREEN, so the message is
    // not drawn over.
    showMessage(program, MESSAGE_SCREEN_NOT_AVAILABLE);
    return 0;
  }
  runFormEntry(program, 0);
  return 1;
}

}  // namespace nytax
