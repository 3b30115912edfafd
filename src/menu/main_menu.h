#pragma once
// The main menu: the program's top level between start-up and farewell.
namespace nytax {
struct Program;

// Runs the menu until the user quits (Q, Esc or F10).
void runMainMenu(Program& program);

// Builds the new return and runs form entry on it until the user leaves it. 0 when the
// form's screen file cannot be loaded (message 30 has been shown).
int newReturn(Program& program, int formType);

}  // namespace nytax
