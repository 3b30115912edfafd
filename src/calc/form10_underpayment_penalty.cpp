// Penalty for underpaying estimated tax: the required annual payment split into four
// installments, the payments made assigned to them by date, and interest on each
// underpayment for the days it stayed unpaid in each interest-rate period.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "calc/payment_dates.h"
#include "calc/single_precision.h"
#include "forms/carry_block.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "platform/little_endian.h"

namespace nytax {
namespace {

using namespace lines::it2105_9;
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
constexpr int GRID_LINES = required_installment_2 - required_installment_1;
int gridRow(GridLine line, int k) { return required_installment_1 + GRID_LINES * k + line; }
int underpaymentRow(int k) { return underpayment_1 + k; }

// The day counts and penalties are a grid of period x installment in the form's data; the
// cells an installment cannot reach have no field but keep their place (always 0).
int dayCountOffset(int period, int k) {
  return fieldOffset(TYPE, period_1_days_installment_1) + 8 * period + 2 * k;
}
int penaltyOffset(int period, int k) {
  return fieldOffset(TYPE, period_1_penalty_installment_1) + 16 * period + 4 * k;
}
// The payment-date texts follow the filing date in its storage.
int paymentDateOffset(int k) { return fieldOffset(TYPE, filing_date) + DATE_ROOM * (k + 1); }

constexpr std::array<int, INSTALLMENTS> ESTIMATE_ROWS = {first_payment, second_payment,
                                                         third_payment, fourth_payment};
constexpr std::array<int, INSTALLMENTS> ESTIMATE_DATE_ROWS = {
    first_payment_date, second_payment_date, third_payment_date, fourth_payment_date};

Money line(const FormStore& forms, int row) { return readMoney(forms, TYPE, row); }

std::string_view dateText(const FormStore& forms, int row) {
  return readText(forms, TYPE, row).substr(0, DATE_LENGTH);
}

void storeLittleEndian(FormStore& forms, int offset, uint32_t value, int size) {
  platform::writeLittleEndian(&forms.data.paged[offset], size, value);
}

void storeDateText(FormStore& forms, int offset, std::string_view text) {
  for (size_t i = 0; i < static_cast<size_t>(DATE_ROOM); ++i) {
    forms.data.paged[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
  }
}

Money withholdingOnMainForm(FormStore& forms) {
  // The nonresident form keeps its withholding lines at the same places.
  namespace it201 = lines::it201;
  return sumMoneyRows(
      forms, it201::TYPE,
      {it201::state_tax_withheld, it201::city_tax_withheld, it201::yonkers_tax_withheld});
}

// The dated payments as they stand before this run refreshes them.
void collectDatedPayments(const FormStore& forms, PaymentEvents& events) {
  for (int k = 0; k < INSTALLMENTS; ++k) {
    events[FIRST_ESTIMATE_EVENT + k] = {dayNumber(dateText(forms, ESTIMATE_DATE_ROWS[k])),
                                        line(forms, ESTIMATE_ROWS[k])};
  }
  events[FIRST_ESTIMATE_EVENT + 4] = {dayNumber(dateText(forms, filing_date)),
                                      line(forms, return_payment)};
}

void refreshPayments(FormStore& forms) {
  writeMoney(forms, TYPE, withholding, withholdingOnMainForm(forms));
  if (hasCopies(forms, lines::estimated_payments::TYPE)) {
    writeMoney(forms, TYPE, overpayment_applied, forms.carry.estimatedPayment(0));
    for (int k = 0; k < INSTALLMENTS; ++k) {
      writeMoney(forms, TYPE, ESTIMATE_ROWS[k], forms.carry.estimatedPayment(k + 1));
    }
  }
  if (!leftAlone(forms, TYPE, return_payment)) {
    // Tax less payments (the nonresident form keeps both lines at the same places).
    namespace it201 = lines::it201;
    writeMoney(forms, TYPE, return_payment,
               notBelowZero(subtractMoney(forms, readMoney(forms, it201::TYPE, it201::total_taxes),
                                          readMoney(forms, it201::TYPE, it201::total_payments))));
  }
}

// Tax, 90 % of it, withholding, tax after withholding and the required annual payment.
void computeRequiredPayment(FormStore& forms) {
  // The total tax less other amounts and the property tax credit; in a nonresident return
  // its total tax less other amounts, and the value at the place of the property tax credit.
  namespace it201 = lines::it201;
  const Money tax =
      subtractMoney(forms,
                    subtractMoney(forms, readMoney(forms, it201::TYPE, it201::total_taxes),
                                  readMoney(forms, it201::TYPE, it201::other_amounts)),
                    readMoney(forms, it201::TYPE, it201::property_tax_credit));
  writeMoney(forms, TYPE, lines::it2105_9::tax, tax);
  const Money required = applyBasisPoints(forms, tax, REQUIRED_SHARE);
  writeMoney(forms, TYPE, required_share_of_tax, required);
  writeMoney(forms, TYPE, tax_withheld, withholdingOnMainForm(forms));
  writeMoney(forms, TYPE, tax_after_withholding,
             notBelowZero(subtractMoney(forms, tax, line(forms, tax_withheld))));
  const Money priorYear = line(forms, prior_year_tax);
  writeMoney(forms, TYPE, required_annual_payment,
             priorYear == 0 ? required : std::min(required, priorYear));
}

void computeInstallmentsUsed(FormStore& forms) {
  const Money annual = line(forms, required_annual_payment);
  const Money quarter = applyBasisPoints(forms, annual, INSTALLMENT_SHARE);
  for (int k = 0; k < 3; ++k) writeMoney(forms, TYPE, gridRow(REQUIRED, k), quarter);
  writeMoney(
      forms, TYPE, gridRow(REQUIRED, 3),
      subtractMoney(forms, annual, addMoney(forms, addMoney(forms, quarter, quarter), quarter)));

  const bool annualized = line(forms, gridRow(ANNUALIZED, 0)) != 0;
  if (annualized) {
    const Money firstTwo =
        addMoney(forms, line(forms, gridRow(ANNUALIZED, 0)), line(forms, gridRow(ANNUALIZED, 1)));
    writeMoney(forms, TYPE, gridRow(ANNUALIZED, 3),
               subtractMoney(forms, subtractMoney(forms, annual, firstTwo),
                             line(forms, gridRow(ANNUALIZED, 2))));
  }
  const GridLine source = annualized ? ANNUALIZED : REQUIRED;
  for (int k = 0; k < INSTALLMENTS; ++k) {
    writeMoney(forms, TYPE, gridRow(USED, k), line(forms, gridRow(source, k)));
  }
}

// Withholding and the typed further amount are taken as paid in four equal parts at the due
// dates, the first with the amount counted with the first installment.
void addSpreadPayments(FormStore& forms, PaymentEvents& events) {
  const Money spread = addMoney(forms, line(forms, withholding), line(forms, other_even_payments));
  const Money quarter = applyBasisPoints(forms, spread, INSTALLMENT_SHARE);
  const std::array<Money, INSTALLMENTS> amounts = {
      addMoney(forms, quarter, line(forms, overpayment_applied)), quarter, quarter,
      subtractMoney(forms, spread, addMoney(forms, addMoney(forms, quarter, quarter), quarter))};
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
void computeBalances(FormStore& forms, const PaymentEvents& sorted) {
  std::array<Money, INSTALLMENTS> paid{};
  for (int i = 0; i < PAYMENT_EVENT_COUNT - 1; ++i) {
    Money& sum = paid[installmentOfDay(sorted[i].day)];
    sum = addMoney(forms, sum, sorted[i].amount);
  }
  Money carried = 0;
  for (int k = 0; k < INSTALLMENTS; ++k) {
    writeMoney(forms, TYPE, gridRow(PAID, k), paid[k]);
    writeMoney(forms, TYPE, gridRow(CARRIED_IN, k), carried);
    const Money available = addMoney(forms, paid[k], carried);
    writeMoney(forms, TYPE, gridRow(AVAILABLE, k), available);
    const Money balance = subtractMoney(forms, available, line(forms, gridRow(USED, k)));
    writeMoney(forms, TYPE, gridRow(BALANCE, k), balance);
    writeMoney(forms, TYPE, underpaymentRow(k), balance < 0 ? subtractMoney(forms, 0, balance) : 0);
    carried = balance;
  }
}

// The day each installment was paid, consuming the sorted payments in order.
std::array<int16_t, INSTALLMENTS> paymentDays(FormStore& forms, PaymentEvents events) {
  std::array<int16_t, INSTALLMENTS> paidOn{};
  const int16_t returnDue = dayNumber(RETURN_DUE_DATE);
  for (int k = 0; k < INSTALLMENTS; ++k) {
    Money open = line(forms, gridRow(USED, k));
    const int16_t due = dayNumber(DUE_DATES[k]);
    int16_t day = returnDue;
    for (int j = 0; open > 0 && j < PAYMENT_EVENT_COUNT; ++j) {
      PaymentEvent& event = events[j];
      if (event.amount <= open) {
        if (event.amount != 0) {
          open = subtractMoney(forms, open, event.amount);
          event.amount = 0;
          day = event.day;
        }
      } else {
        if (day == returnDue || day <= due) day = event.day;
        event.amount = subtractMoney(forms, event.amount, open);
        open = 0;
      }
    }
    paidOn[k] = day;
  }
  return paidOn;
}

// The text of a date the installment was paid on: one of the payment dates, a due date, or
// else the filing date.
std::string_view paymentDateText(const FormStore& forms, int16_t day) {
  for (int row : ESTIMATE_DATE_ROWS) {
    if (dayNumber(dateText(forms, row)) == day) return dateText(forms, row);
  }
  for (std::string_view due : DUE_DATES) {
    if (dayNumber(due) == day) return due;
  }
  return dateText(forms, filing_date);
}

int16_t daysInPeriod(const RatePeriod& period, int16_t due, int16_t paid) {
  const int from = period.start.empty() ? due : std::max<int>(due, dayNumber(period.start));
  const int to = period.end.empty() ? paid : std::min<int>(paid, dayNumber(period.end));
  return static_cast<int16_t>(std::max(0, to - from));
}

// Interest on the underpayment for the days: the 32-bit product of amount and days, then one
// single-precision step each for the rate and the days of the year.
Money interest(const FormStore& forms, Money underpayment, int16_t days, float annualRate) {
  const auto product =
      static_cast<int32_t>(static_cast<uint32_t>(underpayment) * static_cast<uint32_t>(days));
  const float charged = toSingle(product) * annualRate;
  const float daily = charged / DAYS_PER_YEAR;
  return roundMoney(forms, truncateToInt32(daily));
}

Money chargePenalties(FormStore& forms, const std::array<int16_t, INSTALLMENTS>& paidOn) {
  Money total = 0;
  for (int k = 0; k < INSTALLMENTS; ++k) {
    const Money underpayment = line(forms, underpaymentRow(k));
    const int16_t due = dayNumber(DUE_DATES[k]);
    for (size_t n = 0; n < RATE_PERIODS.size(); ++n) {
      const int period = static_cast<int>(n);
      const int16_t days = daysInPeriod(RATE_PERIODS[n], due, paidOn[k]);
      storeLittleEndian(forms, dayCountOffset(period, k), static_cast<uint16_t>(days), 2);
      const Money penalty = interest(forms, underpayment, days, RATE_PERIODS[n].annualRate);
      storeLittleEndian(forms, penaltyOffset(period, k), static_cast<uint32_t>(penalty), 4);
      total = addMoney(forms, total, penalty);
    }
  }
  return total;
}

void storePaymentDates(FormStore& forms, const std::array<int16_t, INSTALLMENTS>& paidOn) {
  for (int k = 0; k < INSTALLMENTS; ++k) {
    const bool underpaid = line(forms, underpaymentRow(k)) != 0;
    // The text is copied before the slot is written: it may be the filing date's own text.
    const std::string text(underpaid ? paymentDateText(forms, paidOn[k]) : BLANK_DATE);
    storeDateText(forms, paymentDateOffset(k), text);
  }
}

}  // namespace

void computeForm10(FormStore& forms) {
  selectFormType(forms, TYPE);
  if (dateText(forms, filing_date) == BLANK_DATE) {
    writeText(forms, TYPE, filing_date, RETURN_DUE_DATE);
  }
  PaymentEvents events{};
  collectDatedPayments(forms, events);
  refreshPayments(forms);
  computeRequiredPayment(forms);
  if (line(forms, tax_after_withholding) < PENALTY_THRESHOLD) {
    writeMoney(forms, lines::it201::TYPE, lines::it201::penalty, 0);
    return;
  }
  computeInstallmentsUsed(forms);
  addSpreadPayments(forms, events);
  sortPaymentEvents(events);
  computeBalances(forms, events);
  const std::array<int16_t, INSTALLMENTS> paidOn = paymentDays(forms, events);
  storePaymentDates(forms, paidOn);

  const Money total = chargePenalties(forms, paidOn);
  writeMoney(forms, TYPE, total_penalty, total);
  // The main form's penalty line (the nonresident form's is at the same place).
  writeMoney(forms, lines::it201::TYPE, lines::it201::penalty, total);
}

}  // namespace nytax
