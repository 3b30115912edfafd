#pragma once
// Key codes as DOS delivers them (an ordinary key is its character code, an extended key
// 122 + its scan code), reading a key while the clock and the lock indicators stay
// current, and the class of a key under the function-key set in force.
#include <cstdint>

#include "ui/ui_state.h"

namespace nytax {
struct Program;

using KeyCode = int16_t;

namespace keys {
constexpr KeyCode BACKSPACE = 8;
constexpr KeyCode TAB = 9;
constexpr KeyCode ENTER = 13;
constexpr KeyCode ESC = 27;
constexpr KeyCode BLANK = 32;
constexpr KeyCode SHIFT_TAB = 137;
constexpr KeyCode F1 = 181;
constexpr KeyCode F2 = 182;
constexpr KeyCode F3 = 183;
constexpr KeyCode F4 = 184;
constexpr KeyCode F5 = 185;
constexpr KeyCode F6 = 186;
constexpr KeyCode F7 = 187;
constexpr KeyCode F8 = 188;
constexpr KeyCode F9 = 189;
constexpr KeyCode F10 = 190;
constexpr KeyCode HOME = 193;
constexpr KeyCode UP = 194;
constexpr KeyCode PGUP = 195;
constexpr KeyCode LEFT = 197;
constexpr KeyCode RIGHT = 199;
constexpr KeyCode END = 201;
constexpr KeyCode DOWN = 202;
constexpr KeyCode PGDN = 203;
constexpr KeyCode INS = 204;
constexpr KeyCode DEL = 205;
constexpr KeyCode CTRL_END = 239;

// F1..F10 for k = 1..10.
constexpr KeyCode functionKey(int k) { return static_cast<KeyCode>(F1 + k - 1); }

// A click of the mouse off the key bar (a click on the bar presses its key); UiState::click
// holds the place. The field editor turns it into the move to the field clicked or the
// choice clicked (mouse_keys.h), or drops it.
constexpr KeyCode MOUSE_CLICK = 0x2000;
// The move to field f of the page that a click on it makes: a MOVE key.
constexpr KeyCode FIELD_CLICKED = 0x2100;
constexpr int CLICKABLE_FIELDS = 256;
constexpr KeyCode moveToField(int field) { return static_cast<KeyCode>(FIELD_CLICKED + field); }
constexpr bool movesToField(KeyCode key) {
  return key >= FIELD_CLICKED && key < FIELD_CLICKED + CLICKABLE_FIELDS;
}
constexpr int clickedField(KeyCode key) { return key - FIELD_CLICKED; }
}  // namespace keys

// A character past ASCII (typedCharacter(), platform/console.h) is PRINTABLE: the editor
// takes its code page 437 byte, the low byte of the code.
enum class KeyClass { DIGIT, LETTER, BLANK, END, PRINTABLE, MOVE, EDIT };

KeyClass classifyKey(const FunctionKeySet& keySet, KeyCode key);

// Waits for a key. While none is waiting the lock indicators and the clock are kept
// current and the cursor is put back where it was. The mouse comes as keys (mouse_keys.h). Throws
// platform::ProgramEnding once the program has been asked to end (a hang-up, SIGTERM, the end of
// input).
KeyCode readKey(Program& program);

}  // namespace nytax
