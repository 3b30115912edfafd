/*
 * Appends screen definition records to one byte string, noting where each starts. Each record
 * method calls begin() before it writes a byte, so that the noted offset is the record's first
 * byte. The methods return the builder, which lets calls be chained in file order.
 */
#include "support/screen_file_builder.h"

namespace nytax::testing {
namespace {
constexpr char END = static_cast<char>(0xFF);
}

void ScreenFileBuilder::begin() { starts_.push_back(bytes_.size()); }

ScreenFileBuilder& ScreenFileBuilder::page(uint8_t number) {
  begin();
  bytes_ += '-';
  bytes_ += static_cast<char>(number);
  return *this;
}

ScreenFileBuilder& ScreenFileBuilder::text(uint8_t row, uint8_t column, uint8_t style,
                                           std::string_view text) {
  begin();
  bytes_ += static_cast<char>(row);
  bytes_ += static_cast<char>(column);
  bytes_ += static_cast<char>(style);
  bytes_ += 'T';
  bytes_ += text;
  bytes_ += END;
  return *this;
}

ScreenFileBuilder& ScreenFileBuilder::field(const FieldRecord& field) {
  begin();
  bytes_ += static_cast<char>(field.row);
  bytes_ += static_cast<char>(field.column);
  bytes_ += field.calculated ? '1' : '0';
  bytes_ += field.kind;
  bytes_ += field.skip ? 'Y' : 'N';
  bytes_ += static_cast<char>(field.width);
  // Without a supporting type the record stops here, so a label set on such a field is not
  // written.
  if (field.supportType < 0) {
    bytes_ += END;
    return *this;
  }
  bytes_ += static_cast<char>(field.supportType);
  bytes_ += field.label;
  bytes_ += END;
  return *this;
}

ScreenFileBuilder& ScreenFileBuilder::fields(int count, char kind, uint8_t width) {
  for (int i = 0; i < count; ++i) {
    FieldRecord record;
    // Rows run from 3 to 22 and then start again, so the 21st field shares row 3 with the first.
    record.row = static_cast<uint8_t>(3 + i % 20);
    record.kind = kind;
    record.width = width;
    field(record);
  }
  return *this;
}

}  // namespace nytax::testing
