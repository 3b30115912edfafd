/*
 * Pins the byte layout of CarryBlock by writing through its setters and then reading both the raw
 * bytes array and the matching getters. A table of offsets drives the amounts, while separate
 * tests take the one-character codes and the copy numbers that have no entry. Each check starts
 * from a freshly built block, so a stray write shows up as a difference from an otherwise
 * untouched one.
 */
#include "forms/carry_block.h"

#include <gtest/gtest.h>

#include <functional>

namespace nytax::testing {
namespace {

// Lowest byte first, so FE FF FF FF gives 0xFFFFFFFE. The top byte is made unsigned before its
// shift, because a byte promoted to int and shifted by 24 could reach the sign bit.
uint32_t bytesAt(const CarryBlock& block, int offset) {
  return block.bytes[offset] | block.bytes[offset + 1] << 8 | block.bytes[offset + 2] << 16 |
         static_cast<uint32_t>(block.bytes[offset + 3]) << 24;
}

TEST(CarryBlock, AmountsSitLittleEndianAtTheirOffsets) {
  // std::function lets plain member pointers and index-binding lambdas share one table. Estimated
  // payments count from 0 (36 + 5 * 4 = 56), whereas the earnings taxes count from copy number 1.
  const struct {
    int offset;
    std::function<void(CarryBlock&, Money)> set;
    std::function<Money(const CarryBlock&)> get;
  } cases[] = {
      {0, &CarryBlock::setMinimumTaxState, &CarryBlock::minimumTaxState},
      {4, &CarryBlock::setMinimumTaxCity, &CarryBlock::minimumTaxCity},
      {8, &CarryBlock::setAttachedOtherStateCredit, &CarryBlock::attachedOtherStateCredit},
      {12, &CarryBlock::setAttachedAccumulationCredit, &CarryBlock::attachedAccumulationCredit},
      {16, &CarryBlock::setAttachedInvestmentCredit, &CarryBlock::attachedInvestmentCredit},
      {20, &CarryBlock::setAttachedMortgageRecordingCredit,
       &CarryBlock::attachedMortgageRecordingCredit},
      {24, &CarryBlock::setAttachedOtherCredits, &CarryBlock::attachedOtherCredits},
      {28, &CarryBlock::setOtherStateCredit, &CarryBlock::otherStateCredit},
      {32, &CarryBlock::setOtherStateExcess, &CarryBlock::otherStateExcess},
      {36, [](CarryBlock& b, Money v) { b.setEstimatedPayment(0, v); },
       [](const CarryBlock& b) { return b.estimatedPayment(0); }},
      {56, [](CarryBlock& b, Money v) { b.setEstimatedPayment(5, v); },
       [](const CarryBlock& b) { return b.estimatedPayment(5); }},
      {74, [](CarryBlock& b, Money v) { b.setCityEarningsTax(1, v); },
       [](const CarryBlock& b) { return b.cityEarningsTax(1); }},
      {78, [](CarryBlock& b, Money v) { b.setCityEarningsTax(2, v); },
       [](const CarryBlock& b) { return b.cityEarningsTax(2); }},
      {86, [](CarryBlock& b, Money v) { b.setYonkersEarningsTax(1, v); },
       [](const CarryBlock& b) { return b.yonkersEarningsTax(1); }},
      {90, [](CarryBlock& b, Money v) { b.setYonkersEarningsTax(2, v); },
       [](const CarryBlock& b) { return b.yonkersEarningsTax(2); }},
  };
  for (const auto& c : cases) {
    CarryBlock block;
    // With -2 the lowest byte differs from the other three, so a reversed byte order would fail as
    // well as a lost sign.
    c.set(block, -2);
    EXPECT_EQ(bytesAt(block, c.offset), 0xFFFFFFFEu) << c.offset;
    EXPECT_EQ(c.get(block), -2) << c.offset;
    CarryBlock expected;
    // Only the four expected bytes are carried over, so comparing the whole arrays catches a write
    // that spills outside them.
    for (int i = 0; i < 4; ++i) expected.bytes[c.offset + i] = block.bytes[c.offset + i];
    EXPECT_EQ(block.bytes, expected.bytes) << "only four bytes at " << c.offset;
  }
}

TEST(CarryBlock, EarningsCodesHaveOneCharacterPerCopyNumber) {
  CarryBlock block;
  block.setCityEarningsCode(1, 'A');
  block.setCityEarningsCode(2, 'B');
  block.setYonkersEarningsCode(2, 'Y');
  // City codes sit at 64 plus the copy number. The Yonkers code of copy 2 is at 69, past both city
  // entries.
  EXPECT_EQ(block.bytes[65], 'A');
  EXPECT_EQ(block.bytes[66], 'B');
  EXPECT_EQ(block.bytes[69], 'Y');
  EXPECT_EQ(block.cityEarningsCode(2), 'B');
  EXPECT_EQ(block.yonkersEarningsCode(2), 'Y');
}

// A copy number past the two entries would reach the next value; it has no entry.
TEST(CarryBlock, CopyNumbersWithoutAnEntryReachNothing) {
  CarryBlock block;
  block.setCityEarningsCode(3, 'Z');
  block.setYonkersEarningsCode(-1, 'Z');
  block.setCityEarningsTax(3, 77);
  block.setYonkersEarningsTax(3, 77);
  // City tax copy 3 would fall on 82 by the four-byte step, so the whole array is compared rather
  // than single places.
  EXPECT_EQ(block.bytes, CarryBlock{}.bytes);
  block.setYonkersEarningsTax(1, 5);
  EXPECT_EQ(block.yonkersEarningsTax(3), 0);
  EXPECT_EQ(block.cityEarningsCode(3), ' ');
}

}  // namespace
}  // namespace nytax::testing
