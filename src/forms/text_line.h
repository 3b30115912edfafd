#pragma once
// Line-by-line reading of the program's text files (the form catalogue, the options file)
// through the DOS file services.
#include <array>
#include <cstdint>

#include "forms/byte_reader.h"
#include "platform/dos_files.h"

namespace nytax {

// The line buffer holds 120 bytes: at most 119 characters and the terminator.
constexpr int LINE_BUFFER_SIZE = 120;
constexpr int LINE_MAX_CHARACTERS = LINE_BUFFER_SIZE - 1;
using LineBuffer = std::array<char, LINE_BUFFER_SIZE>;

// Buffered reading of an open file; it does not own the handle.
class TextFileReader {
 public:
  TextFileReader(platform::DosFiles& files, int handle) : bytes_(files, handle) {}
  // The next byte, or -1 at the end of the file or after a read error.
  int nextByte();

 private:
  ByteReader bytes_;
};

struct TextLine {
  LineBuffer text{};
  bool overlong = false;  // characters past the 119th were dropped
};

// Reads characters up to LF, drops every CR, and stores the rest with a terminator.
// True for a complete line; false when the file ends (or a read fails) before the LF, in
// which case the partial line is discarded.
bool readTextLine(TextFileReader& file, TextLine& line);

}  // namespace nytax
