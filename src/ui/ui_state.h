#pragma once
// State of the text-mode interface: colours and attributes, clock and indicators,
// messages, the function-key set in force and the editor's insert mode.
#include <array>
#include <cstdint>
#include <string>

namespace nytax {

// Colour roles: indexes into ScreenState::attributes.
enum AttributeRole : int {
  ATTR_TOP_LINE = 0,
  ATTR_STATUS = 1,
  ATTR_KEY_BAR = 2,
  ATTR_MESSAGE = 3,
  ATTR_TEXT = 4,
  ATTR_FIELD = 5,
};
constexpr uint8_t BRIGHT = 0x08;
constexpr uint8_t ATTR_EDIT = 0x70;

struct ScreenState {
  uint8_t currentAttribute = 0x07;
  std::array<uint8_t, 6> attributes{7, 7, 7, 7, 7, 7};
  uint8_t backgroundNibble = 0;  // 16 x background colour
  uint8_t backgroundColour = 0;
  uint8_t blankAttribute = 0;  // ATTR_BLANK
  uint8_t savedCursorStart = 6;
  uint8_t savedCursorEnd = 7;
  std::array<char, 6> lastClockText{};
  uint16_t lastShiftState = 0;
};

struct FunctionKeySet {
  std::array<uint8_t, 10> keyLabels{};
  std::array<int16_t, 10> endKeys{};
  bool pageKeysEndEdit = false;
  int16_t wrapResult = 0;
};

struct UiState {
  bool messagePending = false;
  // The result line stands on the status row (until the row is cleared for another screen).
  bool resultLineShown = false;
  bool insertMode = false;
  FunctionKeySet keySet;
  // The marks a one-character selection field of a list page may hold; list screens set
  // it before running the page.
  std::string allowedMarks;
  // A message a dialog leaves for the screen it goes back to, shown once that screen is
  // drawn again (what a save wrote); its class character first, empty for none.
  std::string messageAfterRedraw;
};

}  // namespace nytax
