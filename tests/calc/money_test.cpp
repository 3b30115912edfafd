#include "calc/money.h"

#include <gtest/gtest.h>

#include <limits>

#include "program.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();

struct RoundCase {
  char option;
  Money value;
  Money expected;
};

TEST(RoundMoney, WholeDollarsHalvesAwayFromZeroOnlyWithTheOption) {
  const RoundCase cases[] = {
      {'Y', 149, 100},
      {'Y', 150, 200},
      {'Y', -150, -200},
      {'Y', -149, -100},
      {'Y', 0, 0},
      {'Y', 12345678, 12345700},
      {'Y', INT_MIN32, -2147483600},
      {'N', 149, 149},
      {'N', -150, -150},
      {'\0', 150, 150},
  };
  TestProgram test;
  for (const RoundCase& c : cases) {
    test.program().options.roundToDollars = c.option;
    EXPECT_EQ(roundMoney(test.program(), c.value), c.expected)
        << "option " << c.option << " value " << c.value;
  }
}

TEST(RoundToWholeDollars, IgnoresTheOption) {
  EXPECT_EQ(roundToWholeDollars(22125), 22100);
  EXPECT_EQ(roundToWholeDollars(34650), 34700);
  EXPECT_EQ(roundToWholeDollars(-34650), -34700);
}

struct RatioCase {
  Money part;
  Money whole;
  BasisPoints expected;
};

TEST(RatioInBasisPoints, SingleStepsTruncated) {
  const RatioCase cases[] = {
      {1, 3, 3333},
      {2, 3, 6666},
      {7, 10, 7000},
      {5, 0, 0},
      {3, 2, 15000},
      {-1, 3, -3333},
      {250000, 5000000, 500},
      // The whole is not exact as a float: the quotient is taken in double and rounded
      // to single, just under 1.
      {16777217, 16777217, 9999},
      // Beyond the 32-bit range the ratio stops at its ends.
      {INT_MAX32, 1, INT_MAX32},
      {INT_MIN32, 1, INT_MIN32},
  };
  for (const RatioCase& c : cases) {
    EXPECT_EQ(ratioInBasisPoints(c.part, c.whole), c.expected) << c.part << " / " << c.whole;
  }
}

struct ApplyCase {
  char option;
  int32_t a;
  int32_t b;
  Money expected;
};

TEST(ApplyBasisPoints, SingleStepsHalfUpThenTheRoundingOption) {
  const ApplyCase cases[] = {
      {'N', 2000, 12345, 2469},
      {'Y', 2000, 12345, 2500},
      {'N', 2500, -93, -22},
      {'N', 1000, 1234567, 123457},
      {'N', 2000, 1234567, 246913},
      {'N', 5000, 0, 0},
      // b of 2^24 + 1 takes part exactly: 1.5 x 16777217 in double is 25165825.5, which
      // rounds to 25165826 (a float of b alone would give 25165824).
      {'N', 15000, 16777217, 25165826},
      // 0.5001f is 8390286 / 2^24; times 2^24 + 1 rounds to 8390287, and adding the half
      // cent ties to the even 8390288.
      {'N', 5001, 16777217, 8390288},
  };
  TestProgram test;
  for (const ApplyCase& c : cases) {
    test.program().options.roundToDollars = c.option;
    EXPECT_EQ(applyBasisPoints(test.program(), c.a, c.b), c.expected)
        << "option " << c.option << " a " << c.a << " b " << c.b;
  }
}

TEST(MoneySums, WrapLikeThirtyTwoBitArithmetic) {
  EXPECT_EQ(addMoney(INT_MAX32, 1), INT_MIN32);
  EXPECT_EQ(subtractMoney(INT_MIN32, 1), INT_MAX32);
  EXPECT_EQ(multiplyMoney(100000, 32767), static_cast<Money>(3276700000u));
}

}  // namespace
}  // namespace nytax::testing
