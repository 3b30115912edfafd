#pragma once
// The setup screen: file locations, the rounding option, the screen colours and the paid
// preparer's details, on two pages of the main screen.
namespace nytax {
struct Program;

// Edits the options until Esc or F10. Locations, rounding and the preparer's texts change
// as they are typed (a new returns location makes the list of saved returns stale); the
// colours and the work-file path change when the screen is left.
void runSetupScreen(Program& program);

}  // namespace nytax
