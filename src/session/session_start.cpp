#include "session/session_start.h"

#include <array>

#include "forms/form_catalogue.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "render/pdf_port_renderer.h"
#include "returns/return_store.h"
#include "session/options_file.h"
#include "session/work_file_check.h"

namespace nytax {
namespace {

constexpr int FIRST_PAGED_TYPE = 2;
constexpr int LAST_PAGED_TYPE = 13;

template <size_t N>
void setBlank(std::array<char, N>& text) {
  text.fill(' ');
  text[N - 1] = '\0';
}

uint32_t dataPartParagraphs(const FormStore& program) {
  uint32_t bytes = 0;
  for (int t = FIRST_PAGED_TYPE; t <= LAST_PAGED_TYPE; ++t) bytes += program.formTypes[t].dataSize;
  return bytes / PARAGRAPH_BYTES + 1;
}

}  // namespace

FatalStartupError::FatalStartupError(int messageNumber)
    : std::runtime_error(messageText(messageNumber) + 1), messageNumber_(messageNumber) {}

// The DOS layer records a critical error in criticalErrorCode and fails the call, as the
// program's handler would; the user is never asked to abort, retry or fail.
void prepareHost(FormStore& program) {
  program.files().criticalErrorCode = platform::NO_CRITICAL_ERROR;
  program.platform.printerPorts.usePdfRenderer(
      render::pdfPortRenderer(program.files().environment()));
}

void requireCatalogue(FormStore& program) {
  if (!loadFormCatalogue(program)) throw FatalStartupError(MESSAGE_CATALOGUE_MISSING);
}

void blankReturnNames(ReturnStore& program) {
  setBlank(program.returnName);
  setBlank(program.returnDescription);
  program.returnListStale = true;
}

void planMemory(FormStore& program) {
  const uint32_t dataPart = dataPartParagraphs(program);
  const uint32_t largest = program.platform.largestFreeParagraphs;
  const uint32_t request =
      dataPart + SCREEN_CACHE_PARAGRAPHS < largest ? dataPart + SCREEN_CACHE_PARAGRAPHS : dataPart;
  if (request > largest) throw FatalStartupError(MESSAGE_INSUFFICIENT_MEMORY);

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

bool loadMainScreen(FormStore& program) {
  if (loadScreenDefinition(program, FORM_MAIN_SCREEN)) return true;
  setDefaultOptions(program);
  return loadScreenDefinition(program, FORM_MAIN_SCREEN);
}

namespace {

void startSteps(ReturnStore& program) {
  prepareHost(program);
  requireCatalogue(program);
  loadOptions(program);
  blankReturnNames(program);
  planMemory(program);
  if (!loadMainScreen(program)) throw FatalStartupError(MESSAGE_MAIN_SCREEN_MISSING);
  program.workFilePath = workFilePathOf(program.options);
}

}  // namespace

// The message of a fatal error is shown as the screen shows it, for whoever reads it back.
void startSession(ReturnStore& program) {
  try {
    startSteps(program);
  } catch (const FatalStartupError& error) {
    program.notices->showMessage(error.messageNumber());
    throw;
  }
}

}  // namespace nytax
