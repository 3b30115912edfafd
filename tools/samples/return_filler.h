#pragma once
// Builds a described return in the program as the form-entry screens would leave it: a new
// return of the main form, each supporting copy attached to its line as the Supp key
// attaches it, and every value stored through its field on the shipped screens.
#include "samples/return_source.h"

namespace nytax {
struct Program;
}

namespace nytax::samples {

// Fails at the source line of a row the form does not have, a computed row, a value of the
// wrong kind or too long for its field, or a copy its line does not take.
void fillReturn(Program& program, const ReturnSource& source);

}  // namespace nytax::samples
