#pragma once
// The form-entry driver: shows one form copy page by page, edits and validates its fields,
// recalculates the return and carries out the function keys of the form-entry screen.
namespace nytax {
struct Program;

// The question asked when a main form is left without a save in this visit.
constexpr const char* QUIT_QUESTION = "OK to quit w/o saving return (Y/N)? ==>";

// Runs the copy at `copyIndex` until the user leaves it (Esc or F10; for a main form only
// after a save in this visit or a yes to the quit question), until its screen file cannot
// be loaded, or until the status screen changed the copy at that index. Calls itself for
// supporting forms and for copies picked on the status screen.
void runFormEntry(Program& program, int copyIndex);

}  // namespace nytax
