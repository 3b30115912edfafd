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
constexpr int CARRY_FORM2_LINE0 = 8;
constexpr int CARRY_FORM2_LINE1 = 12;
constexpr int CARRY_FORM2_LINE2 = 16;
constexpr int CARRY_FORM2_LINE3 = 20;
constexpr int CARRY_FORM2_LINE5 = 24;
constexpr int CARRY_OTHER_STATE_CREDIT = 28;
constexpr int CARRY_OTHER_STATE_EXCESS = 32;
constexpr int CARRY_FORM8_LINES = 36;  // six amounts
constexpr int CARRY_RESERVED = 60;
constexpr int CARRY_CITY_EARNINGS_CODE = 64;     // one character per copy number 0..2
constexpr int CARRY_YONKERS_EARNINGS_CODE = 67;  // one character per copy number 0..2
constexpr int CARRY_CITY_EARNINGS_TAX = 70;      // one amount per copy number 0..2
constexpr int CARRY_YONKERS_EARNINGS_TAX = 82;   // one amount per copy number 0..2
constexpr int FORM8_CARRIED_LINES = 6;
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

  Money form2Line0() const { return moneyAt(CARRY_FORM2_LINE0); }
  void setForm2Line0(Money v) { setMoneyAt(CARRY_FORM2_LINE0, v); }
  Money form2Line1() const { return moneyAt(CARRY_FORM2_LINE1); }
  void setForm2Line1(Money v) { setMoneyAt(CARRY_FORM2_LINE1, v); }
  Money form2Line2() const { return moneyAt(CARRY_FORM2_LINE2); }
  void setForm2Line2(Money v) { setMoneyAt(CARRY_FORM2_LINE2, v); }
  Money form2Line3() const { return moneyAt(CARRY_FORM2_LINE3); }
  void setForm2Line3(Money v) { setMoneyAt(CARRY_FORM2_LINE3, v); }
  Money form2Line5() const { return moneyAt(CARRY_FORM2_LINE5); }
  void setForm2Line5(Money v) { setMoneyAt(CARRY_FORM2_LINE5, v); }

  Money otherStateCredit() const { return moneyAt(CARRY_OTHER_STATE_CREDIT); }
  void setOtherStateCredit(Money v) { setMoneyAt(CARRY_OTHER_STATE_CREDIT, v); }
  Money otherStateExcess() const { return moneyAt(CARRY_OTHER_STATE_EXCESS); }
  void setOtherStateExcess(Money v) { setMoneyAt(CARRY_OTHER_STATE_EXCESS, v); }

  // line 0..5
  Money form8Line(int line) const { return moneyAt(CARRY_FORM8_LINES + 4 * line); }
  void setForm8Line(int line, Money v) { setMoneyAt(CARRY_FORM8_LINES + 4 * line, v); }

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
    return static_cast<Money>(getUint32(&bytes.at(offset)));
  }
  void setMoneyAt(int offset, Money v) {
    putUint32(&bytes.at(offset), static_cast<uint32_t>(v));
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
