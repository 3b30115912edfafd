// Whole returns recomputed the way the form-entry driver asks for it, checked line by line
// against amounts worked out by hand (dollars in the comments, cents in the tables).
#include <gtest/gtest.h>

#include <string>

#include "calc/recalculation.h"
#include "calc/whole_return_fixture.h"
#include "forms/storage_layout.h"
#include "forms/form_lines.h"

namespace nytax::testing {
namespace {

constexpr int F1 = lines::it201::TYPE;
constexpr int F2 = lines::it201_att::TYPE;
constexpr int F4 = lines::it214::TYPE;
constexpr int F5 = lines::nyc203::TYPE;
constexpr int F7 = lines::statement::TYPE;
constexpr int F8 = lines::estimated_payments::TYPE;
constexpr int F10 = lines::it2105_9::TYPE;
constexpr int F11 = lines::it203::TYPE;
constexpr int F12 = lines::it203_att::TYPE;
constexpr int F13 = lines::it203b::TYPE;

class WholeReturn : public WholeReturnTest {
 protected:
  // The payment-date text of installment 0..3, kept after the return's own date.
  std::string paymentDate(int installment) {
    selectFormType(program(), F10);
    const int offset = fieldOffset(F10, lines::it2105_9::filing_date) + 9 * (installment + 1);
    return std::string(reinterpret_cast<const char*>(program().data.paged.data() + offset));
  }
};

// A single filer living in New York City: $15,000 wages and $1,000 interest, itemized
// deductions, a household credit the user typed over, a property tax credit, the city
// earnings tax of two wage earners, four estimated payments and the penalty on the one
// that came late.
TEST_F(WholeReturn, ResidentReturnWithCreditsPaymentsEarningsTaxesAndPenalty) {
  giveScreenFile(F5, "CITY", 2);
  attach(F2, 0, 87);
  attach(F4, 0, 105);
  const int firstCity = attach(F5, 0, 96);
  const int secondCity = attach(F5, 0, 96);
  attach(F8, 0, 109);
  attach(F10, 0, 116);

  setShort(F1, lines::it201::federal_exemptions, 1);
  setMoney(F1, lines::it201::wages, 1500000);
  setMoney(F1, lines::it201::taxable_interest, 100000);
  setMoney(F1, lines::it201::itemized_medical, 400000);
  setMoney(F1, lines::it201::itemized_taxes, 312345);
  setMoney(F1, lines::it201::federal_care_credit, 10000);
  setChar(F1, lines::it201::city_resident, 'Y');
  setMoney(F1, lines::it201::state_tax_withheld, 20000);
  setMoney(F1, lines::it201::city_tax_withheld, 5000);
  setMoney(F1, lines::it201::applied_to_next_year, 1000);
  overrideLine(F1, lines::it201::state_household_credit);  // left alone: the typed credit stands
  setMoney(F1, lines::it201::state_household_credit, 2000);
  overrideLine(F1, lines::it201::subtracted_social_security);  // computed whatever its status
  setMoney(F1, lines::it201::subtracted_social_security, 77777);

  setMoney(F2, lines::it201_att::accumulation_distribution_credit, 5000);
  setMoney(F2, lines::it201_att::accumulation_distribution_tax, 20000);
  setMoney(F2, lines::it201_att::trust_paid_tax, 5000);
  setMoney(F2, lines::it201_att::part_year_city_tax, 3000);

  setChar(F4, lines::it214::aged_65_or_older, 'X');
  setMoney(F4, lines::it214::real_property_taxes, 250000);

  useCopy(firstCity);
  setChar(F5, lines::nyc203::earner, 'A');
  setMoney(F5, lines::nyc203::wages, 1500000);
  useCopy(secondCity);
  setChar(F5, lines::nyc203::earner, 'B');
  setMoney(F5, lines::nyc203::self_employment, 400000);
  setMoney(F5, lines::nyc203::wages_everywhere, 1000000);
  setShort(F5, lines::nyc203::total_days, 200);
  setShort(F5, lines::nyc203::days_worked_outside, 50);

  for (int row = 1; row <= 4; ++row) setMoney(F8, row, 10000);

  setText(F10, lines::it2105_9::first_payment_date, "04-15-89");
  setText(F10, lines::it2105_9::second_payment_date, "06-15-89");
  setText(F10, lines::it2105_9::third_payment_date, "09-20-89");
  setText(F10, lines::it2105_9::fourth_payment_date, "01-15-90");
  setText(F10, lines::it2105_9::filing_date, "        ");

  recalculateAll(program());

  expectLines(F1, {
                      {40, 1600000},
                      {43, 1600000},
                      {48, 1600000},
                      {49, 0},
                      {50, 0},
                      {56, 0},
                      {57, 1600000},
                      // 4,000 + 3,123.45 itemized, below the $100,000 threshold: no reduction.
                      {66, 712345},
                      {68, 712345},
                      {70, 712345},
                      {71, 0},
                      {72, 712345},
                      {73, 1600000},
                      // More than the $6,000 standard deduction.
                      {74, 712345},
                      {77, 887655},
                      {79, 0},
                      {80, 887655},
                      // Midpoint 8,875: 345 + 875 x 6 % = 397.50, whole dollars 398.
                      {81, 39800},
                      // 20 % of $100, within 398 - 50 (form 2's second credit).
                      {84, 2000},
                      {85, 2000},
                      {87, 5000},
                      {88, 9000},
                      {89, 30800},
                      {90, 15000},
                      {91, 45800},
                      // 176 + 875 x 2.7 % = 199.625, cut to 199.62, whole dollars 200.
                      {93, 20000},
                      // $16,000 is past the city credit's $10,000 limit for a single filer.
                      {94, 0},
                      {95, 20000},
                      // 58.50 + 26.75 from the two form-5 copies.
                      {96, 8525},
                      {97, 3000},
                      {99, 0},
                      {102, 31525},
                      {104, 77325},
                      {105, 12000},
                      {109, 40000},
                      // 120 + 200 + 50 + 400 paid: 3.25 still due, so nothing is overpaid and
                      // the 10.00 typed for next year is dropped.
                      {110, 77000},
                      {111, 0},
                      {112, 0},
                      {113, 0},
                      {114, 325},
                      {116, 7},
                  });
  EXPECT_EQ(charAt(F1, lines::it201::standard_deduction_taken), ' ');
  EXPECT_EQ(charAt(F1, lines::it201::itemized_deduction_taken), 'X');
  // Marked by the main form's own run, when form 10 still saw none of the estimated
  // payments (their form-8 amounts reach form 10 one run later) and charged $30.88.
  EXPECT_EQ(charAt(F1, lines::it201::penalty_included), 'X');

  // Form 2: 50 of credits; 200 - 50 and 30 of other and city taxes.
  expectLines(F2, {{6, 5000}, {9, 15000}, {14, 15000}, {18, 3000}});
  EXPECT_EQ(program().carry.attachedAccumulationCredit(), 5000);

  // Form 4: $16,000 of household income takes 6.5 %, 1,040, off the 2,500 of property
  // tax; half of the 1,460 left is 730, more than the maximum of 375 - 15 x 17 = 120.
  expectLines(F4, {{21, 250000},
                   {26, 0},
                   {52, 1600000},
                   {59, 1600000},
                   {60, 250000},
                   {61, 1600000},
                   {62, 650},
                   {63, 104000},
                   {64, 146000},
                   {65, 73000},
                   {66, 12000},
                   {67, 12000},
                   {68, 12000}});
  EXPECT_EQ(charAt(F4, lines::it214::claimed_as_dependent_yes), ' ');
  EXPECT_EQ(charAt(F4, lines::it214::claimed_as_dependent_no), 'X');
  EXPECT_EQ(charAt(F4, lines::it214::special_assessments_included_yes), ' ');
  EXPECT_EQ(charAt(F4, lines::it214::special_assessments_included_no), 'X');

  // First earner: the typed $15,000 of wages less 2,000 excluded, at 0.45 %.
  useCopy(firstCity);
  expectLines(F5, {{18, 1500000}, {19, 200000}, {20, 1300000}, {21, 5850}, {26, 5850}});
  // Second earner: 150 of 200 days in the city, 75 % of $10,000; 7,500 less 3,000 at
  // 0.45 % is 20.25, 4,000 of self-employment less 3,000 at 0.65 % is 6.50.
  useCopy(secondCity);
  expectLines(F5, {{38, 7500},
                   {39, 750000},
                   {18, 750000},
                   {19, 300000},
                   {20, 450000},
                   {21, 2025},
                   {23, 300000},
                   {24, 100000},
                   {25, 650},
                   {26, 2675}});
  EXPECT_EQ(shortAt(F5, lines::nyc203::days_worked), 200);
  EXPECT_EQ(shortAt(F5, lines::nyc203::days_worked_in_city), 150);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.cityEarningsCode(1), 'A');
  EXPECT_EQ(carry.cityEarningsCode(2), 'B');
  EXPECT_EQ(carry.cityEarningsTax(1), 5850);
  EXPECT_EQ(carry.cityEarningsTax(2), 2675);

  expectLines(F8, {{6, 40000}});
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(carry.estimatedPayment(k), k >= 1 && k <= 4 ? 10000 : 0) << k;

  // Form 10, as the last run computes it: tax 773.25 less the 120 property tax credit
  // is 653.25, 90 % of it 587.925, so 587.93 is required and 146.98 an installment (the
  // fourth takes the odd cent). Withholding of 250 counts 62.50 at each due date; the
  // estimated payments of 100 each are the form-8 lines, 3.25 goes with the return on
  // 04-15-90 and, the latest payment, counts in no period.
  expectLines(F10, {{0, 25000},  {1, 0},      {3, 10000},  {5, 10000},  {7, 10000},
                    {9, 10000},  {11, 325},   {13, 65325}, {14, 58793}, {15, 25000},
                    {16, 40325}, {18, 58793}, {19, 14698}, {26, 14698}, {33, 14698},
                    {40, 14699}, {21, 14698}, {28, 14698}, {35, 14698}, {42, 14699}});
  // Paid per period: 100 + 62.50 by each of the first two due dates, only the withholding
  // by the third (the 09-20-89 payment is after it), 100 + 100 + 62.50 by the fourth.
  // Balances carry on: 15.52, 31.04, then 53.44 short, then 62.07 over.
  expectLines(
      F10, {{22, 16250}, {29, 16250}, {36, 6250},  {43, 26250}, {23, 0},     {30, 1552}, {37, 3104},
            {44, -5344}, {24, 16250}, {31, 17802}, {38, 9354},  {45, 20906}, {25, 1552}, {32, 3104},
            {39, -5344}, {46, 6207},  {47, 0},     {48, 0},     {49, 5344},  {50, 0}});
  EXPECT_EQ(readText(program(), F10, 12), "04-15-90");
  EXPECT_EQ(paymentDate(0), "        ");
  EXPECT_EQ(paymentDate(1), "        ");
  EXPECT_EQ(paymentDate(2), "09-20-89");
  EXPECT_EQ(paymentDate(3), "        ");
  // The third installment's shortfall of 53.44 was paid 5 days late, all in the second
  // period: 53.44 x 5 x 10 % / 365 = 0.0732... of a dollar, 7 cents.
  for (int row : {51, 52, 55, 56, 61, 62, 63, 67, 68, 69, 70}) {
    EXPECT_EQ(shortAt(F10, row), 0) << row;
  }
  EXPECT_EQ(shortAt(F10, lines::it2105_9::period_2_days_installment_3), 5);
  for (int row : {53, 54, 58, 59, 64, 65, 66, 71, 72, 73, 74}) {
    EXPECT_EQ(money(F10, row), 0) << row;
  }
  expectLines(F10, {{60, 7}, {75, 7}});
}

// Married filing jointly, part of the year in New York: $20,000 of wages allocated by days
// worked, $1,000 of interest of which $200 in the state, a typed deduction of $10,000, one
// dependent and two exemptions; withholding of $400 gives a refund.
TEST_F(WholeReturn, NonresidentReturnWithCreditsAndDaysWorked) {
  program().copies[0].formType = F11;
  setChar(F11, lines::it203::filing_status, '2');
  attach(F12, 0, 113);
  attach(F13, 0, 26);

  setShort(F11, lines::it203::federal_exemptions, 2);
  setMoney(F11, lines::it203::taxable_interest_federal, 100000);
  setMoney(F11, lines::it203::taxable_interest_new_york, 20000);
  setShort(F11, lines::it203::dependents, 1);
  setMoney(F11, lines::it203::federal_care_credit, 5000);
  setMoney(F11, lines::it203::state_tax_withheld, 40000);
  setMoney(F11, lines::it203::applied_to_next_year, 1000);
  overrideLine(F11, lines::it203::deduction);  // left alone: the typed deduction stands
  setMoney(F11, lines::it203::deduction, 1000000);
  overrideLine(F11, lines::it203::subtracted_social_security);  // computed whatever its status
  setMoney(F11, lines::it203::subtracted_social_security, 5555);

  setMoney(F12, lines::it203_att::accumulation_distribution_credit, 4000);
  setMoney(F12, lines::it203_att::accumulation_distribution_tax, 10000);

  setMoney(F13, lines::it203b::federal_wages, 2000000);
  setShort(F13, lines::it203b::total_days, 240);
  setShort(F13, lines::it203b::weekend_days, 10);
  setShort(F13, lines::it203b::days_worked_outside, 46);

  recalculateAll(program());

  // Form 13: 240 days less 10 off is 230, 184 of them in the state: 80 % of the wages.
  EXPECT_EQ(shortAt(F13, lines::it203b::days_not_worked), 10);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked), 230);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked_in_state), 184);
  expectLines(F13, {{11, 8000}, {12, 1600000}});
  // Form 12: 40 of credits, 100 of other taxes, nothing for the city.
  expectLines(F12, {{6, 4000}, {9, 10000}, {14, 10000}, {18, 0}});
  EXPECT_EQ(program().carry.attachedAccumulationCredit(), 4000);

  expectLines(F11, {
                       {26, 2000000},
                       {27, 1600000},
                       {59, 2100000},
                       {60, 1620000},
                       {64, 2100000},
                       {65, 1620000},
                       {70, 2100000},
                       {71, 0},
                       {72, 0},
                       {78, 0},
                       {79, 2100000},
                       {92, 0},
                       {93, 0},
                       {94, 0},
                       {95, 2100000},
                       {96, 1000000},
                       {99, 1100000},
                       {101, 100000},
                       {102, 1000000},
                       // Midpoint 10,025 x 4 % = 401.
                       {103, 40100},
                       // 20 % of $50; household credit 50 + 2 x 10 for $21,000 of income.
                       {107, 1000},
                       {108, 7000},
                       {109, 8000},
                       {110, 32100},
                       // 16,200 / 21,000 = 77.14 %; 321 x 77.14 % = 247.6194, 247.62.
                       {111, 7714},
                       {112, 24762},
                       {113, 4000},
                       {114, 20762},
                       {115, 10000},
                       {116, 30762},
                       {117, 0},
                       {118, 0},
                       {119, 0},
                       {121, 0},
                       {123, 30762},
                       {128, 40000},
                       // 92.38 overpaid, 10 of it kept for next year.
                       {129, 9238},
                       {130, 8238},
                       {131, 1000},
                       {132, 0},
                   });
  // The typed deduction is not the itemized 0: the standard box is marked.
  EXPECT_EQ(charAt(F11, lines::it203::standard_deduction_taken), 'X');
  EXPECT_EQ(charAt(F11, lines::it203::itemized_deduction_taken), ' ');
  EXPECT_EQ(charAt(F11, lines::it203::penalty_included), ' ');
}

// A statement on line 2:11 of form 2, which is attached to line 1:87 of the main form.
// Each line the chain writes starts stale, so a computation run out of order would show.
TEST_F(WholeReturn, ChainRecomputesStatementThenSupportingFormThenMainForm) {
  giveScreenFile(F2, "CRED", 1);
  giveScreenFile(F7, "STMT", 20);
  const int credits = attach(F2, 0, 87);
  const int statement = attach(F7, credits, 11);
  setMoney(F7, lines::statement::amount_1, 1500);
  setMoney(F7, lines::statement::amount_2, 2500);
  useCopy(credits);
  setMoney(F2, lines::it201_att::accumulation_distribution_tax, 10000);
  setMoney(F2, lines::it201_att::lump_sum_tax, 999);
  setMoney(F1, lines::it201::wages, 1000000);
  setMoney(F1, lines::it201::other_state_taxes, 999);

  recalculateChain(program(), statement);

  EXPECT_EQ(program().screens.pagedType, F7);
  EXPECT_EQ(program().screens.screenTablesType, F7);
  EXPECT_EQ(program().formTypes[F7].residentCopy, statement);
  expectLines(F7, {{67, 4000}});
  // Form 2 took the statement's 40 into its other taxes: 100 + 40.
  expectLines(F2, {{11, 4000}, {14, 14000}});
  // The main form took form 2's total: $10,000 less the $6,000 standard deduction,
  // midpoint 4,025 x 4 % = 161 of tax, less the household credit of 45.
  expectLines(
      F1,
      {{80, 400000}, {81, 16100}, {85, 4500}, {89, 11600}, {90, 14000}, {91, 25600}, {104, 25600}});
}

}  // namespace
}  // namespace nytax::testing
