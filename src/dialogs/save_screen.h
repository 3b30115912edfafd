#pragma once
// The save screen of the form-entry screen's F2: the return's file name and description.
namespace nytax {
struct Program;

// Runs page 8 until the return is saved (F2 or "+") or the user leaves (Esc or F10);
// a failed save shows the page again. 1 when saved, 0 otherwise. Saving under a new name
// marks the return list stale. The form-entry frame is drawn again before returning, with
// what the save wrote on the status row ("Saved NAME.NY9 and NAME.BAK").
int showSaveScreen(Program& program);

}  // namespace nytax
