#pragma once
// The label the screen file gives a line ("17", "A"), for reports that name lines the way
// the form shows them.
#include <string>

namespace nytax {
struct FormStore;

// The label of field row `row` of the form type; empty when the row has none or the form's
// screen file cannot be read. The form's screen tables are made resident for the look-up
// when they are not, and the tables, data and selection current before are current again
// afterwards.
std::string lineLabelOf(FormStore& forms, int formType, int row);

}  // namespace nytax
