#pragma once
// A field's value from the text typed for it, as the field editor stores what is typed:
// the characters each kind takes, and the value the text gives a field of its kind.
#include "forms/screen_tables.h"

namespace nytax {

// The character typing `c` puts into a field of the kind (its letter), or 0 when the kind
// does not take it: digits in every kind but a yes/no answer, any character from the blank
// up in a text or a character, "$", "." and "-" in an amount, "." in a percentage or a
// decimal; a yes/no answer takes Y or N in either case, made upper case.
char acceptedCharacter(char kind, char c);

// Stores the text (the field's width of characters, blank-filled) as the field's value by
// its kind: a text as it stands, the first character of a character or yes/no answer, a
// count as the number it reads, an amount as typedAmount gives it. The text is rewritten in
// place as the field then shows it (a count right-justified, an amount normalised). False,
// with the field as it was, for an amount past the range of an amount.
bool storeTypedText(const FieldDescriptor& field, char* text, bool roundToDollars);

}  // namespace nytax
