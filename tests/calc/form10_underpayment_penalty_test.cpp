/*
 * Checks the underpayment penalty from typed inputs to the total posted on the resident return.
 * Two plain tests pin the date arithmetic and the ordering of payment events. The others put tax,
 * withholding and dated payments into the fixture's program, call computeForm10 and read the
 * resulting lines back, so inputs must be in place before that call. Helpers that take bytes
 * straight from paged storage select form 10 first. Amounts are in cents.
 */
#include <array>
#include <string>
#include <string_view>

#include "calc/form_computations.h"
#include "calc/payment_dates.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "forms/storage_layout.h"

namespace nytax::testing {
namespace {

constexpr int F10 = lines::it2105_9::TYPE;

TEST(DayNumberTest, DatesCountFrom1980WithoutLeapYears) {
  struct Case {
    std::string_view date;
    int16_t day;
  };
  // 04-15-89 is nine years of 365 days, 3285, plus 105 days into the year: 3390. The day is not
  // held to the month's length, so 02-30-89 gives 3285 + 31 + 30 = 3346. A month of 0 or 13, a
  // year before 1980 and blank or empty text give 0.
  const Case cases[] = {{"04-15-89", 3390}, {"01-15-90", 3665},
                        {"01-01-80", 1},    {"12-31-99", 7300},
                        {"02-30-89", 3346}, {"13-01-89", 0},
                        {"00-10-89", 0},    {"04-15-79", 0},
                        {"        ", 0},    {"", 0},
                        {" 4-15-89", 3390}};
  for (const Case& c : cases) EXPECT_EQ(dayNumber(c.date), c.day) << c.date;
}

// Events on the same day may change places: the exchange sort is not stable.
TEST(SortPaymentEventsTest, ExchangeSortByDay) {
  // The event {9, 5} starts ahead of 6, 7 and 8 but ends behind them. The expected amounts fix
  // this exact order, so a stable sort would fail here although its days were right.
  PaymentEvents events = {{{5, 1}, {3, 2}, {3, 3}, {1, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}, {2, 9}}};
  sortPaymentEvents(events);
  const std::array<int16_t, 9> days = {1, 2, 3, 3, 5, 9, 9, 9, 9};
  const std::array<Money, 9> amounts = {4, 9, 2, 3, 1, 6, 7, 8, 5};
  for (int i = 0; i < PAYMENT_EVENT_COUNT; ++i) {
    EXPECT_EQ(events[i].day, days[i]) << i;
    EXPECT_EQ(events[i].amount, amounts[i]) << i;
  }
}

class Form10Test : public SupportingFormTest {
 protected:
  Form10Test() {
    // A blank date is eight spaces, which dayNumber reads as day 0. Row 12 is the filing date;
    // when it is blank, computeForm10 fills in 04-15-90.
    for (int row : {4, 6, 8, 10, 12}) setText(F10, row, "        ");
  }
  // Tax 500000 and withholding `withheld`: 90 % of the tax, 450000, is the required payment.
  void enterTax(Money withheld) {
    setMoney(FORM_RESIDENT, lines::it201::total_taxes, 500000);
    setMoney(FORM_RESIDENT, lines::it201::state_tax_withheld, withheld);
  }
  void enterPayment(int installment, Money amount, std::string_view date) {
    setMoney(F10, lines::it2105_9::first_payment + 2 * installment, amount);
    setText(F10, lines::it2105_9::first_payment_date + 2 * installment, date);
  }
  // Grid line 0..6 (required, annualized, used, paid, carried in, available, balance).
  Money grid(int line, int installment) {
    return money(F10, lines::it2105_9::required_installment_1 + 7 * installment + line);
  }
  Money underpayment(int installment) {
    return money(F10, lines::it2105_9::underpayment_1 + installment);
  }
  // The four dates follow the filing date in storage, 9 bytes apart: eight characters and a
  // closing zero byte, which is checked as well.
  std::string paymentDate(int installment) {
    selectFormType(program(), F10);
    const int offset = fieldOffset(F10, lines::it2105_9::filing_date) + 9 * (installment + 1);
    const auto* text = reinterpret_cast<const char*>(program().data.paged.data() + offset);
    EXPECT_EQ(text[8], '\0');
    return std::string(text, 8);
  }
  // Cells are 16 bits wide, low byte first, with a period's four installments side by side. Period
  // 1, installment 1 is thus 8 + 2 = 10 bytes from the start of the grid.
  int16_t days(int period, int installment) {
    selectFormType(program(), F10);
    const uint8_t* cell = program().data.paged.data() +
                          fieldOffset(F10, lines::it2105_9::period_1_days_installment_1) +
                          8 * period + 2 * installment;
    return static_cast<int16_t>(cell[0] | (cell[1] << 8));
  }
  // Laid out like the day grid but with four-byte cells, so a period takes 16 bytes. The top byte
  // is made unsigned before its shift, since shifting it by 24 as an int could reach the sign bit.
  Money penalty(int period, int installment) {
    selectFormType(program(), F10);
    const uint8_t* cell = program().data.paged.data() +
                          fieldOffset(F10, lines::it2105_9::period_1_penalty_installment_1) +
                          16 * period + 4 * installment;
    return static_cast<Money>(cell[0] | (cell[1] << 8) | (cell[2] << 16) |
                              (static_cast<uint32_t>(cell[3]) << 24));
  }
};

// Withholding 100000 spread as 25000 at each due date, estimated payments of 50000 on
// 04-15-89 and 06-20-89 and 100000 on 01-15-90, nothing paid with the return yet.
TEST_F(Form10Test, PenaltyOnEachInstallmentForItsDaysInEachPeriod) {
  // A payment counts toward the first installment due on or after its date. 06-20-89 is past
  // 06-15, so its 50000 joins the third installment, 25000 + 50000 = 75000, and the second has
  // just its 25000 of withholding.
  enterTax(100000);
  setMoney(FORM_RESIDENT, lines::it201::total_payments, 300000);
  enterPayment(0, 50000, "04-15-89");
  enterPayment(1, 50000, "06-20-89");
  enterPayment(3, 100000, "01-15-90");

  computeForm10(program());

  EXPECT_EQ(readText(program(), F10, 12), "04-15-90");
  EXPECT_EQ(money(F10, lines::it2105_9::withholding), 100000);
  EXPECT_EQ(money(F10, lines::it2105_9::return_payment), 200000);
  EXPECT_EQ(money(F10, lines::it2105_9::tax), 500000);
  EXPECT_EQ(money(F10, lines::it2105_9::required_share_of_tax), 450000);
  EXPECT_EQ(money(F10, lines::it2105_9::tax_withheld), 100000);
  EXPECT_EQ(money(F10, lines::it2105_9::tax_after_withholding), 400000);
  EXPECT_EQ(money(F10, lines::it2105_9::required_annual_payment), 450000);
  const std::array<Money, 4> paid = {75000, 25000, 75000, 125000};
  // Shortfalls are carried forward: 75000 - 112500 = -37500, then 25000 - 37500 - 112500 =
  // -125000.
  const std::array<Money, 4> balance = {-37500, -125000, -162500, -150000};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(grid(0, k), 112500);
    EXPECT_EQ(grid(2, k), 112500);
    EXPECT_EQ(grid(3, k), paid[k]);
    EXPECT_EQ(grid(4, k), k == 0 ? 0 : balance[k - 1]);
    EXPECT_EQ(grid(5, k), paid[k] + grid(4, k));
    EXPECT_EQ(grid(6, k), balance[k]);
    EXPECT_EQ(underpayment(k), -balance[k]);
  }
  // None of these shortfalls is made up before the next due date, so each runs to that date, and
  // the last one to the filing date.
  EXPECT_EQ(paymentDate(0), "06-15-89");
  EXPECT_EQ(paymentDate(1), "09-15-89");
  EXPECT_EQ(paymentDate(2), "01-15-90");
  EXPECT_EQ(paymentDate(3), "04-15-90");

  // Rows are periods and columns are installments. The second installment is open from 06-15 to
  // 09-15, 92 days, which the period boundary at the end of August splits into 77 and 15.
  const std::array<std::array<int16_t, 4>, 4> dayCounts = {
      {{61, 77, 0, 0}, {0, 15, 15, 0}, {0, 0, 92, 0}, {0, 0, 15, 90}}};
  // The amounts agree with yearly rates of 8.5, 10, 9 and 9 % over 365 days, fractions of a cent
  // dropped: 37500 x 61 / 365 x 8.5 % = 532.7, kept as 532.
  const std::array<std::array<Money, 4>, 4> penalties = {
      {{532, 2241, 0, 0}, {0, 513, 667, 0}, {0, 0, 3686, 0}, {0, 0, 601, 3328}}};
  for (int n = 0; n < 4; ++n) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(days(n, k), dayCounts[n][k]) << n << "," << k;
      EXPECT_EQ(penalty(n, k), penalties[n][k]) << n << "," << k;
    }
  }
  // Reading one cell of each grid by its row number too ties the byte offsets in days() and
  // penalty() to the form's layout.
  EXPECT_EQ(days(1, 1), shortAt(F10, lines::it2105_9::period_2_days_installment_2));
  EXPECT_EQ(penalty(3, 3), money(F10, lines::it2105_9::period_4_penalty_installment_4));
  EXPECT_EQ(money(F10, lines::it2105_9::total_penalty), 11568);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::penalty), 11568);
}

// Each installment met on its due date: no underpayment, blank payment dates, no days.
TEST_F(Form10Test, InstallmentsPaidOnTimeCostNothing) {
  enterTax(400000);
  setText(F10, lines::it2105_9::filing_date, "04-10-90");
  const char* dates[] = {"04-15-89", "06-15-89", "09-15-89", "01-15-90"};
  for (int k = 0; k < 4; ++k) enterPayment(k, 12500, dates[k]);
  // Leftovers of an earlier computation: a run without underpayment has to clear them, not just
  // skip them.
  setShort(F10, lines::it2105_9::period_1_days_installment_1, 99);
  setMoney(F10, lines::it2105_9::period_1_penalty_installment_1, 99);
  setMoney(FORM_RESIDENT, lines::it201::penalty, 99);

  computeForm10(program());

  EXPECT_EQ(readText(program(), F10, 12), "04-10-90");
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(underpayment(k), 0);
    EXPECT_EQ(paymentDate(k), "        ");
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(days(n, k), 0);
      EXPECT_EQ(penalty(n, k), 0);
    }
  }
  EXPECT_EQ(money(F10, lines::it2105_9::total_penalty), 0);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::penalty), 0);
}

// The third estimate comes five days late: 5 days of the second period on 12500.
TEST_F(Form10Test, LatePaymentIsCountedInItsPeriod) {
  // The third installment is 12500 short from 09-15 to 09-20. The late money counts with the
  // fourth, where it covers the shortfall carried in, so that one ends at 0.
  enterTax(400000);
  const char* dates[] = {"04-15-89", "06-15-89", "09-20-89", "01-15-90"};
  for (int k = 0; k < 4; ++k) enterPayment(k, 12500, dates[k]);

  computeForm10(program());

  EXPECT_EQ(underpayment(2), 12500);
  EXPECT_EQ(underpayment(3), 0);
  EXPECT_EQ(paymentDate(2), "09-20-89");
  EXPECT_EQ(days(0, 2), 0);
  EXPECT_EQ(days(1, 2), 5);
  EXPECT_EQ(days(2, 2), 0);
  EXPECT_EQ(penalty(1, 2), 17);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::penalty), 17);
}

// A blank payment date is day 0: the payment counts with the first installment.
TEST_F(Form10Test, UndatedPaymentCountsWithTheFirstInstallment) {
  enterTax(400000);
  enterPayment(2, 50000, "        ");
  computeForm10(program());
  EXPECT_EQ(grid(3, 0), 150000);
  EXPECT_EQ(grid(3, 2), 100000);
}

TEST_F(Form10Test, NoPenaltyBelowTheThresholdAndTheGridIsLeftAsItWas) {
  // 109999 - 100000 = 9999 is one cent under the limit. The planted 4242 shows that the grid is
  // not touched, while the penalty on the return is still reset. Exactly 10000, tried below, is
  // enough to compute the grid.
  setMoney(FORM_RESIDENT, lines::it201::total_taxes, 109999);
  setMoney(FORM_RESIDENT, lines::it201::state_tax_withheld, 100000);
  setMoney(F10, lines::it2105_9::required_installment_1, 4242);
  setMoney(FORM_RESIDENT, lines::it201::penalty, 99);
  computeForm10(program());
  EXPECT_EQ(money(F10, lines::it2105_9::tax_after_withholding), 9999);
  EXPECT_EQ(money(F10, lines::it2105_9::required_installment_1), 4242);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::penalty), 0);

  setMoney(FORM_RESIDENT, lines::it201::total_taxes, 110000);
  computeForm10(program());
  EXPECT_EQ(money(F10, lines::it2105_9::tax_after_withholding), 10000);
  EXPECT_EQ(money(F10, lines::it2105_9::required_installment_1),
            24750);  // a quarter of 90 % of 110000
}

TEST_F(Form10Test, PriorYearTaxLimitsTheRequiredPayment) {
  enterTax(100000);
  // The lower of the prior-year tax and 90 % of this year's tax is required. A quarter of 10001
  // leaves one cent over, which goes to the last installment so that the four add up again.
  setMoney(F10, lines::it2105_9::prior_year_tax, 10001);
  computeForm10(program());
  EXPECT_EQ(money(F10, lines::it2105_9::required_annual_payment), 10001);
  EXPECT_EQ(grid(0, 0), 2500);
  EXPECT_EQ(grid(0, 1), 2500);
  EXPECT_EQ(grid(0, 2), 2500);
  EXPECT_EQ(grid(0, 3), 2501);

  setMoney(F10, lines::it2105_9::prior_year_tax, 600000);
  computeForm10(program());
  EXPECT_EQ(money(F10, lines::it2105_9::required_annual_payment), 450000);
}

TEST_F(Form10Test, AnnualizedInstallmentsReplaceTheRequiredOnes) {
  enterTax(400000);
  // The fourth amount is the rest of the required payment: 450000 - 50000 - 60000 - 70000 =
  // 270000. The required line keeps its equal quarter; the line of amounts used takes the
  // annualized ones.
  setMoney(F10, lines::it2105_9::annualized_amount_1, 50000);
  setMoney(F10, lines::it2105_9::annualized_amount_2, 60000);
  setMoney(F10, lines::it2105_9::annualized_amount_3, 70000);
  computeForm10(program());
  EXPECT_EQ(money(F10, lines::it2105_9::annualized_amount_4), 270000);
  EXPECT_EQ(grid(0, 0), 112500);
  const std::array<Money, 4> used = {50000, 60000, 70000, 270000};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(grid(2, k), used[k]) << k;
}

// With form 8 the payments come from its carried lines, before the threshold is tested;
// an overridden payment with the return keeps its typed amount.
TEST_F(Form10Test, PaymentsFromForm8AndAnOverriddenReturnPayment) {
  giveCopies(8);
  // The first carried line is the applied overpayment, so the first payment takes the second
  // amount, 2000.
  for (int line = 0; line < 6; ++line) program().carry.setEstimatedPayment(line, 1000 * (line + 1));
  setMoney(FORM_RESIDENT, lines::it201::total_taxes, 50000);
  setMoney(F10, lines::it2105_9::return_payment, 123);
  overrideLine(F10, lines::it2105_9::return_payment);
  computeForm10(program());
  EXPECT_EQ(money(F10, lines::it2105_9::overpayment_applied), 1000);
  EXPECT_EQ(money(F10, lines::it2105_9::first_payment), 2000);
  EXPECT_EQ(money(F10, lines::it2105_9::second_payment), 3000);
  EXPECT_EQ(money(F10, lines::it2105_9::third_payment), 4000);
  EXPECT_EQ(money(F10, lines::it2105_9::fourth_payment), 5000);
  EXPECT_EQ(money(F10, lines::it2105_9::return_payment), 123);
}

}  // namespace
}  // namespace nytax::testing
