#include "cli/shown_message.h"

#include <cstring>
#include <string_view>
#include <vector>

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

// Whether the area holds a text with places ("{}") for names: its first part at the start,
// its last part at the end before the blanks, the parts between in order, any text in each
// place.
bool holdsFilled(const std::string& area, std::string_view text) {
  const std::string_view shown(area.data(), area.find_last_not_of(' ') + 1);
  std::vector<std::string_view> parts;
  for (size_t from = 0;;) {
    const size_t place = text.find("{}", from);
    parts.push_back(text.substr(from, place - from));
    if (place == std::string_view::npos) break;
    from = place + 2;
  }
  if (!shown.starts_with(parts.front())) return false;
  size_t at = parts.front().size();
  for (size_t i = 1; i + 1 < parts.size(); ++i) {
    const size_t found = shown.find(parts[i], at);
    if (found == std::string_view::npos) return false;
    at = found + parts[i].size();
  }
  return shown.size() >= at + parts.back().size() && shown.ends_with(parts.back());
}

}  // namespace

std::string shownMessage(const Program& program, const std::string& fallback) {
  const std::string area = messageArea(program);
  for (int number = 0; number < MESSAGE_COUNT; ++number) {
    const char* text = messageText(number) + 1;
    if (std::string_view(text).find("{}") != std::string_view::npos) {
      if (holdsFilled(area, text)) return area.substr(0, area.find_last_not_of(' ') + 1);
    } else if (holds(area, text)) {
      return text;
    }
  }
  return fallback;
}

}  // namespace nytax::cli
