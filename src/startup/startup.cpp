/*
 * Runs the program from its first screen to its end. runProgram starts up, hands control to the
 * main menu and then leaves by one of two ways: the farewell after a normal quit, or endOnRequest
 * when a ProgramEnding interrupts the menu. Both ways remove the work file. The steps share their
 * state through Program, and the order in startWithScreen matters because later steps use the
 * options loaded by earlier ones.
 */
#include "startup/startup.h"

#include "forms/field_kinds.h"
#include "forms/message_numbers.h"
#include "menu/main_menu.h"
#include "platform/ending_request.h"
#include "platform/terminal_restore.h"
#include "returns/unsaved_work.h"
#include "session/options_file.h"
#include "session/session_start.h"
#include "session/work_file_check.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

void clearWholeScreenWithTextColour(Program& program) {
  program.screen.currentAttribute = attribute(program, ATTR_TEXT);
  clearWindow(program, 1, 1, 25, 80);
}

// The main menu's choice is the first field of the main screen.
void bindMenuChoice(Program& program) {
  program.menuChoice = {' ', '\0'};
  // The field points into Program itself, so a choice stored in the field is at once the value of
  // menuChoice.
  program.screens.menuFields[0].storage = reinterpret_cast<uint8_t*>(program.menuChoice.data());
}

// The main screen's colours are those of the options it loaded with.
void requireMainScreen(Program& program) {
  const bool loaded = loadMainScreen(program);
  // Runs even after a failed load, so the colours are set before the error message is shown.
  applyColourSettings(program);
  if (!loaded) throw FatalStartupError(MESSAGE_MAIN_SCREEN_MISSING);
}

// The message stays on the screen, and the cursor is given back its shape.
void showFatalError(Program& program, const FatalStartupError& error) {
  showMessage(program, error.messageNumber());
  setCursorVisible(program, true);
  flushScreen(program);
}

// The start of startSession with the screen's own steps between.
void startWithScreen(Program& program) {
  prepareHost(program);
  program.platform.console.leaveOutWhenShort(FRAME_SEPARATOR_ROW - 1);
  // The shape must be saved before the cursor is hidden, or there would be no visible shape to
  // give back.
  saveCursorShape(program);
  setCursorVisible(program, false);
  requireCatalogue(program);
  loadOptions(program);
  applyColourSettings(program);
  blankReturnNames(program);
  bindMenuChoice(program);
  planMemory(program);
  clearWholeScreenWithTextColour(program);
  requireMainScreen(program);
  // Done once the main screen is loaded, to hold the field to the size of the menuChoice buffer
  // bound to it.
  fitFieldToStorage(program.screens.menuFields[0], sizeof(program.menuChoice));
  program.workFilePath = workFilePathOf(program.options);
}

}  // namespace

void startUp(Program& program) {
  try {
    startWithScreen(program);
  } catch (const FatalStartupError& error) {
    showFatalError(program, error);
    // Passes the same exception on, so the caller still learns that start-up failed.
    throw;
  }
}

void removeWorkFile(Program& program) {
  platform::DosFiles& files = program.files();
  if (program.workFile >= 0) {
    files.close(program.workFile);
    files.remove(program.openWorkFilePath);
  }
  // With the handle invalid, a second call does not close the file again.
  program.workFile = WORK_FILE_INVALID;
  // The chosen path can differ from that of the open file, so it is removed as well.
  files.remove(program.workFilePath);
  platform::removeOnAbruptEnd({});
}

void sayFarewell(Program& program) {
  clearWholeScreenWithTextColour(program);
  saveOptions(program);
  removeWorkFile(program);
  putText(program, 10, 27, FAREWELL_TEXT);
  putText(program, 11, 14, PUBLISHER_ADDRESS);
  putText(program, 11, 60, PUBLISHER_POSTAL_CODE);
  flushScreen(program);
}

void endOnRequest(Program& program) {
  // Saving comes first, while the return's work file still exists.
  saveUnsavedWork(program);
  removeWorkFile(program);
}

int runProgram(Program& program) {
  startUp(program);
  // Only the menu is covered: an exception from startUp goes straight to the caller.
  try {
    runMainMenu(program);
  } catch (const platform::ProgramEnding& ending) {
    endOnRequest(program);
    return ending.exitStatus();
  }
  sayFarewell(program);
  return EXIT_NORMAL;
}

}  // namespace nytax
