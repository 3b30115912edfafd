// The nonresident and part-year main form: two income columns, the tax on the whole
// taxable income reduced to the New York State share, local taxes, payments and the
// refund or balance due.
#include <algorithm>

#include "forms/carry_block.h"
#include "calc/deduction_rules.h"
#include "calc/form_computations.h"
#include "calc/household_credits.h"
#include "calc/line_arithmetic.h"
#include "calc/main_form_lines.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM_CITY_EARNINGS = 5;
constexpr int FORM_YONKERS_EARNINGS = 6;
constexpr int FORM_ESTIMATED_PAYMENTS = 8;
constexpr int FORM_PENALTY = 10;
constexpr int FORM_NONRESIDENT_CREDITS = 12;

// Federal column: rows 26, 28 .. 54 and 57; the state column is the row after each.
void computeIncome(MainFormLines& f) {
  Money federal = f.get(57);
  Money state = f.get(58);
  for (int row = 26; row <= 54; row += 2) {
    federal = addMoney(federal, f.get(row));
    state = addMoney(state, f.get(row + 1));
  }
  f.set(59, federal);
  f.set(60, state);
  f.set(64, notBelowZero(subtractMoney(f.get(59), f.get(62))));
  f.set(65, notBelowZero(subtractMoney(f.get(60), f.get(63))));
  f.set(70, f.sum({64, 66, 67, 69}));
}

void computeSubtractions(MainFormLines& f) {
  if (!f.leftAlone(71)) f.set(71, f.get(32));
  f.set(72, f.get(54));
  f.set(78, f.sum({71, 72, 73, 74, 75, 77}));
  f.set(79, notBelowZero(subtractMoney(f.get(70), f.get(78))));
}

// The boxes follow the deduction used, also when that line is left alone.
void chooseDeduction(MainFormLines& f) {
  const Money standard = standardDeduction(f.filingStatus(), f.claimedAsDependent());
  f.set(95, f.get(79));
  if (!f.leftAlone(96)) f.set(96, standard >= f.get(94) ? standard : f.get(94));
  const bool itemized = f.get(96) == f.get(94);
  f.setFlag(98, itemized ? 'X' : ' ');
  f.setFlag(97, itemized ? ' ' : 'X');
  f.set(99, notBelowZero(subtractMoney(f.get(95), f.get(96))));
}

// The tax less the credits form 12 last carried.
Money taxLessCarriedCredits(const MainFormLines& f, const CarryBlock& carry) {
  return subtractMoney(subtractMoney(f.get(103), carry.form2Line0()), carry.form2Line1());
}

void computeCredits(MainFormLines& f) {
  FormStore& program = f.program();
  const CarryBlock& carry = program.carry;
  Money credit = applyBasisPoints(program, f.get(106), 2000);
  if (hasCopies(program, FORM_NONRESIDENT_CREDITS)) {
    credit = notBelowZero(std::min(credit, taxLessCarriedCredits(f, carry)));
  } else {
    credit = std::min(credit, f.get(103));
  }
  f.set(107, credit);
  if (!f.leftAlone(108)) {
    const char status = f.filingStatus();
    const HouseholdCredit row = stateHouseholdCredit(status, f.get(64));
    const Money table = addMoney(row.base, multiplyMoney(row.perExemption, f.count(25)));
    Money household = std::min(table, taxLessCarriedCredits(f, carry));
    if (status == '3') household /= 2;
    f.set(108, roundMoney(program, household));
  }
  f.set(109, addMoney(f.get(107), f.get(108)));
  f.set(110, notBelowZero(subtractMoney(f.get(103), f.get(109))));
}

void allocateTax(MainFormLines& f) {
  f.set(111, ratioInBasisPoints(f.get(65), f.get(64)));
  f.set(112, applyBasisPoints(f.program(), f.get(110), f.get(111)));
  f.set(114, notBelowZero(subtractMoney(f.get(112), f.get(113))));
  f.set(116, addMoney(f.get(114), f.get(115)));
}

void computeLocalTaxes(MainFormLines& f) {
  FormStore& program = f.program();
  sumEarningsTaxCopies(f, FORM_CITY_EARNINGS, 117);
  sumEarningsTaxCopies(f, FORM_YONKERS_EARNINGS, 119);
  if (hasCopies(program, FORM_ESTIMATED_PAYMENTS)) computeForm8(program);
  f.set(121, f.sum({117, 118, 119, 120}));
  f.set(123, f.sum({116, 121, 122}));
}

void computeRefundOrBalanceDue(MainFormLines& f) {
  f.set(128, f.sum({124, 125, 126, 127}));
  settlePayments(f, 128, 123, 129);
  if (hasCopies(f.program(), FORM_PENALTY)) computeForm10(f.program());
  f.setFlag(133, f.get(134) > 0 ? 'X' : ' ');
}

}  // namespace

void computeForm11(FormStore& program) {
  MainFormLines f(program, FORM_NONRESIDENT);
  markStatementLines(f, {{57, 56}, {62, 61}, {69, 68}, {77, 76}});
  computeIncome(f);
  computeSubtractions(f);
  computeItemizedDeduction(f, 79, 80);
  chooseDeduction(f);
  computeTaxableIncome(f, 100);
  if (hasCopies(program, FORM_NONRESIDENT_CREDITS)) computeForm12(program);
  computeCredits(f);
  allocateTax(f);
  computeLocalTaxes(f);
  computeRefundOrBalanceDue(f);
}

}  // namespace nytax
