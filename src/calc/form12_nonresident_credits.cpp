// Credits and other taxes of the nonresident return: the lines of the resident attachment,
// with its totals on form 11 and the minimum tax taken after line 9.
#include "calc/credits_and_taxes.h"
#include "calc/form_computations.h"
#include "forms/form_type.h"

namespace nytax {

void computeForm12(FormStore& program) {
  computeCreditsAndTaxes(program, {12, FORM_NONRESIDENT, 113, 115, 118, true});
}

}  // namespace nytax
