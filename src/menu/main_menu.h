#pragma once
// The main menu: the program's top level between start-up and farewell, the work-file
// check that (re)creates the work file, and the creation of a new, empty return.
namespace nytax {
struct Program;

// Runs the menu until the user quits (Q, Esc or F10).
void runMainMenu(Program& program);

// Opens the work file anew and then deletes any previous one; 1 when it is open and its
// drive has enough free space for the menu character ('1': 20,000 bytes, otherwise
// 12,000), 0 after a message, with the previous work file left as it was.
int openWorkFile(Program& program, char menuCharacter);

// Builds copy 0 of a new return of form type 1 or 11 with blank values; 0 when the form's
// screen file cannot be loaded.
int startNewReturn(Program& program, int formType);

// Builds the new return and runs form entry on it until the user leaves it. 0 when the
// form's screen file cannot be loaded (message 30 has been shown).
int newReturn(Program& program, int formType);

}  // namespace nytax
