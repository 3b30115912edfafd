// F3 on the form-entry screen: the list of federal returns, the one marked with Y primes
// the state return, which takes its name.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/prime_from_federal.h"
#include "returns/prime_fixture.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::FederalFileBuilder;
using testing::PrimeFixture;

class PrimeListTest : public ::testing::Test {
 protected:
  PrimeListTest() {
    EXPECT_TRUE(loadScreenDefinition(f.program(), FORM_MAIN_SCREEN));
    f.writeFederal("ALPHA", returnWithWages("Alpha's federal", 100));
    f.writeFederal("BETA", returnWithWages("Beta's federal", 200));
  }
  static FederalFileBuilder returnWithWages(const char* description, int32_t wages) {
    FederalFileBuilder file;
    file.header(description).carry().form(1).amount(74, wages);
    return file;
  }
  void type(const std::string& text) { f.test().console().pushText(text); }
  void press(int key) { f.test().console().pushKey(key); }
  std::string name() { return f.program().returnName.data(); }

  PrimeFixture f;
};

TEST_F(PrimeListTest, TheReturnMarkedYPrimesAndNamesTheStateReturn) {
  type("_y");  // the first row left unmarked, the second marked in lower case
  press(keys::F2);
  EXPECT_EQ(primeFromFederal(f.program()), 1);
  EXPECT_EQ(name(), "BETA    ");
  EXPECT_STREQ(f.program().returnDescription.data(), "Beta's federal           ");
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 200);
  EXPECT_EQ(f.test().console().keysLeft(), 0u);
}

TEST_F(PrimeListTest, NoMarkShowsTheListAgain) {
  press(keys::F2);
  press(keys::F3);  // searches the folder again
  type("Y");
  press(keys::F2);
  EXPECT_EQ(primeFromFederal(f.program()), 1);
  EXPECT_EQ(name(), "ALPHA   ");
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 100);
}

TEST_F(PrimeListTest, LeavingTheListPrimesNothing) {
  for (const int key : {keys::ESC, keys::F10}) {
    press(key);
    EXPECT_EQ(primeFromFederal(f.program()), 0);
    EXPECT_EQ(name(), "        ");
    EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 0);
  }
}

TEST_F(PrimeListTest, AFileThatWillNotReadShowsTheListAgain) {
  f.writeFederal("ALPHA", FederalFileBuilder().raw(std::string("\x01\x00", 2)));
  type("y");
  press(keys::F2);
  type("_y");
  press(keys::F2);
  EXPECT_EQ(primeFromFederal(f.program()), 1);
  EXPECT_EQ(name(), "BETA    ");
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 200);
}

TEST(PrimeEmptyListTest, NoFederalReturnIsSaidAndNothingChanges) {
  PrimeFixture f;
  ASSERT_TRUE(loadScreenDefinition(f.program(), FORM_MAIN_SCREEN));
  EXPECT_EQ(primeFromFederal(f.program()), 0);
  // The message rang and held before the form-entry frame came back.
  EXPECT_EQ(f.test().console().bells, 1);
  EXPECT_EQ(f.program().copies.lastCopyIndex, 0);
}

}  // namespace
}  // namespace nytax
