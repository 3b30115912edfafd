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
Money creditsBeyondForm2(FormStore& forms) {
  const CarryBlock& carry = forms.carry;
  Money base = readMoney(forms, lines::it201::TYPE, lines::it201::other_credits);
  base = subtractMoney(forms, base, carry.attachedOtherStateCredit());
  base = subtractMoney(forms, base, carry.attachedAccumulationCredit());
  base =
      subtractMoney(forms, base, readMoney(forms, lines::it201::TYPE, lines::it201::total_credits));
  base = subtractMoney(forms, base,
                       addMoney(forms,
                                addMoney(forms, carry.attachedInvestmentCredit(),
                                         carry.attachedMortgageRecordingCredit()),
                                carry.attachedOtherCredits()));
  return notBelowZero(base);
}

void storeDifference(FormStore& forms, int target, int minuend, int subtrahend) {
  writeMoney(forms, TYPE, target,
             notBelowZero(subtractMoney(forms, readMoney(forms, TYPE, minuend),
                                        readMoney(forms, TYPE, subtrahend))));
}

// The subtotals and totals of the preference items, in both columns.
void computePreferences(FormStore& forms) {
  writeMoney(forms, TYPE, preference_subtotal_federal,
             sumMoneyRows(forms, TYPE,
                          {accelerated_depreciation_federal, leased_property_depreciation_federal,
                           pollution_control_amortization_federal, mining_costs_federal,
                           circulation_expenditures_federal, research_expenditures_federal,
                           intangible_drilling_costs_federal}));
  writeMoney(forms, TYPE, preference_subtotal_new_york,
             sumMoneyRows(forms, TYPE,
                          {accelerated_depreciation_new_york, leased_property_depreciation_new_york,
                           pollution_control_amortization_new_york, mining_costs_new_york,
                           circulation_expenditures_new_york, research_expenditures_new_york,
                           intangible_drilling_costs_new_york}));
  writeMoney(forms, TYPE, total_preferences_federal,
             sumMoneyRows(forms, TYPE, {preference_subtotal_federal, other_preferences_federal}));
  writeMoney(forms, TYPE, total_preferences_new_york,
             sumMoneyRows(forms, TYPE, {preference_subtotal_new_york, other_preferences_new_york}));
}

// The deductions from the preferences, in both columns, and what the preferences leave.
void computeDeductions(FormStore& forms) {
  // Lines 14 and 15 repeat lines 2 and 3, in both columns.
  for (int row = line2_deduction_federal; row <= line3_deduction_new_york; ++row) {
    const int repeated = row - line2_deduction_federal + leased_property_depreciation_federal;
    writeMoney(forms, TYPE, row, readMoney(forms, TYPE, repeated));
  }
  writeMoney(
      forms, TYPE, total_deductions_federal,
      sumMoneyRows(forms, TYPE,
                   {exempt_income_preferences_federal, other_state_preferences_federal,
                    other_deductions_federal, line2_deduction_federal, line3_deduction_federal}));
  writeMoney(forms, TYPE, total_deductions_new_york,
             sumMoneyRows(
                 forms, TYPE,
                 {exempt_income_preferences_new_york, other_state_preferences_new_york,
                  other_deductions_new_york, line2_deduction_new_york, line3_deduction_new_york}));
  storeDifference(forms, preferences_less_deductions_federal, total_preferences_federal,
                  total_deductions_federal);
  storeDifference(forms, preferences_less_deductions_new_york, total_preferences_new_york,
                  total_deductions_new_york);
}

// The minimum taxable income and the state and city minimum taxes on it, which the main
// form receives through the carry block.
void computeMinimumTaxes(FormStore& forms) {
  const bool separate = readChar(forms, lines::it201::TYPE, lines::it201::filing_status) == '3';
  writeMoney(forms, TYPE, specific_deduction,
             separate ? SPECIFIC_DEDUCTION_SEPARATE : SPECIFIC_DEDUCTION);
  storeDifference(forms, after_specific_deduction, preferences_less_deductions_new_york,
                  specific_deduction);
  writeMoney(forms, TYPE, tax_after_credits, creditsBeyondForm2(forms));
  storeDifference(forms, after_tax_after_credits, after_specific_deduction, tax_after_credits);
  storeDifference(forms, minimum_taxable_income, after_tax_after_credits, other_reductions);
  const Money base = readMoney(forms, TYPE, minimum_taxable_income);
  const Money stateTax = applyBasisPoints(forms, base, STATE_RATE);
  const bool cityResident = readChar(forms, lines::it201::TYPE, lines::it201::city_resident) == 'Y';
  const Money cityTax = cityResident ? applyBasisPoints(forms, base, CITY_RATE) : 0;
  writeMoney(forms, TYPE, minimum_tax, stateTax);
  writeMoney(forms, TYPE, city_minimum_tax, cityTax);
  forms.carry.setMinimumTaxState(stateTax);
  forms.carry.setMinimumTaxCity(cityTax);
}

}  // namespace

void computeForm3(FormStore& forms) {
  selectFormType(forms, TYPE);
  writeChar(forms, TYPE, filed_by_individual, 'X');
  writeChar(forms, TYPE, filed_by_estate_or_trust, ' ');
  computePreferences(forms);
  computeDeductions(forms);
  computeMinimumTaxes(forms);
}

}  // namespace nytax
