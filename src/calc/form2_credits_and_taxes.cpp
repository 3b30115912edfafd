// Credits and other taxes of the resident return (and, with its own lines, of the nonresident
// return). Its totals are lines of the main form; the credit lines it takes from forms 9 and 3
// come back through the carry block.
#include "calc/credits_and_taxes.h"
#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

// Forms 2 and 12 share one layout: the resident attachment's names serve both.
namespace attachment_lines = lines::it201_att;

void takeOtherStateCredit(FormStore& program, int form) {
  computeForm9(program);
  selectFormType(program, form);
  writeMoney(program, form, attachment_lines::other_state_credit, program.carry.otherStateCredit());
  writeMoney(program, form, attachment_lines::other_state_credit_excess,
             program.carry.otherStateExcess());
}

void takeMinimumTax(FormStore& program, int form) {
  if (!hasCopies(program, lines::it220::TYPE)) return;
  computeForm3(program);
  selectFormType(program, form);
  writeMoney(program, form, attachment_lines::minimum_tax, program.carry.minimumTaxState());
  writeMoney(program, form, attachment_lines::city_minimum_tax, program.carry.minimumTaxCity());
}

void carryCreditLines(FormStore& program, int form) {
  CarryBlock& carry = program.carry;
  using namespace attachment_lines;
  carry.setAttachedOtherStateCredit(readMoney(program, form, other_state_credit));
  carry.setAttachedAccumulationCredit(readMoney(program, form, accumulation_distribution_credit));
  carry.setAttachedInvestmentCredit(readMoney(program, form, investment_credit));
  carry.setAttachedMortgageRecordingCredit(readMoney(program, form, mortgage_recording_tax_credit));
  carry.setAttachedOtherCredits(readMoney(program, form, other_credits));
}

}  // namespace

void computeCreditsAndTaxes(FormStore& program, const CreditsAttachment& attachment) {
  using namespace attachment_lines;
  const int form = attachment.formType;
  selectFormType(program, form);
  if (hasCopies(program, lines::it112r::TYPE)) takeOtherStateCredit(program, form);

  const Money credits =
      sumMoneyRows(program, form,
                   {other_state_credit, accumulation_distribution_credit, investment_credit,
                    mortgage_recording_tax_credit, solar_wind_energy_credit, other_credits});
  writeMoney(program, form, total_credits, credits);
  writeMoney(program, attachment.mainForm, attachment.creditsLine, credits);

  if (!attachment.minimumTaxAfterLine9) takeMinimumTax(program, form);
  writeMoney(
      program, form, accumulation_distribution_tax_due,
      notBelowZero(subtractMoney(program, readMoney(program, form, accumulation_distribution_tax),
                                 readMoney(program, form, trust_paid_tax))));
  if (attachment.minimumTaxAfterLine9) takeMinimumTax(program, form);

  const Money otherTaxes =
      sumMoneyRows(program, form,
                   {accumulation_distribution_tax_due, minimum_tax, lump_sum_tax,
                    investment_credit_addback, other_state_credit_excess});
  writeMoney(program, form, total_other_taxes, otherTaxes);
  writeMoney(program, attachment.mainForm, attachment.otherTaxesLine, otherTaxes);

  const Money cityTaxes =
      sumMoneyRows(program, form, {part_year_city_tax, city_minimum_tax, city_lump_sum_tax});
  writeMoney(program, form, total_city_taxes, cityTaxes);
  writeMoney(program, attachment.mainForm, attachment.cityTaxesLine, cityTaxes);

  carryCreditLines(program, form);
}

void computeForm2(FormStore& program) {
  using namespace lines::it201;
  computeCreditsAndTaxes(program, {lines::it201_att::TYPE, TYPE, other_credits, other_state_taxes,
                                   other_city_taxes, false});
}

}  // namespace nytax
