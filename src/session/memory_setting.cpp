/*
 * Turns the text of the memory setting into a paragraph count, or into an error text that quotes
 * it.
 */
#include "session/memory_setting.h"

namespace nytax {

std::optional<uint32_t> parseMemorySetting(const std::string& text) {
  // Five digits give at most 99999, so the sum cannot overflow; 65536 passes here and is refused
  // after the loop.
  if (text.empty() || text.size() > 5) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > LARGEST_BLOCK_PARAGRAPHS) return std::nullopt;
  return value;
}

std::string memorySettingError(const std::string& text) {
  return std::string(MEMORY_VARIABLE) + "=\"" + text +
         "\" is not a number of 16-byte paragraphs from 0 to 65535";
}

}  // namespace nytax
