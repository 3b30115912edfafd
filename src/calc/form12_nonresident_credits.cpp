// Credits and other taxes of the nonresident return: the lines of the resident attachment,
// with its totals on form 11 and the minimum tax taken after line 9.
#include "calc/credits_and_taxes.h"
#include "calc/form_computations.h"
#include "forms/form_lines.h"
#include "forms/form_type.h"

namespace nytax {

void computeForm12(FormStore& forms) {
  using namespace lines::it203;
  computeCreditsAndTaxes(forms, {lines::it203_att::TYPE, TYPE, other_credits, other_state_taxes,
                                 other_city_taxes, true});
}

}  // namespace nytax
