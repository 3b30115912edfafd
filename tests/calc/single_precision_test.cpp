#include "calc/single_precision.h"

#include <gtest/gtest.h>

#include <limits>

namespace nytax::testing {
namespace {

// Below 2^24 an integer operand is exact as a float; from 2^24 on it takes part exactly and
// only the result is rounded to single.
TEST(SinglePrecisionSteps, IntegerOperandsFromTwoToTheTwentyFourTakePartExactly) {
  EXPECT_EQ(addStep(0.5f, 16777215), 16777216.0f);  // 16777215.5 ties to even
  EXPECT_EQ(addStep(0.5f, 16777217), 16777218.0f);  // not 16777216 + 0.5
  EXPECT_EQ(addStep(-0.5f, -16777217), -16777218.0f);
  EXPECT_EQ(multiplyStep(1.5f, 16777217), 25165826.0f);
  EXPECT_EQ(multiplyStep(1.5f, 3), 4.5f);
  EXPECT_EQ(divideStep(16777216.0f, 16777217), 1.0f - 1.0f / 16777216.0f);
  EXPECT_EQ(divideStep(1.0f, 3), 1.0f / 3.0f);
}

TEST(SinglePrecisionSteps, ExplicitConversionRoundsToNearest) {
  EXPECT_EQ(toSingle(16777217), 16777216.0f);
  EXPECT_EQ(toSingle(16777219), 16777220.0f);
  EXPECT_EQ(toSingle(-7), -7.0f);
}

TEST(SinglePrecisionSteps, TruncationTowardZeroStopsAtTheRangeEnds) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  constexpr int32_t min = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(truncateToInt32(-22.75f), -22);
  EXPECT_EQ(truncateToInt32(2469.5f), 2469);
  EXPECT_EQ(truncateToInt32(2147483520.0f), 2147483520);
  EXPECT_EQ(truncateToInt32(2147483648.0f), max);
  EXPECT_EQ(truncateToInt32(-2147483648.0f), min);
  EXPECT_EQ(truncateToInt32(-1e20f), min);
  EXPECT_EQ(truncateToInt32(std::numeric_limits<float>::infinity()), max);
}

}  // namespace
}  // namespace nytax::testing
