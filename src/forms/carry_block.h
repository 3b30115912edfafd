#pragma once
// Values carried between form computations and saved with the return: 94 bytes,
// little-endian, at fixed offsets.
#include <array>
#include <cstdint>

#include "forms/amounts.h"
#include "platform/little_endian.h"

namespace nytax {

constexpr int CARRY_BLOCK_SIZE = 94;

// Offsets of the carried values.
constexpr int CARRY_MINIMUM_TAX_STATE = 0;
constexpr int CARRY_MINIMUM_TAX_CITY = 4;
// The credit lines 1 to 4 and 6 of the credits attachment (form 2 or 12), as its last
// computation left them; the main forms' credit limits subtract them.
constexpr int CARRY_ATTACHED_OTHER_STATE_CREDIT = 8;
constexpr int CARRY_ATTACHED_ACCUMULATION_CREDIT = 12;
constexpr int CARRY_ATTACHED_INVESTMENT_CREDIT = 16;
constexpr int CARRY_ATTACHED_MORTGAGE_RECORDING_CREDIT = 20;
constexpr int CARRY_ATTACHED_OTHER_CREDITS = 24;
// What the other-state credit form (9) computed, for the credits attachment.
constexpr int CARRY_OTHER_STATE_CREDIT = 28;
constexpr int CARRY_OTHER_STATE_EXCESS = 32;
constexpr int CARRY_ESTIMATED_PAYMENTS = 36;  // six amounts: lines 1 to 6 of form 8
constexpr int CARRY_RESERVED = 60;
constexpr int CARRY_CITY_EARNINGS_CODE = 64;     // one character per copy number 0..2
constexpr int CARRY_YONKERS_EARNINGS_CODE = 67;  // one character per copy number 0..2
constexpr int CARRY_CITY_EARNINGS_TAX = 70;      // one amount per copy number 0..2
constexpr int CARRY_YONKERS_EARNINGS_TAX = 82;   // one amount per copy number 0..2
constexpr int CARRIED_ESTIMATED_PAYMENTS = 6;
constexpr int EARNINGS_COPY_SLOTS = 3;  // copy numbers 1 and 2; entry 0 unused

// Whether forms 5 and 6 carry the earnings tax and code of this copy number.
constexpr bool isCarriedEarningsCopy(int copyNumber) {
  return copyNumber >= 1 && copyNumber < EARNINGS_COPY_SLOTS;
}

struct CarryBlock {
  std::array<uint8_t, CARRY_BLOCK_SIZE> bytes{};

  Money minimumTaxState() const { return moneyAt(CARRY_MINIMUM_TAX_STATE); }
  void setMinimumTaxState(Money v) { setMoneyAt(CARRY_MINIMUM_TAX_STATE, v); }
  Money minimumTaxCity() const { return moneyAt(CARRY_MINIMUM_TAX_CITY); }
  void setMinimumTaxCity(Money v) { setMoneyAt(CARRY_MINIMUM_TAX_CITY, v); }

  Money attachedOtherStateCredit() const { return moneyAt(CARRY_ATTACHED_OTHER_STATE_CREDIT); }
  void setAttachedOtherStateCredit(Money v) { setMoneyAt(CARRY_ATTACHED_OTHER_STATE_CREDIT, v); }
  Money attachedAccumulationCredit() const { return moneyAt(CARRY_ATTACHED_ACCUMULATION_CREDIT); }
  void setAttachedAccumulationCredit(Money v) { setMoneyAt(CARRY_ATTACHED_ACCUMULATION_CREDIT, v); }
  Money attachedInvestmentCredit() const { return moneyAt(CARRY_ATTACHED_INVESTMENT_CREDIT); }
  void setAttachedInvestmentCredit(Money v) { setMoneyAt(CARRY_ATTACHED_INVESTMENT_CREDIT, v); }
  Money attachedMortgageRecordingCredit() const {
    return moneyAt(CARRY_ATTACHED_MORTGAGE_RECORDING_CREDIT);
  }
  void setAttachedMortgageRecordingCredit(Money v) {
    setMoneyAt(CARRY_ATTACHED_MORTGAGE_RECORDING_CREDIT, v);
  }
  Money attachedOtherCredits() const { return moneyAt(CARRY_ATTACHED_OTHER_CREDITS); }
  void setAttachedOtherCredits(Money v) { setMoneyAt(CARRY_ATTACHED_OTHER_CREDITS, v); }

  Money otherStateCredit() const { return moneyAt(CARRY_OTHER_STATE_CREDIT); }
  void setOtherStateCredit(Money v) { setMoneyAt(CARRY_OTHER_STATE_CREDIT, v); }
  Money otherStateExcess() const { return moneyAt(CARRY_OTHER_STATE_EXCESS); }
  void setOtherStateExcess(Money v) { setMoneyAt(CARRY_OTHER_STATE_EXCESS, v); }

  // payment 0..5: the overpayment applied, the four installments, the extension payment
  Money estimatedPayment(int payment) const {
    return moneyAt(CARRY_ESTIMATED_PAYMENTS + 4 * payment);
  }
  void setEstimatedPayment(int payment, Money v) {
    setMoneyAt(CARRY_ESTIMATED_PAYMENTS + 4 * payment, v);
  }

  // Per copy number 0..2. Other copy numbers have no entry: they read as a space or 0 and
  // their writes are dropped, so they never reach a neighbouring value.
  char cityEarningsCode(int copyNumber) const {
    return codeAt(CARRY_CITY_EARNINGS_CODE, copyNumber);
  }
  void setCityEarningsCode(int copyNumber, char c) {
    setCodeAt(CARRY_CITY_EARNINGS_CODE, copyNumber, c);
  }
  char yonkersEarningsCode(int copyNumber) const {
    return codeAt(CARRY_YONKERS_EARNINGS_CODE, copyNumber);
  }
  void setYonkersEarningsCode(int copyNumber, char c) {
    setCodeAt(CARRY_YONKERS_EARNINGS_CODE, copyNumber, c);
  }
  Money cityEarningsTax(int copyNumber) const {
    return hasSlot(copyNumber) ? moneyAt(CARRY_CITY_EARNINGS_TAX + 4 * copyNumber) : 0;
  }
  void setCityEarningsTax(int copyNumber, Money v) {
    if (hasSlot(copyNumber)) setMoneyAt(CARRY_CITY_EARNINGS_TAX + 4 * copyNumber, v);
  }
  Money yonkersEarningsTax(int copyNumber) const {
    return hasSlot(copyNumber) ? moneyAt(CARRY_YONKERS_EARNINGS_TAX + 4 * copyNumber) : 0;
  }
  void setYonkersEarningsTax(int copyNumber, Money v) {
    if (hasSlot(copyNumber)) setMoneyAt(CARRY_YONKERS_EARNINGS_TAX + 4 * copyNumber, v);
  }

  // The little-endian amount at a byte offset.
  Money moneyAt(int offset) const {
    return static_cast<Money>(platform::getUint32(&bytes.at(offset)));
  }
  void setMoneyAt(int offset, Money v) {
    platform::putUint32(&bytes.at(offset), static_cast<uint32_t>(v));
  }

 private:
  static bool hasSlot(int copyNumber) {
    return copyNumber >= 0 && copyNumber < EARNINGS_COPY_SLOTS;
  }
  char codeAt(int offset, int copyNumber) const {
    return hasSlot(copyNumber) ? static_cast<char>(bytes[offset + copyNumber]) : ' ';
  }
  void setCodeAt(int offset, int copyNumber, char c) {
    if (hasSlot(copyNumber)) bytes[offset + copyNumber] = static_cast<uint8_t>(c);
  }
};

}  // namespace nytax
