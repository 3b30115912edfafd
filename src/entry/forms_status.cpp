// The forms status screen of the form-entry screen: the forms list with marks that open
// or delete copies.
#include "entry/forms_status.h"

#include <cctype>

#include "dialogs/forms_list.h"
#include "entry/copy_deletion.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace nytax {
namespace {

bool markIs(char mark, char wanted) {
  return std::toupper(static_cast<unsigned char>(mark)) == wanted;
}

// Deletes the copies of the rows marked "D" (never the main form); true when any was.
bool deleteMarkedCopies(Program& program, const FormsList& list) {
  if (markIs(list.formListMarks[0], 'D')) showMessage(program, MESSAGE_CANNOT_DELETE_MAIN_FORM);
  bool deleted = false;
  for (int i = 1; i <= list.lastListIndex; ++i) {
    const int copy = list.formList[i];
    // An earlier deletion in this pass may have taken the copy with its parent.
    if (!markIs(list.formListMarks[i], 'D') || program.copies[copy].formType == 0) continue;
    showMessage(program, MESSAGE_WORKING);
    deleteCopy(program, copy);
    deleted = true;
  }
  return deleted;
}

// The first row marked `mark`, or -1.
int firstMarkedRow(const FormsList& list, char mark) {
  for (int i = 0; i <= list.lastListIndex; ++i) {
    if (markIs(list.formListMarks[i], mark)) return i;
  }
  return -1;
}

}  // namespace

int runStatusScreen(Program& program) {
  program.ui.allowedMarks = STATUS_MARKS;
  FormsList list;
  const KeyCode key = showFormsList(program, FORMS_STATUS_PAGE, list);
  if (key != keys::F2 && key != '+') return -2;
  if (deleteMarkedCopies(program, list)) {
    compactCopyTable(program);
    return -1;
  }
  const int opened = firstMarkedRow(list, 'R');
  if (opened > 0) return list.formList[opened];
  const int chosen = firstMarkedRow(list, 'Y');
  return chosen >= 0 ? list.formList[chosen] : -1;
}

}  // namespace nytax
