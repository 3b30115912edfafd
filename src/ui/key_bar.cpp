/*
 * Draws the function-key bar from the labels in force and empties that set before another screen
 * fills it.
 */
#include "ui/key_bar.h"

#include "forms/key_labels.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_writer.h"

namespace nytax {

namespace {

// The key names' attribute with foreground and background exchanged.
uint8_t labelAttribute(uint8_t keyName) {
  // Swaps the two four-bit halves: 0x1F becomes 0xF1.
  return static_cast<uint8_t>((keyName & 0x0F) << 4 | keyName >> 4);
}

}  // namespace

void drawKeyBar(Program& program) {
  const uint8_t keyName = attribute(program, ATTR_KEY_BAR);
  const FunctionKeySet& set = program.ui.keySet;
  ProgramScreenWriter screen(program, [keyName](ScreenPart part) {
    return part == ScreenPart::KEY_NAME ? keyName : labelAttribute(keyName);
  });
  writeKeyBar(screen, set.keyLabels);
  program.screen.currentAttribute = blankAttribute(program);
  // The tenth label belongs to F10; while it is "No", the work area keeps what the question was
  // asked over.
  if (set.keyLabels[9] != labels::NO) clearWorkArea(program);
  clearStatusRow(program);
  updateLockIndicators(program, true);
}

void clearKeySet(Program& program) {
  program.ui.keySet.keyLabels.fill(0);
  program.ui.keySet.endKeys.fill(0);
}

}  // namespace nytax
