// Real property tax credit: a share of the property tax (or of the rent taken as property
// tax) above a percentage of household income, limited by a maximum that falls with income.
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

using namespace lines::it214;
constexpr BasisPoints RENT_FACTOR = 2500;
constexpr BasisPoints PERCENTAGE_LIMIT = 5000;
constexpr Money RENT_EQUIVALENT_CEILING = 135000;
constexpr Money HOUSEHOLD_INCOME_LIMIT = 1800000;
constexpr BasisPoints RENTER_SHARE = 2500;
constexpr BasisPoints OWNER_SHARE = 5000;

struct IncomePercentage {
  Money below;
  BasisPoints percentage;
};

constexpr std::array<IncomePercentage, 7> INCOME_PERCENTAGES = {{{300100, 350},
                                                                 {500100, 400},
                                                                 {700100, 450},
                                                                 {900100, 500},
                                                                 {1100100, 550},
                                                                 {1400100, 600},
                                                                 {1800100, 650}}};

struct MaximumCredit {
  Money full;
  Money stepDown;  // less for each full 100000 of household income
};
constexpr MaximumCredit ELDERLY_MAXIMUM = {37500, 1700};
constexpr MaximumCredit OTHER_MAXIMUM = {7500, 200};
constexpr Money INCOME_STEP = 100000;

bool marked(const FormStore& forms, int row) { return readChar(forms, TYPE, row) == 'X'; }

Money line(const FormStore& forms, int row) { return readMoney(forms, TYPE, row); }

void markOne(FormStore& forms, bool first, int firstRow, int secondRow) {
  writeChar(forms, TYPE, firstRow, first ? 'X' : ' ');
  writeChar(forms, TYPE, secondRow, first ? ' ' : 'X');
}

BasisPoints incomePercentage(Money income) {
  for (const IncomePercentage& step : INCOME_PERCENTAGES) {
    if (income < step.below) return step.percentage;
  }
  return 0;
}

// An income of exactly 100000 still gives the full maximum; an income of zero or less
// gives it too (no step is counted below zero).
Money maximumCredit(Money income, bool elderly) {
  const MaximumCredit& maximum = elderly ? ELDERLY_MAXIMUM : OTHER_MAXIMUM;
  const Money steps = income > 0 ? (income - 1) / INCOME_STEP : 0;
  return maximum.full - maximum.stepDown * steps;
}

// Property tax paid, and the part of the rent that counts as property tax.
void computePropertyTax(FormStore& forms) {
  writeMoney(forms, TYPE, total_real_property_taxes,
             sumMoneyRows(forms, TYPE,
                          {real_property_taxes, cooperative_share_of_taxes, special_assessments}));
  markOne(forms, line(forms, special_assessments) == 0, special_assessments_included_no,
          special_assessments_included_yes);
  if (line(forms, rent_for_services_percentage) > PERCENTAGE_LIMIT) {
    writeMoney(forms, TYPE, rent_for_services_percentage, PERCENTAGE_LIMIT);
  }
  const Money rent = line(forms, rent_paid);
  const Money excluded = applyBasisPoints(forms, rent, line(forms, rent_for_services_percentage));
  writeMoney(forms, TYPE, rent_for_services, excluded);
  writeMoney(forms, TYPE, adjusted_rent, subtractMoney(forms, rent, excluded));
  Money rentEquivalent = applyBasisPoints(forms, line(forms, adjusted_rent), RENT_FACTOR);
  if (rentEquivalent > RENT_EQUIVALENT_CEILING) rentEquivalent = 0;
  writeMoney(forms, TYPE, rent_as_property_tax, rentEquivalent);
}

// Household income: the main form's federal adjusted gross income and additions (the
// nonresident form has them at the same places) and the typed other income.
void computeHouseholdIncome(FormStore& forms) {
  namespace it201 = lines::it201;
  writeMoney(forms, TYPE, federal_adjusted_gross_income,
             readMoney(forms, it201::TYPE, it201::federal_adjusted_gross_income));
  writeMoney(forms, TYPE, new_york_additions,
             sumMoneyRows(forms, it201::TYPE,
                          {it201::other_state_bond_interest, it201::public_employee_retirement,
                           it201::other_additions}));
  const Money income = sumMoneyRows(
      forms, TYPE,
      {federal_adjusted_gross_income, new_york_additions, social_security_not_in_income,
       pensions_not_in_income, public_assistance, other_members_income, other_income});
  writeMoney(forms, TYPE, total_income, income);
  writeMoney(forms, TYPE, household_gross_income, income);
}

void clearRows(FormStore& forms, int first, int last) {
  for (int row = first; row <= last; ++row) writeMoney(forms, TYPE, row, 0);
}

void computeCredit(FormStore& forms) {
  const Money income = line(forms, household_gross_income);
  const BasisPoints percentage = incomePercentage(income);
  writeMoney(forms, TYPE, income_percentage, percentage);
  const Money incomeShare = applyBasisPoints(forms, income, percentage);
  writeMoney(forms, TYPE, income_share, incomeShare);
  const Money excess = notBelowZero(subtractMoney(forms, line(forms, taxes_and_rent), incomeShare));
  writeMoney(forms, TYPE, excess_real_property_tax, excess);
  const BasisPoints share =
      marked(forms, special_assessments_included_yes) ? RENTER_SHARE : OWNER_SHARE;
  const Money credit = applyBasisPoints(forms, excess, share);
  writeMoney(forms, TYPE, credit_share, credit);
  const Money maximum = roundMoney(forms, maximumCredit(income, marked(forms, aged_65_or_older)));
  writeMoney(forms, TYPE, maximum_credit, maximum);
  const Money allowed = std::min(credit, maximum);
  writeMoney(forms, TYPE, allowed_credit, allowed);
  // A claimed amount put on the line stands when it is below the allowed credit.
  if (!leftAlone(forms, TYPE, real_property_tax_credit) ||
      line(forms, real_property_tax_credit) >= allowed) {
    writeMoney(forms, TYPE, real_property_tax_credit, allowed);
  }
}

}  // namespace

void computeForm4(FormStore& forms) {
  selectFormType(forms, TYPE);
  // Whether the filer can be claimed as another taxpayer's dependent (the nonresident form
  // keeps the line in the same row).
  markOne(forms, readChar(forms, lines::it201::TYPE, lines::it201::claimed_as_dependent) == 'Y',
          claimed_as_dependent_yes, claimed_as_dependent_no);
  if (marked(forms, resident_all_year_no) || marked(forms, same_residence_six_months_no) ||
      marked(forms, property_over_limit_yes) || marked(forms, claimed_as_dependent_yes)) {
    writeMoney(forms, TYPE, allowed_credit, 0);
    writeMoney(forms, TYPE, real_property_tax_credit, 0);
    return;
  }
  computePropertyTax(forms);
  computeHouseholdIncome(forms);
  if (!leftAlone(forms, TYPE, taxes_and_rent)) {
    writeMoney(forms, TYPE, taxes_and_rent,
               sumMoneyRows(forms, TYPE, {total_real_property_taxes, rent_as_property_tax}));
  }
  if (line(forms, household_gross_income) > HOUSEHOLD_INCOME_LIMIT) {
    clearRows(forms, income_percentage, real_property_tax_credit);
    return;
  }
  computeCredit(forms);
}

}  // namespace nytax
