#pragma once
namespace nytax {
struct PrintStore;

// Prints one form copy from its layout file, in the variant its form class chooses (set
// with setFormClass first). PRINT_ESCAPE when the user pressed Esc, otherwise PRINT_DONE,
// also when the copy could not be printed (the user is told why).
int printCopy(PrintStore& print, int copyIndex);

}  // namespace nytax
