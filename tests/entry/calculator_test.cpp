#include "entry/calculator.h"

#include <gtest/gtest.h>

namespace nytax {
namespace {

struct Step {
  char op;
  const char* entry;
  int32_t expected;  // result after the step, in cents
};

// Each sequence starts from a result of 0 with the '+' the first pass sets.
void runSteps(std::initializer_list<Step> steps) {
  int32_t result = 0;
  for (const Step& s : steps) {
    applyOperator(s.op, s.entry, result);
    EXPECT_EQ(result, s.expected) << s.op << " '" << s.entry << "'";
  }
}

TEST(CalculatorArithmetic, AppliesThePendingOperator) {
  // 12.34 '*' 2 '/' 4 Enter: each key applies the operator before it.
  runSteps({{'+', "12.34     ", 1234}, {'*', "2         ", 2468}, {'/', "4         ", 617}});
}

TEST(CalculatorArithmetic, DivisionTruncatesAndZeroLeavesResult) {
  runSteps({{'+', "10", 1000}, {'/', "3", 333}});
  runSteps({{'+', "7", 700}, {'/', "0", 700}, {'/', "abc", 700}});
  runSteps({{'+', "-10", -1000}, {'/', "3", -333}});
}

TEST(CalculatorArithmetic, ReadsEntriesAsTheStandardConversionDoes) {
  struct Entry {
    const char* text;
    int32_t cents;
  } entries[] = {{"  5.00    ", 500}, {"-2.5", -250}, {"1e2", 10000}, {"1.5x", 150}, {"x15", 0},
                 {"          ", 0},   {"inf", 0},     {"0x10", 0},    {".25", 25},   {"3e", 300}};
  for (const Entry& e : entries) {
    int32_t result = 0;
    applyOperator('+', e.text, result);
    EXPECT_EQ(result, e.cents) << e.text;
  }
}

TEST(CalculatorArithmetic, SinglePrecisionAboveTwoToTheTwentyFour) {
  // 167,772.17 dollars is 16,777,217 cents: single precision holds 16,777,216.
  runSteps({{'+', "167772.17", 16777216}});
}

TEST(CalculatorArithmetic, ResultsPastTheRangeStopAtItsEnds) {
  struct Past {
    char op;
    const char* entry;
    int32_t start;
    int32_t expected;
  } steps[] = {
      {'+', "99999999999", 0, INT32_MAX},
      {'-', "99999999999", 0, -INT32_MAX},
      {'*', "2", 1500000000, INT32_MAX},
      {'/', ".5", -1500000000, -INT32_MAX},
      // 0 times an infinite entry is not a number: the lower end.
      {'*', "1e40", 0, -INT32_MAX},
  };
  for (const Past& s : steps) {
    int32_t result = s.start;
    EXPECT_FALSE(applyOperator(s.op, s.entry, result)) << s.op << " '" << s.entry << "'";
    EXPECT_EQ(result, s.expected) << s.op << " '" << s.entry << "'";
  }
  // The largest result single precision holds below the end is kept.
  int32_t result = 0;
  EXPECT_TRUE(applyOperator('+', "21474835.20", result));
  EXPECT_EQ(result, 2147483520);
}

}  // namespace
}  // namespace nytax
