#pragma once
// Storing one federal value into the state field a mapping row names.
#include "returns/prime_map.h"

namespace nytax {
struct Program;

// Writes the federal value (`size` bytes) into the field of the current form type that row
// `rowIndex` of `map` targets, by the row's kind: 'A' copies the text with its terminator
// (cut to the field's width), 'B' the first byte, 'I' a 16-bit integer and '$' (or any
// other letter) a 32-bit amount. Integers and amounts are added to what the field holds
// when the row before targets the same state field number, so that consecutive rows sum
// into one field. A value too short for its kind, or a field the form does not have,
// changes nothing.
void writePrimedField(Program& program, const PrimeMap& map, int rowIndex, const uint8_t* value,
                      int size);

}  // namespace nytax
