// The print run: the settings it prints with, its sets, and in each set the forms in their
// printing order, each chosen copy once.
#include "print/print_return.h"

#include <string_view>

#include "forms/form_copies.h"
#include "forms/options.h"
#include "print/form_class.h"
#include "print/name_lines.h"
#include "print/print_copy.h"
#include "print/print_output.h"
#include "print/print_store.h"
#include "print/printer_setup.h"
#include "print/statements.h"

namespace nytax {
namespace {

// The reset a LaserJet takes, having no ESC/P codes.
constexpr std::string_view PCL_RESET =
    "\x1b"
    "E";

bool flag(const Options& options, int position) { return options.printFlags[position] == 'Y'; }

int digitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// Page-file mode overrides some settings while the run lasts; the user's settings come
// back when it ends, however it ends.
class RunSettings {
 public:
  explicit RunSettings(Options& options) : options_(options), saved_(options) {
    if (!flag(options, BUILD_PAGE_FILE)) return;
    options.printFlags[PRINT_TO_FILE] = 'Y';
    options.printFlags[MAIN_FORM_LAYOUT] = '2';
    options.printFlags[SUPPORT_FORM_LAYOUT] = '2';
    options.printFlags[EMPHASIS_CODES] = 'N';
    options.printFlags[COPIES_TO_PRINT] = '1';
  }
  ~RunSettings() { options_ = saved_; }
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;

 private:
  Options& options_;
  Options saved_;
};

void startSet(PrintStore& print) {
  const Options& options = print.options;
  PrintRun& run = print.run;
  for (int i = 0; i <= print.copies.lastCopyIndex && i < MAX_COPIES; ++i) {
    run.printedFlags[i] = ' ';
  }
  buildNameLines(print);
  if (options.printerType == PRINTER_TYPE_PCL && !flag(options, BUILD_PAGE_FILE)) {
    sendPrintBytes(print, PCL_PAGE_SETUP);
  }
  const std::string_view setup(options.printerSetup.data(), options.printerSetup.size());
  sendPrintBytes(print, parsePrinterSetup(setup));
}

// Every repeat prints the statements afresh: the flags they set in one repeat would
// otherwise keep them out of the next.
int printStatementRepeats(PrintStore& print, int repeats) {
  PrintRun& run = print.run;
  for (int repeat = 0; repeat < repeats; ++repeat) {
    const auto flagsBefore = run.printedFlags;
    if (printStatements(print) == PRINT_ESCAPE) return PRINT_ESCAPE;
    if (repeat + 1 < repeats) run.printedFlags = flagsBefore;
  }
  return PRINT_DONE;
}

int printCopyRepeats(PrintStore& print, int formType, int copyIndex, int repeats) {
  PrintRun& run = print.run;
  run.underlineOn = false;
  for (int repeat = 0; repeat < repeats; ++repeat) {
    setFormClass(print, formType);
    if (printCopy(print, copyIndex) == PRINT_ESCAPE) return PRINT_ESCAPE;
  }
  run.printedFlags[copyIndex] = 'Y';
  return PRINT_DONE;
}

bool isCopyDue(const PrintStore& print, int formType, int copyIndex) {
  if (copyIndex < 0 || copyIndex > print.copies.lastCopyIndex) return false;
  if (print.copies[copyIndex].formType != formType) return false;
  const PrintRun& run = print.run;
  return run.selectedByCopy[copyIndex] == 'Y' && run.printedFlags[copyIndex] == ' ';
}

int printFormType(PrintStore& print, int formType, int repeats) {
  const int copyCount = print.formTypes[formType].copyCount;
  for (int number = 1; number <= copyCount; ++number) {
    const int copyIndex = nthCopyOfType(print, formType, number);
    if (!isCopyDue(print, formType, copyIndex)) continue;
    if (printCopyRepeats(print, formType, copyIndex, repeats) == PRINT_ESCAPE) {
      return PRINT_ESCAPE;
    }
  }
  return PRINT_DONE;
}

int printSet(PrintStore& print, int repeats) {
  startSet(print);
  for (int entry : PRINT_ORDER) {
    const int result = entry == STATEMENTS_ENTRY ? printStatementRepeats(print, repeats)
                                                 : printFormType(print, entry, repeats);
    if (result == PRINT_ESCAPE) return PRINT_ESCAPE;
  }
  return PRINT_DONE;
}

void sendResetCodes(PrintStore& print) {
  const PrinterCodes& codes = print.run.printerCodes;
  for (int entry : {CODE_PRINTER_SPECIFIC, CODE_CONDENSED_OFF, CODE_UNDERLINE_OFF, CODE_SCRIPT_OFF,
                    CODE_DOUBLE_STRIKE_OFF, CODE_SIXTH_INCH_SPACING}) {
    for (uint8_t byte : codes[entry]) {
      if (byte != NO_CODE_BYTE) sendPrintByte(print, byte);
    }
  }
  if (print.options.printerType == PRINTER_TYPE_PCL) sendPrintBytes(print, PCL_RESET);
}

// A printer stopped by Esc would keep the page it is on and the modes the form switched
// on: the line is ended, the page fed out and the printer reset.
void endInterruptedRun(PrintStore& print) {
  if (printRunWritesFile(print.options)) return;
  sendPrintByte(print, CARRIAGE_RETURN);
  sendPrintByte(print, LINE_FEED);
  sendPrintByte(print, FORM_FEED);
  sendResetCodes(print);
}

}  // namespace

bool printRunWritesFile(const Options& options) {
  return flag(options, PRINT_TO_FILE) || flag(options, BUILD_PAGE_FILE);
}

void selectAllCopies(PrintStore& print) { print.run.selectedByCopy.fill('Y'); }

int printReturn(PrintStore& print) {
  RunSettings settings(print.options);
  print.run.copiesPrinted = 0;
  print.run.copiesLeftOut = 0;
  const Options& options = print.options;
  const int copies = digitOf(options.printFlags[COPIES_TO_PRINT]);
  const bool copiesPerForm = flag(options, COPIES_PER_FORM);
  const int sets = copiesPerForm ? 1 : copies;
  const int repeats = copiesPerForm ? copies : 1;
  for (int set = 0; set < sets; ++set) {
    if (printSet(print, repeats) == PRINT_ESCAPE) {
      endInterruptedRun(print);
      if (print.run.sink != nullptr) print.run.sink->flush();
      return PRINT_ESCAPE;
    }
  }
  if (print.run.sink != nullptr) print.run.sink->flush();
  return PRINT_DONE;
}

}  // namespace nytax
