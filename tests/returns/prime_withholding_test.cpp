// The tax withheld for the state, New York City and Yonkers: gathered from the federal wage
// records by their state and locality codes and stored in the main form's payment lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "prime_fixture.h"
#include "support/case_name.h"

namespace nytax {
namespace {

using testing::FederalFileBuilder;
using testing::PrimeFixture;

// Federal form 18: amount withheld for a state (15) and its code (16), amount withheld for a
// locality (18) and its code (19). Federal form 21: a state code (6) and an amount (7).
FederalFileBuilder& stateWage(FederalFileBuilder& file, int32_t amount, const char* code) {
  return file.amount(15, amount).text(16, code, 2);
}
FederalFileBuilder& localWage(FederalFileBuilder& file, int32_t amount, const char* code) {
  return file.amount(18, amount).text(19, code, 9);
}

struct WithholdingCase {
  const char* name;
  std::function<void(FederalFileBuilder&)> records;
  Money state;
  Money city;
  Money yonkers;
};

class PrimeWithholdingTest : public ::testing::TestWithParam<WithholdingCase> {};

TEST_P(PrimeWithholdingTest, TotalsGoToThePaymentLines) {
  const WithholdingCase& c = GetParam();
  for (const int main : {FORM_RESIDENT, FORM_NONRESIDENT}) {
    PrimeFixture f(main);
    // Stored, not added: what the lines held before does not count.
    for (const int line : {106, 107, 108}) f.setAmount(FORM_RESIDENT, line, 99);
    FederalFileBuilder file;
    c.records(file);
    ASSERT_EQ(f.prime("WAGES", file), 1);
    // The nonresident form has its withholding lines 124 to 126 at the same places.
    const int first = main == FORM_RESIDENT ? 106 : 124;
    EXPECT_EQ(f.amount(main, first), c.state) << "main form " << main;
    EXPECT_EQ(f.amount(main, first + 1), c.city) << "main form " << main;
    EXPECT_EQ(f.amount(main, first + 2), c.yonkers) << "main form " << main;
    if (main == FORM_RESIDENT) {
      // Recalculated: the total payments take them in.
      EXPECT_EQ(f.amount(main, 110), c.state + c.city + c.yonkers);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimeWithholdingTest,
    ::testing::Values(WithholdingCase{"StateCodeInEitherCase",
                                      [](FederalFileBuilder& file) {
                                        file.form(18);
                                        stateWage(file, 100000, "NY");
                                        stateWage(file, 25000, "ny");
                                      },
                                      125000, 0, 0},
                      WithholdingCase{"OtherStateAddsNothingAndDropsTheAmount",
                                      [](FederalFileBuilder& file) {
                                        file.form(18);
                                        stateWage(file, 70000, "NJ");
                                        file.text(19, "NYC",
                                                  9);  // a locality code with no amount waiting
                                        stateWage(file, 3000, "Ny");
                                      },
                                      3000, 0, 0},
                      WithholdingCase{"LocalityCodes",
                                      [](FederalFileBuilder& file) {
                                        file.form(18);
                                        localWage(file, 100, "nyc");
                                        localWage(file, 200, "New York");
                                        localWage(file, 400, "NY");
                                        localWage(file, 800, "yonkers");
                                        localWage(file, 1600, "YK");
                                        localWage(file, 3200, "ALBANY");
                                        localWage(file, 6400, "NEW YORKS");
                                      },
                                      0, 700, 2400},
                      WithholdingCase{"CodedAmountOnlyForCapitalNY",
                                      [](FederalFileBuilder& file) {
                                        file.form(21).text(6, "ny", 2).amount(7, 500);
                                        file.text(6, "NY", 2).amount(7, 700);
                                        file.amount(7, 90);  // the code stays for the next amount
                                      },
                                      790, 0, 0},
                      WithholdingCase{"NoWageRecordsLeaveTheLinesAsTheyWere",
                                      [](FederalFileBuilder&) {}, 99, 99, 99}),
    testing::CaseName());

TEST(PrimeWithholdingCodesTest, AStateCodeAfterACodedAmountDoesNotReuseIt) {
  PrimeFixture f;
  FederalFileBuilder file;
  file.form(21).text(6, "NY", 2).amount(7, 500).form(18).text(16, "NY", 2);
  ASSERT_EQ(f.prime("AFTER", file), 1);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 106), 500);
}

}  // namespace
}  // namespace nytax
