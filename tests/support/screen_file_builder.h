#pragma once
// Writes the bytes of a screen definition file record by record, for tests that need a
// small form of their own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nytax::testing {

struct FieldRecord {
  uint8_t row = 3;
  uint8_t column = 10;
  char kind = '$';
  uint8_t width = 10;
  bool calculated = false;
  bool skip = false;
  // Byte 6: -1 ends the record right after the width; otherwise the supporting form type,
  // followed by the label (possibly empty) and the end byte.
  int supportType = -1;
  std::string label = {};
};

class ScreenFileBuilder {
 public:
  ScreenFileBuilder& page(uint8_t number);
  ScreenFileBuilder& text(uint8_t row, uint8_t column, uint8_t style, std::string_view text);
  ScreenFileBuilder& field(const FieldRecord& field);
  // `count` fields of the kind, one per screen row from row 3 on.
  ScreenFileBuilder& fields(int count, char kind = '$', uint8_t width = 10);

  const std::string& bytes() const { return bytes_; }
  // Offsets where each record starts, and the end of the file.
  const std::vector<size_t>& recordStarts() const { return starts_; }

 private:
  void begin();
  std::string bytes_;
  std::vector<size_t> starts_;
};

}  // namespace nytax::testing
