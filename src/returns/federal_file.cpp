/*
 * Builds the whole file in memory as one string, in the order the records are read back. Each
 * record starts with a length word and a type byte, and a copy's fields directly follow it, as
 * nothing in a field record names its copy.
 */
#include "returns/federal_file.h"

#include "platform/little_endian.h"
#include "returns/return_file.h"

namespace nytax {
namespace {

// A 16-bit little-endian word: a record length or a field number.
void appendWord(std::string& bytes, size_t word) {
  // A word above 65535 would keep only its low 16 bits.
  uint8_t little[2];
  platform::putUint16(little, static_cast<uint16_t>(word));
  bytes.append(reinterpret_cast<const char*>(little), 2);
}

// A field of the header record as many bytes as its place holds, blank-filled.
std::string fitted(const std::string& text, size_t size) {
  // A description of 3 characters gains 22 blanks and one of 30 loses its last 5, so the record's
  // fixed length holds.
  std::string out = text.substr(0, size);
  out.resize(size, ' ');
  return out;
}

}  // namespace

std::string federalFileBytes(const FederalReturn& federal) {
  std::string bytes;
  appendWord(bytes, HEADER_RECORD_LENGTH);
  bytes += static_cast<char>(RECORD_HEADER);
  bytes += fitted(federal.date, DATE_LENGTH);
  bytes += fitted(federal.time, TIME_LENGTH);
  bytes += fitted(federal.description, DESCRIPTION_LENGTH);
  appendWord(bytes, CARRY_RECORD_LENGTH);
  bytes += static_cast<char>(RECORD_CARRY);
  // The reader skips this same count after the carry record, so the two must agree.
  bytes.append(FEDERAL_CARRY_SIZE, '\0');
  for (const FederalCopy& copy : federal.copies) {
    appendWord(bytes, COPY_RECORD_LENGTH);
    bytes += static_cast<char>(RECORD_COPY);
    bytes += static_cast<char>(copy.form);
    // The form type above is the first of the copy's bytes, hence one fewer here.
    bytes.append(FORM_COPY_BYTES - 1, '\0');
    for (const FederalFieldRecord& field : copy.fields) {
      appendWord(bytes, FIELD_RECORD_HEAD + field.value.size());
      bytes += static_cast<char>(RECORD_FIELD);
      appendWord(bytes, field.number);
      bytes += static_cast<char>(field.kind);
      bytes += static_cast<char>(field.status);
      bytes += field.value;
    }
  }
  return bytes;
}

}  // namespace nytax
