#pragma once
// Writes the bytes of a federal return file (".R89") record by record: the header, the
// carry record with the federal program's carried values, a copy record per federal form
// and the field records of that form, for the fixtures of the tests.
#include <cstdint>
#include <string>
#include <string_view>

namespace nytax::testing {

class FederalFileBuilder {
 public:
  // The 41-byte header: date, time and the description blank-filled to 25 characters.
  FederalFileBuilder& header(std::string_view description, std::string_view date = "04/15/90",
                             std::string_view time = "10:30");
  // The carry record and the 3946 carried bytes after it.
  FederalFileBuilder& carry();
  // A copy record: the field records after it belong to federal form `federalForm`.
  FederalFileBuilder& form(int federalForm);

  // Field records, one value each.
  FederalFileBuilder& text(int field, std::string_view text, int width);
  FederalFileBuilder& character(int field, char value);
  FederalFileBuilder& shortValue(int field, int16_t value);
  FederalFileBuilder& amount(int field, int32_t value);
  // A field record holding exactly these value bytes.
  FederalFileBuilder& value(int field, std::string_view bytes, char kind = 'A');
  // Bytes as they stand, for damaged files.
  FederalFileBuilder& raw(std::string_view bytes);

  const std::string& bytes() const { return bytes_; }

 private:
  void record(char type, std::string_view payload);
  std::string bytes_;
};

}  // namespace nytax::testing
