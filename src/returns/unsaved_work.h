#pragma once
// Keeping the user's work when the program is made to end (a hang-up, SIGTERM, the end of
// input) with changes that were not saved: the open return is written, with the record
// writer and the safe save of the ".NY9" files, to "NAME.SAV" in the returns folder
// ("TAX89.SAV" for a return without a name). The file is a return file: renamed to
// ".NY9" it loads.
#include <string>

namespace nytax {
struct ReturnStore;

constexpr const char* UNNAMED_RETURN_NAME = "TAX89";
constexpr const char* RESCUE_EXTENSION = ".SAV";

// The DOS path of the rescue file of the open return.
std::string rescuePath(ReturnStore& returns);

// Whether a return is open and has changes since it was last saved, loaded or started.
bool hasUnsavedWork(const ReturnStore& returns);

// Writes the rescue file when there is unsaved work: true when it was written, false when there
// was nothing to keep or it could not be written. Tells nobody: the screen may be gone.
bool saveUnsavedWork(ReturnStore& returns);

}  // namespace nytax
