#pragma once
// The work file of the open return: where it goes, and the check that makes it anew before
// a return is started or loaded.
#include <string>

namespace nytax {
struct FormStore;
struct Options;

constexpr const char* WORK_FILE_BASE_NAME = "TEMP!";
constexpr const char* WORK_FILE_EXTENSION = ".S89";

// The work file in the work folder of the options.
std::string workFilePathOf(const Options& options);

// Opens the work file anew and then deletes any previous one; 1 when it is open and its
// drive has enough free space for the menu character ('1': 20,000 bytes, otherwise
// 12,000), 0 after a message, with the previous work file left as it was.
int openWorkFile(FormStore& forms, char menuCharacter);

}  // namespace nytax
