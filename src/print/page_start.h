#pragma once
// What happens at the start of a printed page besides the layout's own bytes: the
// progress shown, the optional pause, and the marker line of a page file.
namespace nytax {
struct PrintStore;

// Shows which page of which form is being printed (or built into the page file).
void showPageProgress(PrintStore& print, int formType, char page);
// Waits for a key before the page, the output handed on first. True when it was Esc.
bool pauseBeforePage(PrintStore& print, int formType, char page);
// Two backslashes, the form's print identifier up to its first space, the page, a new line.
void writePageMarker(PrintStore& print, int formType, char page);

}  // namespace nytax
