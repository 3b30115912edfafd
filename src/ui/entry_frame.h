#pragma once
// The frame of the form-entry screen, which the dialogs opened from it draw again when
// they end.
namespace nytax {
struct Program;

// The frame around every form: the form-entry key bar (which clears the work area and the
// status row) and page 1 of the main screen with its texts, leaving form type 0 current.
void showEntryFrame(Program& program);

}  // namespace nytax
