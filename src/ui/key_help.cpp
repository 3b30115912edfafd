#include "ui/key_help.h"

#include "forms/screen_definition.h"
#include "program.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/page_display.h"
#include "ui/screen.h"

namespace nytax {

namespace {
constexpr int HELP_TEXT_COLUMN = 17;
}  // namespace

void showKeyHelp(Program& program) {
  selectFormType(program, FORM_MAIN_SCREEN);
  program.screen.currentAttribute = blankAttribute(program);
  clearWorkArea(program);
  drawPage(program, FORM_MAIN_SCREEN, HELP_PAGE, true);
  setCursorVisible(program, false);
  for (int k = 1; k <= 10; ++k) {
    const int label = program.ui.keySet.keyLabels[k - 1];
    program.screen.currentAttribute = attribute(program, ATTR_TEXT);
    putText(program, k + 2, HELP_TEXT_COLUMN, keyHelpText(label < KEY_LABEL_COUNT ? label : 0));
  }
  readKey(program);
  setCursorVisible(program, true);
}

}  // namespace nytax
