#include "menu/main_menu.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "dialogs/print_from_menu.h"
#include "dialogs/return_tasks.h"
#include "dialogs/setup_screen.h"
#include "entry/form_entry.h"
#include "forms/form_copies.h"
#include "forms/formatting.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "platform/terminal_restore.h"
#include "program.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/messages.h"
#include "ui/page_binding.h"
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
    showMessageAfterRedraw(program);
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

namespace {

// The drive of the work path; an empty path is the current folder, as "C:" is.
char workDriveLetter(Program& program) {
  const char letter = program.options.workPath[0];
  return letter == '\0' ? program.files().defaultDrive() : letter;
}

// Opens the work file at `path`. The open return's own work file at that path is opened
// again, to be replaced once the check passes; any other file there is no part of this
// return (one a crash left, or a link planted under its name), so it is removed and the
// work file created new and empty. `created` tells whether a file was created.
int openOrCreate(platform::DosFiles& files, const std::string& path, bool samePath, int& handle,
                 bool& created) {
  created = false;
  if (samePath) {
    const int error = files.open(path, platform::OpenMode::ReadWrite, handle);
    if (error != platform::DOS_FILE_NOT_FOUND) return error;
  } else {
    files.remove(path);
  }
  const int error = files.create(path, handle);
  created = error == platform::DOS_OK;
  return error;
}

// A signal that ends the program at once still removes the work file.
void rememberWorkFileForSignals(Program& program) {
  std::filesystem::path host;
  if (program.files().hostPath(program.openWorkFilePath, host) == platform::DOS_OK) {
    platform::removeOnAbruptEnd(host);
  }
}

// The previous work file goes; the work file at the same path starts empty again.
int replaceWorkFile(Program& program, int handle, bool samePath) {
  platform::DosFiles& files = program.files();
  if (program.workFile >= 0) {
    files.close(program.workFile);
    if (samePath) files.close(handle);
    files.remove(program.openWorkFilePath);
    program.workFile = WORK_FILE_INVALID;
    if (samePath && files.create(program.workFilePath, handle) != platform::DOS_OK) return 0;
  }
  program.workFile = handle;
  program.openWorkFilePath = program.workFilePath;
  rememberWorkFileForSignals(program);
  return 1;
}

}  // namespace

// The open return keeps its work file until the new one is open on a drive with room, so
// that a refused choice leaves the return in memory as it was.
int openWorkFile(Program& program, char menuCharacter) {
  const int32_t threshold = menuCharacter == '1' ? NEW_RETURN_SPACE : OTHER_SPACE;
  platform::DosFiles& files = program.files();
  files.criticalErrorCode = NO_CRITICAL_ERROR;
  const bool samePath = program.workFile >= 0 && program.workFilePath == program.openWorkFilePath;
  int handle = WORK_FILE_INVALID;
  bool created = false;
  if (openOrCreate(files, program.workFilePath, samePath, handle, created) != platform::DOS_OK) {
    const bool critical = files.criticalErrorCode != NO_CRITICAL_ERROR;
    showMessage(program, critical ? MESSAGE_DRIVE_NOT_READY : MESSAGE_INVALID_DRIVE);
    return 0;
  }
  // A signed comparison: a drive that cannot be queried (-1) has too little room.
  if (freeDiskSpace(program, workDriveLetter(program)) < threshold) {
    files.close(handle);
    if (created) files.remove(program.workFilePath);
    showMessage(program, MESSAGE_NO_WORK_SPACE);
    return 0;
  }
  if (!replaceWorkFile(program, handle, samePath)) {
    showMessage(program, MESSAGE_INVALID_DRIVE);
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
