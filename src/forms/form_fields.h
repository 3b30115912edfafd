#pragma once
// Reading and writing field rows T:n of the computations by their storage places. The
// main forms (1 and 11) live in the resident area; a supporting type's values are read in
// the paged area, which must hold that type (its type made current first).
#include <cstdint>
#include <string_view>

#include "forms/amounts.h"

namespace nytax {
struct FormStore;

Money readMoney(const FormStore& forms, int formType, int row);
// A computation's result for the line: a step of it that went past the range of an amount
// makes the line one of the too-large lines.
void writeMoney(FormStore& forms, int formType, int row, Money value);
int16_t readShort(const FormStore& forms, int formType, int row);
void writeShort(FormStore& forms, int formType, int row, int16_t value);
char readChar(const FormStore& forms, int formType, int row);
void writeChar(FormStore& forms, int formType, int row, char value);
// The text stored at the row, up to its terminator (at most room - 1 characters).
std::string_view readText(const FormStore& forms, int formType, int row);
// Stores the characters followed by a terminator.
void writeText(FormStore& forms, int formType, int row, std::string_view text);

// A line is left alone when its FieldStatus byte (override or attached copy) is nonzero.
bool leftAlone(const FormStore& forms, int formType, int row);

}  // namespace nytax
