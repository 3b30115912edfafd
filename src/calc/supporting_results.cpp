#include "calc/supporting_results.h"

#include <initializer_list>

#include "forms/carry_block.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

void clearLines(FormStore& forms, int formType, std::initializer_list<int> rows) {
  for (int row : rows) writeMoney(forms, formType, row, 0);
}

// A main form's lines are cleared only in the return of that main form: the two share the
// resident area, place for place only in part.
void clearMainLines(FormStore& forms, int mainForm, std::initializer_list<int> rows) {
  if (forms.copies[0].formType == mainForm) clearLines(forms, mainForm, rows);
}

// Both attachment forms feed this same set of carried values, so the cases for the resident and
// the nonresident attachment share it.
void clearCreditLines(CarryBlock& carry) {
  carry.setAttachedOtherStateCredit(0);
  carry.setAttachedAccumulationCredit(0);
  carry.setAttachedInvestmentCredit(0);
  carry.setAttachedMortgageRecordingCredit(0);
  carry.setAttachedOtherCredits(0);
}

}  // namespace

void forgetResultsInParent(FormStore& forms, int formType, int parentType) {
  if (parentType != lines::it201_att::TYPE && parentType != lines::it203_att::TYPE) return;
  // The minimum taxes (state and city) and the other state's credit and excess.
  // The two attachment forms keep these lines at the same places.
  if (formType == lines::it220::TYPE) {
    clearLines(forms, parentType,
               {lines::it201_att::minimum_tax, lines::it201_att::city_minimum_tax});
  }
  if (formType == lines::it112r::TYPE) {
    clearLines(forms, parentType,
               {lines::it201_att::other_state_credit, lines::it201_att::other_state_credit_excess});
  }
}

void forgetReturnResults(FormStore& forms, int formType) {
  CarryBlock& carry = forms.carry;
  switch (formType) {
    case lines::it201_att::TYPE:
      clearMainLines(forms, FORM_RESIDENT,
                     {lines::it201::other_credits, lines::it201::other_state_taxes,
                      lines::it201::other_city_taxes});
      clearCreditLines(carry);
      break;
    case lines::it203_att::TYPE:
      clearMainLines(forms, FORM_NONRESIDENT,
                     {lines::it203::other_credits, lines::it203::other_state_taxes,
                      lines::it203::other_city_taxes});
      clearCreditLines(carry);
      break;
    case lines::it220::TYPE:
      carry.setMinimumTaxState(0);
      carry.setMinimumTaxCity(0);
      break;
    case lines::it112r::TYPE:
      carry.setOtherStateCredit(0);
      carry.setOtherStateExcess(0);
      break;
    case lines::estimated_payments::TYPE:
      for (int payment = 0; payment < CARRIED_ESTIMATED_PAYMENTS; ++payment) {
        carry.setEstimatedPayment(payment, 0);
      }
      break;
    case lines::it203b::TYPE:
      // The wages and, on the nonresident return, the New York wages.
      clearMainLines(forms, FORM_RESIDENT, {lines::it201::wages});
      clearMainLines(forms, FORM_NONRESIDENT,
                     {lines::it203::wages_federal, lines::it203::wages_new_york});
      break;
    default:
      break;
  }
}

void forgetCopyResults(FormStore& forms, int formType, int copyNumber) {
  CarryBlock& carry = forms.carry;
  if (formType == lines::nyc203::TYPE) {
    carry.setCityEarningsCode(copyNumber, ' ');
    carry.setCityEarningsTax(copyNumber, 0);
  } else if (formType == lines::y203::TYPE) {
    carry.setYonkersEarningsCode(copyNumber, ' ');
    carry.setYonkersEarningsTax(copyNumber, 0);
  }
}

}  // namespace nytax
