/*
 * Changes fields of a federal return with `federal set` and compares the file afterwards byte by
 * byte. Every test starts from the same return of three copies, written by the fixture, where the
 * W-2 comes twice so that a field name alone can be ambiguous. Accepted assignments are checked
 * against a file built with the new values, refused ones against the bytes read before the run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "returns/federal_field_table.h"
#include "support/federal_file_builder.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::ordered_json;

// A Form 1040 and two W-2s.
std::string twoEarners() {
  // Copies count from 1 in file order: the Form 1040 is copy 1 and the W-2s are copies 2 and 3.
  // Copy 3 has no state name, which gives the tests a field to add.
  FederalFileBuilder file;
  file.header("TWO EARNERS", "04/10/90", "09:15")
      .carry()
      .form(federal::f1040::FORM)
      .text(federal::f1040::first_name, "JOHN", 15)
      .amount(federal::f1040::wages, 3000000)
      .form(federal::w2::FORM)
      .amount(federal::w2::state_tax_withheld, 100000)
      .text(federal::w2::state_name, "NY", 2)
      .form(federal::w2::FORM)
      .amount(federal::w2::state_tax_withheld, 50000);
  return file.bytes();
}

class FederalSetTest : public ::testing::Test {
 protected:
  FederalSetTest() : folder_(makeTempFolder()) {
    std::ofstream(folder_ / "FED.R89", std::ios::binary) << twoEarners();
  }
  ~FederalSetTest() override { std::filesystem::remove_all(folder_); }
  // Returns the result unchecked, because the refusal tests expect a failing status.
  RunResult set(const std::vector<std::string>& args) {
    std::vector<std::string> all{"federal", "set", "FED.R89"};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(folder_, all);
  }
  std::filesystem::path folder_;
};

// Fields the copy has are changed in place; one it lacks is added in its place by number.
TEST_F(FederalSetTest, ChangesFieldsAndAddsTheOnesACopyLacks) {
  // These names belong to the Form 1040 alone, so no `--copy` is needed. 45210.5 has one decimal
  // and is stored as 4521050 cents. The filing status is new and goes between first name and
  // wages.
  RunResult run = set({"wages=45210.5", "first_name=MARY ANN", "filing_status=2"});
  ASSERT_EQ(run.status, 0) << run.err;
  run = set({"--copy", "3", "state_tax_withheld=612.00", "state_name=ny", "locality_name=YONKERS"});
  ASSERT_EQ(run.status, 0) << run.err;
  FederalFileBuilder expected;
  expected.header("TWO EARNERS", "04/10/90", "09:15")
      .carry()
      .form(federal::f1040::FORM)
      .text(federal::f1040::first_name, "MARY ANN", 15)
      .character(federal::f1040::filing_status, '2')
      .amount(federal::f1040::wages, 4521050)
      .form(federal::w2::FORM)
      .amount(federal::w2::state_tax_withheld, 100000)
      .text(federal::w2::state_name, "NY", 2)
      .form(federal::w2::FORM)
      .amount(federal::w2::state_tax_withheld, 61200)
      .text(federal::w2::state_name, "ny", 2)
      .text(federal::w2::locality_name, "YONKERS", 9);
  // The whole file is compared, which also shows that copy 2 and the save date stay as they were,
  // and that "ny" is stored in the case it was typed.
  EXPECT_TRUE(fileBytes(folder_ / "FED.R89") == expected.bytes());
}

// A refused value or name changes nothing, also of the assignments before it.
TEST_F(FederalSetTest, RefusesWhatTheFieldCannotHoldAndChangesNothing) {
  // In the first case wages=100 is good and only the second assignment fails, so it shows that
  // nothing is written until all have passed. 21474836.48 is 2147483648 cents, one more than a
  // signed 32-bit number holds. A word without `=` is a mistake in the command line and gives 2,
  // where a refused name, copy or value gives 1.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"wages=100", "first_name=BARTHOLOMEW JAMES"},
       1,
       "FED.R89: first_name: takes a text of at most 15 characters"},
      {{"wages=-5"}, 1, "FED.R89: wages: takes an amount such as 1234.56, not below zero"},
      {{"wages=12.345"}, 1, "FED.R89: wages: takes an amount such as 1234.56, not below zero"},
      {{"wages=1,000"}, 1, "FED.R89: wages: takes an amount such as 1234.56, not below zero"},
      {{"wages=21474836.48"}, 1, "FED.R89: wages: takes an amount such as 1234.56, not below zero"},
      {{"business_income=x"}, 1, "FED.R89: business_income: takes an amount such as 1234.56"},
      {{"filing_status=6"}, 1, "FED.R89: filing_status: takes one of the characters \"12345\""},
      {{"exemptions_claimed=100"},
       1,
       "FED.R89: exemptions_claimed: takes a whole number from 0 to 99"},
      {{"exemptions_claimed=two"},
       1,
       "FED.R89: exemptions_claimed: takes a whole number from 0 to 99"},
      {{"salary=1"}, 1, "FED.R89: salary: no copy of the file has a field of this name"},
      {{"state_tax_withheld=1"},
       1,
       "FED.R89: state_tax_withheld: copies 2 and 3 have a field of this name: choose one with "
       "--copy"},
      {{"--copy", "2", "wages=1"},
       1,
       "FED.R89: wages: Form W-2 (copy 2) has no field of this name"},
      {{"--copy", "4", "wages=1"}, 1, "FED.R89: the file has no copy 4"},
      {{"wages"}, 2, "wages: not NAME=VALUE"},
  };
  // Read once for all cases: a refusal leaves the file alone, so the next case can use it again.
  const std::string before = fileBytes(folder_ / "FED.R89");
  for (const auto& c : cases) {
    const RunResult run = set(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err, "nytax89: " + c.err + "\n");
    EXPECT_TRUE(fileBytes(folder_ / "FED.R89") == before) << c.err;
  }
}

TEST_F(FederalSetTest, TakesOnlyAFederalReturnFile) {
  // The bytes are those of a good federal return, so the name's ending is the only ground for
  // refusal.
  std::filesystem::copy_file(folder_ / "FED.R89", folder_ / "FED.NY9");
  const RunResult run = runProgram(folder_, {"federal", "set", "FED.NY9", "wages=1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "nytax89: FED.NY9: the federal return must be a file NAME.R89\n");
}

}  // namespace
}  // namespace nytax::testing
