/*
 * Handles the screen messages and the marker line that go with the start of a page. The messages
 * go to the run's screen, while the marker goes through the same byte output as the page itself.
 */
#include "print/page_start.h"

#include <string>
#include <string_view>

#include "print/print_output.h"
#include "print/print_store.h"

namespace nytax {
namespace {

// The columns in both messages follow from the text lengths: "Printing page " has 14 characters,
// so the page stands at 26 + 14 = 40, and "Ready to print PAGE " has 20, which puts it at 46.
constexpr int PROGRESS_ROW = 11;
constexpr int PROMPT_ROW = 13;
constexpr int PROGRESS_COLUMN = 26;

// A form type may have no title, and a string_view must not be made from a null pointer.
std::string_view titleOf(const PrintStore& print, int formType) {
  const char* title = print.formTypes[formType].title;
  return title ? title : "";
}

}  // namespace

void showPageProgress(PrintStore& print, int formType, char page) {
  PrintScreen& screen = *print.run.screen;
  const bool building = print.options.printFlags[BUILD_PAGE_FILE] == 'Y';
  screen.showText(PROGRESS_ROW, PROGRESS_COLUMN, building ? "Building page " : "Printing page ");
  screen.showText(PROGRESS_ROW, 40, std::string(1, page));
  screen.showText(PROGRESS_ROW, 42, "of ");
  screen.showText(PROGRESS_ROW, 45, titleOf(print, formType));
}

bool pauseBeforePage(PrintStore& print, int formType, char page) {
  PrintScreen& screen = *print.run.screen;
  if (print.run.sink != nullptr) print.run.sink->flush();
  screen.showText(PROGRESS_ROW, PROGRESS_COLUMN, "Ready to print PAGE ");
  screen.showText(PROGRESS_ROW, 46, std::string(1, page));
  screen.showText(PROGRESS_ROW, 48, "of ");
  screen.showText(PROGRESS_ROW, 51, titleOf(print, formType));
  screen.showText(PROMPT_ROW, PROGRESS_COLUMN, "Strike any key when ready to continue...");
  const bool escape = screen.waitForKey();
  screen.clearRows(PROGRESS_ROW, PROMPT_ROW);
  return escape;
}

void writePageMarker(PrintStore& print, int formType, char page) {
  sendPrintBytes(print, "\\\\");
  for (char c : print.formTypes[formType].printFormId) {
    // An identifier "AB  " with page '2' gives \\AB2.
    if (c == ' ' || c == '\0') break;
    sendPrintByte(print, static_cast<uint8_t>(c));
  }
  sendPrintByte(print, static_cast<uint8_t>(page));
  newLine(print);
}

}  // namespace nytax
