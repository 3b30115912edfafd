#pragma once
// Supporting forms from form entry: F6 on a line opens the copy that belongs to it, made
// new when there is none (session/supporting_copy.h), or chosen from the list of the
// copies attached to the line.
namespace nytax {
struct Program;

// Entries the list page shows at a time.
constexpr int LINE_COPIES_ROWS = 14;

// F6 on field row `fieldRow` of copy `parentCopy` (whose form is current): the index of
// the copy to open, or -1 when nothing is to be opened (a message was shown or the user
// cancelled).
int openSupportingForm(Program& program, int parentCopy, int fieldRow);

// The list of the line's copies on the main screen's page 12: the chosen or newly created
// copy's index, or -1 when the user left the list.
int chooseSupportingCopy(Program& program, int formType, int parentCopy, int fieldRow);

}  // namespace nytax
