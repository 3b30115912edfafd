#pragma once
// A federal return file (".R89") as its records hold it, in the record framing of the
// return file: the header record with the date, time and description, the carry record
// and the companion program's 3946 carried bytes after it, then for each federal copy a
// copy record (its first byte the federal form type) followed by the copy's field records
// (field number, kind byte, status byte, value bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "returns/return_file.h"

namespace nytax {

struct FederalFieldRecord {
  uint16_t number = 0;
  uint8_t kind = 0;    // the kind code in bits 0..3, as in a return file
  uint8_t status = 0;  // priming reads neither
  std::string value;   // the value bytes: a text with its terminator, 1, 2 or 4 bytes
};

struct FederalCopy {
  uint8_t form = 0;  // the federal form type
  std::vector<FederalFieldRecord> fields;
};

struct FederalReturn {
  std::string date = "        ";                   // "mm/dd/yy", 8 bytes as held
  std::string time = "     ";                      // "hh:mm", 5 bytes
  std::string description = std::string(25, ' ');  // 25 bytes as held
  std::vector<FederalCopy> copies;
};

// The bytes of the file: the header record, the carry record with zero bytes for the
// carried values, then each copy record (the form type and 43 zero bytes) with its field
// records in the order given. Every record body fits the reader's 256 bytes when no value
// is longer than 249 bytes.
std::string federalFileBytes(const FederalReturn& federal);

}  // namespace nytax
