#include "ui/mouse_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/mouse_report.h"
#include "screen_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/menu_page.h"
#include "ui/page_display.h"

namespace nytax {
namespace {

using platform::MouseAction;
using testing::kindOf;

// A report at the 1-based place of the screen.
int mouse(MouseAction action, int row, int column) {
  return platform::mouseReportCode({action, row - 1, column - 1});
}
int clickAt(int row, int column) { return mouse(MouseAction::PRESS, row, column); }

struct MouseCase {
  const char* name;
  const ScreenKeys* set;
  MouseAction action;
  int row;
  int column;
  KeyCode key;
};

class KeyForMouseTest : public ::testing::TestWithParam<MouseCase> {};

TEST_P(KeyForMouseTest, StandsForTheKeyOfTheScreen) {
  const MouseCase& c = GetParam();
  testing::TestProgram test;
  useKeySet(test.program(), *c.set);
  const auto report = platform::mouseReportOf(mouse(c.action, c.row, c.column));
  ASSERT_TRUE(report);
  EXPECT_EQ(keyForMouse(test.program(), *report), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyForMouseTest,
    ::testing::Values(
        // The wheel turns a form's pages, and moves through the rows of a list.
        MouseCase{"WheelDownOnAForm", &FORM_ENTRY_KEYS, MouseAction::WHEEL_DOWN, 10, 10,
                  keys::PGDN},
        MouseCase{"WheelUpOnAForm", &FORM_ENTRY_KEYS, MouseAction::WHEEL_UP, 10, 10, keys::PGUP},
        MouseCase{"WheelDownOnTheFormsList", &FORMS_LIST_KEYS, MouseAction::WHEEL_DOWN, 10, 10,
                  keys::DOWN},
        MouseCase{"WheelUpOnAReturnList", &RETURN_DIRECTORY_KEYS, MouseAction::WHEEL_UP, 10, 10,
                  keys::UP},
        // Each key takes eight columns of the bar, its name and its label.
        MouseCase{"FirstColumnOfF1", &FORM_ENTRY_KEYS, MouseAction::PRESS, 25, 1, keys::F1},
        MouseCase{"LastColumnOfF1", &FORM_ENTRY_KEYS, MouseAction::PRESS, 25, 8, keys::F1},
        MouseCase{"FirstColumnOfF2", &FORM_ENTRY_KEYS, MouseAction::PRESS, 25, 9, keys::F2},
        MouseCase{"LastColumnOfF10", &FORM_ENTRY_KEYS, MouseAction::PRESS, 25, 80, keys::F10},
        MouseCase{"F3OfTheMainMenu", &MAIN_MENU_KEYS, MouseAction::PRESS, 25, 20, keys::F3},
        MouseCase{"AboveTheKeyBar", &FORM_ENTRY_KEYS, MouseAction::PRESS, 24, 9,
                  keys::MOUSE_CLICK}),
    testing::CaseName());

TEST(KeyForMouse, AClickOffTheBarKeepsItsPlace) {
  testing::TestProgram test;
  const auto report = platform::mouseReportOf(clickAt(7, 33));
  ASSERT_TRUE(report);
  EXPECT_EQ(keyForMouse(test.program(), *report), keys::MOUSE_CLICK);
  EXPECT_EQ(test.program().ui.click.row, 7);
  EXPECT_EQ(test.program().ui.click.column, 33);
}

// The mouse on a menu page, as the headless console delivers it among the keys. Page 1
// holds a field of no width, as the main screen's frame does, so that each page's fields
// are its own.
class MouseOnAPageTest : public ::testing::Test {
 protected:
  MouseOnAPageTest() : screen(test.program()) {
    screen.page(1);
    screen.field(25, 80, kindOf('A') | FIELD_SKIP, 0);
  }

  Program& program() { return test.program(); }
  platform::HeadlessConsole& console() { return test.console(); }
  void type(std::initializer_list<int> codes) {
    for (int code : codes) console().pushKey(code);
  }
  KeyCode run(int page) {
    drawPage(program(), 0, page, true);
    return runMenuPage(program(), 0, page);
  }

  testing::TestProgram test;
  testing::ScreenFixture screen;
};

// Three rows of a list: the mark, then a column the cursor never stops on.
TEST_F(MouseOnAPageTest, AClickOnARowMovesToItsMarkOnceTheMarkLeftIsAccepted) {
  screen.page(12);
  int marks[3] = {};
  for (int row = 0; row < 3; ++row) {
    marks[row] = screen.field(6 + row, 4, kindOf('B'), 1);
    screen.field(6 + row, 7, kindOf('A') | FIELD_SKIP, 20);
  }
  screen.storage(marks[0])[0] = 'x';
  program().ui.allowedMarks = "Yy_ ";
  useKeySet(program(), FORMS_LIST_KEYS);
  // The x shown is refused when the click would leave it: the cursor stays and takes the y,
  // which moves on to the second row; the click then goes to the third.
  type({clickAt(8, 15), 'y', clickAt(8, 15), 'y', keys::ESC});
  EXPECT_EQ(run(12), keys::ESC);
  EXPECT_EQ(screen.storage(marks[0])[0], 'Y');
  EXPECT_EQ(screen.storage(marks[1])[0], ' ');
  EXPECT_EQ(screen.storage(marks[2])[0], 'Y');
  EXPECT_EQ(console().bells, 1);  // the message for the x
}

TEST_F(MouseOnAPageTest, AClickBesideEveryFieldOrOnTheFieldItselfDoesNothing) {
  screen.page(8).text(3, 2, "Name ..........");
  const int name = screen.field(5, 20, kindOf('A'), 6);
  const int other = screen.field(6, 20, kindOf('A'), 6);
  useKeySet(program(), SAVE_RETURN_KEYS);
  type({clickAt(3, 5), clickAt(5, 22), clickAt(10, 40), 'a', clickAt(6, 26), 'b', keys::ESC});
  EXPECT_EQ(run(8), keys::ESC);
  EXPECT_EQ(screen.textAt(name), "a     ");
  EXPECT_EQ(screen.textAt(other), "b     ");
  EXPECT_EQ(console().bells, 0);
}

// A click on a choice types its key into the choice field; Enter then carries it out.
TEST_F(MouseOnAPageTest, AClickOnAMenuChoiceTypesItsKey) {
  screen.page(2);
  screen.text(8, 13, "1   Prepare a new resident return");
  screen.text(9, 13, "N   Prepare a new nonresident return");
  screen.text(16, 13, "Enter your choice ==> ", 1);
  const int choice = screen.field(16, 35, kindOf('B'), 1);
  useKeySet(program(), MAIN_MENU_KEYS);
  type({clickAt(9, 30), keys::ENTER});
  EXPECT_EQ(run(2), keys::ENTER);
  EXPECT_EQ(screen.storage(choice)[0], 'N');
  // Beside the words of a choice, or on a text that is no choice, nothing is typed.
  type({clickAt(8, 12), clickAt(16, 14), keys::ENTER});
  EXPECT_EQ(run(2), keys::ENTER);
  EXPECT_EQ(screen.storage(choice)[0], 'N');
  EXPECT_EQ(console().bells, 0);
}

TEST_F(MouseOnAPageTest, TheKeyBarAndTheWheelAreKeys) {
  screen.page(13);
  screen.field(6, 4, kindOf('B'), 1);
  const int second = screen.field(7, 4, kindOf('B'), 1);
  program().ui.allowedMarks = "Yy_ ";
  useKeySet(program(), RETURN_DIRECTORY_KEYS);
  type({mouse(MouseAction::WHEEL_DOWN, 6, 4), 'y', clickAt(25, 12)});
  EXPECT_EQ(run(13), keys::F2);
  EXPECT_EQ(screen.storage(second)[0], 'Y');
  EXPECT_EQ(console().keysLeft(), 0u);
}

}  // namespace
}  // namespace nytax
