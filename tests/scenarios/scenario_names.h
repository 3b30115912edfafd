#pragma once
// A scenario names the lines of its forms as the screens name them: `1:total_taxes` in an
// expectation, `wages` in the block of a form. A row number is taken only for a line that
// has no name, so that every figure a reader checks says which line it is.
#include <string>

#include "samples/source_lines.h"
#include "samples/source_values.h"

namespace nytax::samples {

// "1:total_taxes" as form type and row; a fault at the line when the form has no line of
// that name, or when a row is written for a line that has one.
FieldReference namedLine(const SourceText& source, const SourceLine& line, const std::string& text);

// The line as a scenario writes it: "1:total_taxes", or "1:200" for a row with no name.
std::string lineText(const FieldReference& field);

// The return's lines with the names of its field lines and of the lines its supporting
// copies are attached to replaced by their rows, as the return's source format writes them.
SourceText withRowNumbers(SourceText text);

}  // namespace nytax::samples
