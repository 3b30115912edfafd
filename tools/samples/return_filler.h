#pragma once
// Builds a described return in the program as the form-entry screens would leave it: a new
// return of the main form, each supporting copy attached to its line as the Supp key
// attaches it, and every value stored through its field on the shipped screens.
#include <string>

#include "forms/screen_tables.h"
#include "samples/return_source.h"

namespace nytax {
struct Session;
}

namespace nytax::samples {

// Fails at the source line of a row the form does not have, a computed row, a value of the
// wrong kind or too long for its field, or a copy its line does not take.
void fillReturn(Session& session, const ReturnSource& source);

// Stores the value into the field when it fits the field's kind and width; otherwise
// returns what is wrong with it (empty when nothing is).
std::string storeFieldValue(const FieldDescriptor& field, const SourceWord& value);

// Makes copy `index` resident with its form current, as form entry does on opening it.
void enterCopy(Session& session, const ReturnSource& source, const SourceLine& line, int index);

}  // namespace nytax::samples
