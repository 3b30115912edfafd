/*
 * Brings a run from nothing to a loaded main screen. startSession runs the steps in a fixed order
 * and reports a fatal one through the notices before passing the exception on. The steps share the
 * store: the options read early decide how the main screen loads, and the memory plan lays out the
 * block that holds the paged form data and the screen cache.
 */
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

uint32_t dataPartParagraphs(const FormStore& forms) {
  uint32_t bytes = 0;
  for (int t = FIRST_PAGED_TYPE; t <= LAST_PAGED_TYPE; ++t) bytes += forms.formTypes[t].dataSize;
  // Rounds up and leaves at least one byte spare: with 16-byte paragraphs, 1601 bytes give 101,
  // and an exact 1600 also gives 101.
  return bytes / PARAGRAPH_BYTES + 1;
}

}  // namespace

FatalStartupError::FatalStartupError(int messageNumber)
    : std::runtime_error(messageText(messageNumber) + 1), messageNumber_(messageNumber) {}

// The DOS layer records a critical error in criticalErrorCode and fails the call, as the
// program's handler would; the user is never asked to abort, retry or fail.
void prepareHost(FormStore& forms) {
  forms.files().criticalErrorCode = platform::NO_CRITICAL_ERROR;
  forms.platform.printerPorts.usePdfRenderer(render::pdfPortRenderer(forms.files().environment()));
}

void requireCatalogue(FormStore& forms) {
  if (!loadFormCatalogue(forms)) throw FatalStartupError(MESSAGE_CATALOGUE_MISSING);
}

void blankReturnNames(ReturnStore& returns) {
  setBlank(returns.returnName);
  setBlank(returns.returnDescription);
  returns.returnListStale = true;
}

void planMemory(FormStore& forms) {
  const uint32_t dataPart = dataPartParagraphs(forms);
  const uint32_t largest = forms.platform.largestFreeParagraphs;
  // The cache is all or nothing, and the comparison is strict: a data part of 500 with 4000 free
  // requests 3500, but with exactly 3500 free it requests 500.
  const uint32_t request =
      dataPart + SCREEN_CACHE_PARAGRAPHS < largest ? dataPart + SCREEN_CACHE_PARAGRAPHS : dataPart;
  if (request > largest) throw FatalStartupError(MESSAGE_INSUFFICIENT_MEMORY);

  DataAreas& data = forms.data;
  data.pagingBlock.assign(static_cast<size_t>(request) * PARAGRAPH_BYTES, 0);
  uint32_t offset = 0;
  for (int t = FIRST_PAGED_TYPE; t <= LAST_PAGED_TYPE; ++t) {
    // The save areas lie end to end, so each type's offset is the sum of the sizes before it.
    forms.formTypes[t].pagedData = offset;
    offset += forms.formTypes[t].dataSize;
  }
  // cacheNext is a byte offset into the block, while cacheFree counts paragraphs: 3000 with the
  // cache, 0 without it.
  data.cacheNext = dataPart * PARAGRAPH_BYTES;
  data.cacheFree = request - dataPart;
}

bool loadMainScreen(FormStore& forms) {
  if (loadScreenDefinition(forms, FORM_MAIN_SCREEN)) return true;
  // The options just read may be what kept the screen from loading, so one more try is made with
  // the defaults.
  setDefaultOptions(forms);
  return loadScreenDefinition(forms, FORM_MAIN_SCREEN);
}

namespace {

void startSteps(ReturnStore& returns) {
  prepareHost(returns);
  requireCatalogue(returns);
  loadOptions(returns);
  blankReturnNames(returns);
  planMemory(returns);
  if (!loadMainScreen(returns)) throw FatalStartupError(MESSAGE_MAIN_SCREEN_MISSING);
  // Comes last because loadMainScreen may have replaced the options from which the path is made.
  returns.workFilePath = workFilePathOf(returns.options);
}

}  // namespace

// The message of a fatal error is shown as the screen shows it, for whoever reads it back.
void startSession(ReturnStore& returns) {
  try {
    startSteps(returns);
  } catch (const FatalStartupError& error) {
    returns.notices->showMessage(error.messageNumber());
    throw;
  }
}

}  // namespace nytax
