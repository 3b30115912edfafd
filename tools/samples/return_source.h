#pragma once
// The description of a state return: the header, the main form and its values, then each
// supporting copy with the line it is attached to and its values.
//
//   description "MORGAN - NEW YORK CITY"
//   saved 04/12/90 19:45
//   form 1                      the main form, 1 (resident) or 11 (nonresident)
//   0 "ROBERT J"                field row 0 of the form: a text
//   23 52340.00                 an amount
//   supporting 8 on 1:109       a copy of form 8 on line 109 of the latest copy of form 1
//   0 150.00
#include <optional>
#include <vector>

#include "samples/source_lines.h"
#include "samples/source_values.h"

namespace nytax::samples {

struct SampleValue {
  SourceLine line;  // the row and the value as written
  int row = 0;
  SourceWord value;
};

struct SampleCopy {
  SourceLine line;  // the form or supporting line
  int formType = 0;
  std::optional<FieldReference> attachedTo;  // none for the main form
  std::vector<SampleValue> values;
};

struct ReturnSource {
  SourceText source;
  SampleHeader header;
  std::vector<SampleCopy> copies;  // the main form first
};

// Checks the grammar; whether rows and values fit the forms is checked when the return is
// filled in.
ReturnSource parseReturnSource(SourceText source);

}  // namespace nytax::samples
