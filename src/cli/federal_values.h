#pragma once
// The values of federal field records as the `federal` commands show and take them. A
// field of the federal field table is read and checked by the table's kind and range
// (priming reads it by that kind, whatever kind byte the record holds); any other field
// by the kind byte of its record.
#include <cstdint>
#include <string>

#include "cli/json_document.h"
#include "returns/federal_fields.h"

namespace nytax {
struct FederalFieldRecord;
}

namespace nytax::cli {

struct FederalFieldView {
  const FederalFieldEntry* entry = nullptr;  // null for a field priming does not read
  char kind = 'A';                           // the kind letter the value is read by
  bool numeric = false;                      // I and the 32-bit kinds
  int32_t number = 0;                        // amounts in cents
  std::string text;                          // A, B and Y: PC bytes, up to the terminator
};

// The record of federal form `form` read as the commands show it. Value bytes missing at
// the end read as zero bytes, as priming reads them.
FederalFieldView viewFederalField(int form, const FederalFieldRecord& record);

// The value as the table shows it: a text without its trailing blanks, a number whole, an
// amount with two decimals.
std::string federalValueText(const FederalFieldView& field);

// The value as `federal show --json` writes it: a text (UTF-8) or a number.
Json federalValueJson(const FederalFieldView& field);

// The kind code of the letter for a record's kind byte.
uint8_t federalKindByte(char kind);

// The value bytes of a record of the table's field from a JSON value (a text, a character
// of the field's, a whole number, an amount in cents) or from a value as typed ("1234.56"
// for an amount); texts are blank-filled to the field's width and end in their terminator.
// What is wrong with the value, empty when nothing is.
std::string federalBytesFromJson(const FederalFieldEntry& entry, const Json& value,
                                 std::string& bytes);
std::string federalBytesFromTyped(const FederalFieldEntry& entry, const std::string& typed,
                                  std::string& bytes);

// The value bytes of a field the table does not name, by the kind letter of its record: a
// text as long as it is, with its terminator; one character or "" for the zero byte; a
// 16-bit or a 32-bit whole number.
std::string otherFederalBytesFromJson(char kind, const Json& value, std::string& bytes);

}  // namespace nytax::cli
