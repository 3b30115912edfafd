#pragma once
// Reading, defaulting and writing the user's settings in "RO89.OPT".
namespace nytax {
struct Program;
struct Options;

constexpr const char* OPTIONS_FILE_NAME = "RO89.OPT";

// Fills the options from the open file and closes it. Options without a line stay empty
// or 0, except that short 'D' and 'E' lines take the defaults for their missing positions.
void readOptions(Program& program, int handle);

// Every option to its built-in default; the paths are the current drive and a colon.
void setDefaultOptions(Program& program);

// Writes the 19 option lines to the file opened for writing and closes it. Write errors
// are ignored.
void writeOptions(Program& program, int handle);

// Opens "RO89.OPT" in the current folder and reads it; defaults when it cannot be opened.
void loadOptions(Program& program);
// Replaces "RO89.OPT" in the current folder by the options, in one step once they are all
// written; the old file stays when they cannot be written.
void saveOptions(Program& program);

}  // namespace nytax
