#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"

namespace nytax::testing {
namespace {

constexpr int F2 = lines::it201_att::TYPE;

class Form2Test : public SupportingFormTest {};

TEST_F(Form2Test, TotalsReachForm1AndTheCreditLinesAreCarried) {
  const Money credits[] = {100, 200, 300, 400, 500, 600};
  for (int row = 0; row < 6; ++row) setMoney(F2, row, credits[row]);
  setMoney(F2, lines::it201_att::accumulation_distribution_tax,
           5000);  // tax on lump sums, less the credit of 2:8: not below zero
  setMoney(F2, lines::it201_att::trust_paid_tax, 7000);
  setMoney(F2, lines::it201_att::minimum_tax, 10);
  setMoney(F2, lines::it201_att::lump_sum_tax, 20);
  setMoney(F2, lines::it201_att::investment_credit_addback, 30);
  setMoney(F2, lines::it201_att::other_state_credit_excess, 40);
  setMoney(F2, lines::it201_att::part_year_city_tax, 1);
  setMoney(F2, lines::it201_att::city_minimum_tax, 2);
  setMoney(F2, lines::it201_att::city_lump_sum_tax, 3);

  computeForm2(program());

  EXPECT_EQ(money(F2, lines::it201_att::total_credits), 2100);
  EXPECT_EQ(money(F2, lines::it201_att::accumulation_distribution_tax_due), 0);
  EXPECT_EQ(money(F2, lines::it201_att::total_other_taxes), 100);
  EXPECT_EQ(money(F2, lines::it201_att::total_city_taxes), 6);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_credits), 2100);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_state_taxes), 100);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_city_taxes), 6);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.attachedOtherStateCredit(), 100);
  EXPECT_EQ(carry.attachedAccumulationCredit(), 200);
  EXPECT_EQ(carry.attachedInvestmentCredit(), 300);
  EXPECT_EQ(carry.attachedMortgageRecordingCredit(), 400);
  EXPECT_EQ(carry.attachedOtherCredits(), 600);
}

// With copies of forms 9 and 3, form 2 runs them and takes their carried results; its own
// values survive the paging to those forms and back.
TEST_F(Form2Test, TakesTheOtherStateCreditAndTheMinimumTaxFromTheirForms) {
  giveCopies(9);
  giveCopies(3);
  setMoney(FORM_RESIDENT, lines::it201::state_tax,
           107500);  // tax; household-credit base 7500 for status '1'
  setMoney(FORM_RESIDENT, lines::it201::total_credits,
           6000);  // holds form 2's credits, as form 1 computes it
  setChar(FORM_RESIDENT, lines::it201::city_resident, 'Y');  // city resident
  setMoney(9, 1, 100000);                                    // other-state income
  setMoney(9, 41, 200000);                                   // New York income: share 50.00 %
  setMoney(9, 46, 5000);                                     // tax paid to the other state
  setMoney(3, 3, 1000000);                                   // preference items
  setMoney(F2, lines::it201_att::other_state_credit, 999);   // replaced by the other-state credit
  for (int row = 1; row <= 4; ++row) setMoney(F2, row, 100 * row);
  setMoney(F2, lines::it201_att::accumulation_distribution_tax, 5000);
  setMoney(F2, lines::it201_att::trust_paid_tax, 2000);
  setMoney(F2, lines::it201_att::lump_sum_tax, 20);
  setMoney(F2, lines::it201_att::investment_credit_addback, 30);
  setMoney(F2, lines::it201_att::other_state_credit_excess,
           40);  // replaced by the other-state excess
  setMoney(F2, lines::it201_att::part_year_city_tax, 1);
  setMoney(F2, lines::it201_att::city_lump_sum_tax, 3);

  computeForm2(program());

  EXPECT_EQ(money(9, 50), 5000);
  EXPECT_EQ(money(3, 42), 30000);
  EXPECT_EQ(money(3, 43), 12500);
  EXPECT_EQ(money(F2, lines::it201_att::other_state_credit), 5000);
  EXPECT_EQ(money(F2, lines::it201_att::total_credits), 6000);
  EXPECT_EQ(money(F2, lines::it201_att::accumulation_distribution_tax_due), 3000);
  EXPECT_EQ(money(F2, lines::it201_att::minimum_tax), 30000);
  EXPECT_EQ(money(F2, lines::it201_att::other_state_credit_excess), 0);
  EXPECT_EQ(money(F2, lines::it201_att::total_other_taxes), 33050);
  EXPECT_EQ(money(F2, lines::it201_att::city_minimum_tax), 12500);
  EXPECT_EQ(money(F2, lines::it201_att::total_city_taxes), 12504);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_credits), 6000);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_state_taxes), 33050);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_city_taxes), 12504);
  EXPECT_EQ(program().carry.attachedOtherStateCredit(), 5000);
}

// Only the lines the computation marks as such may be left alone; an override on any other
// computed line changes nothing.
TEST_F(Form2Test, OverriddenTotalsAreComputedAllTheSame) {
  setMoney(F2, lines::it201_att::other_state_credit, 700);
  setMoney(F2, lines::it201_att::lump_sum_tax, 80);
  for (int row : {6, 9, 14, 18}) {
    setMoney(F2, row, 12345);
    overrideLine(F2, row);
  }
  computeForm2(program());
  EXPECT_EQ(money(F2, lines::it201_att::total_credits), 700);
  EXPECT_EQ(money(F2, lines::it201_att::accumulation_distribution_tax_due), 0);
  EXPECT_EQ(money(F2, lines::it201_att::total_other_taxes), 80);
  EXPECT_EQ(money(F2, lines::it201_att::total_city_taxes), 0);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::other_credits), 700);
}

}  // namespace
}  // namespace nytax::testing
