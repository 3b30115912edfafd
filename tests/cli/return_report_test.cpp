#include "cli/return_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "cli/command_failure.h"
#include "cli/field_captions.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "menu/main_menu.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"
#include "support/test_program.h"

namespace nytax::cli {
namespace {

constexpr int STATEMENT = 7;
constexpr int PAYMENTS = 8;
constexpr int CREDITS = 2;
constexpr int AMOUNT_ROW = 4;  // an amount line of each of the three supporting forms

// Counts the readings of screen files, each of which shows "working".
class ReadingCounter final : public Notices {
 public:
  void showMessage(int number) override { readings += number == MESSAGE_WORKING; }
  void showProgress(const char*) override {}
  void beginWork(const char*) override {}
  void endWork() override {}
  int readings = 0;
};

// A return whose copies take turns between three supporting forms: the main form, then
// statement, payments, statement, credits, statement, each supporting copy holding its
// index times 100 on one amount line. The screen cache has no room, so that every form
// made current again is read from its file.
class ReturnReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program();
    testing::nameFormType(p, FORM_RESIDENT, "RES", "RESIDENT", 1);
    testing::nameFormType(p, CREDITS, "CRED", "CREDITS", 1);
    testing::nameFormType(p, STATEMENT, "STMT", "STATEMENT", 10);
    testing::nameFormType(p, PAYMENTS, "PAY", "PAYMENTS", 1);
    for (const auto& [type, name] : {std::pair{FORM_RESIDENT, "RES"}, std::pair{CREDITS, "CRED"},
                                     std::pair{STATEMENT, "STMT"}, std::pair{PAYMENTS, "PAY"}}) {
      test_.writeFile(std::string(name) + ".S89", testing::layoutScreenFile(type));
    }
    testing::planFormMemory(p, 0);
    std::memcpy(p.options.workPath.data(), "C:", 3);
    p.options.workDrive = 'C';
    p.workFilePath = "C:\\TEMP!.S89";
    ASSERT_EQ(openWorkFile(p, '1'), 1);
    ASSERT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
    int row = 24;
    for (int type : {STATEMENT, PAYMENTS, STATEMENT, CREDITS, STATEMENT}) {
      const int index = testing::attachCopy(p, type, 0, row++);
      ASSERT_GT(index, 0);
      ASSERT_TRUE(loadScreenDefinition(p, type));
      writeMoney(p, type, AMOUNT_ROW, 100 * index);
    }
    ASSERT_TRUE(loadScreenDefinition(p, FORM_RESIDENT));
    p.notices = &counter_;
  }
  void TearDown() override { program().files().close(program().workFile); }

  Program& program() { return test_.program(); }

  // Reports every copy into `taken`: the index of each copy taken and the amount it holds.
  void reportInto(std::vector<std::pair<int, int32_t>>& taken) {
    reportCopies(
        program(), "R.NY9", captions_, [](const FieldReport&) { return false; },
        [&taken](const CopyReport& copy) {
          const int32_t amount = copy.index == 0 ? 0 : copy.fields[AMOUNT_ROW].number;
          taken.emplace_back(copy.index, amount);
        });
  }

  testing::TestProgram test_;
  FieldCaptions captions_;
  ReadingCounter counter_;
};

TEST_F(ReturnReportTest, EachFormIsMadeCurrentOnceAndTheCopiesComeInTableOrder) {
  std::vector<std::pair<int, int32_t>> taken;
  reportInto(taken);
  const std::vector<std::pair<int, int32_t>> expected = {{0, 0},   {1, 100}, {2, 200},
                                                         {3, 300}, {4, 400}, {5, 500}};
  EXPECT_EQ(taken, expected);
  // Statement, payments and credits, each once; the main form was current already.
  EXPECT_EQ(counter_.readings, 3);
}

// The copies before the one that fails are taken; a copy after it is never taken, even when
// its form came round first.
TEST_F(ReturnReportTest, ACopyThatCannotBeMadeEndsTheReportAfterTheCopiesBeforeIt) {
  std::filesystem::remove(test_.folder() / "CRED.S89");
  std::vector<std::pair<int, int32_t>> taken;
  EXPECT_THROW(reportInto(taken), CommandFailure);
  const std::vector<std::pair<int, int32_t>> expected = {{0, 0}, {1, 100}, {2, 200}, {3, 300}};
  EXPECT_EQ(taken, expected);
}

}  // namespace
}  // namespace nytax::cli
