#include "calc/money.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "support/test_program.h"
#include "ui/program.h"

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
      // Past the range of a value the ratio stops at the ends of the range.
      {INT_MAX32, 1, INT_MAX32},
      {-INT_MAX32, 1, -INT_MAX32},
  };
  TestProgram test;
  for (const RatioCase& c : cases) {
    EXPECT_EQ(ratioInBasisPoints(test.program(), c.part, c.whole), c.expected)
        << c.part << " / " << c.whole;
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

enum class Step { ADD, SUBTRACT, MULTIPLY, RATIO, APPLY };

struct EdgeCase {
  Step step;
  int32_t a;
  int32_t b;
  int32_t expected;
  bool pastRange;
};

int32_t runStep(FormStore& forms, const EdgeCase& c) {
  switch (c.step) {
    case Step::ADD:
      return addMoney(forms, c.a, c.b);
    case Step::SUBTRACT:
      return subtractMoney(forms, c.a, c.b);
    case Step::MULTIPLY:
      return multiplyMoney(forms, c.a, c.b);
    case Step::RATIO:
      return ratioInBasisPoints(forms, c.a, c.b);
    case Step::APPLY:
      return applyBasisPoints(forms, c.a, c.b);
  }
  return 0;
}

// At the ends of the range a result is exact; one cent past them it stops at the end and
// the line written next is noted, never a wrapped value.
TEST(MoneyRange, ResultsPastTheRangeStopAtItsEndsAndNoteTheLine) {
  const EdgeCase cases[] = {
      {Step::ADD, INT_MAX32 - 1, 1, INT_MAX32, false},
      {Step::ADD, INT_MAX32, 1, INT_MAX32, true},
      {Step::ADD, INT_MAX32, INT_MAX32, INT_MAX32, true},
      {Step::ADD, -INT_MAX32, -1, -INT_MAX32, true},
      {Step::ADD, INT_MAX32, -INT_MAX32, 0, false},
      {Step::SUBTRACT, -INT_MAX32 + 1, 1, -INT_MAX32, false},
      {Step::SUBTRACT, -INT_MAX32, 1, -INT_MAX32, true},
      {Step::SUBTRACT, INT_MAX32, -1, INT_MAX32, true},
      {Step::SUBTRACT, 0, -INT_MAX32, INT_MAX32, false},
      {Step::MULTIPLY, 65536, 32767, 2147418112, false},
      {Step::MULTIPLY, 100000, 32767, INT_MAX32, true},
      {Step::MULTIPLY, 100000, -32768, -INT_MAX32, true},
      {Step::MULTIPLY, -INT_MAX32, -1, INT_MAX32, false},
      {Step::RATIO, 214748, 1, 2147480064, false},  // 2,147,480,000 in single precision
      {Step::RATIO, 214749, 1, INT_MAX32, true},
      {Step::RATIO, -214749, 1, -INT_MAX32, true},
      {Step::APPLY, 10000, 2147483520, 2147483520, false},
      {Step::APPLY, 20000, 1073741824, INT_MAX32, true},
      {Step::APPLY, -20000, 1073741824, -INT_MAX32, true},
  };
  for (const EdgeCase& c : cases) {
    TestProgram test;
    FormStore& forms = test.program();
    forms.options.roundToDollars = 'N';
    EXPECT_EQ(runStep(forms, c), c.expected)
        << static_cast<int>(c.step) << " " << c.a << " " << c.b;
    writeMoney(forms, lines::it201::TYPE, lines::it201::total_income, 0);
    const std::vector<TooLargeLine> noted =
        c.pastRange ? std::vector<TooLargeLine>{{lines::it201::TYPE, 0, lines::it201::total_income}}
                    : std::vector<TooLargeLine>{};
    EXPECT_EQ(forms.tooLargeLines.lines(), noted)
        << static_cast<int>(c.step) << " " << c.a << " " << c.b;
  }
}

// Only a line written after a step past the range is noted, each line once.
TEST(MoneyRange, NotesEachLineOnceAndOnlyAfterAStepPastTheRange) {
  TestProgram test;
  FormStore& forms = test.program();
  using namespace lines::it201;
  writeMoney(forms, TYPE, wages, addMoney(forms, 1, 2));
  writeMoney(forms, TYPE, total_income, addMoney(forms, INT_MAX32, 1));
  writeMoney(forms, TYPE, total_income, addMoney(forms, INT_MAX32, 1));
  writeMoney(forms, TYPE, federal_adjusted_gross_income, subtractMoney(forms, 5, 3));
  EXPECT_EQ(forms.tooLargeLines.lines(), (std::vector<TooLargeLine>{{TYPE, 0, total_income}}));
  forms.tooLargeLines.clear();
  EXPECT_TRUE(forms.tooLargeLines.lines().empty());
}

}  // namespace
}  // namespace nytax::testing
