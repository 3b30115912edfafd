/*
 * Asks a question by borrowing the question page of the main screen: its text and field are
 * pointed at the caller's question and a local buffer, and the field editor runs until a key gives
 * an answer. The text and the field are put back at the end, but the key set, the key bar and the
 * current form type stay changed, so a caller that needs its own must set them again.
 */
#include "ui/yes_no_prompt.h"

#include <cstring>

#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "ui/field_editor.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

// The answer field stands this many columns after the question's start.
constexpr int ANSWER_GAP = 7;

enum class Answer { NONE, YES, NO };

Answer answerForKey(KeyCode key, uint8_t typed) {
  switch (key) {
    case keys::TAB:
    case keys::ENTER:
      // Only a capital Y means yes; the initial blank or another character means no.
      return typed == 'Y' ? Answer::YES : Answer::NO;
    case keys::ESC:
    case keys::F10:
      return Answer::NO;
    case keys::F9:
      return Answer::YES;
    default:
      return Answer::NONE;
  }
}

}  // namespace

int askYesNo(Program& program, const char* question) {
  const FormType& screen = program.formTypes[FORM_MAIN_SCREEN];
  ScreenText& text = program.screens.menuTexts[screen.pageFirstText[QUESTION_PAGE]];
  FieldDescriptor* const answerField = pageField(program, QUESTION_PAGE, 0);
  if (answerField == nullptr) return 0;  // a main screen without the question: no
  FieldDescriptor& field = *answerField;
  // The page is shared with later questions: its own text and binding come back afterwards.
  const ScreenText savedText = text;
  const FieldDescriptor savedField = field;
  uint8_t answer[2] = {' ', 0};
  text.text = question;
  // A question of 20 characters puts the answer field at column 27.
  field.column = static_cast<uint8_t>(std::strlen(question) + ANSWER_GAP);
  bindPageField(program, QUESTION_PAGE, 0, answer, sizeof(answer));

  useKeySet(program, YES_NO_KEYS);
  drawKeyBar(program);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawPage(program, FORM_MAIN_SCREEN, QUESTION_PAGE, true);
  beep(program);

  Answer result = Answer::NONE;
  while (result == Answer::NONE) {
    const KeyCode key = editField(program, screen.pageFirstField[QUESTION_PAGE]).key;
    program.screen.currentAttribute = attribute(program, ATTR_MESSAGE);
    // Wipes the question but not the lock indicators, which start at column 54.
    clearWindow(program, STATUS_ROW, 1, STATUS_ROW, 53);
    result = answerForKey(key, answer[0]);
    if (result == Answer::NONE) beep(program);
  }
  text = savedText;
  // Until this line the field is bound to the local answer buffer, which ends with this call.
  field = savedField;
  return result == Answer::YES ? 1 : 0;
}

}  // namespace nytax
