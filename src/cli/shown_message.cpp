#include "cli/shown_message.h"

#include <cstring>

#include "program.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace nytax::cli {
namespace {

// Messages start in column 3 of the status row; the row's message area ends at column 53.
constexpr int MESSAGE_FIRST_COLUMN = 3;
constexpr int MESSAGE_LAST_COLUMN = 53;

std::string messageArea(const Program& program) {
  std::string text;
  for (int column = MESSAGE_FIRST_COLUMN; column <= MESSAGE_LAST_COLUMN; ++column) {
    text += static_cast<char>(program.platform.video.cell(STATUS_ROW - 1, column - 1).character);
  }
  return text;
}

// Whether the area starts with the text and nothing but blanks follow it.
bool holds(const std::string& area, const char* text) {
  const size_t length = std::strlen(text);
  if (length == 0 || area.compare(0, length, text) != 0) return false;
  return area.find_first_not_of(' ', length) == std::string::npos;
}

}  // namespace

std::string shownMessage(const Program& program, const std::string& fallback) {
  const std::string area = messageArea(program);
  for (int number = 0; number < MESSAGE_COUNT; ++number) {
    const char* text = messageText(number) + 1;
    if (holds(area, text)) return text;
  }
  return fallback;
}

}  // namespace nytax::cli
