#include "dialogs/print_from_menu.h"

#include <cstring>
#include <string_view>

#include "calc/recalculation.h"
#include "dialogs/print_options.h"
#include "dialogs/printer_ready.h"
#include "dialogs/return_list_screen.h"
#include "dialogs/return_print_run.h"
#include "forms/form_copies.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/options.h"
#include "print/print_run.h"
#include "returns/return_loader.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace nytax {
namespace {

// The return list's result when the user left it or confirmed no return.
constexpr int BACK_TO_MENU = 1;

void setReturnName(Program& program, std::string_view name) {
  std::memset(program.returnName.data(), ' ', 8);
  std::memcpy(program.returnName.data(), name.data(), std::min<size_t>(name.size(), 8));
  program.returnName[8] = 0;
}

bool anyMarked(const Program& program) {
  const ReturnDirectory& list = program.returnDirectory;
  for (int i = 0; i < list.count; ++i) {
    if (list.selectionMarks[i] == 'Y') return true;
  }
  return false;
}

// No return in memory: no copies and no main form, so that the menu's "back to the
// return" refuses, and no name.
void forgetReturn(Program& program) {
  clearReturn(program);
  program.copies[0] = FormCopy{};
  program.copies.lastCopyIndex = 0;
  setReturnName(program, "");
}

// Loads, recalculates and prints one listed return. A return that does not load leaves
// nothing behind: half a return in memory would be taken for the one last printed.
int printListed(Program& program, int index, WorkFileOpener openWorkFile) {
  const std::string_view name = program.returnDirectory.names[index].data();
  clearReturn(program);
  setReturnName(program, name);
  openWorkFile(program, '3');
  showMessage(program, MESSAGE_LOADING);
  if (!loadReturn(program)) {
    forgetReturn(program);
    return PRINT_DONE;
  }
  recalculateAll(program);
  program.options.printFlags[PRINT_RUN_FLAG] = 'N';
  return printOpenReturn(program, name);
}

}  // namespace

int printFromMenu(Program& program, WorkFileOpener openWorkFile) {
  program.ui.allowedMarks = "Yy_ ";
  ReturnDirectory& list = program.returnDirectory;
  const std::string_view folder = program.options.returnsPath.data();
  const int chosen = chooseReturns(program, folder, ".NY9", PRINT_TITLE_PAGE, list.selectionMarks);
  if (chosen == 0) return 0;
  if (chosen != 1 || !anyMarked(program)) return BACK_TO_MENU;
  const KeyCode key = showPrintOptions(program);
  if (key != keys::F2) return BACK_TO_MENU;
  if (!checkPrinterReady(program)) return BACK_TO_MENU;
  for (int i = 0; i < list.count; ++i) {
    if (list.selectionMarks[i] != 'Y') continue;
    if (printListed(program, i, openWorkFile) != PRINT_DONE) break;
  }
  return BACK_TO_MENU;
}

}  // namespace nytax
