// Credit for taxes paid to another state: one column copied from the main form, one typed,
// the credit limited by the share of income taxed by the other state, and a second part for
// a tax paid to a city or province of the other state.
#include <algorithm>
#include <array>

#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM = 9;

// The income lines of form 1 that fill the even rows 0 to 36. The nonresident form keeps its
// equivalent lines (11:26, 11:28 .. 11:54, 11:57, 11:59, 11:62, 11:64) at the same places.
constexpr std::array<int, 19> INCOME_LINES = {23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                              33, 34, 35, 36, 37, 39, 40, 42, 43};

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
  const Money income = readMoney(program, FORM_RESIDENT, 43);
  return readChar(program, FORM_RESIDENT, 18) == '1' ? stepFor(SINGLE_BASE, income)
                                                     : stepFor(OTHER_BASE, income);
}

Money line(const FormStore& program, int row) { return readMoney(program, FORM, row); }

void storeDifference(FormStore& program, int target, int minuend, int subtrahend) {
  writeMoney(program, FORM, target,
             notBelowZero(subtractMoney(line(program, minuend), line(program, subtrahend))));
}

void copyIncomeLines(FormStore& program) {
  for (size_t k = 0; k < INCOME_LINES.size(); ++k) {
    writeMoney(program, FORM, static_cast<int>(2 * k),
               readMoney(program, FORM_RESIDENT, INCOME_LINES[k]));
  }
}

void computeIncomeColumns(FormStore& program) {
  writeMoney(
      program, FORM, 33,
      sumMoneyRows(program, FORM, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}));
  storeDifference(program, 37, 33, 35);
  // 1:44 + 1:45 + 1:47 - 1:56 (11:66 + 11:67 + 11:69 - 11:78).
  writeMoney(program, FORM, 38,
             subtractMoney(sumMoneyRows(program, FORM_RESIDENT, {44, 45, 47}),
                           readMoney(program, FORM_RESIDENT, 56)));
  writeMoney(program, FORM, 39, sumMoneyRows(program, FORM, {36, 38}));
  writeMoney(program, FORM, 40, line(program, 37));
  writeMoney(program, FORM, 43, sumMoneyRows(program, FORM, {39, 41}));
  writeMoney(program, FORM, 44, sumMoneyRows(program, FORM, {40, 42}));
}

// The New York tax the credit is measured against: 1:81 - H - 1:84 (11:103 - H - 11:107).
Money taxBeforeCredit(const FormStore& program) {
  return subtractMoney(
      subtractMoney(readMoney(program, FORM_RESIDENT, 81), householdCreditBase(program)),
      readMoney(program, FORM_RESIDENT, 84));
}

void computeStateCredit(FormStore& program) {
  if (!leftAlone(program, FORM, 47)) writeMoney(program, FORM, 47, taxBeforeCredit(program));
  const BasisPoints share = ratioInBasisPoints(line(program, 44), line(program, 43));
  writeMoney(program, FORM, 48, share);
  const Money limit = applyBasisPoints(program, line(program, 47), share);
  writeMoney(program, FORM, 49, limit);
  writeMoney(program, FORM, 50, std::min(line(program, 46), limit));
}

void computeLocalCredit(FormStore& program) {
  writeMoney(program, FORM, 55, sumMoneyRows(program, FORM, {53, 54}));
  storeDifference(program, 56, 52, 55);
  writeMoney(program, FORM, 58, sumMoneyRows(program, FORM, {56, 57}));
  storeDifference(program, 60, 58, 59);
  if (!leftAlone(program, FORM, 61)) writeMoney(program, FORM, 61, line(program, 47));
  const BasisPoints share = ratioInBasisPoints(line(program, 44), line(program, 43));
  writeMoney(program, FORM, 62, share);
  writeMoney(program, FORM, 63, applyBasisPoints(program, line(program, 61), share));
  const Money smaller = std::min(line(program, 56), line(program, 60));
  writeMoney(program, FORM, 64, std::min(line(program, 63), smaller));
  writeMoney(program, FORM, 65, line(program, 57));
  writeMoney(program, FORM, 66, line(program, 59));
  storeDifference(program, 67, 65, 66);
  writeMoney(program, FORM, 68, sumMoneyRows(program, FORM, {64, 67}));
  storeDifference(program, 70, 68, 69);
  storeDifference(program, 71, 69, 68);
}

void clearLocalCredit(FormStore& program) {
  for (int row = 53; row <= 71; ++row) writeMoney(program, FORM, row, 0);
}

}  // namespace

void computeForm9(FormStore& program) {
  selectFormType(program, FORM);
  copyIncomeLines(program);
  computeIncomeColumns(program);
  computeStateCredit(program);
  if (line(program, 52) > 0) {
    computeLocalCredit(program);
  } else {
    clearLocalCredit(program);
  }
  program.carry.setOtherStateCredit(addMoney(line(program, 50), line(program, 70)));
  program.carry.setOtherStateExcess(line(program, 71));
}

}  // namespace nytax
