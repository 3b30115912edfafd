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
constexpr std::array<CreditStep, 8> OTHER_BASE = {{{500000, 7500},
                                                   {600000, 6000},
                                                   {700000, 5000},
                                                   {2000000, 4500},
                                                   {2200000, 5000},
                                                   {2500000, 4000},
                                                   {2800000, 3500},
                                                   {3200000, 1500}}};

template <size_t N>
Money stepFor(const std::array<CreditStep, N>& steps, Money income) {
  for (const CreditStep& step : steps) {
    if (income < step.below) return step.base;
  }
  return 0;
}

Money householdCreditBase(const FormStore& program) {
  namespace it201 = lines::it201;
  const Money income = readMoney(program, it201::TYPE, it201::federal_adjusted_gross_income);
  return readChar(program, it201::TYPE, it201::filing_status) == '1' ? stepFor(SINGLE_BASE, income)
                                                                     : stepFor(OTHER_BASE, income);
}

Money line(const FormStore& program, int row) { return readMoney(program, TYPE, row); }

void storeDifference(FormStore& program, int target, int minuend, int subtrahend) {
  writeMoney(
      program, TYPE, target,
      notBelowZero(subtractMoney(program, line(program, minuend), line(program, subtrahend))));
}

void copyIncomeLines(FormStore& program) {
  // The federal column is every other row from line 1's.
  for (size_t k = 0; k < INCOME_LINES.size(); ++k) {
    writeMoney(program, TYPE, wages_federal + static_cast<int>(2 * k),
               readMoney(program, lines::it201::TYPE, INCOME_LINES[k]));
  }
}

void computeIncomeColumns(FormStore& program) {
  writeMoney(program, TYPE, total_income_other_state,
             sumMoneyRows(program, TYPE,
                          {wages_other_state, taxable_interest_other_state, dividends_other_state,
                           taxable_tax_refunds_other_state, alimony_received_other_state,
                           business_income_other_state, capital_gain_other_state,
                           capital_gain_distributions_other_state, other_gains_other_state,
                           taxable_ira_distributions_other_state, taxable_pensions_other_state,
                           rents_royalties_partnerships_other_state, farm_income_other_state,
                           unemployment_compensation_other_state,
                           taxable_social_security_other_state, other_income_other_state}));
  storeDifference(program, adjusted_gross_income_other_state, total_income_other_state,
                  adjustments_other_state);
  // The main form's additions less its subtractions (the nonresident form keeps them at the
  // same places).
  namespace it201 = lines::it201;
  writeMoney(
      program, TYPE, new_york_modifications,
      subtractMoney(program,
                    sumMoneyRows(program, it201::TYPE,
                                 {it201::other_state_bond_interest,
                                  it201::public_employee_retirement, it201::other_additions}),
                    readMoney(program, it201::TYPE, it201::total_subtractions)));
  writeMoney(program, TYPE, income_with_modifications_federal,
             sumMoneyRows(program, TYPE, {adjusted_gross_income_federal, new_york_modifications}));
  writeMoney(program, TYPE, income_with_modifications_other_state,
             line(program, adjusted_gross_income_other_state));
  writeMoney(
      program, TYPE, credit_income_federal,
      sumMoneyRows(program, TYPE, {income_with_modifications_federal, other_adjustments_federal}));
  writeMoney(program, TYPE, credit_income_other_state,
             sumMoneyRows(program, TYPE,
                          {income_with_modifications_other_state, other_adjustments_other_state}));
}

// The New York tax the credit is measured against: the main form's state tax less the
// household credit base and the child care credit (the nonresident form keeps both lines at
// the same places).
Money taxBeforeCredit(FormStore& program) {
  namespace it201 = lines::it201;
  return subtractMoney(program,
                       subtractMoney(program, readMoney(program, it201::TYPE, it201::state_tax),
                                     householdCreditBase(program)),
                       readMoney(program, it201::TYPE, it201::care_credit));
}

void computeStateCredit(FormStore& program) {
  if (!leftAlone(program, TYPE, new_york_tax)) {
    writeMoney(program, TYPE, new_york_tax, taxBeforeCredit(program));
  }
  const BasisPoints share = ratioInBasisPoints(program, line(program, credit_income_other_state),
                                               line(program, credit_income_federal));
  writeMoney(program, TYPE, income_share, share);
  const Money limit = applyBasisPoints(program, line(program, new_york_tax), share);
  writeMoney(program, TYPE, limited_new_york_tax, limit);
  writeMoney(program, TYPE, state_credit, std::min(line(program, other_state_tax_paid), limit));
}

void computeLocalCredit(FormStore& program) {
  writeMoney(program, TYPE, locality_reductions,
             sumMoneyRows(program, TYPE, {locality_credits, locality_other_reductions}));
  storeDifference(program, locality_tax_after_reductions, locality_tax_paid, locality_reductions);
  writeMoney(program, TYPE, locality_tax_with_earlier_years,
             sumMoneyRows(program, TYPE, {locality_tax_after_reductions, earlier_years_tax}));
  storeDifference(program, locality_net_tax, locality_tax_with_earlier_years, locality_refunds);
  if (!leftAlone(program, TYPE, locality_new_york_tax)) {
    writeMoney(program, TYPE, locality_new_york_tax, line(program, new_york_tax));
  }
  const BasisPoints share = ratioInBasisPoints(program, line(program, credit_income_other_state),
                                               line(program, credit_income_federal));
  writeMoney(program, TYPE, locality_income_share, share);
  writeMoney(program, TYPE, locality_limited_tax,
             applyBasisPoints(program, line(program, locality_new_york_tax), share));
  const Money smaller =
      std::min(line(program, locality_tax_after_reductions), line(program, locality_net_tax));
  writeMoney(program, TYPE, locality_smallest_amount,
             std::min(line(program, locality_limited_tax), smaller));
  writeMoney(program, TYPE, earlier_years_tax_again, line(program, earlier_years_tax));
  writeMoney(program, TYPE, locality_refunds_again, line(program, locality_refunds));
  storeDifference(program, earlier_years_net_tax, earlier_years_tax_again, locality_refunds_again);
  writeMoney(program, TYPE, locality_credit_before_refunds,
             sumMoneyRows(program, TYPE, {locality_smallest_amount, earlier_years_net_tax}));
  storeDifference(program, locality_credit, locality_credit_before_refunds,
                  earlier_credit_refunded);
  storeDifference(program, credit_excess, earlier_credit_refunded, locality_credit_before_refunds);
}

void clearLocalCredit(FormStore& program) {
  for (int row = locality_credits; row <= credit_excess; ++row) writeMoney(program, TYPE, row, 0);
}

}  // namespace

void computeForm9(FormStore& program) {
  selectFormType(program, TYPE);
  copyIncomeLines(program);
  computeIncomeColumns(program);
  computeStateCredit(program);
  if (line(program, locality_tax_paid) > 0) {
    computeLocalCredit(program);
  } else {
    clearLocalCredit(program);
  }
  program.carry.setOtherStateCredit(
      addMoney(program, line(program, state_credit), line(program, locality_credit)));
  program.carry.setOtherStateExcess(line(program, credit_excess));
}

}  // namespace nytax
