// The resident main form: income, additions and subtractions, deductions, the state,
// city and Yonkers taxes, credits, payments, and the refund or balance due.
#include <algorithm>

#include "calc/deduction_rules.h"
#include "calc/form_computations.h"
#include "calc/household_credits.h"
#include "calc/line_arithmetic.h"
#include "calc/main_form_lines.h"
#include "calc/rate_schedules.h"
#include "forms/carry_block.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

using namespace lines::it201;

void computeIncome(MainFormLines& f) {
  // The sum starts from the other-income line and adds the consecutive rows from wages to
  // taxable_social_security. There is one column here, so the step is one row, and any row placed
  // in that range becomes part of total income.
  Money total = f.get(other_income);
  for (int row = wages; row <= taxable_social_security; ++row) total = f.add(total, f.get(row));
  f.set(total_income, total);
  f.set(federal_adjusted_gross_income,
        notBelowZero(f.subtract(f.get(total_income), f.get(federal_adjustments))));
  // The sum reads the adjusted gross income back from the form, already floored at zero, so a loss
  // does not eat into the additions.
  f.set(income_with_additions, f.sum({federal_adjusted_gross_income, other_state_bond_interest,
                                      public_employee_retirement, other_additions}));
}

void computeSubtractions(MainFormLines& f) {
  if (!f.leftAlone(subtracted_tax_refunds))
    f.set(subtracted_tax_refunds, f.get(taxable_tax_refunds));
  f.set(subtracted_social_security, f.get(taxable_social_security));
  // The exclusion is capped at 4000000 for status '2' and at 2000000 for the other statuses. An
  // entry of 2500000 is overwritten with 2000000 under status '1' but stands under status '2'. The
  // cap must come before the subtractions are summed.
  const Money limit = f.filingStatus() == '2' ? 4000000 : 2000000;
  if (f.get(pension_exclusion) > limit) f.set(pension_exclusion, limit);
  f.set(total_subtractions,
        f.sum({subtracted_tax_refunds, subtracted_social_security, us_bond_interest,
               pension_exclusion, government_pensions, other_subtractions}));
  f.set(new_york_adjusted_gross_income,
        notBelowZero(f.subtract(f.get(income_with_additions), f.get(total_subtractions))));
}

void chooseDeduction(MainFormLines& f) {
  const Money standard = standardDeduction(f.filingStatus(), f.claimedAsDependent());
  f.set(income_for_deduction, f.get(new_york_adjusted_gross_income));
  // When the deduction line is left alone, both boxes keep their marks as well, unlike on form 11,
  // where they are always derived from the amount.
  if (!f.leftAlone(deduction)) {
    // The standard deduction must be strictly larger to be used, so equal amounts mark the
    // itemized box.
    const bool useStandard = standard > f.get(itemized_deduction);
    f.setFlag(standard_deduction_taken, useStandard ? 'X' : ' ');
    f.setFlag(itemized_deduction_taken, useStandard ? ' ' : 'X');
    f.set(deduction, useStandard ? standard : f.get(itemized_deduction));
  }
  f.set(income_less_deduction,
        notBelowZero(f.subtract(f.get(income_for_deduction), f.get(deduction))));
}

// Takes 20 percent of the federal credit, limited by the tax that the carried credits leave. A
// federal credit of 60000 gives 12000; with a tax of 30000 and carried credits of 15000 and 5000
// the limit is 10000, which becomes the credit.
void computeTwentyPercentCredit(MainFormLines& f) {
  const CarryBlock& carry = f.forms().carry;
  Money credit = applyBasisPoints(f.forms(), f.get(federal_care_credit), 2000);
  if (hasCopies(f.forms(), lines::it201_att::TYPE)) {
    const Money limit = f.subtract(f.subtract(f.get(state_tax), carry.attachedOtherStateCredit()),
                                   carry.attachedAccumulationCredit());
    // The carried credits can exceed the tax and make the limit negative; the floor keeps the
    // credit from turning into an addition to tax.
    credit = notBelowZero(std::min(credit, limit));
  } else {
    credit = std::min(credit, f.get(state_tax));
  }
  f.set(care_credit, credit);
}

void computeStateHouseholdCredit(MainFormLines& f) {
  // A line left alone keeps its amount, and neither the limit nor the dependent rule below is
  // applied to it.
  if (f.leftAlone(state_household_credit)) return;
  const CarryBlock& carry = f.forms().carry;
  const char status = f.filingStatus();
  const HouseholdCredit row = stateHouseholdCredit(status, f.get(federal_adjusted_gross_income));
  Money credit = f.add(row.base, f.multiply(row.perExemption, f.count(federal_exemptions)));
  // The limit is the tax still uncovered after the carried other-state, accumulation and
  // investment credits and the care credit. computeTwentyPercentCredit must therefore run first,
  // or an outdated care credit would be subtracted.
  Money limit = f.subtract(f.get(state_tax), carry.attachedOtherStateCredit());
  limit = f.subtract(limit, carry.attachedAccumulationCredit());
  limit = f.subtract(limit, carry.attachedInvestmentCredit());
  limit = notBelowZero(f.subtract(limit, f.get(care_credit)));
  // For status '3' the credit is halved before it meets the limit: a table amount of 9000 becomes
  // 4500 and passes a limit of 6000 unchanged. A filer claimed as a dependent gets 0 whatever the
  // table gives.
  if (status == '3') credit = roundMoney(f.forms(), credit / 2);
  f.set(state_household_credit, f.claimedAsDependent() ? 0 : std::min(credit, limit));
}

void computeStateTaxAfterCredits(MainFormLines& f) {
  // Here other_credits, the total that form 2 writes, is part of the credits taken before the
  // floor, because the resident tax is not allocated.
  f.set(total_credits, f.sum({care_credit, state_household_credit, other_credits}));
  f.set(tax_after_credits, notBelowZero(f.subtract(f.get(state_tax), f.get(total_credits))));
  // Added after the floor, so credits beyond the state tax are lost and do not reduce the other
  // state taxes.
  f.set(total_state_taxes, f.add(f.get(tax_after_credits), f.get(other_state_taxes)));
}

void computeCityTax(MainFormLines& f) {
  const bool cityResident = f.flag(city_resident) == 'Y';
  if (!f.leftAlone(city_resident_tax)) {
    // The city tax uses the same taxable income as the state tax, with its own schedule. A
    // nonresident of the city gets 0 unless the line is left alone.
    f.set(city_resident_tax,
          cityResident ? computeScheduleTax(f.forms(), f.get(taxable_income), CITY_TAX) : 0);
  }
  if (!f.leftAlone(city_household_credit)) {
    const char status = f.filingStatus();
    const Money amount = cityHouseholdCredit(status, f.get(federal_adjusted_gross_income));
    // Status '1' gets the table amount once; the other statuses get it for each federal exemption.
    // An amount of 3000 with 3 exemptions gives 9000, and status '3' then keeps half, 4500.
    Money credit = status == '1' ? amount : f.multiply(amount, f.count(federal_exemptions));
    if (status == '3') credit = applyBasisPoints(f.forms(), credit, 5000);
    credit = std::min(credit, f.get(city_resident_tax));
    // Comes after the limit and overrides it: a dependent or nonresident gets no credit even when
    // a city tax left alone stands on the line.
    if (f.claimedAsDependent() || !cityResident) credit = 0;
    f.set(city_household_credit, credit);
  }
  f.set(city_tax_after_credit,
        notBelowZero(f.subtract(f.get(city_resident_tax), f.get(city_household_credit))));
}

void computeLocalTaxes(MainFormLines& f) {
  FormStore& forms = f.forms();
  sumEarningsTaxCopies(f, lines::nyc203::TYPE, city_earnings_tax);
  if (hasCopies(forms, lines::it214::TYPE)) {
    // Form 4 reads this form's adjusted gross income and additions, so it can run only after
    // computeIncome. Its credit must be in place before the surcharge below, which subtracts it
    // from the base.
    computeForm4(forms);
    f.set(property_tax_credit,
          readMoney(forms, lines::it214::TYPE, lines::it214::real_property_tax_credit));
  }
  if (!f.leftAlone(yonkers_surcharge)) {
    // The surcharge is 15 percent of the state taxes less the property tax credit: 200000 less
    // 20000 gives a base of 180000 and a surcharge of 27000.
    const Money base = f.subtract(f.get(total_state_taxes), f.get(property_tax_credit));
    f.set(yonkers_surcharge,
          f.flag(yonkers_resident) == 'Y' ? applyBasisPoints(forms, base, 1500) : 0);
  }
  sumEarningsTaxCopies(f, lines::y203::TYPE, yonkers_earnings_tax);
  f.set(total_city_yonkers_taxes,
        f.sum({city_tax_after_credit, city_earnings_tax, other_city_taxes, yonkers_surcharge,
               yonkers_earnings_tax, other_local_taxes}));
  f.set(total_taxes, f.sum({total_state_taxes, total_city_yonkers_taxes, other_amounts}));
}

void computeRefundOrBalanceDue(MainFormLines& f) {
  if (hasCopies(f.forms(), lines::estimated_payments::TYPE)) computeForm8(f.forms());
  // The property tax credit counts as a payment, so it is not limited by the tax as the credits
  // above are. Form 8 runs first because estimated_payments is part of this sum.
  f.set(total_payments, f.sum({property_tax_credit, state_tax_withheld, city_tax_withheld,
                               yonkers_tax_withheld, estimated_payments}));
  settlePayments(
      f, {total_payments, total_taxes, overpayment, refund, applied_to_next_year, balance_due});
  // Form 10 runs after the balance is settled and before the penalty line is read for the flag.
  if (hasCopies(f.forms(), lines::it2105_9::TYPE)) computeForm10(f.forms());
  f.setFlag(penalty_included, f.get(penalty) > 0 ? 'X' : ' ');
}

}  // namespace

// Recomputes the resident return in line order; every step relies on lines that earlier steps
// stored on the form.
void computeForm1(FormStore& forms) {
  MainFormLines f(forms, TYPE);
  markStatementLines(f, {{other_income, other_income_description},
                         {federal_adjustments, federal_adjustments_description},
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
  // Needs the state tax stage behind it and the credit steps after it: form 2 fills this form's
  // other credits and other taxes lines and sets the carried credits that limit the care and
  // household credits.
  if (hasCopies(forms, lines::it201_att::TYPE)) computeForm2(forms);
  computeTwentyPercentCredit(f);
  computeStateHouseholdCredit(f);
  computeStateTaxAfterCredits(f);
  computeCityTax(f);
  computeLocalTaxes(f);
  computeRefundOrBalanceDue(f);
}

}  // namespace nytax
