// A chain of copies recomputed the way the form-entry driver asks for it. Whole returns
// checked line by line against amounts worked out by hand are scenario files in
// tests/scenarios.
#include <gtest/gtest.h>

#include "calc/recalculation.h"
#include "calc/whole_return_fixture.h"
#include "forms/form_lines.h"
#include "forms/storage_layout.h"

namespace nytax::testing {
namespace {

constexpr int F1 = lines::it201::TYPE;
constexpr int F2 = lines::it201_att::TYPE;
constexpr int F7 = lines::statement::TYPE;

class WholeReturn : public WholeReturnTest {};

// A statement on line 2:11 of form 2, which is attached to line 1:87 of the main form.
// Each line the chain writes starts stale, so a computation run out of order would show.
TEST_F(WholeReturn, ChainRecomputesStatementThenSupportingFormThenMainForm) {
  giveScreenFile(F2, "CRED", 1);
  giveScreenFile(F7, "STMT", 20);
  const int credits = attach(F2, 0, 87);
  const int statement = attach(F7, credits, 11);
  setMoney(F7, lines::statement::amount_1, 1500);
  setMoney(F7, lines::statement::amount_2, 2500);
  useCopy(credits);
  setMoney(F2, lines::it201_att::accumulation_distribution_tax, 10000);
  setMoney(F2, lines::it201_att::lump_sum_tax, 999);
  setMoney(F1, lines::it201::wages, 1000000);
  setMoney(F1, lines::it201::other_state_taxes, 999);

  recalculateChain(program(), statement);

  EXPECT_EQ(program().screens.pagedType, F7);
  EXPECT_EQ(program().screens.screenTablesType, F7);
  EXPECT_EQ(program().formTypes[F7].residentCopy, statement);
  expectLines(F7, {{67, 4000}});
  // Form 2 took the statement's 40 into its other taxes: 100 + 40.
  expectLines(F2, {{11, 4000}, {14, 14000}});
  // The main form took form 2's total: $10,000 less the $6,000 standard deduction,
  // midpoint 4,025 x 4 % = 161 of tax, less the household credit of 45.
  expectLines(
      F1,
      {{80, 400000}, {81, 16100}, {85, 4500}, {89, 11600}, {90, 14000}, {91, 25600}, {104, 25600}});
}

}  // namespace
}  // namespace nytax::testing
