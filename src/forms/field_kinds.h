#pragma once
// Field kinds as screen files write them (one letter) and as the tables hold them (a code).
#include <cstdint>

namespace nytax {

// The code of a kind letter; a letter that names no kind is 'A' (code 0).
uint8_t kindCodeOfLetter(uint8_t letter);

// The letter of the kind in a FieldDescriptor's `kind` (flags ignored); the code is taken
// modulo 16 and codes 8 to 15 read as '@'.
char kindLetterOf(uint8_t kind);

// Bytes of storage a field of this kind and width takes: `width` and a terminator for
// texts, one for a character, two for a short integer, four for every 32-bit kind.
int kindValueSize(uint8_t kind, uint8_t width);

}  // namespace nytax
