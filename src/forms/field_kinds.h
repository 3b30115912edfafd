#pragma once
// Field kinds as screen files write them (one letter) and as the tables hold them (a code).
#include <cstdint>

#include "forms/screen_tables.h"

namespace nytax {

// The code of a kind letter; a letter that names no kind is 'A' (code 0).
uint8_t kindCodeOfLetter(uint8_t letter);

// The letter of the kind in a FieldDescriptor's `kind` (flags ignored); the code is taken
// modulo 16 and codes 8 to 15 read as '@'.
char kindLetterOf(uint8_t kind);

// How a field of a kind holds its value: a text of the field's width (A), one character
// (B, Y), a 16-bit whole number (I), or a 32-bit number (N whole, the decimal kinds in
// hundredths).
enum class ValueForm { TEXT, CHARACTER, SHORT, LONG };
ValueForm valueFormOf(uint8_t kind);

// Bytes of storage a field of this kind and width takes: `width` and a terminator for
// texts, one for a character, two for a short integer, four for every 32-bit kind.
int kindValueSize(uint8_t kind, uint8_t width);

// Makes a field whose value would take more than the `bytes` of the variable bound to it
// (on a main screen from elsewhere) fit in them: a text keeps the characters they hold, a
// field of another kind becomes such a text. A field that fits stays as it is.
void fitFieldToStorage(FieldDescriptor& field, int bytes);

}  // namespace nytax
