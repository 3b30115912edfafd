/*
 * Looks up the standard deduction by filing status and works out how much of a high itemized total
 * is lost. The reduction climbs from 0 to 10 % above a threshold set by the status, stays there,
 * then climbs to 20 % across one income band that the statuses share.
 */
#include "calc/deduction_rules.h"

#include <algorithm>

namespace nytax {
namespace {

constexpr Money REDUCTION_BAND_START = 47500000;
constexpr Money REDUCTION_BAND_END = 52500000;
constexpr Money REDUCTION_PHASE_IN = 5000000;

// The AGI from which itemized deductions are reduced; -1 for no status.
Money reductionThreshold(char filingStatus) {
  switch (filingStatus) {
    case '1':
    case '3':
      return 10000000;
    case '2':
    case '5':
      return 20000000;
    case '4':
      return 15000000;
    default:
      return -1;
  }
}

}  // namespace

Money standardDeduction(char filingStatus, bool claimedAsDependent) {
  switch (filingStatus) {
    case '1':
      return claimedAsDependent ? 280000 : 600000;
    case '2':
    case '5':
      return 950000;
    case '3':
      return 475000;
    case '4':
      return 700000;
    default:
      return 0;
  }
}

Money itemizedReduction(FormStore& forms, char filingStatus, Money adjustedGrossIncome,
                        Money itemizedTotal) {
  const Money threshold = reductionThreshold(filingStatus);
  if (threshold < 0 || adjustedGrossIncome < threshold) return 0;
  if (adjustedGrossIncome > REDUCTION_BAND_END) {
    return applyBasisPoints(forms, itemizedTotal, 2000);
  }
  const Money tenth = applyBasisPoints(forms, itemizedTotal, 1000);
  if (adjustedGrossIncome >= REDUCTION_BAND_START) {
    // At an income of 50000000 the ratio is 2500000 / 5000000, or 5000, so a tenth of 200000 grows
    // to 300000.
    const BasisPoints r =
        ratioInBasisPoints(forms, adjustedGrossIncome - REDUCTION_BAND_START, REDUCTION_PHASE_IN);
    return addMoney(forms, tenth, applyBasisPoints(forms, tenth, r));
  }
  // The cap holds the ratio at 10000 from 5000000 past the threshold on; status '1' at 12500000
  // gets half the tenth.
  const Money over = std::min(adjustedGrossIncome - threshold, REDUCTION_PHASE_IN);
  return applyBasisPoints(forms, tenth, ratioInBasisPoints(forms, over, REDUCTION_PHASE_IN));
}

}  // namespace nytax
