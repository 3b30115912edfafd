#pragma once
// The generated header through which the program's code names form types and form lines:
// the form types as one enumeration, and for each form a namespace `lines::<form>` with its
// type number and one constant per named field row.
#include <string>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

struct FormLinesHeader {
  std::string text;
  std::vector<Diagnostic> errors;  // a source without a form name, or a form named twice
};

FormLinesHeader writeFormLinesHeader(const std::vector<ScreenSource>& sources);

}  // namespace nytax::screens
