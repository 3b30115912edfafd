#pragma once
// The message that tells the user a recalculation could not compute a line within the range
// of an amount: the line then holds the end of the range.
namespace nytax {
struct Program;

// Shows "Line 17 is too large to compute" for the first such line of the last
// recalculation (a line of another copy than copy `shownCopy`, on the screen, with its
// form's name); nothing when there is none.
void showTooLargeMessage(Program& program, int shownCopy);

}  // namespace nytax
