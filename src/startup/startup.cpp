#include "startup/startup.h"

#include <string>

#include "forms/field_kinds.h"
#include "forms/form_catalogue.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "menu/main_menu.h"
#include "platform/ending_request.h"
#include "platform/terminal_restore.h"
#include "program.h"
#include "render/pdf_port_renderer.h"
#include "returns/unsaved_work.h"
#include "startup/options_file.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace nytax {

namespace {

constexpr int FIRST_PAGED_TYPE = 2;
constexpr int LAST_PAGED_TYPE = 13;
constexpr uint16_t NO_CRITICAL_ERROR = 255;

// The DOS layer records a critical error in criticalErrorCode and fails the call, as the
// program's handler would; the user is never asked to abort, retry or fail.
void installCriticalErrorHandler(Program& program) {
  program.files().criticalErrorCode = NO_CRITICAL_ERROR;
}

template <size_t N>
void setBlank(std::array<char, N>& text) {
  text.fill(' ');
  text[N - 1] = '\0';
}

void clearWholeScreenWithTextColour(Program& program) {
  program.screen.currentAttribute = attribute(program, ATTR_TEXT);
  clearWindow(program, 1, 1, 25, 80);
}

void loadMainScreen(Program& program) {
  if (loadScreenDefinition(program, FORM_MAIN_SCREEN)) return;
  setDefaultOptions(program);
  applyColourSettings(program);
  if (!loadScreenDefinition(program, FORM_MAIN_SCREEN)) {
    fatalError(program, MESSAGE_MAIN_SCREEN_MISSING);
  }
}

uint32_t dataPartParagraphs(const Program& program) {
  uint32_t bytes = 0;
  for (int t = FIRST_PAGED_TYPE; t <= LAST_PAGED_TYPE; ++t) bytes += program.formTypes[t].dataSize;
  return bytes / PARAGRAPH_BYTES + 1;
}

}  // namespace

FatalStartupError::FatalStartupError(int messageNumber)
    : std::runtime_error(messageText(messageNumber) + 1), messageNumber_(messageNumber) {}

void fatalError(Program& program, int messageNumber) {
  showMessage(program, messageNumber);
  setCursorVisible(program, true);
  flushScreen(program);
  throw FatalStartupError(messageNumber);
}

void planMemory(Program& program) {
  const uint32_t dataPart = dataPartParagraphs(program);
  const uint32_t largest = program.platform.largestFreeParagraphs;
  const uint32_t request =
      dataPart + SCREEN_CACHE_PARAGRAPHS < largest ? dataPart + SCREEN_CACHE_PARAGRAPHS : dataPart;
  if (request > largest) fatalError(program, MESSAGE_INSUFFICIENT_MEMORY);

  DataAreas& data = program.data;
  data.pagingBlock.assign(static_cast<size_t>(request) * PARAGRAPH_BYTES, 0);
  uint32_t offset = 0;
  for (int t = FIRST_PAGED_TYPE; t <= LAST_PAGED_TYPE; ++t) {
    program.formTypes[t].pagedData = offset;
    offset += program.formTypes[t].dataSize;
  }
  data.cacheNext = dataPart * PARAGRAPH_BYTES;
  data.cacheFree = request - dataPart;
}

void startUp(Program& program) {
  installCriticalErrorHandler(program);
  // The "pdf:FOLDER" printer ports render with the render layer's renderer.
  program.platform.printerPorts.usePdfRenderer(
      render::pdfPortRenderer(program.files().environment()));
  program.platform.console.leaveOutWhenShort(FRAME_SEPARATOR_ROW - 1);
  saveCursorShape(program);
  setCursorVisible(program, false);
  if (!loadFormCatalogue(program)) fatalError(program, MESSAGE_CATALOGUE_MISSING);
  loadOptions(program);
  applyColourSettings(program);
  setBlank(program.returnName);
  setBlank(program.returnDescription);
  program.returnListStale = true;
  program.menuChoice = {' ', '\0'};
  program.screens.menuFields[0].storage = reinterpret_cast<uint8_t*>(program.menuChoice.data());
  planMemory(program);
  clearWholeScreenWithTextColour(program);
  loadMainScreen(program);
  fitFieldToStorage(program.screens.menuFields[0], sizeof(program.menuChoice));
  program.workFilePath =
      buildPath(program.options.workPath.data(), WORK_FILE_BASE_NAME, WORK_FILE_EXTENSION);
}

void removeWorkFile(Program& program) {
  platform::DosFiles& files = program.files();
  if (program.workFile >= 0) {
    files.close(program.workFile);
    files.remove(program.openWorkFilePath);
  }
  program.workFile = WORK_FILE_INVALID;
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
  saveUnsavedWork(program);
  removeWorkFile(program);
}

int runProgram(Program& program) {
  startUp(program);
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
