// Penalty for underpaying estimated tax: the required annual payment split into four
// installments, the payments made assigned to them by date, and interest on each
// underpayment for the days it stayed unpaid in each interest-rate period.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/carry_block.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "calc/payment_dates.h"
#include "platform/little_endian.h"
#include "calc/single_precision.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM = 10;
constexpr int INSTALLMENTS = 4;
constexpr int FIRST_ESTIMATE_EVENT = 0;  // events 0 to 4: the dated payments
constexpr int FIRST_SPREAD_EVENT = 5;    // events 5 to 8: withholding at the due dates

constexpr std::array<std::string_view, INSTALLMENTS> DUE_DATES = {"04-15-89", "06-15-89",
                                                                  "09-15-89", "01-15-90"};
constexpr std::string_view RETURN_DUE_DATE = "04-15-90";
constexpr std::string_view BLANK_DATE = "        ";
constexpr size_t DATE_LENGTH = 8;
constexpr int DATE_ROOM = 9;

constexpr Money PENALTY_THRESHOLD = 10000;
constexpr BasisPoints REQUIRED_SHARE = 9000;
constexpr BasisPoints INSTALLMENT_SHARE = 2500;

// An empty text is an open end.
struct RatePeriod {
  std::string_view start;
  std::string_view end;
  float annualRate;
};
constexpr std::array<RatePeriod, 4> RATE_PERIODS = {{{"", "08-31-89", 0.085f},
                                                     {"08-31-89", "09-30-89", 0.10f},
                                                     {"09-30-89", "12-31-89", 0.09f},
                                                     {"12-31-89", "", 0.09f}}};
constexpr float DAYS_PER_YEAR = 365.0f;

// The grid: seven rows per installment column, then the underpayments.
enum GridLine { REQUIRED = 0, ANNUALIZED, USED, PAID, CARRIED_IN, AVAILABLE, BALANCE };
int gridRow(GridLine line, int k) { return 19 + 7 * k + line; }
int underpaymentRow(int k) { return 47 + k; }

// The day counts and penalties are a grid of period x installment in the form's data; the
// cells an installment cannot reach have no field but keep their place (always 0).
int dayCountOffset(int period, int k) { return fieldOffset(FORM, 51) + 8 * period + 2 * k; }
int penaltyOffset(int period, int k) { return fieldOffset(FORM, 53) + 16 * period + 4 * k; }
// The payment-date texts follow the filing date in its storage.
int paymentDateOffset(int k) { return fieldOffset(FORM, 12) + DATE_ROOM * (k + 1); }

constexpr std::array<int, INSTALLMENTS> ESTIMATE_ROWS = {3, 5, 7, 9};
constexpr std::array<int, INSTALLMENTS> ESTIMATE_DATE_ROWS = {4, 6, 8, 10};
constexpr int RETURN_PAYMENT_ROW = 11;
constexpr int FILING_DATE_ROW = 12;

Money line(const FormStore& program, int row) { return readMoney(program, FORM, row); }

std::string_view dateText(const FormStore& program, int row) {
  return readText(program, FORM, row).substr(0, DATE_LENGTH);
}

void storeLittleEndian(FormStore& program, int offset, uint32_t value, int size) {
  writeLittleEndian(&program.data.paged[offset], size, value);
}

void storeDateText(FormStore& program, int offset, std::string_view text) {
  for (size_t i = 0; i < static_cast<size_t>(DATE_ROOM); ++i) {
    program.data.paged[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
  }
}

Money withholding(const FormStore& program) {
  // 1:106 + 1:107 + 1:108 (11:124 + 11:125 + 11:126 at the same places).
  return sumMoneyRows(program, FORM_RESIDENT, {106, 107, 108});
}

// The dated payments as they stand before this run refreshes them.
void collectDatedPayments(const FormStore& program, PaymentEvents& events) {
  for (int k = 0; k < INSTALLMENTS; ++k) {
    events[FIRST_ESTIMATE_EVENT + k] = {dayNumber(dateText(program, ESTIMATE_DATE_ROWS[k])),
                                        line(program, ESTIMATE_ROWS[k])};
  }
  events[FIRST_ESTIMATE_EVENT + 4] = {dayNumber(dateText(program, FILING_DATE_ROW)),
                                      line(program, RETURN_PAYMENT_ROW)};
}

void refreshPayments(FormStore& program) {
  writeMoney(program, FORM, 0, withholding(program));
  if (hasCopies(program, 8)) {
    writeMoney(program, FORM, 1, program.carry.form8Line(0));
    for (int k = 0; k < INSTALLMENTS; ++k) {
      writeMoney(program, FORM, ESTIMATE_ROWS[k], program.carry.form8Line(k + 1));
    }
  }
  if (!leftAlone(program, FORM, RETURN_PAYMENT_ROW)) {
    // Tax less payments (1:104 - 1:110, 11:123 - 11:128 at the same places).
    writeMoney(program, FORM, RETURN_PAYMENT_ROW,
               notBelowZero(subtractMoney(readMoney(program, FORM_RESIDENT, 104),
                                          readMoney(program, FORM_RESIDENT, 110))));
  }
}

// Tax, 90 % of it, withholding, tax after withholding and the required annual payment.
void computeRequiredPayment(FormStore& program) {
  // 1:104 - 1:103 - 1:105; in a nonresident return 11:123 - 11:122 and the value at the
  // place of 1:105.
  const Money tax = subtractMoney(
      subtractMoney(readMoney(program, FORM_RESIDENT, 104), readMoney(program, FORM_RESIDENT, 103)),
      readMoney(program, FORM_RESIDENT, 105));
  writeMoney(program, FORM, 13, tax);
  const Money required = applyBasisPoints(program, tax, REQUIRED_SHARE);
  writeMoney(program, FORM, 14, required);
  writeMoney(program, FORM, 15, withholding(program));
  writeMoney(program, FORM, 16, notBelowZero(subtractMoney(tax, line(program, 15))));
  const Money priorYear = line(program, 17);
  writeMoney(program, FORM, 18, priorYear == 0 ? required : std::min(required, priorYear));
}

void computeInstallmentsUsed(FormStore& program) {
  const Money annual = line(program, 18);
  const Money quarter = applyBasisPoints(program, annual, INSTALLMENT_SHARE);
  for (int k = 0; k < 3; ++k) writeMoney(program, FORM, gridRow(REQUIRED, k), quarter);
  writeMoney(program, FORM, gridRow(REQUIRED, 3),
             subtractMoney(annual, addMoney(addMoney(quarter, quarter), quarter)));

  const bool annualized = line(program, gridRow(ANNUALIZED, 0)) != 0;
  if (annualized) {
    const Money firstTwo =
        addMoney(line(program, gridRow(ANNUALIZED, 0)), line(program, gridRow(ANNUALIZED, 1)));
    writeMoney(
        program, FORM, gridRow(ANNUALIZED, 3),
        subtractMoney(subtractMoney(annual, firstTwo), line(program, gridRow(ANNUALIZED, 2))));
  }
  const GridLine source = annualized ? ANNUALIZED : REQUIRED;
  for (int k = 0; k < INSTALLMENTS; ++k) {
    writeMoney(program, FORM, gridRow(USED, k), line(program, gridRow(source, k)));
  }
}

// Withholding and the typed further amount are taken as paid in four equal parts at the due
// dates, the first with the amount counted with the first installment.
void addSpreadPayments(const FormStore& program, PaymentEvents& events) {
  const Money spread = addMoney(line(program, 0), line(program, 2));
  const Money quarter = applyBasisPoints(program, spread, INSTALLMENT_SHARE);
  const std::array<Money, INSTALLMENTS> amounts = {
      addMoney(quarter, line(program, 1)), quarter, quarter,
      subtractMoney(spread, addMoney(addMoney(quarter, quarter), quarter))};
  for (int k = 0; k < INSTALLMENTS; ++k) {
    events[FIRST_SPREAD_EVENT + k] = {dayNumber(DUE_DATES[k]), amounts[k]};
  }
}

int installmentOfDay(int16_t day) {
  for (int k = 0; k < INSTALLMENTS - 1; ++k) {
    if (day <= dayNumber(DUE_DATES[k])) return k;
  }
  return INSTALLMENTS - 1;
}

// Payments per period (the latest event stays out), balances carried from column to column,
// and the underpayment of each installment.
void computeBalances(FormStore& program, const PaymentEvents& sorted) {
  std::array<Money, INSTALLMENTS> paid{};
  for (int i = 0; i < PAYMENT_EVENT_COUNT - 1; ++i) {
    Money& sum = paid[installmentOfDay(sorted[i].day)];
    sum = addMoney(sum, sorted[i].amount);
  }
  Money carried = 0;
  for (int k = 0; k < INSTALLMENTS; ++k) {
    writeMoney(program, FORM, gridRow(PAID, k), paid[k]);
    writeMoney(program, FORM, gridRow(CARRIED_IN, k), carried);
    const Money available = addMoney(paid[k], carried);
    writeMoney(program, FORM, gridRow(AVAILABLE, k), available);
    const Money balance = subtractMoney(available, line(program, gridRow(USED, k)));
    writeMoney(program, FORM, gridRow(BALANCE, k), balance);
    writeMoney(program, FORM, underpaymentRow(k), balance < 0 ? subtractMoney(0, balance) : 0);
    carried = balance;
  }
}

// The day each installment was paid, consuming the sorted payments in order.
std::array<int16_t, INSTALLMENTS> paymentDays(const FormStore& program, PaymentEvents events) {
  std::array<int16_t, INSTALLMENTS> paidOn{};
  const int16_t returnDue = dayNumber(RETURN_DUE_DATE);
  for (int k = 0; k < INSTALLMENTS; ++k) {
    Money open = line(program, gridRow(USED, k));
    const int16_t due = dayNumber(DUE_DATES[k]);
    int16_t day = returnDue;
    for (int j = 0; open > 0 && j < PAYMENT_EVENT_COUNT; ++j) {
      PaymentEvent& event = events[j];
      if (event.amount <= open) {
        if (event.amount != 0) {
          open = subtractMoney(open, event.amount);
          event.amount = 0;
          day = event.day;
        }
      } else {
        if (day == returnDue || day <= due) day = event.day;
        event.amount = subtractMoney(event.amount, open);
        open = 0;
      }
    }
    paidOn[k] = day;
  }
  return paidOn;
}

// The text of a date the installment was paid on: one of the payment dates, a due date, or
// else the filing date.
std::string_view paymentDateText(const FormStore& program, int16_t day) {
  for (int row : ESTIMATE_DATE_ROWS) {
    if (dayNumber(dateText(program, row)) == day) return dateText(program, row);
  }
  for (std::string_view due : DUE_DATES) {
    if (dayNumber(due) == day) return due;
  }
  return dateText(program, FILING_DATE_ROW);
}

int16_t daysInPeriod(const RatePeriod& period, int16_t due, int16_t paid) {
  const int from = period.start.empty() ? due : std::max<int>(due, dayNumber(period.start));
  const int to = period.end.empty() ? paid : std::min<int>(paid, dayNumber(period.end));
  return static_cast<int16_t>(std::max(0, to - from));
}

// Interest on the underpayment for the days: the 32-bit product of amount and days, then one
// single-precision step each for the rate and the days of the year.
Money interest(const FormStore& program, Money underpayment, int16_t days, float annualRate) {
  const auto product =
      static_cast<int32_t>(static_cast<uint32_t>(underpayment) * static_cast<uint32_t>(days));
  const float charged = toSingle(product) * annualRate;
  const float daily = charged / DAYS_PER_YEAR;
  return roundMoney(program, truncateToInt32(daily));
}

Money chargePenalties(FormStore& program, const std::array<int16_t, INSTALLMENTS>& paidOn) {
  Money total = 0;
  for (int k = 0; k < INSTALLMENTS; ++k) {
    const Money underpayment = line(program, underpaymentRow(k));
    const int16_t due = dayNumber(DUE_DATES[k]);
    for (size_t n = 0; n < RATE_PERIODS.size(); ++n) {
      const int period = static_cast<int>(n);
      const int16_t days = daysInPeriod(RATE_PERIODS[n], due, paidOn[k]);
      storeLittleEndian(program, dayCountOffset(period, k), static_cast<uint16_t>(days), 2);
      const Money penalty = interest(program, underpayment, days, RATE_PERIODS[n].annualRate);
      storeLittleEndian(program, penaltyOffset(period, k), static_cast<uint32_t>(penalty), 4);
      total = addMoney(total, penalty);
    }
  }
  return total;
}

void storePaymentDates(FormStore& program, const std::array<int16_t, INSTALLMENTS>& paidOn) {
  for (int k = 0; k < INSTALLMENTS; ++k) {
    const bool underpaid = line(program, underpaymentRow(k)) != 0;
    // The text is copied before the slot is written: it may be the filing date's own text.
    const std::string text(underpaid ? paymentDateText(program, paidOn[k]) : BLANK_DATE);
    storeDateText(program, paymentDateOffset(k), text);
  }
}

}  // namespace

void computeForm10(FormStore& program) {
  selectFormType(program, FORM);
  if (dateText(program, FILING_DATE_ROW) == BLANK_DATE) {
    writeText(program, FORM, FILING_DATE_ROW, RETURN_DUE_DATE);
  }
  PaymentEvents events{};
  collectDatedPayments(program, events);
  refreshPayments(program);
  computeRequiredPayment(program);
  if (line(program, 16) < PENALTY_THRESHOLD) {
    writeMoney(program, FORM_RESIDENT, 116, 0);
    return;
  }
  computeInstallmentsUsed(program);
  addSpreadPayments(program, events);
  sortPaymentEvents(events);
  computeBalances(program, events);
  const std::array<int16_t, INSTALLMENTS> paidOn = paymentDays(program, events);
  storePaymentDates(program, paidOn);

  const Money total = chargePenalties(program, paidOn);
  writeMoney(program, FORM, 75, total);
  // The penalty line, 1:116 (11:134 at the same place).
  writeMoney(program, FORM_RESIDENT, 116, total);
}

}  // namespace nytax
