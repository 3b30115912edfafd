// The nonresident and part-year main form: two income columns, the tax on the whole
// taxable income reduced to the New York State share, local taxes, payments and the
// refund or balance due.
#include <algorithm>

#include "calc/deduction_rules.h"
#include "calc/form_computations.h"
#include "calc/household_credits.h"
#include "calc/line_arithmetic.h"
#include "calc/main_form_lines.h"
#include "forms/carry_block.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

using namespace lines::it203;

// The income lines alternate the federal and the New York State column, each state amount in
// the row after its federal one.
void computeIncome(MainFormLines& f) {
  // Both sums start from the other-income lines and then take the rows from wages_federal to
  // taxable_social_security_federal in pairs. The step of two and the row + 1 rely on each state
  // row directly following its federal row, so a single row inserted between them would shift
  // every later amount into the wrong column.
  Money federal = f.get(other_income_federal);
  Money state = f.get(other_income_new_york);
  for (int row = wages_federal; row <= taxable_social_security_federal; row += 2) {
    federal = f.add(federal, f.get(row));
    state = f.add(state, f.get(row + 1));
  }
  f.set(total_income_federal, federal);
  f.set(total_income_new_york, state);
  // The totals are read back from the form, so they must be stored first. Adjustments larger than
  // the income give 0: 500000 less 600000 is stored as 0, not as -100000.
  f.set(adjusted_gross_income_federal,
        notBelowZero(f.subtract(f.get(total_income_federal), f.get(federal_adjustments_federal))));
  f.set(
      adjusted_gross_income_new_york,
      notBelowZero(f.subtract(f.get(total_income_new_york), f.get(federal_adjustments_new_york))));
  f.set(income_with_additions, f.sum({adjusted_gross_income_federal, other_state_bond_interest,
                                      public_employee_retirement, other_additions}));
}

void computeSubtractions(MainFormLines& f) {
  // A line left alone keeps the amount it has; otherwise the taxable refunds counted in the
  // federal income column are taken out again here.
  if (!f.leftAlone(subtracted_tax_refunds)) {
    f.set(subtracted_tax_refunds, f.get(taxable_tax_refunds_federal));
  }
  f.set(subtracted_social_security, f.get(taxable_social_security_federal));
  f.set(total_subtractions,
        f.sum({subtracted_tax_refunds, subtracted_social_security, us_bond_interest,
               pension_exclusion, government_pensions, other_subtractions}));
  // Needs income_with_additions from computeIncome. The result feeds both the itemized deduction
  // and the choice of deduction, so this step comes before them.
  f.set(new_york_adjusted_gross_income,
        notBelowZero(f.subtract(f.get(income_with_additions), f.get(total_subtractions))));
}

// The boxes follow the deduction used, also when that line is left alone.
void chooseDeduction(MainFormLines& f) {
  const Money standard = standardDeduction(f.filingStatus(), f.claimedAsDependent());
  f.set(income_for_deduction, f.get(new_york_adjusted_gross_income));
  if (!f.leftAlone(deduction)) {
    // At equal amounts either branch stores the same figure, and the comparison below then marks
    // the itemized box: 600000 against 600000 stores 600000 and sets itemized_deduction_taken.
    f.set(deduction, standard >= f.get(itemized_deduction) ? standard : f.get(itemized_deduction));
  }
  // The boxes are derived from the stored amount. An amount left alone that differs from the
  // itemized deduction therefore marks the standard box, even if it is not the standard deduction
  // either.
  const bool itemized = f.get(deduction) == f.get(itemized_deduction);
  f.setFlag(itemized_deduction_taken, itemized ? 'X' : ' ');
  f.setFlag(standard_deduction_taken, itemized ? ' ' : 'X');
  f.set(income_less_deduction,
        notBelowZero(f.subtract(f.get(income_for_deduction), f.get(deduction))));
}

// The tax less the credits form 12 last carried.
Money taxLessCarriedCredits(MainFormLines& f, const CarryBlock& carry) {
  // The result can be negative when the carried credits exceed the tax, so a caller that needs a
  // floor must apply it itself.
  return f.subtract(f.subtract(f.get(state_tax), carry.attachedOtherStateCredit()),
                    carry.attachedAccumulationCredit());
}

void computeCredits(MainFormLines& f) {
  FormStore& forms = f.forms();
  const CarryBlock& carry = forms.carry;
  // 2000 basis points are 20 percent, so a federal credit of 50000 gives 10000 before the limit.
  Money credit = applyBasisPoints(forms, f.get(federal_care_credit), 2000);
  if (hasCopies(forms, lines::it203_att::TYPE)) {
    // The floor covers carried credits above the tax: with a tax of 10000 and carried credits of
    // 12000 the limit is -2000 and the credit becomes 0.
    credit = notBelowZero(std::min(credit, taxLessCarriedCredits(f, carry)));
  } else {
    credit = std::min(credit, f.get(state_tax));
  }
  f.set(care_credit, credit);
  if (!f.leftAlone(state_household_credit)) {
    const char status = f.filingStatus();
    const HouseholdCredit row = stateHouseholdCredit(status, f.get(adjusted_gross_income_federal));
    // The table row is chosen by filing status and the federal column's income, not the New York
    // column's. A base of 2000 and 500 for each of 3 exemptions give 3500.
    const Money table = f.add(row.base, f.multiply(row.perExemption, f.count(federal_exemptions)));
    Money household = std::min(table, taxLessCarriedCredits(f, carry));
    // For status '3' the halving comes after the limit, so the order matters: a table amount of
    // 9000 with a limit of 6000 gives 3000. Rounding is left to the last step.
    if (status == '3') household /= 2;
    f.set(state_household_credit, roundMoney(forms, household));
  }
  // Only these two credits reduce the tax before it is allocated. The other_credits line is left
  // for allocateTax, which subtracts it from the New York share.
  f.set(total_credits, f.add(f.get(care_credit), f.get(state_household_credit)));
  f.set(tax_after_credits, notBelowZero(f.subtract(f.get(state_tax), f.get(total_credits))));
}

void allocateTax(MainFormLines& f) {
  // The share is the New York income over the federal income in basis points. Incomes of 2000000
  // and 5000000 give 4000, and a tax after credits of 150000 is then reduced to 60000.
  f.set(income_percentage, ratioInBasisPoints(f.forms(), f.get(adjusted_gross_income_new_york),
                                              f.get(adjusted_gross_income_federal)));
  f.set(allocated_state_tax,
        applyBasisPoints(f.forms(), f.get(tax_after_credits), f.get(income_percentage)));
  // The other credits come off in full, not in proportion to the share, and any excess over the
  // allocated tax is dropped. Other state taxes are added after the floor, so these credits cannot
  // reduce them.
  f.set(allocated_tax_after_credits,
        notBelowZero(f.subtract(f.get(allocated_state_tax), f.get(other_credits))));
  f.set(total_state_taxes, f.add(f.get(allocated_tax_after_credits), f.get(other_state_taxes)));
}

void computeLocalTaxes(MainFormLines& f) {
  FormStore& forms = f.forms();
  sumEarningsTaxCopies(f, lines::nyc203::TYPE, city_earnings_tax);
  sumEarningsTaxCopies(f, lines::y203::TYPE, yonkers_earnings_tax);
  // Form 8 has to run before computeRefundOrBalanceDue, which reads the estimated_payments line.
  if (hasCopies(forms, lines::estimated_payments::TYPE)) computeForm8(forms);
  f.set(total_local_taxes,
        f.sum({city_earnings_tax, other_city_taxes, yonkers_earnings_tax, other_local_taxes}));
  f.set(total_taxes, f.sum({total_state_taxes, total_local_taxes, other_amounts}));
}

void computeRefundOrBalanceDue(MainFormLines& f) {
  f.set(total_payments,
        f.sum({state_tax_withheld, city_tax_withheld, yonkers_tax_withheld, estimated_payments}));
  // The rows are passed by position, and both totals must already be stored.
  settlePayments(
      f, {total_payments, total_taxes, overpayment, refund, applied_to_next_year, balance_due});
  // The penalty is read only after form 10 has run, so the flag follows the amount that stands on
  // the line at the end.
  if (hasCopies(f.forms(), lines::it2105_9::TYPE)) computeForm10(f.forms());
  f.setFlag(penalty_included, f.get(penalty) > 0 ? 'X' : ' ');
}

}  // namespace

// Recomputes the whole return from top to bottom. Each step reads lines stored by the steps before
// it, so the order of the calls is part of the calculation.
void computeForm11(FormStore& forms) {
  MainFormLines f(forms, TYPE);
  markStatementLines(f, {{other_income_federal, other_income_description},
                         {federal_adjustments_federal, federal_adjustments_description},
                         {other_additions, other_additions_description},
                         {other_subtractions, other_subtractions_description}});
  computeIncome(f);
  computeSubtractions(f);
  computeItemizedDeduction(f, new_york_adjusted_gross_income,
                           {itemized_medical, federal_itemized_total, itemized_income_taxes,
                            itemized_less_income_taxes, itemized_addition_adjustments,
                            itemized_with_additions, itemized_reduction, itemized_deduction});
  chooseDeduction(f);
  computeTaxableIncome(
      f, {income_less_deduction, dependents, dependent_exemptions, taxable_income, state_tax});
  // Form 12 writes the other credits, other state taxes and other city taxes lines of this form
  // and refreshes the carried credits. It must run before the credits, the allocation and the
  // local taxes, which read them.
  if (hasCopies(forms, lines::it203_att::TYPE)) computeForm12(forms);
  computeCredits(f);
  allocateTax(f);
  computeLocalTaxes(f);
  computeRefundOrBalanceDue(f);
}

}  // namespace nytax
