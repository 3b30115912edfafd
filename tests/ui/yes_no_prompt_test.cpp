/*
 * Feeds prepared keys to askYesNo and checks its answer, its bells, what it draws on the status
 * row, and that the question page's table entries are the same afterwards. The fixture gives that
 * page an empty text and an answer field, and puts a line on the screen that the question must
 * leave alone. An answer is 1 for yes and 0 for no.
 */
#include "ui/yes_no_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/main_screen_pages.h"
#include "screen_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/keyboard.h"
#include "ui/screen.h"

namespace nytax {
namespace {

using testing::kindOf;

constexpr char QUESTION[] = "OK to quit w/o saving return (Y/N)? ==>";

class YesNoPromptTest : public ::testing::Test {
 protected:
  YesNoPromptTest() : screen(test.program()) {
    screen.page(QUESTION_PAGE).text(24, 3, "");
    answerField = screen.field(24, 1, kindOf('Y'), 1);
    // The screen the question is asked over.
    test.program().screen.currentAttribute = 0x07;
    putText(test.program(), 10, 5, "Form line");
  }

  int ask(const std::vector<int>& keyCodes) {
    // The keys are queued before the call, because askYesNo reads them itself until one answers.
    for (int key : keyCodes) test.console().pushKey(key);
    return askYesNo(test.program(), QUESTION);
  }

  testing::TestProgram test;
  testing::ScreenFixture screen;
  int answerField = 0;
};

struct AnswerCase {
  const char* name;
  std::vector<int> keys;
  int answer;
  int bells;  // the question's own bell included
};

class AnswerTest : public YesNoPromptTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, AnswersByTheKeyTyped) {
  EXPECT_EQ(ask(GetParam().keys), GetParam().answer);
  EXPECT_EQ(test.console().bells, GetParam().bells);
  // An empty queue proves that the last key gave the answer, not an earlier one.
  EXPECT_EQ(test.console().keysLeft(), 0u);
}

// Each refused key adds a bell: two moves before Y make 1 + 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerTest,
    ::testing::Values(AnswerCase{"Enter", {keys::ENTER}, 0, 1},
                      AnswerCase{"LowerCaseY", {'y'}, 1, 1}, AnswerCase{"N", {'N'}, 0, 1},
                      AnswerCase{"F9", {keys::F9}, 1, 1}, AnswerCase{"F10", {keys::F10}, 0, 1},
                      AnswerCase{"Esc", {keys::ESC}, 0, 1},
                      AnswerCase{"YAfterMoves", {keys::UP, keys::HOME, 'Y'}, 1, 3},
                      AnswerCase{"EnterAfterOtherKeys", {'x', keys::F1, keys::ENTER}, 0, 3}),
    testing::CaseName());

TEST_F(YesNoPromptTest, AsksOnTheStatusRowOverTheCurrentScreen) {
  // This key does not answer, so the prompt reads on, the empty queue throws, and the question is
  // still on the screen to look at.
  test.console().pushKey('x');
  EXPECT_THROW(askYesNo(test.program(), QUESTION), platform::KeyQueueExhausted);
  EXPECT_EQ(test.screenRow(10).substr(4, 9), "Form line");
  // The answer field stands seven columns after the question's length, in edit colours.
  EXPECT_EQ(test.screenRow(24).substr(2, 47), std::string(QUESTION) + std::string(4, ' ') + "    ");
  // 39 characters + 7 is column 46, or 45 counted from 0.
  EXPECT_EQ(test.program().video().cursorColumn(), 45);
  EXPECT_EQ(test.attributeAt(24, 46), ATTR_EDIT);
  EXPECT_EQ(test.screenRow(25),
            "F1      F2      F3      F4      F5      F6      F7      F8      F9  Yes F0  No  ");
}

TEST_F(YesNoPromptTest, ThePageIsLeftAsItWasForTheNextQuestion) {
  // Copies from before the call: the table puts the field at column 1 though it is drawn at 46, so
  // the entry must read 1 again afterwards.
  const ScreenText text = test.program().screens.menuTexts[0];
  const FieldDescriptor field = screen.descriptor(answerField);
  EXPECT_EQ(ask({'y'}), 1);
  EXPECT_EQ(test.program().screens.menuTexts[0].text, text.text);
  EXPECT_EQ(screen.descriptor(answerField).column, field.column);
  EXPECT_EQ(screen.descriptor(answerField).storage, field.storage);
  EXPECT_EQ(screen.storage(answerField)[0], '_');
}

}  // namespace
}  // namespace nytax
