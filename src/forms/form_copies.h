#pragma once
// Copies of the open return and the temporary work file.
namespace nytax {
struct FormStore;

void clearReturn(FormStore& forms);
// Every form type without copies: counts, first, last and resident copy back to 0. The copy
// table itself is left as it is.
void resetCopyCounts(FormStore& forms);
void initCopyData(FormStore& forms, int formType);
bool switchResidentCopy(FormStore& forms, int formType, int copyIndex);
// Makes a copy current again, its screen tables and its values, after work on other forms;
// nothing for the main screen (form type 0).
void restoreCurrentCopy(FormStore& forms, int formType, int copyIndex);
bool writeCopyToWorkFile(FormStore& forms, int copyIndex);
bool readCopyFromWorkFile(FormStore& forms, int copyIndex);
int nthCopyOfType(FormStore& forms, int formType, int n);
void onLeaveCopy(FormStore& forms, int formType, int copyIndex);
void onEnterCopy(FormStore& forms, int formType, int copyIndex);
// Hangs the newest copy (lastCopyIndex) at the end of the sibling list that starts at
// `firstChild`.
void appendChild(FormStore& forms, int firstChild);
// T7:0 becomes the parent form's title, " Line " and the copy's line label.
void setStatementHeading(FormStore& forms, int copyIndex);

}  // namespace nytax
