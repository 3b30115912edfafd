#pragma once
namespace nytax {
struct Program;

// Makes the copy's form type current and the copy resident. False when the type's screen
// definition cannot be had: its fields would be another form's.
bool makeCopyCurrent(Program& program, int copyIndex);

}  // namespace nytax
