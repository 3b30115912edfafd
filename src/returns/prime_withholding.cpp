/*
 * Sorts withheld amounts into state, city and Yonkers totals as the caller passes in one value at
 * a time with its kind letter. PrimeTotals carries the state between calls, so order matters: W
 * must come before the S or L that places it, and T before the C that relies on its code. S, L and
 * T share one code slot, so an S or L between T and C replaces the code C will test.
 * storeWithholding comes last, once the values have been applied.
 */
#include "returns/prime_withholding.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "calc/form_fields.h"
#include "forms/form_type.h"
#include "returns/return_file.h"

namespace nytax {
namespace {

constexpr int STATE_CODE_LENGTH = 2;
constexpr int LOCALITY_CODE_LENGTH = 9;
constexpr int NY_WITHHELD_LINE = 106;
constexpr int NYC_WITHHELD_LINE = 107;
constexpr int YONKERS_WITHHELD_LINE = 108;

// The code is the first `length` value bytes; a shorter value is padded with blanks, as
// the federal program pads its fixed-width codes.
void takeCode(PrimeTotals& totals, const uint8_t* value, int size, int length) {
  // Blanking first clears what a longer earlier code left behind; "NYC" taken at length 9 becomes
  // "NYC" and six blanks.
  std::memset(totals.codeText.data(), ' ', totals.codeText.size());
  std::memcpy(totals.codeText.data(), value, std::min(size, length));
  totals.codeLength = length;
}

// Before the first code codeLength is 0, and the empty view matches no code.
std::string_view codeOf(const PrimeTotals& totals) {
  return std::string_view(totals.codeText.data(), totals.codeLength);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The size test must come first, since std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::toupper is undefined for negative values, which a plain char above 127 can be.
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// A value shorter than four bytes counts as 0 rather than being read past its end.
Money amountOf(const uint8_t* value, int size) {
  return size >= 4 ? static_cast<Money>(getUint32(value)) : 0;
}

void applyStateCode(PrimeTotals& totals) {
  if (equalsIgnoringCase(codeOf(totals), "NY")) {
    totals.nyWithheld = addMoney(totals.nyWithheld, totals.pendingWithheld);
  }
  // Clearing here counts an amount once: W 500, S "NY", S "NY" adds 500, not 1000.
  totals.pendingWithheld = 0;
}

void applyLocalityCode(PrimeTotals& totals) {
  const std::string_view code = codeOf(totals);
  // The literals are padded to nine characters because the sizes must match too; a bare "NY" would
  // not equal a locality code.
  if (equalsIgnoringCase(code, "NY       ") || equalsIgnoringCase(code, "NYC      ") ||
      equalsIgnoringCase(code, "NEW YORK ")) {
    totals.nycWithheld = addMoney(totals.nycWithheld, totals.pendingWithheld);
  } else if (equalsIgnoringCase(code, "YK       ") || equalsIgnoringCase(code, "YONKERS  ")) {
    totals.yonkersWithheld = addMoney(totals.yonkersWithheld, totals.pendingWithheld);
  }
  totals.pendingWithheld = 0;
}

void applyCodedAmount(PrimeTotals& totals, Money amount) {
  // This replaces an amount still waiting from a W, which is then dropped unplaced.
  totals.pendingWithheld = amount;
  if (codeOf(totals) == "NY") totals.nyWithheld = addMoney(totals.nyWithheld, amount);
  totals.pendingWithheld = 0;
}

}  // namespace

bool isWithholdingKind(char kind) {
  return kind == 'W' || kind == 'S' || kind == 'L' || kind == 'T' || kind == 'C';
}

void applyWithholding(PrimeTotals& totals, char kind, const uint8_t* value, int size) {
  switch (kind) {
    case 'W':
      totals.pendingWithheld = amountOf(value, size);
      break;
    case 'S':
      takeCode(totals, value, size, STATE_CODE_LENGTH);
      applyStateCode(totals);
      break;
    case 'L':
      takeCode(totals, value, size, LOCALITY_CODE_LENGTH);
      applyLocalityCode(totals);
      break;
    case 'T':
      // Only the code is kept; a pending W amount stays until the next S, L or C.
      takeCode(totals, value, size, STATE_CODE_LENGTH);
      break;
    case 'C':
      applyCodedAmount(totals, amountOf(value, size));
      break;
    default:
      break;
  }
}

// Totals of zero are written as well.
void storeWithholding(Program& program, const PrimeTotals& totals) {
  // The nonresident main form keeps its withholding lines at the same places.
  writeMoney(program, FORM_RESIDENT, NY_WITHHELD_LINE, totals.nyWithheld);
  writeMoney(program, FORM_RESIDENT, NYC_WITHHELD_LINE, totals.nycWithheld);
  writeMoney(program, FORM_RESIDENT, YONKERS_WITHHELD_LINE, totals.yonkersWithheld);
}

}  // namespace nytax
