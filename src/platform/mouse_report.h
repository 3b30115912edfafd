#pragma once
// What the mouse did, as the console delivers it among the keys: a code of its own that
// carries the action and the cell of the video buffer, so that reports and keys keep the
// order they came in. Only the left button and the wheel report.
#include <optional>

#include "platform/video.h"

namespace nytax::platform {

enum class MouseAction { PRESS, WHEEL_UP, WHEEL_DOWN };

struct MouseReport {
  MouseAction action = MouseAction::PRESS;
  int row = 0;  // of the video buffer, 0-based
  int column = 0;
  bool operator==(const MouseReport&) const = default;
};

constexpr int MOUSE_REPORT = 0x10000;
constexpr int ACTION_SHIFT = 12;  // above every cell number (row x 80 + column)

constexpr int mouseReportCode(const MouseReport& report) {
  return MOUSE_REPORT + (static_cast<int>(report.action) << ACTION_SHIFT) +
         report.row * SCREEN_COLUMNS + report.column;
}

// The report a code carries; nothing for a key.
constexpr std::optional<MouseReport> mouseReportOf(int code) {
  if (code < MOUSE_REPORT) return std::nullopt;
  const int value = code - MOUSE_REPORT;
  const int action = value >> ACTION_SHIFT;
  const int cell = value & ((1 << ACTION_SHIFT) - 1);
  if (action > static_cast<int>(MouseAction::WHEEL_DOWN) || cell >= SCREEN_ROWS * SCREEN_COLUMNS) {
    return std::nullopt;
  }
  return MouseReport{static_cast<MouseAction>(action), cell / SCREEN_COLUMNS,
                     cell % SCREEN_COLUMNS};
}

}  // namespace nytax::platform
