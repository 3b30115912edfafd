#pragma once
// The largest free memory block the program may plan with, from NYTAX89_MEMORY.
#include <cstdint>
#include <optional>
#include <string>

namespace nytax {

constexpr const char* MEMORY_VARIABLE = "NYTAX89_MEMORY";
// DOS reports at most 65,535 paragraphs of 16 bytes for one block.
constexpr uint32_t LARGEST_BLOCK_PARAGRAPHS = 0xFFFF;

// A decimal number of paragraphs from 0 to 65,535, nothing else (no sign, no blanks).
std::optional<uint32_t> parseMemorySetting(const std::string& text);

// What to tell the user about a setting that parseMemorySetting refuses.
std::string memorySettingError(const std::string& text);

}  // namespace nytax
