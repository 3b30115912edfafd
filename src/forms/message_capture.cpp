#include "forms/message_capture.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "forms/message_texts.h"

namespace nytax {
namespace {

// A work notice stands one column right of where messages start.
constexpr size_t WORK_NOTICE_OFFSET = 1;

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

MessageCapture::MessageCapture() : area_(MESSAGE_AREA_WIDTH, ' ') {}

void MessageCapture::put(std::string_view text, size_t offset) {
  // A text ends at its terminator, as the screen shows it.
  text = text.substr(0, text.find('\0'));
  for (size_t i = 0; i < text.size() && offset + i < area_.size(); ++i) {
    area_[offset + i] = text[i];
  }
}

void MessageCapture::clear() { area_.assign(MESSAGE_AREA_WIDTH, ' '); }

void MessageCapture::showMessage(int number) {
  clear();
  put(messageText(number) + 1, 0);
}

void MessageCapture::showMessage(int number, std::string_view filler) {
  clear();
  put(std::string_view(messageText(number, {filler})).substr(1), 0);
}

// A progress text is written over what stands there, as on the screen.
void MessageCapture::showProgress(const char* text) { put(text, 0); }

void MessageCapture::beginWork(const char* text) {
  clear();
  put(text, WORK_NOTICE_OFFSET);
}

void MessageCapture::endWork() { clear(); }

std::string MessageCapture::shownMessage(const std::string& fallback) const {
  for (int number = 0; number < MESSAGE_COUNT; ++number) {
    const char* text = messageText(number) + 1;
    if (std::string_view(text).find("{}") != std::string_view::npos) {
      if (holdsFilled(area_, text)) return area_.substr(0, area_.find_last_not_of(' ') + 1);
    } else if (holds(area_, text)) {
      return text;
    }
  }
  return fallback;
}

}  // namespace nytax
