/*
 * Draws into the video buffer, turning the callers' 1-based rows and columns into the 0-based ones
 * of the video layer. The put functions and clearWindow use program.screen.currentAttribute as
 * they find it, so it must be set first; the clock, the indicators and the conventional clears set
 * their own and leave it changed. Drawn cells appear on the console when flushScreen presents the
 * buffer. The clock and the lock indicators remember what they last showed, to skip needless
 * redrawing.
 */
#include "ui/screen.h"

#include <cstring>

#include "forms/message_texts.h"
#include "platform/video.h"
#include "ui/program.h"

namespace nytax {

namespace {

// On text-mode adapters, bit 5 of the cursor's start line turns the cursor off.
constexpr uint8_t HIDDEN_CURSOR_START = 0x20;
constexpr uint16_t LOCK_BITS = platform::SHIFT_NUM_LOCK | platform::SHIFT_CAPS_LOCK;

void setAttribute(Program& program, uint8_t value) { program.screen.currentAttribute = value; }

// Two digits of a clock or calendar value (DOS reports them as two digits each).
void putTwoDigits(char* out, int value) {
  // Working unsigned and modulo 100 keeps both characters digits for any input; a year of 1994
  // gives 94.
  unsigned v = static_cast<unsigned>(value) % 100u;
  out[0] = static_cast<char>('0' + v / 10);
  out[1] = static_cast<char>('0' + v % 10);
}

// "a" + separator + "b" + separator + "c" in two digits each; `parts` of them.
void formatTwoDigitGroups(char* out, char separator, const int* values, int parts) {
  for (int i = 0; i < parts; ++i) {
    // At most three groups: the offset is a small int.
    // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result)
    putTwoDigits(out + i * 3, values[i]);
    out[i * 3 + 2] = separator;
  }
  // The separator after the last group becomes the terminator, so two parts need 6 bytes and three
  // need 9.
  out[parts * 3 - 1] = '\0';
}

// The BIOS shift-state word: its low byte is the keyboard flag byte. Where the terminal
// reports the lock keys itself (the Linux console), its report stands for the lock bits.
uint16_t readShiftState(Program& program) {
  platform::Platform& p = program.platform;
  uint16_t state = static_cast<uint16_t>(p.shiftState | p.keyboardFlags);
  if (auto host = p.console.hostLockState()) {
    // Only the two lock bits are replaced; the other shift bits keep the platform's values.
    state = static_cast<uint16_t>((state & ~LOCK_BITS) | (*host & LOCK_BITS));
  }
  return state;
}

}  // namespace

uint8_t attribute(const Program& program, int role) { return program.screen.attributes[role]; }

uint8_t blankAttribute(const Program& program) { return program.screen.blankAttribute; }

void applyColourSettings(Program& program) {
  ScreenState& s = program.screen;
  s.attributes = program.options.colours;
  s.backgroundNibble = program.options.backgroundAttribute;
  // The attribute holds the colour times 16, so 0x10 gives colour 1.
  s.backgroundColour = static_cast<uint8_t>(program.options.backgroundAttribute / 16);
  s.blankAttribute = program.options.blankAttribute;
}

void saveCursorShape(Program& program) {
  program.screen.savedCursorStart = program.video().cursorStartLine();
  program.screen.savedCursorEnd = program.video().cursorEndLine();
}

void setCursorVisible(Program& program, bool visible) {
  if (visible) {
    program.video().setCursorShape(program.screen.savedCursorStart, program.screen.savedCursorEnd);
  } else {
    program.video().setCursorShape(HIDDEN_CURSOR_START, 0);
  }
}

void moveCursor(Program& program, int row, int column) {
  program.video().setCursorPosition(row - 1, column - 1);
}

uint8_t readScreenChar(Program& program, int row, int column) {
  // The video layer reads the cell under the cursor, so a read moves the cursor and leaves it
  // there.
  moveCursor(program, row, column);
  return program.video().cellAtCursor().character;
}

void putChar(Program& program, int row, int column, uint8_t character) {
  putCharRun(program, row, column, character, 1);
}

void putCharRun(Program& program, int row, int column, uint8_t character, int count) {
  moveCursor(program, row, column);
  program.video().writeCharacterRun(character, program.screen.currentAttribute, count);
}

void putText(Program& program, int row, int column, const char* text) {
  // The column is not checked against the right edge and nothing here wraps, so the caller must
  // make the text fit its row.
  for (; *text != '\0'; ++text, ++column) {
    putChar(program, row, column, static_cast<uint8_t>(*text));
  }
}

void clearWindow(Program& program, int top, int left, int bottom, int right) {
  program.video().clearRectangle(top - 1, left - 1, bottom - 1, right - 1,
                                 program.screen.currentAttribute);
  // Leaves the cursor on the window's top left cell.
  moveCursor(program, top, left);
}

void beep(Program& program) { program.platform.console.bell(); }

void updateClock(Program& program) {
  platform::DateTime now = program.platform.console.now();
  const int clock[] = {now.hour, now.minute};
  char time[6];
  formatTwoDigitGroups(time, ':', clock, 2);
  // The stored text starts empty, so the first call draws. The date needs no comparison of its
  // own, because a new day also changes the time.
  if (std::strcmp(time, program.screen.lastClockText.data()) == 0) return;
  std::memcpy(program.screen.lastClockText.data(), time, sizeof time);
  const int calendar[] = {now.month, now.day, now.year};
  char date[9];
  formatTwoDigitGroups(date, '/', calendar, 3);
  setAttribute(program, attribute(program, ATTR_TOP_LINE));
  putText(program, 1, 66, date);
  putText(program, 1, 75, time);
}

void updateLockIndicators(Program& program, bool force) {
  uint16_t state = readShiftState(program);
  // The whole word is compared, so another shift key changing also redraws both labels. A caller
  // that has wiped the row passes force, since the state alone would not show that the labels are
  // gone.
  if (state == program.screen.lastShiftState && !force) return;
  program.screen.lastShiftState = state;
  setAttribute(program, attribute(program, ATTR_STATUS) | BRIGHT);
  // The blanks are as wide as the label, so they erase it when the lock goes off.
  putText(program, STATUS_ROW, 58, (state & platform::SHIFT_CAPS_LOCK) ? "CAPS" : "    ");
  putText(program, STATUS_ROW, 54, (state & platform::SHIFT_NUM_LOCK) ? "NUM" : "   ");
}

void showInsertIndicator(Program& program, bool on) {
  if (on) {
    setAttribute(program, attribute(program, ATTR_STATUS) | BRIGHT);
    putText(program, STATUS_ROW, 63, "INS");
  } else {
    setAttribute(program, blankAttribute(program));
    putText(program, STATUS_ROW, 63, "   ");
  }
}

void clearWholeScreen(Program& program) {
  setAttribute(program, blankAttribute(program));
  clearWindow(program, 1, 1, 25, 80);
}

void clearWorkArea(Program& program) {
  setAttribute(program, blankAttribute(program));
  clearWindow(program, WORK_AREA_TOP, 1, WORK_AREA_BOTTOM, platform::SCREEN_COLUMNS);
}

void clearMessageArea(Program& program) {
  setAttribute(program, blankAttribute(program));
  clearWindow(program, STATUS_ROW, 1, STATUS_ROW, MESSAGE_LAST_COLUMN);
}

void clearStatusRow(Program& program) {
  // The result line goes with the row, so its flag must fall too; clearMessageArea leaves the flag
  // alone.
  program.ui.resultLineShown = false;
  setAttribute(program, blankAttribute(program));
  clearWindow(program, STATUS_ROW, 1, STATUS_ROW, 80);
}

void flushScreen(Program& program) { program.platform.console.present(program.video()); }

}  // namespace nytax
