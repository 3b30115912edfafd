/*
 * Turns a buffered byte stream into lines of bounded length. Each call resumes just after the
 * previous LF.
 */
#include "forms/text_line.h"

namespace nytax {

int TextFileReader::nextByte() {
  uint8_t byte = 0;
  return bytes_.next(byte) ? byte : -1;
}

bool readTextLine(TextFileReader& file, TextLine& line) {
  int length = 0;
  line.overlong = false;
  for (;;) {
    int byte = file.nextByte();
    if (byte < 0) {
      line.text[0] = '\0';
      return false;
    }
    if (byte == '\n') break;
    if (byte == '\r') continue;
    if (length < LINE_MAX_CHARACTERS) {
      line.text[length++] = static_cast<char>(byte);
    } else {
      // Reading goes on to the LF, so the excess is not taken for the next line.
      line.overlong = true;
    }
  }
  line.text[length] = '\0';
  return true;
}

}  // namespace nytax
