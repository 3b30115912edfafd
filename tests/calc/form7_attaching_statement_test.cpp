#include <string>
#include <vector>

#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"

namespace nytax::testing {
namespace {

constexpr int F7 = lines::statement::TYPE;

// A text record ("X" at row 3) and a one-character field record at row 5.
const std::string MINIMAL_SCREEN = std::string(
                                       "\x03\x01"
                                       "0TX\xFF",
                                       6) +
                                   std::string(
                                       "\x05\x01"
                                       "0BN\x01\xFF",
                                       7);

// The screen files hold one text and one field: loading one still binds every row of the
// type to its place.
class Form7Test : public SupportingFormTest {
 protected:
  Form7Test() {
    nameScreenFile(FORM_RESIDENT, "RES");
    nameScreenFile(2, "CRED");
    nameScreenFile(F7, "STMT");
    program().formTypes[F7].maxCopies = 20;
  }
  void nameScreenFile(int type, const char* name) {
    program().formTypes[type].fileName = name;
    test().writeFile(std::string(name) + ".S89", MINIMAL_SCREEN);
  }
  // Copy `index` of `type`, attached to line `parentField` of the copy numbered
  // `parentCopyNumber` of `parentType`.
  void addCopy(int index, int type, int copyNumber, int parentType, int parentCopyNumber,
               int parentField) {
    FormCopy& copy = program().copies[index];
    copy.formType = static_cast<uint8_t>(type);
    copy.copyNumber = static_cast<uint8_t>(copyNumber);
    copy.parentType = static_cast<uint8_t>(parentType);
    copy.parentCopyNumber = static_cast<uint8_t>(parentCopyNumber);
    copy.parentField = static_cast<uint8_t>(parentField);
    copy.nextCopy = static_cast<int16_t>(index);
    FormType& formType = program().formTypes[type];
    if (formType.copyCount++ == 0) formType.firstCopy = static_cast<uint8_t>(index);
    formType.lastCopy = static_cast<uint8_t>(index);
    formType.residentCopy = static_cast<uint8_t>(index);
    program().copies.lastCopyIndex = index;
  }
  // One amount on the first and last line of each page.
  void enterAmounts() {
    const int rows[] = {4, 32, 37, 65, 70, 98};
    for (int i = 0; i < 6; ++i) setMoney(F7, rows[i], 100 * (i + 1));
  }
};

TEST_F(Form7Test, TotalOfTheThreePagesGoesToTheParentLine) {
  addCopy(1, F7, 1, FORM_RESIDENT, 0, 30);
  enterAmounts();
  setMoney(F7, lines::statement::description_2, 99999);  // a description's place, not an amount

  computeForm7(program(), 1);

  EXPECT_EQ(money(F7, lines::statement::total_page_3), 2100);
  EXPECT_EQ(money(F7, lines::statement::total_page_1), 2100);
  EXPECT_EQ(money(F7, lines::statement::total_page_2), 2100);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::capital_gain_distributions), 2100);
  EXPECT_EQ(program().screens.screenTablesType, F7);
  EXPECT_EQ(program().screens.pagedType, F7);
}

TEST_F(Form7Test, StatementOnASupportingFormLineWritesIntoThatCopy) {
  addCopy(1, 2, 1, FORM_RESIDENT, 0, 87);
  addCopy(2, F7, 1, 2, 1, 4);
  setMoney(2, 3, 555);
  enterAmounts();

  computeForm7(program(), 2);

  EXPECT_EQ(program().screens.pagedType, F7);
  EXPECT_EQ(money(2, 4), 2100);
  EXPECT_EQ(money(2, 3), 555);
  EXPECT_EQ(money(F7, lines::statement::total_page_3), 2100);
}

TEST_F(Form7Test, EmptyStatementWritesZero) {
  addCopy(1, F7, 1, FORM_RESIDENT, 0, 30);
  setMoney(FORM_RESIDENT, lines::it201::capital_gain_distributions, 4321);
  computeForm7(program(), 1);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::capital_gain_distributions), 0);
}

// With the main form's tables in the screen cache, the total reaches its line without the
// tables of either form being made resident again: the cache is left as it was.
TEST_F(Form7Test, TheParentsLineIsFoundInTheScreenCache) {
  test().writeFile("RES.S89", layoutScreenFile(FORM_RESIDENT));
  test().writeFile("STMT.S89", layoutScreenFile(F7));
  planFormMemory(program());
  const uint32_t cacheStart = program().data.cacheNext;
  addCopy(1, F7, 1, FORM_RESIDENT, 0, 30);
  ASSERT_TRUE(loadScreenDefinition(program(), FORM_RESIDENT));
  ASSERT_TRUE(loadScreenDefinition(program(), F7));
  enterAmounts();
  const std::vector<uint8_t>& block = program().data.pagingBlock;
  const std::vector<uint8_t> cache(block.begin() + cacheStart, block.end());

  computeForm7(program(), 1);

  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::capital_gain_distributions), 2100);
  EXPECT_EQ(program().screens.screenTablesType, F7);
  EXPECT_EQ(std::vector<uint8_t>(block.begin() + cacheStart, block.end()), cache);
}

// When the parent's screen cannot be loaded the tables are not the parent's: nothing is
// written through them, and the statement is current again.
TEST_F(Form7Test, ParentScreenMissingWritesNothing) {
  program().formTypes[FORM_RESIDENT].fileName = "GONE";
  addCopy(1, F7, 1, FORM_RESIDENT, 0, 30);
  enterAmounts();
  setMoney(FORM_RESIDENT, lines::it201::capital_gain_distributions, 4321);
  // Row 30 of the statement's own tables, where a write through them would land.
  const Money ownLine = money(F7, lines::statement::amount_14);

  computeForm7(program(), 1);

  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::capital_gain_distributions), 4321);
  EXPECT_EQ(money(F7, lines::statement::amount_14), ownLine);
  EXPECT_EQ(money(F7, lines::statement::total_page_3), 2100);
  EXPECT_EQ(program().screens.screenTablesType, F7);
}

}  // namespace
}  // namespace nytax::testing
