/*
 * Turns console input into key codes and sorts a code into its class. readKey loops until it has a
 * key to hand over, passing mouse reports through keyForMouse on the way. classifyKey is a chain
 * of tests where the first match wins, so their order is part of the result.
 */
#include "ui/keyboard.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/ending_request.h"
#include "platform/mouse_report.h"
#include "ui/mouse_keys.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

// How long one wait for a key lasts before the clock is looked at again.
constexpr int KEY_POLL_MS = 1000;

bool isEndKey(const FunctionKeySet& keySet, KeyCode key) {
  if (std::find(keySet.endKeys.begin(), keySet.endKeys.end(), key) != keySet.endKeys.end()) {
    return true;
  }
  // A function key missing from endKeys still ends the edit when it has a label: F3 (183) looks at
  // keyLabels[2], where 0 means it does not.
  return key >= keys::F1 && key <= keys::F10 && keySet.keyLabels[key - keys::F1] != 0;
}

bool isMoveKey(const FunctionKeySet& keySet, KeyCode key) {
  switch (key) {
    case keys::TAB:
    case keys::ENTER:
    case keys::SHIFT_TAB:
    case keys::HOME:
    case keys::UP:
    case keys::END:
    case keys::DOWN:
      return true;
    case keys::PGUP:
    case keys::PGDN:
      return keySet.pageKeysEndEdit;
    default:
      return false;
  }
}

}  // namespace

KeyClass classifyKey(const FunctionKeySet& keySet, KeyCode key) {
  if (key >= platform::typedCharacter(128) && key <= platform::typedCharacter(255)) {
    return KeyClass::PRINTABLE;
  }
  // Must come before the cut at 255: field 5 is coded 0x2105 and would otherwise class as EDIT.
  if (keys::movesToField(key)) return KeyClass::MOVE;
  // Other codes above 255 (extended keys such as F12) have no function at all.
  if (key <= 0 || key > 255) return KeyClass::EDIT;
  if (key >= '0' && key <= '9') return KeyClass::DIGIT;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return KeyClass::LETTER;
  if (key == keys::BLANK) return KeyClass::BLANK;
  // Stands after digits, letters and the blank, so these never class as END even when endKeys
  // lists them, and before the move keys, so a listed Enter is END and not MOVE.
  if (isEndKey(keySet, key)) return KeyClass::END;
  if (key > ' ' && key < 127) return KeyClass::PRINTABLE;
  if (isMoveKey(keySet, key)) return KeyClass::MOVE;
  return KeyClass::EDIT;
}

KeyCode readKey(Program& program) {
  platform::Console& console = program.platform.console;
  const int row = program.video().cursorRow();
  const int column = program.video().cursorColumn();
  for (;;) {
    // A hang-up or a request to terminate ends the program through its own path.
    if (const int signal = platform::pendingEnding()) throw platform::ProgramEnding(signal);
    if (!console.keyWaiting()) {
      updateLockIndicators(program, false);
      updateClock(program);
      moveCursor(program, row + 1, column + 1);
      flushScreen(program);
    }
    const std::optional<int> key = console.waitForKey(KEY_POLL_MS);
    // The wait ran out without a key: going round again looks for an ending request and brings the
    // clock up to date.
    if (!key) continue;
    if (const auto report = platform::mouseReportOf(*key)) {
      if (const std::optional<KeyCode> mouseKey = keyForMouse(program, *report)) return *mouseKey;
      continue;
    }
    return static_cast<KeyCode>(*key);
  }
}

}  // namespace nytax
