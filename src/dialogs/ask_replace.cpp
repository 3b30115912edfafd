/*
 * Shows the replace question on its menu page and loops until there is a decision: Enter with one
 * of the three accepted answers returns that character, Esc beeps and returns a blank. While the
 * loop runs, the page's field is bound to a buffer local to askReplace, so the descriptor is saved
 * first and put back afterwards.
 */
#include "dialogs/ask_replace.h"

#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "returns/save_return.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/menu_page.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr char NO_ANSWER = ' ';
constexpr int CLEARED_LAST_ROW = 21;
constexpr int CLEARED_LAST_COLUMN = 79;

}  // namespace

char askReplace(Program& program, const std::string&, const std::string&) {
  uint8_t answer[2] = {' ', 0};
  // The field is bound to the answer only while the question is asked.
  FieldDescriptor* const answerField = pageField(program, REPLACE_PAGE, 0);
  if (answerField == nullptr) return REPLACE_CANCEL;  // a main screen without the question
  FieldDescriptor& field = *answerField;
  const FieldDescriptor unbound = field;
  bindPageField(program, REPLACE_PAGE, 0, answer, sizeof(answer));
  useKeySet(program, SAVE_CONFIRMATION_KEYS);
  char decided = 0;
  // Enter with any other character, such as the initial blank, leaves decided at 0 and the page is
  // drawn again.
  while (decided == 0) {
    drawKeyBar(program);
    selectFormType(program, FORM_MAIN_SCREEN);
    drawPage(program, FORM_MAIN_SCREEN, REPLACE_PAGE, true);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, REPLACE_PAGE);
    if (key == keys::ESC) {
      beep(program);
      decided = NO_ANSWER;
    } else if (key == keys::ENTER &&
               (answer[0] == REPLACE_KEEP_BACKUP || answer[0] == REPLACE_OVERWRITE ||
                answer[0] == REPLACE_CANCEL)) {
      decided = static_cast<char>(answer[0]);
    }
  }
  // Without this the field would stay bound to answer, which ends with this call.
  field = unbound;
  program.screen.currentAttribute = blankAttribute(program);
  clearWindow(program, 3, 1, CLEARED_LAST_ROW, CLEARED_LAST_COLUMN);
  return decided;
}

}  // namespace nytax
