/*
 * Fills the run's per-copy selection, either with every copy or from marks typed on the forms
 * list. Leaving the list by Esc or F10 returns before the selection is touched.
 */
#include "dialogs/print_selection.h"

#include "dialogs/forms_list.h"
#include "forms/main_screen_pages.h"
#include "forms/options.h"
#include "print/print_return.h"
#include "ui/keyboard.h"
#include "ui/program.h"

namespace nytax {
namespace {

void takeMarks(Program& program, const FormsList& list) {
  std::array<char, MAX_COPIES>& selected = program.run.selectedByCopy;
  // Blanks first, so a copy that has no row in the list stays unselected.
  selected.fill(' ');
  // Marks are in list order, the selection in copy table order: if row 2 lists copy 7, mark 2 goes
  // to selected[7].
  for (int i = 0; i <= list.lastListIndex; ++i) selected[list.formList[i]] = list.formListMarks[i];
}

}  // namespace

int choosePrintedCopies(Program& program) {
  if (program.options.printFlags[PRINT_ALL_FORMS] != 'N') {
    selectAllCopies(program);
    return 1;
  }
  program.ui.allowedMarks = "Yy_ ";
  FormsList list;
  const KeyCode key = showFormsList(program, PRINT_SELECTION_PAGE, list);
  if (key == keys::ESC || key == keys::F10) return keys::ESC;
  takeMarks(program, list);
  return 1;
}

}  // namespace nytax
