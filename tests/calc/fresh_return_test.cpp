// A new return starts from nothing of the return before it in the resident area the two
// main forms share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "forms/data_areas.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/screen_definition.h"
#include "session/new_return.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

constexpr int F1 = lines::it201::TYPE;
constexpr int F3 = lines::it220::TYPE;
constexpr int F10 = lines::it2105_9::TYPE;
constexpr int F11 = lines::it203::TYPE;
constexpr int F12 = lines::it203_att::TYPE;

// A program with screen files for both main forms, started as the main menu starts a
// return: the return cleared, then a new main form.
class ReturnSession {
 public:
  ReturnSession() {
    Program& p = program();
    nameFormType(p, F1, "RES", "Resident return", 1);
    nameFormType(p, F11, "NONRES", "Nonresident return", 1);
    planFormMemory(p);
    p.options.roundToDollars = 'N';
    test_.writeFile("RES.S89", layoutScreenFile(F1));
    test_.writeFile("NONRES.S89", layoutScreenFile(F11));
  }
  Program& program() { return test_.program(); }

  void start(int mainForm) {
    clearReturn(program());
    ASSERT_EQ(startNewReturn(program(), mainForm), 1);
  }
  void set(int formType, int row, Money value) {
    selectFormType(program(), formType);
    writeMoney(program(), formType, row, value);
  }
  Money get(int formType, int row) {
    selectFormType(program(), formType);
    return readMoney(program(), formType, row);
  }
  void setText(int formType, int row, const char* text) {
    selectFormType(program(), formType);
    writeText(program(), formType, row, text);
  }
  // The type's values as its resident copy holds them.
  std::vector<uint8_t> values(int formType) {
    selectFormType(program(), formType);
    const uint8_t* data = dataAreaOf(program(), formType);
    return {data, data + program().formTypes[formType].dataSize};
  }

 private:
  TestProgram test_;
};

// Single, $30,000 of wages all earned in the state, nothing withheld; a minimum tax on
// $10,000 of preference items and the penalty for paying nothing during the year.
void enterNonresidentReturn(ReturnSession& session) {
  Program& p = session.program();
  session.start(F11);
  const int credits = attachCopy(p, F12, 0, 113);
  ASSERT_GT(credits, 0);
  ASSERT_GT(attachCopy(p, F3, credits, 10), 0);
  ASSERT_GT(attachCopy(p, F10, 0, 134), 0);
  session.set(F11, lines::it203::wages_federal, 3000000);
  session.set(F11, lines::it203::wages_new_york, 3000000);
  session.set(F3, lines::it220::accelerated_depreciation_new_york, 1000000);
  for (int row : {4, 6, 8, 10, 12}) session.setText(F10, row, "        ");
  recalculateAll(p);
}

TEST(FreshReturn, NonresidentReturnAfterAResidentOneComputesAsIfStartedFresh) {
  ReturnSession fresh;
  enterNonresidentReturn(fresh);

  ReturnSession after;
  after.start(F1);
  Program& p = after.program();
  selectFormType(p, F1);
  writeChar(p, F1, lines::it201::city_resident, 'Y');  // a New York City resident
  after.set(F1, lines::it201::wages, 2500000);
  after.set(F1, lines::it201::property_tax_credit, 12000);  // the property tax credit, typed
  recalculateAll(p);
  enterNonresidentReturn(after);

  // Form 3's city line tests the resident form's city flag, and form 10 subtracts the
  // resident form's property tax credit: in a nonresident return both places are blank.
  EXPECT_EQ(after.get(F3, lines::it220::city_minimum_tax), 0);
  EXPECT_GT(after.get(F3, lines::it220::minimum_tax), 0);
  EXPECT_EQ(after.get(F10, lines::it2105_9::tax), after.get(F11, lines::it203::total_taxes) -
                                                      after.get(F11, lines::it203::other_amounts));
  EXPECT_GT(after.get(F11, lines::it203::penalty), 0);
  for (int type : {F11, F3, F10, F12}) {
    EXPECT_EQ(after.values(type), fresh.values(type)) << "form " << type;
  }
  EXPECT_EQ(p.carry.bytes, fresh.program().carry.bytes);
}

}  // namespace
}  // namespace nytax::testing
