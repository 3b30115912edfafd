// Credit for taxes paid to another state: one column copied from the main form, one typed,
// the credit limited by the share of income taxed by the other state, and a second part for
// a tax paid to a city or province of the other state.
#include <algorithm>
#include <array>

#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

using namespace lines::it112r;

// The income lines of the resident form that fill the federal column, lines 1 to 19. The
// nonresident form keeps its federal amounts of these lines at the same places.
constexpr std::array<int, 19> INCOME_LINES = {lines::it201::wages,
                                              lines::it201::taxable_interest,
                                              lines::it201::dividends,
                                              lines::it201::taxable_tax_refunds,
                                              lines::it201::alimony_received,
                                              lines::it201::business_income,
                                              lines::it201::capital_gain,
                                              lines::it201::capital_gain_distributions,
                                              lines::it201::other_gains,
                                              lines::it201::taxable_ira_distributions,
                                              lines::it201::taxable_pensions,
                                              lines::it201::rents_royalties_partnerships,
                                              lines::it201::farm_income,
                                              lines::it201::unemployment_compensation,
                                              lines::it201::taxable_social_security,
                                              lines::it201::other_income,
                                              lines::it201::total_income,
                                              lines::it201::federal_adjustments,
                                              lines::it201::federal_adjusted_gross_income};

// One row of an income table: `base` applies to incomes strictly under `below`. stepFor takes the
// first row that matches, so the rows of a table must stand in ascending order of `below`.
struct CreditStep {
  Money below;
  Money base;
};

// Household-credit base by federal adjusted gross income, strict limits, without the
// per-exemption part.
constexpr std::array<CreditStep, 6> SINGLE_BASE = {{{500000, 7500},
                                                    {600000, 6000},
                                                    {700000, 5000},
                                                    {2000000, 4500},
                                                    {2500000, 4000},
                                                    {2800000, 2000}}};
// The base does not fall steadily here: an income of 1999999 gives 4500, but 2000000 gives 5000.
// Neighbouring rows therefore cannot be merged or ordered by their base.
constexpr std::array<CreditStep, 8> OTHER_BASE = {{{500000, 7500},
                                                   {600000, 6000},
                                                   {700000, 5000},
                                                   {2000000, 4500},
                                                   {2200000, 5000},
                                                   {2500000, 4000},
                                                   {2800000, 3500},
                                                   {3200000, 1500}}};

// Returns the base of the first row whose limit lies above the income. In SINGLE_BASE an income of
// 499999 gives 7500 and 500000 already gives 6000. A negative income falls into the first row, and
// an income at or past the last limit gets 0.
template <size_t N>
Money stepFor(const std::array<CreditStep, N>& steps, Money income) {
  for (const CreditStep& step : steps) {
    if (income < step.below) return step.base;
  }
  return 0;
}

// Reads income and status from the main form's rows, not from this form's copied column. Status
// '1' takes the single table, and every other character takes the other one.
Money householdCreditBase(const FormStore& forms) {
  namespace it201 = lines::it201;
  const Money income = readMoney(forms, it201::TYPE, it201::federal_adjusted_gross_income);
  return readChar(forms, it201::TYPE, it201::filing_status) == '1' ? stepFor(SINGLE_BASE, income)
                                                                   : stepFor(OTHER_BASE, income);
}

// The steps below hand their results on through the form's rows, so a row has to be written before
// a later step reads it here.
Money line(const FormStore& forms, int row) { return readMoney(forms, TYPE, row); }

// Stores minuend less subtrahend, or 0 when the subtrahend is larger: 300 less 500 stores 0.
// Calling it twice with the operands swapped splits a difference into a remainder and an excess,
// as computeLocalCredit does at its end.
void storeDifference(FormStore& forms, int target, int minuend, int subtrahend) {
  writeMoney(forms, TYPE, target,
             notBelowZero(subtractMoney(forms, line(forms, minuend), line(forms, subtrahend))));
}

void copyIncomeLines(FormStore& forms) {
  // The federal column is every other row from line 1's.
  for (size_t k = 0; k < INCOME_LINES.size(); ++k) {
    // INCOME_LINES must keep the order of this form's lines, because the target follows from the
    // position alone: k = 0 writes wages_federal, k = 18 writes wages_federal + 36.
    writeMoney(forms, TYPE, wages_federal + static_cast<int>(2 * k),
               readMoney(forms, lines::it201::TYPE, INCOME_LINES[k]));
  }
}

// Works down both columns to the two credit incomes, which later form the numerator and
// denominator of the income share.
void computeIncomeColumns(FormStore& forms) {
  // The other state's total is summed from its own column, whereas the federal total was copied
  // from the main form with the rest of the income lines.
  writeMoney(forms, TYPE, total_income_other_state,
             sumMoneyRows(forms, TYPE,
                          {wages_other_state, taxable_interest_other_state, dividends_other_state,
                           taxable_tax_refunds_other_state, alimony_received_other_state,
                           business_income_other_state, capital_gain_other_state,
                           capital_gain_distributions_other_state, other_gains_other_state,
                           taxable_ira_distributions_other_state, taxable_pensions_other_state,
                           rents_royalties_partnerships_other_state, farm_income_other_state,
                           unemployment_compensation_other_state,
                           taxable_social_security_other_state, other_income_other_state}));
  storeDifference(forms, adjusted_gross_income_other_state, total_income_other_state,
                  adjustments_other_state);
  // The main form's additions less its subtractions (the nonresident form keeps them at the
  // same places).
  namespace it201 = lines::it201;
  // This line has no floor at zero: additions of 1000 and subtractions of 4000 store -3000, which
  // lowers the federal column's income in the next step.
  writeMoney(
      forms, TYPE, new_york_modifications,
      subtractMoney(forms,
                    sumMoneyRows(forms, it201::TYPE,
                                 {it201::other_state_bond_interest,
                                  it201::public_employee_retirement, it201::other_additions}),
                    readMoney(forms, it201::TYPE, it201::total_subtractions)));
  writeMoney(forms, TYPE, income_with_modifications_federal,
             sumMoneyRows(forms, TYPE, {adjusted_gross_income_federal, new_york_modifications}));
  // The modifications enter the federal column only; the other state's income passes through
  // unchanged.
  writeMoney(forms, TYPE, income_with_modifications_other_state,
             line(forms, adjusted_gross_income_other_state));
  writeMoney(
      forms, TYPE, credit_income_federal,
      sumMoneyRows(forms, TYPE, {income_with_modifications_federal, other_adjustments_federal}));
  writeMoney(forms, TYPE, credit_income_other_state,
             sumMoneyRows(forms, TYPE,
                          {income_with_modifications_other_state, other_adjustments_other_state}));
}

// The New York tax the credit is measured against: the main form's state tax less the
// household credit base and the child care credit (the nonresident form keeps both lines at
// the same places).
Money taxBeforeCredit(FormStore& forms) {
  namespace it201 = lines::it201;
  // With a state tax of 100000, filing status '1', an income of 1800000 (base 4500) and a care
  // credit of 10000, the result is 85500.
  return subtractMoney(forms,
                       subtractMoney(forms, readMoney(forms, it201::TYPE, it201::state_tax),
                                     householdCreditBase(forms)),
                       readMoney(forms, it201::TYPE, it201::care_credit));
}

void computeStateCredit(FormStore& forms) {
  // A line that is left alone keeps its value, and the limit below is then worked out from that
  // value because it reads the row again.
  if (!leftAlone(forms, TYPE, new_york_tax)) {
    writeMoney(forms, TYPE, new_york_tax, taxBeforeCredit(forms));
  }
  // The share is in basis points: 2000000 earned in the other state out of 5000000 gives 4000, or
  // 40 percent.
  const BasisPoints share = ratioInBasisPoints(forms, line(forms, credit_income_other_state),
                                               line(forms, credit_income_federal));
  writeMoney(forms, TYPE, income_share, share);
  const Money limit = applyBasisPoints(forms, line(forms, new_york_tax), share);
  writeMoney(forms, TYPE, limited_new_york_tax, limit);
  // The credit is the lesser of the tax paid and the limit. A New York tax of 85500 at a share of
  // 4000 limits it to 34200, so a tax paid of 30000 is credited in full and one of 40000 only up
  // to 34200.
  writeMoney(forms, TYPE, state_credit, std::min(line(forms, other_state_tax_paid), limit));
}

// Needs computeStateCredit to have run, since new_york_tax is the default for this part's own tax
// line. The rows are filled in dependency order, each reading those written above it.
void computeLocalCredit(FormStore& forms) {
  writeMoney(forms, TYPE, locality_reductions,
             sumMoneyRows(forms, TYPE, {locality_credits, locality_other_reductions}));
  storeDifference(forms, locality_tax_after_reductions, locality_tax_paid, locality_reductions);
  writeMoney(forms, TYPE, locality_tax_with_earlier_years,
             sumMoneyRows(forms, TYPE, {locality_tax_after_reductions, earlier_years_tax}));
  storeDifference(forms, locality_net_tax, locality_tax_with_earlier_years, locality_refunds);
  if (!leftAlone(forms, TYPE, locality_new_york_tax)) {
    writeMoney(forms, TYPE, locality_new_york_tax, line(forms, new_york_tax));
  }
  // Comes from the same two incomes as the state credit's share, so both lines show the same
  // percentage.
  const BasisPoints share = ratioInBasisPoints(forms, line(forms, credit_income_other_state),
                                               line(forms, credit_income_federal));
  writeMoney(forms, TYPE, locality_income_share, share);
  writeMoney(forms, TYPE, locality_limited_tax,
             applyBasisPoints(forms, line(forms, locality_new_york_tax), share));
  // Net tax can be above or below the tax after reductions, depending on whether earlier years'
  // tax or refunds are larger. With 10000 after reductions, 3000 for earlier years and 5000
  // refunded, net tax is 8000, and a limited tax of 9000 leaves 8000 as the smallest.
  const Money smaller =
      std::min(line(forms, locality_tax_after_reductions), line(forms, locality_net_tax));
  writeMoney(forms, TYPE, locality_smallest_amount,
             std::min(line(forms, locality_limited_tax), smaller));
  writeMoney(forms, TYPE, earlier_years_tax_again, line(forms, earlier_years_tax));
  writeMoney(forms, TYPE, locality_refunds_again, line(forms, locality_refunds));
  // Only earlier years' tax beyond the refunds is added to the smallest amount; 3000 against
  // refunds of 5000 adds nothing.
  storeDifference(forms, earlier_years_net_tax, earlier_years_tax_again, locality_refunds_again);
  writeMoney(forms, TYPE, locality_credit_before_refunds,
             sumMoneyRows(forms, TYPE, {locality_smallest_amount, earlier_years_net_tax}));
  // At most one of these two lines is above zero. A credit of 8000 with 2000 refunded earlier
  // leaves 6000 and no excess; with 9500 refunded it leaves no credit and an excess of 1500.
  storeDifference(forms, locality_credit, locality_credit_before_refunds, earlier_credit_refunded);
  storeDifference(forms, credit_excess, earlier_credit_refunded, locality_credit_before_refunds);
}

// Removes the results of an earlier computation, because computeForm9 reads locality_credit and
// credit_excess whether or not the local part ran. It zeroes the whole row range, entries such as
// locality_credits included, so a row placed between the two ends is cleared too.
void clearLocalCredit(FormStore& forms) {
  for (int row = locality_credits; row <= credit_excess; ++row) writeMoney(forms, TYPE, row, 0);
}

}  // namespace

// The order matters: the copied federal column feeds the credit incomes, these feed the state
// credit, and the local credit builds on both.
void computeForm9(FormStore& forms) {
  selectFormType(forms, TYPE);
  copyIncomeLines(forms);
  computeIncomeColumns(forms);
  computeStateCredit(forms);
  if (line(forms, locality_tax_paid) > 0) {
    computeLocalCredit(forms);
  } else {
    clearLocalCredit(forms);
  }
  // Both credits are carried as one sum, while the excess is carried apart from it and not netted
  // here.
  forms.carry.setOtherStateCredit(
      addMoney(forms, line(forms, state_credit), line(forms, locality_credit)));
  forms.carry.setOtherStateExcess(line(forms, credit_excess));
}

}  // namespace nytax
