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

// Form 9 leaves its results in the carry block, and they are copied from there to the attachment.
// The attachment is selected again after the other form's run.
void takeOtherStateCredit(FormStore& forms, int form) {
  computeForm9(forms);
  selectFormType(forms, form);
  writeMoney(forms, form, attachment_lines::other_state_credit, forms.carry.otherStateCredit());
  writeMoney(forms, form, attachment_lines::other_state_credit_excess,
             forms.carry.otherStateExcess());
}

void takeMinimumTax(FormStore& forms, int form) {
  // Without a form 3 copy both minimum tax lines keep their present amounts and still enter the
  // totals.
  if (!hasCopies(forms, lines::it220::TYPE)) return;
  computeForm3(forms);
  // computeForm3 selects its own form type, so the attachment has to be selected again.
  selectFormType(forms, form);
  writeMoney(forms, form, attachment_lines::minimum_tax, forms.carry.minimumTaxState());
  writeMoney(forms, form, attachment_lines::city_minimum_tax, forms.carry.minimumTaxCity());
}

// Publishes the attachment's credits for the main form's credit limits and for form 3. All five
// values are overwritten on each run, so a credit that is now zero also replaces its old carried
// amount.
void carryCreditLines(FormStore& forms, int form) {
  CarryBlock& carry = forms.carry;
  using namespace attachment_lines;
  carry.setAttachedOtherStateCredit(readMoney(forms, form, other_state_credit));
  carry.setAttachedAccumulationCredit(readMoney(forms, form, accumulation_distribution_credit));
  carry.setAttachedInvestmentCredit(readMoney(forms, form, investment_credit));
  carry.setAttachedMortgageRecordingCredit(readMoney(forms, form, mortgage_recording_tax_credit));
  carry.setAttachedOtherCredits(readMoney(forms, form, other_credits));
}

}  // namespace

// Shared by forms 2 and 12. The attachment argument names the form to compute, the main form, the
// rows there that receive the three totals, and the point at which the minimum tax is taken.
void computeCreditsAndTaxes(FormStore& forms, const CreditsAttachment& attachment) {
  using namespace attachment_lines;
  const int form = attachment.formType;
  selectFormType(forms, form);
  // Runs before the sums because it fills both the credit, which enters total_credits, and the
  // excess, which enters total_other_taxes.
  if (hasCopies(forms, lines::it112r::TYPE)) takeOtherStateCredit(forms, form);

  const Money credits =
      sumMoneyRows(forms, form,
                   {other_state_credit, accumulation_distribution_credit, investment_credit,
                    mortgage_recording_tax_credit, solar_wind_energy_credit, other_credits});
  writeMoney(forms, form, total_credits, credits);
  writeMoney(forms, attachment.mainForm, attachment.creditsLine, credits);

  // Exactly one of the two takeMinimumTax calls runs, and both places come before the sums that
  // include minimum_tax and city_minimum_tax.
  if (!attachment.minimumTaxAfterLine9) takeMinimumTax(forms, form);
  // Tax already paid by the trust can bring the amount due down to zero but not below: 8000 less
  // 10000 gives 0.
  writeMoney(
      forms, form, accumulation_distribution_tax_due,
      notBelowZero(subtractMoney(forms, readMoney(forms, form, accumulation_distribution_tax),
                                 readMoney(forms, form, trust_paid_tax))));
  if (attachment.minimumTaxAfterLine9) takeMinimumTax(forms, form);

  const Money otherTaxes =
      sumMoneyRows(forms, form,
                   {accumulation_distribution_tax_due, minimum_tax, lump_sum_tax,
                    investment_credit_addback, other_state_credit_excess});
  writeMoney(forms, form, total_other_taxes, otherTaxes);
  writeMoney(forms, attachment.mainForm, attachment.otherTaxesLine, otherTaxes);

  const Money cityTaxes =
      sumMoneyRows(forms, form, {part_year_city_tax, city_minimum_tax, city_lump_sum_tax});
  writeMoney(forms, form, total_city_taxes, cityTaxes);
  writeMoney(forms, attachment.mainForm, attachment.cityTaxesLine, cityTaxes);

  // Stays last because form 3, run from takeMinimumTax, reads the carried credits as the previous
  // run left them; moving this call up would change its result.
  carryCreditLines(forms, form);
}

void computeForm2(FormStore& forms) {
  using namespace lines::it201;
  // The values are matched by position. Here other_credits is the main form's row, not the
  // attachment row of the same name that computeCreditsAndTaxes sums.
  computeCreditsAndTaxes(forms, {lines::it201_att::TYPE, TYPE, other_credits, other_state_taxes,
                                 other_city_taxes, false});
}

}  // namespace nytax
