#pragma once
// The installed faces as fontconfig finds them, and damaged copies of them for the font
// checks: one 16-bit field of a table changed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "render/pdf_poppler.h"

namespace nytax::testing {

// The file fontconfig gives for the face, as fc-match finds it.
inline std::filesystem::path installedFace(const std::string& pattern) {
  return commandOutput("fc-match -f '%{file}' '" + pattern + "'");
}

inline std::string fontBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline uint32_t bigEndian(const std::string& bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = 0; i < length; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Where the table directory's record of `tag` begins; 0 when the font has no such table.
inline size_t tableRecord(const std::string& font, const std::string& tag) {
  const size_t tables = bigEndian(font, 4, 2);
  for (size_t record = 12; record < 12 + 16 * tables; record += 16) {
    if (font.compare(record, 4, tag) == 0) return record;
  }
  return 0;
}

inline std::string withField(std::string font, const std::string& tag, size_t offset,
                             uint16_t value) {
  const size_t table = bigEndian(font, tableRecord(font, tag) + 8, 4);
  font[table + offset] = static_cast<char>(value >> 8);
  font[table + offset + 1] = static_cast<char>(value & 0xFF);
  return font;
}

}  // namespace nytax::testing
