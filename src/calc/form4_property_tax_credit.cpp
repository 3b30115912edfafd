// Real property tax credit: a share of the property tax (or of the rent taken as property
// tax) above a percentage of household income, limited by a maximum that falls with income.
#include <algorithm>
#include <array>

#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM = 4;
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

bool marked(const FormStore& program, int row) { return readChar(program, FORM, row) == 'X'; }

Money line(const FormStore& program, int row) { return readMoney(program, FORM, row); }

void markOne(FormStore& program, bool first, int firstRow, int secondRow) {
  writeChar(program, FORM, firstRow, first ? 'X' : ' ');
  writeChar(program, FORM, secondRow, first ? ' ' : 'X');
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
  writeMoney(program, FORM, 21, sumMoneyRows(program, FORM, {18, 19, 20}));
  markOne(program, line(program, 20) == 0, 17, 16);
  if (line(program, 23) > PERCENTAGE_LIMIT) writeMoney(program, FORM, 23, PERCENTAGE_LIMIT);
  const Money rent = line(program, 22);
  const Money excluded = applyBasisPoints(program, rent, line(program, 23));
  writeMoney(program, FORM, 24, excluded);
  writeMoney(program, FORM, 25, subtractMoney(rent, excluded));
  Money rentEquivalent = applyBasisPoints(program, line(program, 25), RENT_FACTOR);
  if (rentEquivalent > RENT_EQUIVALENT_CEILING) rentEquivalent = 0;
  writeMoney(program, FORM, 26, rentEquivalent);
}

// Household income: the main form's federal adjusted gross income and modifications
// (1:43, 1:44 + 1:45 + 1:47; the nonresident form has them at the same places) and the
// typed other income.
void computeHouseholdIncome(FormStore& program) {
  writeMoney(program, FORM, 52, readMoney(program, FORM_RESIDENT, 43));
  writeMoney(program, FORM, 53, sumMoneyRows(program, FORM_RESIDENT, {44, 45, 47}));
  const Money income = sumMoneyRows(program, FORM, {52, 53, 54, 55, 56, 57, 58});
  writeMoney(program, FORM, 59, income);
  writeMoney(program, FORM, 61, income);
}

void clearRows(FormStore& program, int first, int last) {
  for (int row = first; row <= last; ++row) writeMoney(program, FORM, row, 0);
}

void computeCredit(FormStore& program) {
  const Money income = line(program, 61);
  const BasisPoints percentage = incomePercentage(income);
  writeMoney(program, FORM, 62, percentage);
  const Money incomeShare = applyBasisPoints(program, income, percentage);
  writeMoney(program, FORM, 63, incomeShare);
  const Money excess = notBelowZero(subtractMoney(line(program, 60), incomeShare));
  writeMoney(program, FORM, 64, excess);
  const BasisPoints share = marked(program, 16) ? RENTER_SHARE : OWNER_SHARE;
  const Money credit = applyBasisPoints(program, excess, share);
  writeMoney(program, FORM, 65, credit);
  const Money maximum = roundMoney(program, maximumCredit(income, marked(program, 3)));
  writeMoney(program, FORM, 66, maximum);
  const Money allowed = std::min(credit, maximum);
  writeMoney(program, FORM, 67, allowed);
  // A claimed amount put on the line stands when it is below the allowed credit.
  if (!leftAlone(program, FORM, 68) || line(program, 68) >= allowed) {
    writeMoney(program, FORM, 68, allowed);
  }
}

}  // namespace

void computeForm4(FormStore& program) {
  selectFormType(program, FORM);
  // Whether the filer can be claimed as another taxpayer's dependent (1:20, also 11:20).
  markOne(program, readChar(program, FORM_RESIDENT, 20) == 'Y', 12, 13);
  if (marked(program, 7) || marked(program, 9) || marked(program, 10) || marked(program, 12)) {
    writeMoney(program, FORM, 67, 0);
    writeMoney(program, FORM, 68, 0);
    return;
  }
  computePropertyTax(program);
  computeHouseholdIncome(program);
  if (!leftAlone(program, FORM, 60)) {
    writeMoney(program, FORM, 60, sumMoneyRows(program, FORM, {21, 26}));
  }
  if (line(program, 61) > HOUSEHOLD_INCOME_LIMIT) {
    clearRows(program, 62, 68);
    return;
  }
  computeCredit(program);
}

}  // namespace nytax
