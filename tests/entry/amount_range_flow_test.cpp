// Amounts at the end of the range on the resident return of the shipped forms: a typed
// amount past the range is refused where it is typed, and a total the computation cannot
// hold is set to the end of the range and named on the status row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "entry/form_entry.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_type.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/test_program.h"
#include "ui/keyboard.h"
#include "ui/program.h"

namespace nytax {
namespace {

using namespace lines::it201;
using testing::TestProgram;

constexpr int LINE_5_ROW = 8;  // screen rows of page 2
constexpr int LINE_17_ROW = 20;
constexpr int AMOUNT_COLUMN = 65;  // 0-based start of the amount fields

class AmountRangeFlow : public ::testing::Test {
 protected:
  AmountRangeFlow()
      : t(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    startUp(p);
    EXPECT_EQ(openWorkFile(p, '1'), 1);
    EXPECT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
  }
  // Page 2 of the form, the cursor on line 5, then the keys.
  void typeOnLine5(const std::string& text, const std::vector<int>& then) {
    t.console().pushKey(keys::PGDN);
    for (int k = 0; k < 4; ++k) t.console().pushKey(keys::DOWN);
    t.console().pushText(text);
    for (int key : then) t.console().pushKey(key);
    EXPECT_THROW(runFormEntry(p, 0), platform::KeyQueueExhausted);
  }
  std::string amountOnRow(int row) { return t.screenRow(row).substr(AMOUNT_COLUMN, 12); }
  std::string message() { return t.screenRow(24).substr(2, 51); }

  TestProgram t;
  Program& p = t.program();
};

TEST_F(AmountRangeFlow, ATypedAmountPastTheRangeStaysInTheFieldAsTyped) {
  typeOnLine5("30000000", {keys::TAB});
  EXPECT_EQ(message().substr(0, 39), "Amount too large: at most 21,474,836.47");
  EXPECT_EQ(amountOnRow(LINE_5_ROW), "30000000    ");
  EXPECT_EQ(readMoney(p, TYPE, alimony_received), 0);
  EXPECT_EQ(t.console().bells, 1);
}

TEST_F(AmountRangeFlow, ATotalPastTheRangeStopsAtItsEndAndIsNamedAtEachRecalculation) {
  writeMoney(p, TYPE, wages, 100);
  typeOnLine5("21474836.47", {keys::TAB, keys::F4, keys::F4});
  EXPECT_EQ(message().substr(0, 31), "Line 17 is too large to compute");
  EXPECT_EQ(amountOnRow(LINE_17_ROW), " 21474836.47");
  EXPECT_EQ(readMoney(p, TYPE, total_income), 2147483647);
  // Once for each F4.
  EXPECT_EQ(t.console().bells, 2);
  EXPECT_EQ(p.tooLargeLines.lines(), (std::vector<TooLargeLine>{{TYPE, 0, total_income}}));
}

}  // namespace
}  // namespace nytax
