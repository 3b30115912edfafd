#include "forms/text_line.h"

namespace nytax {

int TextFileReader::nextByte() {
  if (position_ == filled_) {
    if (ended_) return -1;
    uint32_t got = 0;
    int error = files_.read(handle_, buffer_.data(), buffer_.size(), got);
    if (error != platform::DOS_OK || got == 0) {
      ended_ = true;
      return -1;
    }
    filled_ = got;
    position_ = 0;
  }
  return buffer_[position_++];
}

int readTextLine(TextFileReader& file, TextLine& line) {
  int length = 0;
  line.overlong = false;
  for (;;) {
    int byte = file.nextByte();
    if (byte < 0) {
      line.text[0] = '\0';
      return 0;
    }
    if (byte == '\n') break;
    if (byte == '\r') continue;
    if (length < LINE_MAX_CHARACTERS) {
      line.text[length++] = static_cast<char>(byte);
    } else {
      line.overlong = true;
    }
  }
  line.text[length] = '\0';
  return 1;
}

}  // namespace nytax
