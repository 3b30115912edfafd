#pragma once
// Creating the supporting state forms a federal value needs while priming.
namespace nytax {
struct Program;

// A new, blank copy of `formType` attached to the line its chain names, its parent created
// first when the return has none. The new copy is resident and its form selected: 1. 0
// when the type has no parent to hang on, the copy table is full (message 16) or a screen
// file does not load; nothing is created then.
int primeCreateCopy(Program& program, int formType);

}  // namespace nytax
