/*
 * Builds a federal return file in memory by appending to one string, so the order of the calls is
 * the order of the records. The typed field methods turn their value into bytes and hand them to
 * `value`, which adds the field's prefix and passes the payload to `record` for framing. Nothing
 * checks the sequence, which lets a test build a damaged file.
 */
#include "support/federal_file_builder.h"

#include <algorithm>

#include "forms/field_kinds.h"

namespace nytax::testing {
namespace {

constexpr int FEDERAL_CARRY_BYTES = 3946;
constexpr int COPY_PAYLOAD_BYTES = 44;
constexpr size_t DESCRIPTION_BYTES = 25;

std::string littleEndian(uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::string padded(std::string_view text, size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

}  // namespace

void FederalFileBuilder::record(char type, std::string_view payload) {
  // The length counts its own two bytes and the type letter: a header has 8 + 5 + 25 = 38 payload
  // bytes and a length of 41. A payload above 65,532 bytes would not fit the two-byte length.
  bytes_ += littleEndian(static_cast<uint32_t>(3 + payload.size()), 2);
  bytes_ += type;
  bytes_ += payload;
}

FederalFileBuilder& FederalFileBuilder::header(std::string_view description, std::string_view date,
                                               std::string_view time) {
  record('H', padded(date, 8) + padded(time, 5) + padded(description, DESCRIPTION_BYTES));
  return *this;
}

FederalFileBuilder& FederalFileBuilder::carry() {
  record('S', "");
  // Appended outside the record, whose length stays 3, so a reader must skip these bytes
  // separately.
  bytes_ += std::string(FEDERAL_CARRY_BYTES, '\0');
  return *this;
}

FederalFileBuilder& FederalFileBuilder::form(int federalForm) {
  std::string payload(COPY_PAYLOAD_BYTES, '\0');
  payload[0] = static_cast<char>(federalForm);
  record('F', payload);
  return *this;
}

FederalFileBuilder& FederalFileBuilder::value(int field, std::string_view bytes, char kind) {
  std::string payload = littleEndian(static_cast<uint32_t>(field), 2);
  payload += static_cast<char>(kindCodeOfLetter(static_cast<uint8_t>(kind)));
  payload += '\0';  // status
  payload += bytes;
  record('D', payload);
  return *this;
}

FederalFileBuilder& FederalFileBuilder::text(int field, std::string_view text, int width) {
  // The closing NUL comes on top of `width`: width 10 gives 11 value bytes.
  return value(field, padded(text, static_cast<size_t>(width)) + '\0', 'A');
}

FederalFileBuilder& FederalFileBuilder::character(int field, char value) {
  return this->value(field, std::string(1, value), 'B');
}

FederalFileBuilder& FederalFileBuilder::shortValue(int field, int16_t value) {
  // The unsigned cast keeps the two's complement bits, so -2 is stored as FE FF.
  return this->value(field, littleEndian(static_cast<uint16_t>(value), 2), 'I');
}

FederalFileBuilder& FederalFileBuilder::amount(int field, int32_t value) {
  return this->value(field, littleEndian(static_cast<uint32_t>(value), 4), '$');
}

FederalFileBuilder& FederalFileBuilder::raw(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

}  // namespace nytax::testing
