// The resident main form: income, additions and subtractions, deductions, the state,
// city and Yonkers taxes, credits, payments, and the refund or balance due.
#include <algorithm>

#include "forms/carry_block.h"
#include "calc/deduction_rules.h"
#include "calc/form_computations.h"
#include "calc/household_credits.h"
#include "calc/line_arithmetic.h"
#include "calc/main_form_lines.h"
#include "calc/rate_schedules.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM_CREDITS = 2;
constexpr int FORM_PROPERTY_TAX_CREDIT = 4;
constexpr int FORM_CITY_EARNINGS = 5;
constexpr int FORM_YONKERS_EARNINGS = 6;
constexpr int FORM_ESTIMATED_PAYMENTS = 8;
constexpr int FORM_PENALTY = 10;
constexpr int PROPERTY_TAX_CREDIT_ROW = 68;

void computeIncome(MainFormLines& f) {
  Money total = f.get(39);
  for (int row = 23; row <= 37; ++row) total = addMoney(total, f.get(row));
  f.set(40, total);
  f.set(43, notBelowZero(subtractMoney(f.get(40), f.get(42))));
  f.set(48, f.sum({43, 44, 45, 47}));
}

void computeSubtractions(MainFormLines& f) {
  if (!f.leftAlone(49)) f.set(49, f.get(26));
  f.set(50, f.get(37));
  const Money limit = f.filingStatus() == '2' ? 4000000 : 2000000;
  if (f.get(52) > limit) f.set(52, limit);
  f.set(56, f.sum({49, 50, 51, 52, 53, 55}));
  f.set(57, notBelowZero(subtractMoney(f.get(48), f.get(56))));
}

void chooseDeduction(MainFormLines& f) {
  const Money standard = standardDeduction(f.filingStatus(), f.claimedAsDependent());
  f.set(73, f.get(57));
  if (!f.leftAlone(74)) {
    const bool useStandard = standard > f.get(72);
    f.setFlag(75, useStandard ? 'X' : ' ');
    f.setFlag(76, useStandard ? ' ' : 'X');
    f.set(74, useStandard ? standard : f.get(72));
  }
  f.set(77, notBelowZero(subtractMoney(f.get(73), f.get(74))));
}

void computeTwentyPercentCredit(MainFormLines& f) {
  const CarryBlock& carry = f.program().carry;
  Money credit = applyBasisPoints(f.program(), f.get(83), 2000);
  if (hasCopies(f.program(), FORM_CREDITS)) {
    const Money limit =
        subtractMoney(subtractMoney(f.get(81), carry.form2Line0()), carry.form2Line1());
    credit = notBelowZero(std::min(credit, limit));
  } else {
    credit = std::min(credit, f.get(81));
  }
  f.set(84, credit);
}

void computeStateHouseholdCredit(MainFormLines& f) {
  if (f.leftAlone(85)) return;
  const CarryBlock& carry = f.program().carry;
  const char status = f.filingStatus();
  const HouseholdCredit row = stateHouseholdCredit(status, f.get(43));
  Money credit = addMoney(row.base, multiplyMoney(row.perExemption, f.count(22)));
  Money limit = subtractMoney(f.get(81), carry.form2Line0());
  limit = subtractMoney(limit, carry.form2Line1());
  limit = subtractMoney(limit, carry.form2Line2());
  limit = notBelowZero(subtractMoney(limit, f.get(84)));
  if (status == '3') credit = roundMoney(f.program(), credit / 2);
  f.set(85, f.claimedAsDependent() ? 0 : std::min(credit, limit));
}

void computeStateTaxAfterCredits(MainFormLines& f) {
  f.set(88, f.sum({84, 85, 87}));
  f.set(89, notBelowZero(subtractMoney(f.get(81), f.get(88))));
  f.set(91, addMoney(f.get(89), f.get(90)));
}

void computeCityTax(MainFormLines& f) {
  const bool cityResident = f.flag(92) == 'Y';
  if (!f.leftAlone(93)) {
    f.set(93, cityResident ? computeScheduleTax(f.program(), f.get(80), CITY_TAX) : 0);
  }
  if (!f.leftAlone(94)) {
    const char status = f.filingStatus();
    const Money amount = cityHouseholdCredit(status, f.get(43));
    Money credit = status == '1' ? amount : multiplyMoney(amount, f.count(22));
    if (status == '3') credit = applyBasisPoints(f.program(), credit, 5000);
    credit = std::min(credit, f.get(93));
    if (f.claimedAsDependent() || !cityResident) credit = 0;
    f.set(94, credit);
  }
  f.set(95, notBelowZero(subtractMoney(f.get(93), f.get(94))));
}

void computeLocalTaxes(MainFormLines& f) {
  FormStore& program = f.program();
  sumEarningsTaxCopies(f, FORM_CITY_EARNINGS, 96);
  if (hasCopies(program, FORM_PROPERTY_TAX_CREDIT)) {
    computeForm4(program);
    f.set(105, readMoney(program, FORM_PROPERTY_TAX_CREDIT, PROPERTY_TAX_CREDIT_ROW));
  }
  if (!f.leftAlone(99)) {
    const Money base = subtractMoney(f.get(91), f.get(105));
    f.set(99, f.flag(98) == 'Y' ? applyBasisPoints(program, base, 1500) : 0);
  }
  sumEarningsTaxCopies(f, FORM_YONKERS_EARNINGS, 100);
  f.set(102, f.sum({95, 96, 97, 99, 100, 101}));
  f.set(104, f.sum({91, 102, 103}));
}

void computeRefundOrBalanceDue(MainFormLines& f) {
  if (hasCopies(f.program(), FORM_ESTIMATED_PAYMENTS)) computeForm8(f.program());
  f.set(110, f.sum({105, 106, 107, 108, 109}));
  settlePayments(f, 110, 104, 111);
  if (hasCopies(f.program(), FORM_PENALTY)) computeForm10(f.program());
  f.setFlag(115, f.get(116) > 0 ? 'X' : ' ');
}

}  // namespace

void computeForm1(FormStore& program) {
  MainFormLines f(program, FORM_RESIDENT);
  markStatementLines(f, {{39, 38}, {42, 41}, {47, 46}, {55, 54}});
  computeIncome(f);
  computeSubtractions(f);
  computeItemizedDeduction(f, 57, 58);
  chooseDeduction(f);
  computeTaxableIncome(f, 78);
  if (hasCopies(program, FORM_CREDITS)) computeForm2(program);
  computeTwentyPercentCredit(f);
  computeStateHouseholdCredit(f);
  computeStateTaxAfterCredits(f);
  computeCityTax(f);
  computeLocalTaxes(f);
  computeRefundOrBalanceDue(f);
}

}  // namespace nytax
