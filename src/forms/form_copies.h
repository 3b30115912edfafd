#pragma once
// Copies of the open return and the temporary work file.
namespace nytax {
struct Program;

void clearReturn(Program& program);
// Every form type without copies: counts, first, last and resident copy back to 0. The copy
// table itself is left as it is.
void resetCopyCounts(Program& program);
void initCopyData(Program& program, int formType);
int switchResidentCopy(Program& program, int formType, int copyIndex);
// Makes a copy current again, its screen tables and its values, after work on other forms;
// nothing for the main screen (form type 0).
void restoreCurrentCopy(Program& program, int formType, int copyIndex);
int writeCopyToWorkFile(Program& program, int copyIndex);
int readCopyFromWorkFile(Program& program, int copyIndex);
int nthCopyOfType(Program& program, int formType, int n);
void onLeaveCopy(Program& program, int formType, int copyIndex);
void onEnterCopy(Program& program, int formType, int copyIndex);
// T7:0 becomes the parent form's title, " Line " and the copy's line label.
void setStatementHeading(Program& program, int copyIndex);

}  // namespace nytax
