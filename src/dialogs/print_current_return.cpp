#include "dialogs/print_current_return.h"

#include <string>

#include "calc/recalculation.h"
#include "dialogs/print_options.h"
#include "dialogs/printer_ready.h"
#include "dialogs/return_print_run.h"
#include "forms/options.h"
#include "ui/keyboard.h"
#include "ui/program.h"

namespace nytax {
namespace {

constexpr const char* UNNAMED_RUN = "TAX89";

// The return's name without its blanks; a return not saved yet prints under TAX89, while
// the return itself stays unnamed (its first save still asks for a name).
std::string runNameOf(const Program& program) {
  std::string name(program.returnName.data());
  name.erase(name.find_last_not_of(' ') + 1);
  return name.empty() ? UNNAMED_RUN : name;
}

}  // namespace

void printCurrentReturn(Program& program) {
  if (showPrintOptions(program) != keys::F2) return;
  if (!checkPrinterReady(program)) return;
  // Printed figures must be those of the values as they stand now, on every form.
  recalculateAll(program);
  program.options.printFlags[PRINT_RUN_FLAG] = 'N';
  printOpenReturn(program, runNameOf(program));
}

}  // namespace nytax
