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

bool marked(const FormStore& program, int row) { return readChar(program, TYPE, row) == 'X'; }

Money line(const FormStore& program, int row) { return readMoney(program, TYPE, row); }

void markOne(FormStore& program, bool first, int firstRow, int secondRow) {
  writeChar(program, TYPE, firstRow, first ? 'X' : ' ');
  writeChar(program, TYPE, secondRow, first ? ' ' : 'X');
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
void computePropertyTax(FormStore& program) {
  writeMoney(program, TYPE, total_real_property_taxes,
             sumMoneyRows(program, TYPE,
                          {real_property_taxes, cooperative_share_of_taxes, special_assessments}));
  markOne(program, line(program, special_assessments) == 0, special_assessments_included_no,
          special_assessments_included_yes);
  if (line(program, rent_for_services_percentage) > PERCENTAGE_LIMIT) {
    writeMoney(program, TYPE, rent_for_services_percentage, PERCENTAGE_LIMIT);
  }
  const Money rent = line(program, rent_paid);
  const Money excluded =
      applyBasisPoints(program, rent, line(program, rent_for_services_percentage));
  writeMoney(program, TYPE, rent_for_services, excluded);
  writeMoney(program, TYPE, adjusted_rent, subtractMoney(program, rent, excluded));
  Money rentEquivalent = applyBasisPoints(program, line(program, adjusted_rent), RENT_FACTOR);
  if (rentEquivalent > RENT_EQUIVALENT_CEILING) rentEquivalent = 0;
  writeMoney(program, TYPE, rent_as_property_tax, rentEquivalent);
}

// Household income: the main form's federal adjusted gross income and additions (the
// nonresident form has them at the same places) and the typed other income.
void computeHouseholdIncome(FormStore& program) {
  namespace it201 = lines::it201;
  writeMoney(program, TYPE, federal_adjusted_gross_income,
             readMoney(program, it201::TYPE, it201::federal_adjusted_gross_income));
  writeMoney(program, TYPE, new_york_additions,
             sumMoneyRows(program, it201::TYPE,
                          {it201::other_state_bond_interest, it201::public_employee_retirement,
                           it201::other_additions}));
  const Money income = sumMoneyRows(
      program, TYPE,
      {federal_adjusted_gross_income, new_york_additions, social_security_not_in_income,
       pensions_not_in_income, public_assistance, other_members_income, other_income});
  writeMoney(program, TYPE, total_income, income);
  writeMoney(program, TYPE, household_gross_income, income);
}

void clearRows(FormStore& program, int first, int last) {
  for (int row = first; row <= last; ++row) writeMoney(program, TYPE, row, 0);
}

void computeCredit(FormStore& program) {
  const Money income = line(program, household_gross_income);
  const BasisPoints percentage = incomePercentage(income);
  writeMoney(program, TYPE, income_percentage, percentage);
  const Money incomeShare = applyBasisPoints(program, income, percentage);
  writeMoney(program, TYPE, income_share, incomeShare);
  const Money excess =
      notBelowZero(subtractMoney(program, line(program, taxes_and_rent), incomeShare));
  writeMoney(program, TYPE, excess_real_property_tax, excess);
  const BasisPoints share =
      marked(program, special_assessments_included_yes) ? RENTER_SHARE : OWNER_SHARE;
  const Money credit = applyBasisPoints(program, excess, share);
  writeMoney(program, TYPE, credit_share, credit);
  const Money maximum =
      roundMoney(program, maximumCredit(income, marked(program, aged_65_or_older)));
  writeMoney(program, TYPE, maximum_credit, maximum);
  const Money allowed = std::min(credit, maximum);
  writeMoney(program, TYPE, allowed_credit, allowed);
  // A claimed amount put on the line stands when it is below the allowed credit.
  if (!leftAlone(program, TYPE, real_property_tax_credit) ||
      line(program, real_property_tax_credit) >= allowed) {
    writeMoney(program, TYPE, real_property_tax_credit, allowed);
  }
}

}  // namespace

void computeForm4(FormStore& program) {
  selectFormType(program, TYPE);
  // Whether the filer can be claimed as another taxpayer's dependent (the nonresident form
  // keeps the line in the same row).
  markOne(program, readChar(program, lines::it201::TYPE, lines::it201::claimed_as_dependent) == 'Y',
          claimed_as_dependent_yes, claimed_as_dependent_no);
  if (marked(program, resident_all_year_no) || marked(program, same_residence_six_months_no) ||
      marked(program, property_over_limit_yes) || marked(program, claimed_as_dependent_yes)) {
    writeMoney(program, TYPE, allowed_credit, 0);
    writeMoney(program, TYPE, real_property_tax_credit, 0);
    return;
  }
  computePropertyTax(program);
  computeHouseholdIncome(program);
  if (!leftAlone(program, TYPE, taxes_and_rent)) {
    writeMoney(program, TYPE, taxes_and_rent,
               sumMoneyRows(program, TYPE, {total_real_property_taxes, rent_as_property_tax}));
  }
  if (line(program, household_gross_income) > HOUSEHOLD_INCOME_LIMIT) {
    clearRows(program, income_percentage, real_property_tax_credit);
    return;
  }
  computeCredit(program);
}

}  // namespace nytax
