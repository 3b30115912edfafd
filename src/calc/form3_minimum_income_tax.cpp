// Minimum income tax: two columns of preference items (even rows the first column, odd rows
// the second), the state minimum tax and, for a city resident, the city minimum tax.
#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

using namespace lines::it220;
constexpr Money SPECIFIC_DEDUCTION = 500000;
constexpr Money SPECIFIC_DEDUCTION_SEPARATE = 250000;  // married filing separately
constexpr BasisPoints STATE_RATE = 600;
constexpr BasisPoints CITY_RATE = 250;

// Form 1's credits line less the credits form 2 carried, as the last main-form run left
// them; the nonresident form keeps the same lines at the same places.
Money creditsBeyondForm2(FormStore& program) {
  const CarryBlock& carry = program.carry;
  Money base = readMoney(program, lines::it201::TYPE, lines::it201::other_credits);
  base = subtractMoney(program, base, carry.attachedOtherStateCredit());
  base = subtractMoney(program, base, carry.attachedAccumulationCredit());
  base = subtractMoney(program, base,
                       readMoney(program, lines::it201::TYPE, lines::it201::total_credits));
  base = subtractMoney(program, base,
                       addMoney(program,
                                addMoney(program, carry.attachedInvestmentCredit(),
                                         carry.attachedMortgageRecordingCredit()),
                                carry.attachedOtherCredits()));
  return notBelowZero(base);
}

void storeDifference(FormStore& program, int target, int minuend, int subtrahend) {
  writeMoney(program, TYPE, target,
             notBelowZero(subtractMoney(program, readMoney(program, TYPE, minuend),
                                        readMoney(program, TYPE, subtrahend))));
}

// The subtotals and totals of the preference items, in both columns.
void computePreferences(FormStore& program) {
  writeMoney(program, TYPE, preference_subtotal_federal,
             sumMoneyRows(program, TYPE,
                          {accelerated_depreciation_federal, leased_property_depreciation_federal,
                           pollution_control_amortization_federal, mining_costs_federal,
                           circulation_expenditures_federal, research_expenditures_federal,
                           intangible_drilling_costs_federal}));
  writeMoney(program, TYPE, preference_subtotal_new_york,
             sumMoneyRows(program, TYPE,
                          {accelerated_depreciation_new_york, leased_property_depreciation_new_york,
                           pollution_control_amortization_new_york, mining_costs_new_york,
                           circulation_expenditures_new_york, research_expenditures_new_york,
                           intangible_drilling_costs_new_york}));
  writeMoney(program, TYPE, total_preferences_federal,
             sumMoneyRows(program, TYPE, {preference_subtotal_federal, other_preferences_federal}));
  writeMoney(
      program, TYPE, total_preferences_new_york,
      sumMoneyRows(program, TYPE, {preference_subtotal_new_york, other_preferences_new_york}));
}

// The deductions from the preferences, in both columns, and what the preferences leave.
void computeDeductions(FormStore& program) {
  // Lines 14 and 15 repeat lines 2 and 3, in both columns.
  for (int row = line2_deduction_federal; row <= line3_deduction_new_york; ++row) {
    const int repeated = row - line2_deduction_federal + leased_property_depreciation_federal;
    writeMoney(program, TYPE, row, readMoney(program, TYPE, repeated));
  }
  writeMoney(
      program, TYPE, total_deductions_federal,
      sumMoneyRows(program, TYPE,
                   {exempt_income_preferences_federal, other_state_preferences_federal,
                    other_deductions_federal, line2_deduction_federal, line3_deduction_federal}));
  writeMoney(program, TYPE, total_deductions_new_york,
             sumMoneyRows(
                 program, TYPE,
                 {exempt_income_preferences_new_york, other_state_preferences_new_york,
                  other_deductions_new_york, line2_deduction_new_york, line3_deduction_new_york}));
  storeDifference(program, preferences_less_deductions_federal, total_preferences_federal,
                  total_deductions_federal);
  storeDifference(program, preferences_less_deductions_new_york, total_preferences_new_york,
                  total_deductions_new_york);
}

// The minimum taxable income and the state and city minimum taxes on it, which the main
// form receives through the carry block.
void computeMinimumTaxes(FormStore& program) {
  const bool separate = readChar(program, lines::it201::TYPE, lines::it201::filing_status) == '3';
  writeMoney(program, TYPE, specific_deduction,
             separate ? SPECIFIC_DEDUCTION_SEPARATE : SPECIFIC_DEDUCTION);
  storeDifference(program, after_specific_deduction, preferences_less_deductions_new_york,
                  specific_deduction);
  writeMoney(program, TYPE, tax_after_credits, creditsBeyondForm2(program));
  storeDifference(program, after_tax_after_credits, after_specific_deduction, tax_after_credits);
  storeDifference(program, minimum_taxable_income, after_tax_after_credits, other_reductions);
  const Money base = readMoney(program, TYPE, minimum_taxable_income);
  const Money stateTax = applyBasisPoints(program, base, STATE_RATE);
  const bool cityResident =
      readChar(program, lines::it201::TYPE, lines::it201::city_resident) == 'Y';
  const Money cityTax = cityResident ? applyBasisPoints(program, base, CITY_RATE) : 0;
  writeMoney(program, TYPE, minimum_tax, stateTax);
  writeMoney(program, TYPE, city_minimum_tax, cityTax);
  program.carry.setMinimumTaxState(stateTax);
  program.carry.setMinimumTaxCity(cityTax);
}

}  // namespace

void computeForm3(FormStore& program) {
  selectFormType(program, TYPE);
  writeChar(program, TYPE, filed_by_individual, 'X');
  writeChar(program, TYPE, filed_by_estate_or_trust, ' ');
  computePreferences(program);
  computeDeductions(program);
  computeMinimumTaxes(program);
}

}  // namespace nytax
