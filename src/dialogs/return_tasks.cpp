#include "dialogs/return_tasks.h"

#include <cstring>
#include <string>

#include "dialogs/return_list_screen.h"
#include "forms/form_copies.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "returns/return_directory.h"
#include "returns/return_loader.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/yes_no_prompt.h"

namespace nytax {
namespace {

std::string_view returnsFolder(const Program& program) {
  return std::string_view(program.options.returnsPath.data(), program.options.returnsPath.size());
}

std::string pathOf(const Program& program, int index, std::string_view extension) {
  return buildPath(returnsFolder(program), program.returnDirectory.names[index].data(), extension);
}

// The backup and the return change places, so that the backup then holds the version it
// replaced and a second restore undoes the first; the return is never missing under its
// name. A return that is gone gets its backup back by a rename.
void restoreBackup(Program& program, int index) {
  const std::string backup = pathOf(program, index, ".BAK");
  const std::string saved = pathOf(program, index, ".NY9");
  uint8_t attributes = 0;
  if (program.files().getAttributes(saved, attributes) == platform::DOS_OK) {
    program.files().exchange(backup, saved);
  } else {
    program.files().rename(backup, saved, true);
  }
}

}  // namespace

int loadReturnFromList(Program& program) {
  program.ui.allowedMarks = "Yy_ ";
  SelectionMarks& marks = program.returnDirectory.selectionMarks;
  const int chosen = chooseReturns(program, returnsFolder(program), ".NY9", LOAD_TITLE_PAGE, marks);
  if (chosen != 1) return chosen;
  const ReturnDirectory& list = program.returnDirectory;
  for (int i = 0; i < list.count; ++i) {
    if (marks[i] != 'Y') continue;
    std::memset(program.returnName.data(), ' ', 8);
    std::memcpy(program.returnName.data(), list.names[i].data(), std::strlen(list.names[i].data()));
    program.returnName[8] = 0;
    showMessage(program, MESSAGE_LOADING);
    if (loadReturn(program)) return 1;
    // What a damaged file gave is no return: going back to it, and saving it over the
    // file, would lose the part that was not read.
    clearReturn(program);
    return keys::ESC;
  }
  return keys::ESC;
}

int restoreBackups(Program& program) {
  program.ui.allowedMarks = "Rr_ ";
  program.returnListStale = true;
  SelectionMarks& marks = program.returnDirectory.selectionMarks;
  const int chosen =
      chooseReturns(program, returnsFolder(program), ".BAK", RESTORE_TITLE_PAGE, marks);
  program.returnListStale = true;
  if (chosen != 1) return chosen;
  for (int i = 0; i < program.returnDirectory.count; ++i) {
    if (marks[i] == 'R') restoreBackup(program, i);
  }
  return 1;
}

int deleteReturns(Program& program) {
  program.ui.allowedMarks = "Dd_ ";
  SelectionMarks& marks = program.returnDirectory.selectionMarks;
  const int chosen =
      chooseReturns(program, returnsFolder(program), ".NY9", DELETE_TITLE_PAGE, marks);
  program.returnListStale = true;
  if (chosen != 1) return chosen;
  bool confirmed = false;
  for (int i = 0; i < program.returnDirectory.count; ++i) {
    if (marks[i] != 'D') continue;
    if (!confirmed && !askYesNo(program, DELETE_QUESTION)) return 1;
    confirmed = true;
    program.files().remove(pathOf(program, i, ".NY9"));
  }
  return 1;
}

}  // namespace nytax
