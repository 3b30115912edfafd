#pragma once
namespace nytax {
struct PrintStore;

// Makes the copy's form type current and the copy resident. False when the type's screen
// definition cannot be had: its fields would be another form's.
bool makeCopyCurrent(PrintStore& print, int copyIndex);

}  // namespace nytax
