// The sample returns the build ships: the state return loads cleanly, is what the program's
// own recalculation and save make of it, holds a return that makes sense, and the federal
// sample primes every federal line of it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "calc/recalculation.h"
#include "forms/data_areas.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "returns/federal_priming.h"
#include "returns/field_record.h"
#include "returns/prime_map.h"
#include "returns/return_file.h"
#include "returns/return_loader.h"
#include "returns/save_return.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {
namespace {

constexpr int ESTIMATED_PAYMENTS_FORM = 8;
constexpr int ESTIMATED_PAYMENTS_LINE = 109;

std::string shippedSample(const std::string& name) {
  std::ifstream in(std::string(NYTAX_BUILD_DATA_DIR) + "/samples/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The program started on the shipped forms, with both samples in its folder.
class ShippedSamplesTest : public ::testing::Test {
 protected:
  ShippedSamplesTest()
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    startUp(program());
    test_.writeFile("SAMPLE.NY9", sampleReturn_);
    test_.writeFile("SAMPLE.R89", shippedSample("SAMPLE.R89"));
  }

  Program& program() { return test_.program(); }

  void loadSample() {
    ASSERT_EQ(openWorkFile(program(), '2'), 1);
    clearReturn(program());
    ASSERT_TRUE(loadReturnFile(program(), "C:SAMPLE.NY9"));
  }

  // The value bytes of every field of the main form, as a return file holds them.
  std::string mainFormValue(int row) {
    const int mainType = program().copies[0].formType;
    EXPECT_TRUE(loadScreenDefinition(program(), mainType));
    const FieldDescriptor& field = program().screens.currentFields[row];
    return std::string(reinterpret_cast<const char*>(field.storage), fieldValueBytes(field));
  }

  TestProgram test_;
  const std::string sampleReturn_ = shippedSample("SAMPLE.NY9");
};

TEST_F(ShippedSamplesTest, TheReturnIsWhatRecalculatingAndSavingItAgainWrites) {
  ASSERT_GT(sampleReturn_.size(), static_cast<size_t>(HEADER_RECORD_LENGTH));
  loadSample();
  recalculateAll(program());
  const ReplaceQuestion never = [](ReturnStore&, const std::string&, const std::string&) {
    ADD_FAILURE() << "AGAIN.NY9 did not exist";
    return REPLACE_CANCEL;
  };
  ASSERT_TRUE(saveReturnAs(program(), "C:", "AGAIN", never));
  std::string again = test_.readFile("AGAIN.NY9");
  ASSERT_EQ(again.size(), sampleReturn_.size());
  // The save stamps its own date and time; everything else is the same return.
  again.replace(HEADER_DATE, DATE_LENGTH + TIME_LENGTH,
                sampleReturn_.substr(HEADER_DATE, DATE_LENGTH + TIME_LENGTH));
  EXPECT_EQ(again, sampleReturn_);
}

TEST_F(ShippedSamplesTest, TheReturnIsAFilledInResidentReturn) {
  loadSample();
  ASSERT_EQ(program().copies[0].formType, FORM_RESIDENT);
  EXPECT_NE(std::string(program().returnDescription.data()).find_first_not_of(' '),
            std::string::npos);
  EXPECT_NE(std::string(readText(program(), FORM_RESIDENT, 0)).find_first_not_of(' '),
            std::string::npos);
  const char status = readChar(program(), FORM_RESIDENT, 18);
  EXPECT_TRUE(status >= '1' && status <= '5') << status;
  EXPECT_GT(readMoney(program(), FORM_RESIDENT, 43), 0);   // federal adjusted gross income
  EXPECT_GT(readMoney(program(), FORM_RESIDENT, 80), 0);   // taxable income
  EXPECT_GT(readMoney(program(), FORM_RESIDENT, 81), 0);   // state tax
  EXPECT_GT(readMoney(program(), FORM_RESIDENT, 106), 0);  // state tax withheld
  const bool refund = readMoney(program(), FORM_RESIDENT, 112) > 0;
  const bool balanceDue = readMoney(program(), FORM_RESIDENT, 114) > 0;
  EXPECT_NE(refund, balanceDue);
}

TEST_F(ShippedSamplesTest, TheEstimatedPaymentsCopyFeedsItsLine) {
  loadSample();
  ASSERT_EQ(program().formTypes[ESTIMATED_PAYMENTS_FORM].copyCount, 1);
  const int copy = program().formTypes[ESTIMATED_PAYMENTS_FORM].firstCopy;
  EXPECT_EQ(program().copies[copy].parentField, ESTIMATED_PAYMENTS_LINE);
  EXPECT_EQ(fieldStatusOf(program(), FORM_RESIDENT)[ESTIMATED_PAYMENTS_LINE], copy);
  ASSERT_TRUE(loadScreenDefinition(program(), ESTIMATED_PAYMENTS_FORM));
  ASSERT_TRUE(switchResidentCopy(program(), ESTIMATED_PAYMENTS_FORM, copy));
  Money payments = 0;
  for (int row = 0; row < 6; ++row) payments += readMoney(program(), ESTIMATED_PAYMENTS_FORM, row);
  EXPECT_GT(payments, 0);
  EXPECT_EQ(readMoney(program(), FORM_RESIDENT, ESTIMATED_PAYMENTS_LINE), payments);
}

TEST_F(ShippedSamplesTest, TheFederalSamplePrimesEveryFederalLineOfTheReturn) {
  loadSample();
  std::map<int, std::string> expected;
  for (const PrimeMapRow& row : PRIME_MAP) {
    const PrimeTarget& target = row.resident;
    if (target.stateForm == FORM_RESIDENT)
      expected[target.stateField] = mainFormValue(target.stateField);
  }
  ASSERT_EQ(openWorkFile(program(), '1'), 1);
  ASSERT_EQ(startNewReturn(program(), FORM_RESIDENT), 1);
  // The two yes/no lines of the checks are answered as in the sample: priming changes only
  // the one the federal file marks.
  for (const int row : {19, 20}) {
    program().screens.currentFields[row].storage[0] = static_cast<uint8_t>(expected[row][0]);
  }
  std::memcpy(program().returnName.data(), "SAMPLE  ", 9);
  ASSERT_TRUE(primeReturn(program()));
  for (const auto& [row, value] : expected) EXPECT_EQ(mainFormValue(row), value) << "1:" << row;
  // No empty match: the names, the wages, the dependents and the state and city tax withheld
  // of both W-2 forms come from the federal sample.
  for (const int row : {0, 1, 23, 78, 106, 107}) {
    mainFormValue(row);
    EXPECT_FALSE(isInitialValue(program().screens.currentFields[row])) << "1:" << row;
  }
}

}  // namespace
}  // namespace nytax::testing
