/*
 * Feeds queued keystrokes to editField and checks how the edit ended, what was stored, and what
 * the screen, cursor and bell count show afterwards. A test places its fields, chooses a function
 * key set, draws the page and queues the keys before the call. The key set matters because it
 * decides whether the same key ends the edit, moves on or is refused. When the queue runs dry the
 * console throws KeyQueueExhausted instead of waiting, and some tests use that to look at the
 * screen in the middle of an edit. Amounts are held in hundredths, so 1250 is shown as 12.50.
 */
#include "ui/field_editor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/page_display.h"
#include "ui/screen.h"
#include "ui/ui_state.h"

namespace nytax {

// Failures name the key and how the edit ended.
void PrintTo(const EditResult& result, std::ostream* out) {
  // The ending's numeric value is the index, so these texts must stand in the order of
  // EditEnding's values; an ending added there needs its text here, or the lookup reads past the
  // array.
  static constexpr const char* ENDINGS[] = {"end key", "move key", "field filled"};
  *out << ENDINGS[static_cast<int>(result.ending)] << " " << result.key;
}

namespace {

using testing::kindOf;
using testing::ScreenFixture;

// Results are compared whole, so a test fails when the right key ended the edit in the wrong way.
EditResult endedBy(KeyCode key) { return {key, EditEnding::END_KEY}; }
EditResult movedBy(KeyCode key) { return {key, EditEnding::MOVE_KEY}; }
// An edit that ends by filling its field reports Tab as its key, although no Tab was queued.
constexpr EditResult FILLED{keys::TAB, EditEnding::FIELD_FILLED};

class FieldEditorTest : public ::testing::Test {
 protected:
  // Initialising screen calls program(), which goes through test; test must therefore stay
  // declared before screen, since members are constructed in order of declaration.
  FieldEditorTest() : screen(program()) { screen.page(1); }

  Program& program() { return test.program(); }
  platform::HeadlessConsole& console() { return test.console(); }

  // Draws page 1 as a screen shows it, queues the keys and edits the field.
  EditResult edit(int field, const std::vector<int>& keyCodes) {
    // The draw puts the stored value on the screen, and the editor takes its text from there. A
    // second edit of the same field thus starts from what the first one stored. Tests that need
    // storage and screen to differ call drawPage themselves and then change the storage.
    drawPage(program(), 0, 1, false);
    for (int key : keyCodes) console().pushKey(key);
    // The queue must hold a key that ends the edit, or enough characters to fill the field;
    // otherwise this throws KeyQueueExhausted.
    return editField(program(), field);
  }

  testing::TestProgram test;
  ScreenFixture screen;
};

// F3 has no label in the main menu set, so it rings the bell and the edit goes on until Esc.
TEST_F(FieldEditorTest, AFunctionKeyEndsTheEditOnlyWhenTheSetGivesItALabel) {
  const int field = screen.field(5, 20, kindOf('A'), 4);
  useKeySet(program(), MAIN_MENU_KEYS);
  EXPECT_EQ(edit(field, {keys::F3, keys::ESC}), endedBy(keys::ESC));
  EXPECT_EQ(console().bells, 1);

  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {keys::F3}), endedBy(keys::F3));
  // The bell count runs on from the first edit, so a count still at 1 means the second F3 was
  // accepted silently.
  EXPECT_EQ(console().bells, 1);
}

TEST_F(FieldEditorTest, EnterMovesOnTheFormScreenAndEndsOnTheMainMenu) {
  const int field = screen.field(5, 20, kindOf('A'), 4);
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {keys::ENTER}), movedBy(keys::ENTER));
  useKeySet(program(), MAIN_MENU_KEYS);
  EXPECT_EQ(edit(field, {keys::ENTER}), endedBy(keys::ENTER));
}

// The three key sets give three outcomes: the main menu refuses the key with a bell, form entry
// reports it as a move, and setup reports it as an end key.
TEST_F(FieldEditorTest, PageKeysAreRefusedUnlessTheSetLetsThemEndTheEdit) {
  const int field = screen.field(5, 20, kindOf('A'), 4);
  useKeySet(program(), MAIN_MENU_KEYS);
  EXPECT_EQ(edit(field, {keys::PGDN, keys::ESC}), endedBy(keys::ESC));
  EXPECT_EQ(console().bells, 1);
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {keys::PGDN}), movedBy(keys::PGDN));
  useKeySet(program(), SETUP_KEYS);
  EXPECT_EQ(edit(field, {keys::PGUP}), endedBy(keys::PGUP));
  EXPECT_EQ(console().bells, 1);
}

TEST_F(FieldEditorTest, TypingAtTheFirstPositionReplacesTheShownAmount) {
  const int field = screen.field(5, 20, kindOf('$'), 8);
  screen.setLong(field, 12500);
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawPage(program(), 0, 1, false);
  // Field columns count from 1 and string offsets from 0, so column 20 is offset 19.
  EXPECT_EQ(test.screenRow(5).substr(19, 8), "  125.00");

  console().pushKey('7');
  console().pushKey(keys::TAB);
  EXPECT_EQ(editField(program(), field), movedBy(keys::TAB));
  // The typed 7 wiped out 125.00 instead of overwriting its first position, and was read as 7.00,
  // stored as 700.
  EXPECT_EQ(screen.longAt(field), 700);
  // The field shows the normalised text in the field colour, with a blank either side.
  EXPECT_EQ(test.screenRow(5).substr(18, 10), "     7.00 ");
  EXPECT_EQ(test.attributeAt(5, 20), attribute(program(), ATTR_FIELD));
}

TEST_F(FieldEditorTest, TheFieldBeingEditedShowsInTheEditColour) {
  const int field = screen.field(5, 20, kindOf('A'), 4);
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawPage(program(), 0, 1, false);
  console().pushKey('x');
  // The key queue runs out while the editor waits for the next key.
  EXPECT_THROW(editField(program(), field), platform::KeyQueueExhausted);
  EXPECT_EQ(test.screenRow(5).substr(18, 6), " x    ");
  // The edit colour reaches one cell beyond the field on both sides: a field 4 wide at column 20
  // colours columns 19 to 24.
  for (int column = 19; column <= 24; ++column) EXPECT_EQ(test.attributeAt(5, column), ATTR_EDIT);
  EXPECT_EQ(program().video().cursorColumn(), 20);  // 0-based: the second position
  EXPECT_TRUE(program().video().cursorVisible());
}

TEST_F(FieldEditorTest, MovingThroughAFieldStoresWhatTheScreenShows) {
  const int text = screen.field(5, 20, kindOf('A'), 5);
  const int amount = screen.field(6, 20, kindOf('$'), 10);
  screen.setLong(amount, 1250);
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawPage(program(), 0, 1, false);
  // An empty text is drawn as underscores, but these are filler: the edit below stores blanks in
  // their place.
  EXPECT_EQ(test.screenRow(5).substr(19, 5), "_____");

  // The stored values are changed behind the screen's back: the edit restores them.
  screen.setText(text, "QQQQQ");
  screen.setLong(amount, 999);
  // Moving the cursor is enough to count as touching the field, so Tab writes the screen's text
  // back over the changed value.
  console().pushKey(keys::RIGHT);
  console().pushKey(keys::TAB);
  EXPECT_EQ(editField(program(), text), movedBy(keys::TAB));
  EXPECT_EQ(screen.textAt(text), "     ");
  // The text is closed by a zero byte after its full width, so a field 5 wide needs 6 bytes of
  // storage.
  EXPECT_EQ(screen.storage(text)[5], 0);

  console().pushKey(keys::RIGHT);
  console().pushKey(keys::TAB);
  EXPECT_EQ(editField(program(), amount), movedBy(keys::TAB));
  EXPECT_EQ(screen.longAt(amount), 1250);
}

// The counterpart of the test above: with Tab as the first key the screen still shows 12.50, yet
// the 999 in storage survives.
TEST_F(FieldEditorTest, LeavingWithoutTouchingStoresNothing) {
  const int field = screen.field(5, 20, kindOf('$'), 10);
  screen.setLong(field, 1250);
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawPage(program(), 0, 1, false);
  screen.setLong(field, 999);
  console().pushKey(keys::TAB);
  EXPECT_EQ(editField(program(), field), movedBy(keys::TAB));
  EXPECT_EQ(screen.longAt(field), 999);
}

// The x and the 1 ring the bell once each and leave the edit open. The answer is stored as a
// capital whichever case was typed, and no Tab is needed.
TEST_F(FieldEditorTest, AYesNoFieldAnswersAsSoonAsYOrNIsTyped) {
  const int field = screen.field(5, 20, kindOf('Y'), 1);
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {'x', '1', 'y'}), FILLED);
  EXPECT_EQ(console().bells, 2);
  EXPECT_EQ(screen.storage(field)[0], 'Y');
  EXPECT_EQ(edit(field, {'n'}), FILLED);
  EXPECT_EQ(screen.storage(field)[0], 'N');
}

TEST_F(FieldEditorTest, FillingTheFieldAdvancesByItself) {
  const int field = screen.field(5, 20, kindOf('I'), 3);
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {'1', '2', '3'}), FILLED);
  const uint8_t* p = screen.storage(field);
  // The number is stored in two bytes, low byte first: 123 is 0x7B followed by 0.
  EXPECT_EQ(static_cast<int16_t>(p[0] | p[1] << 8), 123);
  EXPECT_EQ(console().keysLeft(), 0u);
}

struct AcceptCase {
  const char* name;
  char kind;
  // An int, because some cases use codes that do not fit in a byte, such as 256.
  int key;
  bool accepted;
};

class FieldKindTest : public FieldEditorTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(FieldKindTest, TakesOnlyTheCharactersOfItsKind) {
  const AcceptCase& c = GetParam();
  // The width of 6 leaves room after one character, so Esc ends the edit and not the field filling
  // up.
  const int field = screen.field(5, 20, kindOf(c.kind), 6);
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {c.key, keys::ESC}), endedBy(keys::ESC));
  EXPECT_EQ(console().bells, c.accepted ? 0 : 1);
  // A text field shows a typed character where it was typed (an amount is normalised).
  if (c.kind == 'A' || c.kind == 'B') {
    // The cast keeps the low byte of the code. Both sides are truth values: an accepted character
    // must stand in the field's first cell, and a refused one must not.
    EXPECT_EQ(test.screenRow(5)[19] == static_cast<char>(c.key), c.accepted);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldKindTest,
    ::testing::Values(
        AcceptCase{"TextTakesALetter", 'A', 'q', true},
        AcceptCase{"TextTakesAComma", 'A', ',', true},
        AcceptCase{"TextTakesABlank", 'A', ' ', true},
        AcceptCase{"TextTakesADigit", 'A', '7', true},
        AcceptCase{"CharacterTakesAHash", 'B', '#', true},
        AcceptCase{"ShortTakesADigit", 'I', '7', true},
        AcceptCase{"ShortRefusesAMinus", 'I', '-', false},
        AcceptCase{"ShortRefusesALetter", 'I', 'a', false},
        AcceptCase{"CountRefusesAPoint", 'N', '.', false},
        AcceptCase{"AmountTakesAMinus", '$', '-', true},
        AcceptCase{"AmountTakesADollarSign", '$', '$', true},
        AcceptCase{"AmountTakesAPoint", '$', '.', true},
        AcceptCase{"AmountRefusesABlank", '$', ' ', false},
        AcceptCase{"ZeroAmountTakesAMinus", 'Z', '-', true},
        AcceptCase{"PercentTakesAPoint", '%', '.', true},
        AcceptCase{"PercentRefusesAMinus", '%', '-', false},
        AcceptCase{"DecimalRefusesADollarSign", '@', '$', false},
        AcceptCase{"YesNoRefusesADigit", 'Y', '5', false},
        // Letters in amounts, others than Y and N in Y/N.
        AcceptCase{"AmountRefusesALetter", '$', 'a', false},
        AcceptCase{"ZeroAmountRefusesALetter", 'Z', 'x', false},
        AcceptCase{"YesNoRefusesAnotherLetter", 'Y', 'x', false},
        AcceptCase{"YesNoRefusesNine", 'Y', '9', false},
        // Keys without a function, also past 255.
        AcceptCase{"TextRefusesCode3", 'A', 3, false},
        AcceptCase{"TextRefusesCode200", 'A', 200, false},
        AcceptCase{"TextRefusesCode256", 'A', 256, false},
        AcceptCase{"TextRefusesTheCodeAfterShiftTab", 'A', keys::SHIFT_TAB + 1, false},
        // Characters past ASCII go into texts only.
        AcceptCase{"TextTakesAnAccentedLetter", 'A', platform::typedCharacter(0x89), true},
        AcceptCase{"CharacterTakesAnAccentedLetter", 'B', platform::typedCharacter(0xA4), true},
        AcceptCase{"AmountRefusesAPoundSign", '$', platform::typedCharacter(0x9C), false},
        AcceptCase{"YesNoRefusesAnAccentedLetter", 'Y', platform::typedCharacter(0x90), false}),
    testing::CaseName());

// A name typed on a Unicode keyboard keeps its accented letters as their code page 437
// bytes, and ë (the code DOS shares with Shift-Tab) is typed, not a move.
TEST_F(FieldEditorTest, CharactersPastAsciiAreStoredAsTheirCodePageBytes) {
  // Seven characters are typed into eight positions, so Tab ends the edit and the last position
  // stays blank.
  const int field = screen.field(5, 20, kindOf('A'), 8);
  useKeySet(program(), FORM_ENTRY_KEYS);
  const std::vector<int> typed = {'J',
                                  'O',
                                  'S',
                                  platform::typedCharacter(0x90),
                                  ' ',
                                  platform::typedCharacter(0xA4),
                                  platform::typedCharacter(0x89),
                                  keys::TAB};
  EXPECT_EQ(edit(field, typed), movedBy(keys::TAB));
  EXPECT_EQ(screen.textAt(field), "JOS\x90 \xA4\x89 ");
  EXPECT_EQ(console().bells, 0);
}

struct EditKeysCase {
  const char* name;
  std::vector<int> keys;
  // The whole field including trailing blanks, as it must equal the stored text at full width.
  const char* stored;
};

class EditKeysTest : public FieldEditorTest, public ::testing::WithParamInterface<EditKeysCase> {};

// Every case starts from ABCDE with the cursor on the A, and the Tab added here makes the editor
// store the result.
TEST_P(EditKeysTest, ChangeTheTextAtTheCursor) {
  const int field = screen.field(5, 20, kindOf('A'), 5);
  screen.setText(field, "ABCDE");
  useKeySet(program(), FORM_ENTRY_KEYS);
  std::vector<int> keyCodes = GetParam().keys;
  keyCodes.push_back(keys::TAB);
  EXPECT_EQ(edit(field, keyCodes), movedBy(keys::TAB));
  EXPECT_EQ(screen.textAt(field), GetParam().stored);
}

// Del closes the gap, while Backspace leaves a blank; at the start it blanks the A itself. A Left
// at the start does not count as a move, so the x after it still clears the field. The fifth Right
// does not leave the field, and Del then takes the E. Inserting x and y after the A pushes D and E
// off the end, giving AxyBC.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeysTest,
    ::testing::Values(
        EditKeysCase{
            "DelTakesTheCharacterAtTheCursor", {keys::RIGHT, keys::RIGHT, keys::DEL}, "ABDE "},
        EditKeysCase{"CtrlEndClearsToTheEnd", {keys::RIGHT, keys::RIGHT, keys::CTRL_END}, "AB   "},
        EditKeysCase{"BackspaceBlanksTheCharacterBefore",
                     {keys::RIGHT, keys::RIGHT, keys::BACKSPACE},
                     "A CDE"},
        EditKeysCase{"BackspaceAtTheStart", {keys::BACKSPACE}, " BCDE"},
        EditKeysCase{"TypingAtTheStartClearsTheField", {keys::LEFT, 'x'}, "x    "},
        EditKeysCase{"TypingAfterAMoveOverwrites", {keys::RIGHT, 'x'}, "AxCDE"},
        EditKeysCase{"DelAtTheLastCharacter",
                     {keys::RIGHT, keys::RIGHT, keys::RIGHT, keys::RIGHT, keys::RIGHT, keys::DEL},
                     "ABCD "},
        EditKeysCase{
            "InsInsertsUntilPressedAgain", {keys::RIGHT, keys::INS, 'x', 'y', keys::INS}, "AxyBC"}),
    testing::CaseName());

// Insert mode lives in the program's ui state and not in a single edit, so it lasts until Ins is
// pressed again. In the second field the x pushes the D out: ABCD becomes AxBC.
TEST_F(FieldEditorTest, InsertModeShowsItsIndicatorAndCarriesOverToTheNextField) {
  const int first = screen.field(5, 20, kindOf('A'), 4);
  const int second = screen.field(6, 20, kindOf('A'), 4);
  screen.setText(second, "ABCD");
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(first, {keys::INS, keys::TAB}), movedBy(keys::TAB));
  EXPECT_TRUE(program().ui.insertMode);
  EXPECT_EQ(test.screenRow(24).substr(62, 3), "INS");
  EXPECT_EQ(edit(second, {keys::RIGHT, 'x', keys::TAB}), movedBy(keys::TAB));
  EXPECT_EQ(screen.textAt(second), "AxBC");
  EXPECT_EQ(edit(second, {keys::INS, keys::TAB}), movedBy(keys::TAB));
  EXPECT_FALSE(program().ui.insertMode);
  EXPECT_EQ(test.screenRow(24).substr(62, 3), "   ");
}

// The status value of 2 gives the line its supporting form. The page is not redrawn between the
// two edits, so the message from the first is still pending when the second begins, and the Del
// that clears it leaves the amount at 12.50.
TEST_F(FieldEditorTest, ALineWithASupportingFormRefusesEntryButLetsTheCursorMove) {
  const int field = screen.field(5, 20, kindOf('$'), 10);
  screen.setLong(field, 1250);
  screen.setStatus(field, 2);
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawPage(program(), 0, 1, false);
  console().pushKey('5');
  EXPECT_THROW(editField(program(), field), platform::KeyQueueExhausted);
  EXPECT_EQ(test.screenRow(24).substr(2, 45), "Entry not permitted. Supporting form present.");
  EXPECT_TRUE(program().ui.messagePending);

  // The next key clears the message; moving away still works and stores nothing new.
  console().pushKey(keys::DEL);
  console().pushKey(keys::TAB);
  EXPECT_EQ(editField(program(), field), movedBy(keys::TAB));
  EXPECT_FALSE(program().ui.messagePending);
  EXPECT_EQ(screen.longAt(field), 1250);
  EXPECT_EQ(test.screenRow(5).substr(19, 10), "     12.50");
}

TEST_F(FieldEditorTest, TheRoundingOptionRoundsTypedDollars) {
  const int field = screen.field(5, 20, kindOf('$'), 10);
  program().options.roundToDollars = 'Y';
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(field, {'1', '2', '.', '5', keys::TAB}), movedBy(keys::TAB));
  // 12.5 is read as 12.50 and the half dollar rounds up to 13.00, stored as 1300.
  EXPECT_EQ(screen.longAt(field), 1300);
  EXPECT_EQ(test.screenRow(5).substr(19, 10), "     13.00");
}

TEST_F(FieldEditorTest, WholeNumbersAreRightJustifiedAndParsed) {
  const int number = screen.field(5, 20, kindOf('N'), 8);
  useKeySet(program(), FORM_ENTRY_KEYS);
  EXPECT_EQ(edit(number, {'4', '2', keys::TAB}), movedBy(keys::TAB));
  // Kind N has no hundredths: 42 is stored as 42, where an amount field would store 4200.
  EXPECT_EQ(screen.longAt(number), 42);
  EXPECT_EQ(test.screenRow(5).substr(19, 8), "      42");
}

// An amount past +-21,474,836.47 is refused whichever key would end the edit: the bell and
// the message, the text as typed, and the value as it was until the text fits.
TEST_F(FieldEditorTest, AnAmountPastTheRangeKeepsTheEditWithTheTextAsTyped) {
  const int field = screen.field(5, 20, kindOf('$'), 12);
  screen.setLong(field, 500);
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawPage(program(), 0, 1, false);
  console().pushText("30000000");
  console().pushKey(keys::TAB);
  // The throw shows that Tab did not end the edit. 30000000 dollars are 3,000,000,000 hundredths,
  // more than the 2,147,483,647 a signed 32-bit value can hold.
  EXPECT_THROW(editField(program(), field), platform::KeyQueueExhausted);
  EXPECT_EQ(test.screenRow(5).substr(18, 14), " 30000000     ");
  EXPECT_EQ(test.attributeAt(5, 20), ATTR_EDIT);
  EXPECT_EQ(test.screenRow(24).substr(2, 39), "Amount too large: at most 21,474,836.47");
  EXPECT_EQ(console().bells, 1);
  EXPECT_EQ(screen.longAt(field), 500);
}

// Both attempts are queued in advance: the text, the ending key, one Backspace, the correction and
// the same ending key. The first and third values are one unit too large, and changing the final 8
// to 7 gives exactly the largest value. In the second, Backspace alone turns -30000000 into
// -3000000, stored as -300000000.
TEST_F(FieldEditorTest, AnAmountPastTheRangeIsStoredOnceCorrected) {
  struct Case {
    char kind;
    std::string typed;
    KeyCode ending;
    std::string correction;  // typed after one Backspace
    int32_t stored;
  } cases[] = {
      {'$', "21474836.48", keys::TAB, "7", 2147483647},
      {'Z', "-30000000", keys::F2, "", -300000000},
      {'N', "2147483648", keys::ENTER, "7", 2147483647},
  };
  useKeySet(program(), FORM_ENTRY_KEYS);
  int row = 5;
  for (const Case& c : cases) {
    // A width of 12 is more than the longest text, 11 characters, so it is the ending key that
    // tries to store the value.
    const int field = screen.field(row++, 20, kindOf(c.kind), 12);
    console().bells = 0;
    console().pushText(c.typed);
    console().pushKey(c.ending);
    console().pushKey(keys::BACKSPACE);
    console().pushText(c.correction);
    console().pushKey(c.ending);
    drawPage(program(), 0, 1, false);
    // Just the key is compared, because the ending differs between cases: Tab and Enter move on
    // with this key set, while F2 is an end key.
    EXPECT_EQ(editField(program(), field).key, c.ending) << c.typed;
    EXPECT_EQ(console().bells, 1) << c.typed;
    EXPECT_EQ(screen.longAt(field), c.stored) << c.typed;
  }
}

// With no position to type in or move through, the letter and Left are swallowed without the bell
// that refused keys ring elsewhere.
TEST_F(FieldEditorTest, AFieldOfNoWidthOnlyWaitsForAnEndingKey) {
  const int field = screen.field(5, 20, kindOf('A'), 0);
  useKeySet(program(), FORM_ENTRY_KEYS);
  // Taken before edit() draws the page, so the comparison at the end covers the drawing as well as
  // the editing.
  const std::string before = test.screenRow(5);
  EXPECT_EQ(edit(field, {'a', keys::LEFT, keys::F2}), endedBy(keys::F2));
  EXPECT_EQ(console().bells, 0);
  EXPECT_EQ(test.screenRow(5), before);
}

}  // namespace
}  // namespace nytax
