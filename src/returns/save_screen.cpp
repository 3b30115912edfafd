/*
 * Runs the save page of the main screen, whose two fields edit the return's name and description
 * in place. F2 or '+' saves, and ESC or F10 leaves without saving. The result is 1 after a save
 * and 0 otherwise, with the entry frame drawn again in both cases.
 */
#include "returns/save_screen.h"

#include <array>

#include "entry/form_entry.h"
#include "entry/page_binding.h"
#include "forms/screen_definition.h"
#include "program.h"
#include "returns/save_return.h"
#include "startup/main_menu.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/page_display.h"

namespace nytax {
namespace {

void drawSavePage(Program& program) {
  selectFormType(program, FORM_MAIN_SCREEN);
  drawKeyBar(program);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, SAVE_PAGE, true);
}

}  // namespace

int showSaveScreen(Program& program) {
  // Copied first because the page writes into returnName itself; the copy later shows whether the
  // name changed.
  const std::array<char, 9> previousName = program.returnName;
  bindPageField(program, SAVE_PAGE, 0, program.returnName.data(), sizeof(program.returnName));
  bindPageField(program, SAVE_PAGE, 1, program.returnDescription.data(),
                sizeof(program.returnDescription));
  useKeySet(program, SAVE_RETURN_KEYS);
  for (;;) {
    drawSavePage(program);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, SAVE_PAGE);
    if (key == keys::F2 || key == '+') {
      if (!saveReturn(program)) {
        // A failed or cancelled save stays on the page, with its own keys chosen again before the
        // redraw.
        useKeySet(program, SAVE_RETURN_KEYS);
        continue;
      }
      showEntryFrame(program);
      if (program.returnName != previousName) program.returnListStale = true;
      return 1;
    }
    if (key == keys::ESC || key == keys::F10) {
      showEntryFrame(program);
      return 0;
    }
    // After help, or a key not handled here, the loop draws the page again.
    if (key == keys::F1) showKeyHelp(program);
  }
}

}  // namespace nytax
