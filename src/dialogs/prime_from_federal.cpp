/*
 * Lets the user pick a federal return and primes the open return from it, repeating the list until
 * a priming succeeds or the user leaves. The directory list is shared with the other return tasks,
 * so it is marked stale before the first reading and after each showing. Both ways out redraw the
 * entry frame.
 */
#include "dialogs/prime_from_federal.h"

#include <cstring>
#include <string_view>

#include "dialogs/return_list_screen.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "returns/federal_priming.h"
#include "returns/return_directory.h"
#include "ui/entry_frame.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace nytax {
namespace {

constexpr int NAME_LENGTH = 8;

// The first name marked "Y", or -1.
int markedIndex(const Program& program) {
  const ReturnDirectory& list = program.returnDirectory;
  for (int i = 0; i < list.count; ++i) {
    if (list.selectionMarks[i] == 'Y') return i;
  }
  return -1;
}

}  // namespace

int primeFromFederal(Program& program) {
  program.ui.allowedMarks = "Yy_ ";
  program.returnListStale = true;
  const auto& folder = program.options.federalPath;
  ReturnDirectory& list = program.returnDirectory;
  for (;;) {
    const int count =
        readReturnDirectory(program, std::string_view(folder.data(), folder.size()), ".R89");
    // An empty folder is treated like Esc, so no list is shown and the result is 0.
    const KeyCode key =
        count == 0 ? keys::ESC
                   : showReturnDirectory(program, count, PRIME_TITLE_PAGE, list.selectionMarks);
    program.returnListStale = true;
    if (key == keys::ESC || key == keys::F10) {
      showEntryFrame(program);
      return 0;
    }
    if (key == keys::F3) continue;
    const int index = markedIndex(program);
    // Confirming without a mark brings the list back.
    if (index < 0) continue;
    // The name is padded to eight characters and ended at index 8: "SMITH" becomes "SMITH" and
    // three blanks.
    std::memset(program.returnName.data(), ' ', NAME_LENGTH);
    std::memcpy(program.returnName.data(), list.names[index].data(),
                std::strlen(list.names[index].data()));
    program.returnName[NAME_LENGTH] = 0;
    showMessage(program, MESSAGE_LOADING);
    // A priming that fails goes round to the list again.
    if (primeReturn(program)) break;
  }
  showEntryFrame(program);
  return 1;
}

}  // namespace nytax
