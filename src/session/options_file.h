#pragma once
// Reading, defaulting and writing the user's settings in "RO89.OPT".
namespace nytax {
struct FormStore;

constexpr const char* OPTIONS_FILE_NAME = "RO89.OPT";

// Every option to its built-in default; the paths are the current drive and a colon.
void setDefaultOptions(FormStore& forms);

// Opens "RO89.OPT" in the current folder and reads it; defaults when it cannot be opened.
void loadOptions(FormStore& forms);
// Replaces "RO89.OPT" in the current folder by the options, in one step once they are all
// written; the old file stays when they cannot be written.
void saveOptions(FormStore& forms);

}  // namespace nytax
