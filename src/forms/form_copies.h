#pragma once
// Copies of the open return and the temporary work file.
namespace nytax {
struct FormStore;

void clearReturn(FormStore& program);
// Every form type without copies: counts, first, last and resident copy back to 0. The copy
// table itself is left as it is.
void resetCopyCounts(FormStore& program);
void initCopyData(FormStore& program, int formType);
bool switchResidentCopy(FormStore& program, int formType, int copyIndex);
// Makes a copy current again, its screen tables and its values, after work on other forms;
// nothing for the main screen (form type 0).
void restoreCurrentCopy(FormStore& program, int formType, int copyIndex);
bool writeCopyToWorkFile(FormStore& program, int copyIndex);
bool readCopyFromWorkFile(FormStore& program, int copyIndex);
int nthCopyOfType(FormStore& program, int formType, int n);
void onLeaveCopy(FormStore& program, int formType, int copyIndex);
void onEnterCopy(FormStore& program, int formType, int copyIndex);
// Hangs the newest copy (lastCopyIndex) at the end of the sibling list that starts at
// `firstChild`.
void appendChild(FormStore& program, int firstChild);
// T7:0 becomes the parent form's title, " Line " and the copy's line label.
void setStatementHeading(FormStore& program, int copyIndex);

}  // namespace nytax
