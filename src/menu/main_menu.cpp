#include "menu/main_menu.h"
#include "forms/message_numbers.h"
#include "forms/main_screen_pages.h"

#include <cstring>

#include "entry/form_entry.h"
#include "ui/page_binding.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "program.h"
#include "dialogs/print_from_menu.h"
#include "dialogs/return_tasks.h"
#include "dialogs/setup_screen.h"
#include "forms/formatting.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/messages.h"
#include "ui/page_display.h"
#include "ui/screen.h"

namespace nytax {

namespace {

constexpr uint16_t NO_CRITICAL_ERROR = 255;
constexpr int32_t NEW_RETURN_SPACE = 20000;
constexpr int32_t OTHER_SPACE = 12000;

// Redraw flag of the menu loop: the menu is drawn again unless a message must stay.
enum Redraw { KEEP_SCREEN = 0, REDRAW = 1 };

void drawMainMenu(Program& program) {
  clearWholeScreen(program);
  program.screen.lastClockText.fill('\0');
  bindPageField(program, MAIN_MENU_PAGE, 0, program.menuChoice.data(), sizeof(program.menuChoice));
  drawKeyBar(program);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_MENU_PAGE, true);
}

bool returnInMemory(const Program& program) {
  const int type = program.copies[0].formType;
  return isMainForm(type);
}

int refuse(Program& program, int message) {
  showMessage(program, message);
  return KEEP_SCREEN;
}

int newReturnChoice(Program& program, char choice, int formType) {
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
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, MAIN_MENU_PAGE);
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

int openWorkFile(Program& program, char menuCharacter) {
  const int32_t threshold = menuCharacter == '1' ? NEW_RETURN_SPACE : OTHER_SPACE;
  platform::DosFiles& files = program.files();
  files.criticalErrorCode = NO_CRITICAL_ERROR;
  if (program.workFile >= 0) {
    files.close(program.workFile);
    files.remove(program.openWorkFilePath);
    program.workFile = WORK_FILE_INVALID;
  }
  int handle = WORK_FILE_INVALID;
  int error = files.open(program.workFilePath, platform::OpenMode::ReadWrite, handle);
  if (error == platform::DOS_FILE_NOT_FOUND) error = files.create(program.workFilePath, handle);
  if (error != platform::DOS_OK) {
    program.workFile = WORK_FILE_INVALID;
    const bool critical = files.criticalErrorCode != NO_CRITICAL_ERROR;
    showMessage(program, critical ? MESSAGE_DRIVE_NOT_READY : MESSAGE_INVALID_DRIVE);
    return 0;
  }
  program.workFile = handle;
  program.openWorkFilePath = program.workFilePath;
  // A signed comparison: a drive that cannot be queried (-1) has too little room.
  if (freeDiskSpace(program, program.options.workPath[0]) < threshold) {
    showMessage(program, MESSAGE_NO_WORK_SPACE);
    return 0;
  }
  return 1;
}

int startNewReturn(Program& program, int formType) {
  resetCopyCounts(program);
  program.copies.lastCopyIndex = 0;
  program.screens.screenTablesType = 0;
  program.screens.pagedType = 0;
  program.formTypes[formType].copyCount = 0;
  if (!loadScreenDefinition(program, formType)) return 0;
  initCopyData(program, formType);
  FormCopy& copy = program.copies[0];
  copy = FormCopy{};
  copy.formType = static_cast<uint8_t>(formType);
  copy.copyNumber = 1;
  std::memset(copy.lineLabel.data(), ' ', 3);
  copy.lineLabel[3] = '\0';
  std::memset(copy.copyName.data(), ' ', 20);
  copy.copyName[20] = '\0';
  return 1;
}

int newReturn(Program& program, int formType) {
  if (!startNewReturn(program, formType)) {
    showMessage(program, MESSAGE_SCREEN_NOT_AVAILABLE);
    return 0;
  }
  runFormEntry(program, 0);
  return 1;
}

}  // namespace nytax
