#include "ui/key_bar.h"

#include "program.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace nytax {

namespace {

// The key names' attribute with foreground and background exchanged.
uint8_t labelAttribute(uint8_t keyName) {
  return static_cast<uint8_t>((keyName & 0x0F) << 4 | keyName >> 4);
}

}  // namespace

void drawKeyBar(Program& program) {
  const uint8_t keyName = attribute(program, ATTR_KEY_BAR);
  const FunctionKeySet& set = program.ui.keySet;
  for (int k = 1; k <= 10; ++k) {
    const int column = KEY_BAR_KEY_WIDTH * (k - 1) + 1;
    program.screen.currentAttribute = keyName;
    putChar(program, KEY_BAR_ROW, column, 'F');
    putChar(program, KEY_BAR_ROW, column + 1, static_cast<uint8_t>('0' + k % 10));
    program.screen.currentAttribute = labelAttribute(keyName);
    const int label = set.keyLabels[k - 1] < KEY_LABEL_COUNT ? set.keyLabels[k - 1] : 0;
    putText(program, KEY_BAR_ROW, column + 2, keyLabel(label));
  }
  program.screen.currentAttribute = blankAttribute(program);
  if (set.keyLabels[9] != LABEL_NO) clearWorkArea(program);
  clearStatusRow(program);
  updateLockIndicators(program, true);
}

void clearKeySet(Program& program) {
  program.ui.keySet.keyLabels.fill(0);
  program.ui.keySet.endKeys.fill(0);
}

}  // namespace nytax
