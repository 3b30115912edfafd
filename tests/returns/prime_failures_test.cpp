// Federal files that cannot be read: a missing file, and damaged records, which stop the
// priming and keep what the records before them brought.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "forms/form_lines.h"
#include "prime_fixture.h"
#include "support/case_name.h"

namespace nytax {
namespace {

using testing::FederalFileBuilder;
using testing::PrimeFixture;

// Checks what priming does when the federal file is missing, damaged or holds an amount too large
// to store. The tests write small federal files through the fixture, prime from them, and look at
// the result code, the message on the screen and the main form's lines. A failed run returns 0 but
// is not rolled back, so values stored before the failure stay. Another test checks that the form
// on screen is put back whether priming succeeds or fails.
TEST(PrimeFailuresTest, AMissingFileIsADriveError) {
  PrimeFixture f;
  f.setAmount(FORM_RESIDENT, 23, 77);
  EXPECT_EQ(f.primeNamed("NOFILE"), 0);
  EXPECT_TRUE(f.showsMessage(10));
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 77);
}

struct DamageCase {
  const char* name;
  std::string bytes;  // after a record that primes line 23
};

class PrimeDamagedTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrimeDamagedTest, StopsWithErrorLoadingAndKeepsTheEarlierValues) {
  PrimeFixture f;
  FederalFileBuilder file;
  file.form(1).amount(74, 123400).raw(GetParam().bytes).amount(75, 555);
  EXPECT_EQ(f.prime("DAMAGED", file), 0);
  EXPECT_TRUE(f.showsMessage(28));
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 123400);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 24), 0);
}

// A record opens with a two-byte length, low byte first, that counts itself: 03 01 is 259, matched
// here by 2 + 257 bytes, so only the size can be at fault. A length of 1 cannot even cover its own
// two bytes. The strings need explicit sizes because they hold zero bytes, and the literals are
// split before D and F because those letters would otherwise be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrimeDamagedTest,
    ::testing::Values(DamageCase{"LengthOfOne", std::string("\x01\x00", 2)},
                      DamageCase{"LengthBeyondTheLargestRecord",
                                 std::string("\x03\x01", 2) + std::string(257, 'D')},
                      DamageCase{"BodyCutShort", std::string("\x20\x00"
                                                             "D\x4b\x00",
                                                             5)},
                      // Records too short for their fixed part.
                      DamageCase{"FieldWithoutKindAndStatus", std::string("\x05\x00"
                                                                          "D\x4b\x00",
                                                                          5)},
                      DamageCase{"CopyWithoutItsFormType", std::string("\x03\x00"
                                                                       "F",
                                                                       3)},
                      DamageCase{"HeaderWithoutItsDescription", std::string("\x0d\x00"
                                                                            "H12/31/89 1",
                                                                            13)},
                      DamageCase{"CarryBlockCutShort", std::string("\x03\x00"
                                                                   "S",
                                                                   3) +
                                                           std::string(100, '\0')}),
    testing::CaseName());

// One byte is too short to be a record length, so it counts as the end of the file and priming
// still returns 1.
TEST(PrimeFailuresTest, AStrayByteAfterTheLastRecordIsAccepted) {
  PrimeFixture f;
  FederalFileBuilder file;
  file.form(1).amount(74, 900).raw("\x07");
  EXPECT_EQ(f.prime("STRAY", file), 1);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 900);
}

TEST(PrimeFailuresTest, TheFormCurrentBeforeIsCurrentAfterwards) {
  FederalFileBuilder whole;
  whole.form(14).amount(24, 100).form(1).amount(74, 200);
  FederalFileBuilder damaged;
  // The damage comes while federal form 14 is being read, so the failing path must also switch
  // back to the main form.
  damaged.form(14).amount(24, 100).raw(std::string("\x01\x00", 2));
  for (const auto& [name, file, result] :
       {std::tuple{"WHOLE", whole, 1}, std::tuple{"DAMAGED", damaged, 0}}) {
    SCOPED_TRACE(name);
    PrimeFixture f;
    Program& program = f.program();
    ASSERT_EQ(f.prime(name, file), result);
    EXPECT_EQ(program.screens.screenTablesType, FORM_RESIDENT);
    EXPECT_EQ(program.screens.currentData, program.data.resident.data());
    // The field table keeps pointers into a form's data, so it has to be rebuilt for the main form
    // too.
    EXPECT_EQ(program.screens.currentFields[23].storage,
              program.data.resident.data() + fieldOffset(FORM_RESIDENT, lines::it201::wages));
  }
}

// An amount past the range of an amount, as a record holds it or as a withholding total
// grows to it, stops the priming as a damaged record does, naming the line it was for.
TEST(PrimeFailuresTest, AnAmountPastTheRangeStopsThePrimingNamingItsLine) {
  // The range is symmetric, so INT32_MIN is one past its lower end. In the second case the first
  // wage fits exactly and the further 1 overflows the total.
  const struct {
    const char* name;
    FederalFileBuilder records;
    const char* shown;
  } cases[] = {
      {"RECORD", FederalFileBuilder().form(1).amount(74, 123400).amount(75, INT32_MIN),
       "Line taxable_interest: more than 21,474,836.47"},
      {"WITHHELD",
       FederalFileBuilder()
           .form(1)
           .amount(74, 123400)
           .form(18)
           .amount(15, INT32_MAX)
           .text(16, "NY", 2)
           .amount(15, 1)
           .text(16, "ny", 2),
       "Line state_tax_withheld: more than 21,474,836.47"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrimeFixture f;
    EXPECT_EQ(f.prime(c.name, c.records), 0);
    EXPECT_EQ(f.test().screenRow(24).substr(2, std::string(c.shown).size()), c.shown);
    EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 123400);
    EXPECT_EQ(f.amount(FORM_RESIDENT, 24), 0);
    // The total that still fitted, INT32_MAX, is not stored either, because the run failed.
    EXPECT_EQ(f.amount(FORM_RESIDENT, 106), 0);
  }
}

// The largest amounts inside the range are primed as they are.
TEST(PrimeFailuresTest, TheEndsOfTheRangeArePrimed) {
  PrimeFixture f;
  FederalFileBuilder file;
  file.form(1)
      .amount(74, INT32_MAX)
      .amount(75, -INT32_MAX)
      .form(18)
      .amount(15, INT32_MAX)
      .text(16, "NY", 2);
  EXPECT_EQ(f.prime("ENDS", file), 1);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), INT32_MAX);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 24), -INT32_MAX);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 106), INT32_MAX);
}

}  // namespace
}  // namespace nytax
