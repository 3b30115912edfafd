#include "ui/key_help.h"

#include <array>

#include "forms/key_labels.h"
#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "ui/keyboard.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

constexpr int HELP_TEXT_COLUMN = 17;

// The help page's title stands on the top line, which the screens that call for help do not
// draw again: what the title area showed before comes back when help is left.
using TitleArea = std::array<platform::Cell, TITLE_AREA_RIGHT - TITLE_AREA_LEFT + 1>;

TitleArea saveTitleArea(Program& program) {
  TitleArea cells;
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    cells[k] = program.video().cell(TITLE_ROW - 1, TITLE_AREA_LEFT - 1 + k);
  }
  return cells;
}

void restoreTitleArea(Program& program, const TitleArea& cells) {
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    program.video().setCell(TITLE_ROW - 1, TITLE_AREA_LEFT - 1 + k, cells[k]);
  }
}

}  // namespace

void showKeyHelp(Program& program) {
  const TitleArea title = saveTitleArea(program);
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
  restoreTitleArea(program, title);
  setCursorVisible(program, true);
}

}  // namespace nytax
