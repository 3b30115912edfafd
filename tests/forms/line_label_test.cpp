// The label of a line of any form, looked up while another form's tables are resident and
// selected: they, the paged values and the selection are as they were afterwards.
#include "forms/line_label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/form_fields.h"
#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::ScreenFileBuilder;

constexpr int PAYMENTS = 8;
constexpr int CREDITS = 2;

class LineLabelTest : public ::testing::Test {
 protected:
  // The names given to the form types are also the stems of the screen files written below.
  // Payments gets three lines labelled "L0", nothing and "L2", so an empty answer can come from a
  // line that exists.
  void SetUp() override {
    testing::nameFormType(program(), PAYMENTS, "EST", "Estimated payments", 1);
    testing::nameFormType(program(), CREDITS, "ATT", "Credits", 1);
    ScreenFileBuilder payments;
    payments.text(1, 20, 1, "EST").page(1);
    for (int i = 0; i < 3; ++i) {
      payments.field({.row = static_cast<uint8_t>(4 + i),
                      .column = 40,
                      .kind = '$',
                      .width = 12,
                      .supportType = 0,
                      .label = i == 1 ? "" : "L" + std::to_string(i)});
    }
    test_.writeFile("EST.S89", payments.bytes());
    test_.writeFile("ATT.S89", ScreenFileBuilder().text(1, 1, 0, "credits").fields(22).bytes());
    testing::planFormMemory(program());
  }
  Program& program() { return test_.program(); }

  testing::TestProgram test_;
};

TEST_F(LineLabelTest, FindsTheLabelAndGivesBackWhatWasCurrent) {
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  // Both forms keep their values in the same paged area. Loading credits next therefore has to put
  // 4242 aside, and the final lines of this test check that it is still there to come back.
  writeMoney(program(), PAYMENTS, 0, 4242);
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
  writeMoney(program(), CREDITS, 0, 777);
  // A snapshot of the tables' contents: equal pointers alone would not show that what they point
  // to was restored.
  const std::string credits = testing::residentTablesOf(program(), CREDITS);
  // The tables are held by reference, so the checks after the lookups see the current state, while
  // the two pointers are copied and keep the state from before.
  const ScreenTables& tables = program().screens;
  const FieldDescriptor* fields = tables.currentFields;
  const uint8_t* data = tables.currentData;

  EXPECT_EQ(lineLabelOf(program(), PAYMENTS, 0), "L0");
  EXPECT_EQ(lineLabelOf(program(), PAYMENTS, 1), "");
  EXPECT_EQ(lineLabelOf(program(), PAYMENTS, 2), "L2");
  EXPECT_EQ(lineLabelOf(program(), PAYMENTS, 9), "");
  EXPECT_EQ(tables.screenTablesType, CREDITS);
  EXPECT_EQ(tables.pagedType, CREDITS);
  EXPECT_EQ(tables.currentFields, fields);
  EXPECT_EQ(tables.currentData, data);
  EXPECT_EQ(testing::residentTablesOf(program(), CREDITS), credits);
  EXPECT_EQ(readMoney(program(), CREDITS, 0), 777);
  // Loading payments again shows that looking up its labels did not overwrite or drop the values
  // set aside for it.
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  EXPECT_EQ(readMoney(program(), PAYMENTS, 0), 4242);
}

TEST_F(LineLabelTest, AScreenFileThatCannotBeReadHasNoLabels) {
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
  const std::string credits = testing::residentTablesOf(program(), CREDITS);
  // Payments has not been loaded in this test, so no cached tables can answer and the lookup has
  // to go to the missing file. Its failure must still leave credits resident and unchanged.
  std::filesystem::remove(test_.folder() / "EST.S89");
  EXPECT_EQ(lineLabelOf(program(), PAYMENTS, 0), "");
  EXPECT_EQ(program().screens.screenTablesType, CREDITS);
  EXPECT_EQ(testing::residentTablesOf(program(), CREDITS), credits);
}

}  // namespace
}  // namespace nytax
