#pragma once
// A state return open on the headless program for the priming tests: the two main forms and
// the supporting forms priming creates (2, 3 and 12) and two more that hang in its chain
// (5 on the resident main form, 9 on form 2 or 12), each from a screen file in drive C
// with a field for every row of its storage layout, and a federal returns folder C:\FED.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "return_fixture.h"
#include "returns/federal_priming.h"
#include "support/federal_file_builder.h"
#include "support/form_store_fixture.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {

constexpr int CREDITS_FORM = 2;
constexpr int MINIMUM_TAX_FORM = 3;
constexpr int NONRESIDENT_CREDITS_FORM = 12;
constexpr int OTHER_STATE_FORM = 9;
constexpr int MAIN_LINE_FORM = 5;  // attached straight to the main form

class PrimeFixture {
 public:
  explicit PrimeFixture(int mainType = FORM_RESIDENT)
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}),
        program_(test_.program()) {
    nameFormType(program_, FORM_RESIDENT, "RES", "Resident return", 1);
    nameFormType(program_, CREDITS_FORM, "CRED", "Credits", 1);
    nameFormType(program_, MINIMUM_TAX_FORM, "MINT", "Minimum tax", 1);
    nameFormType(program_, FORM_NONRESIDENT, "NONR", "Nonresident return", 1);
    nameFormType(program_, NONRESIDENT_CREDITS_FORM, "NCRED", "Nonresident credits", 1);
    nameFormType(program_, OTHER_STATE_FORM, "OTHER", "Other state credit", MAX_COPIES);
    nameFormType(program_, MAIN_LINE_FORM, "MAINL", "Main line form", MAX_COPIES);
    planFormMemory(program_);
    for (const int type : {FORM_RESIDENT, CREDITS_FORM, MINIMUM_TAX_FORM, FORM_NONRESIDENT,
                           NONRESIDENT_CREDITS_FORM, OTHER_STATE_FORM, MAIN_LINE_FORM}) {
      test_.writeFile(std::string(program_.formTypes[type].fileName) + ".S89",
                      fixtureScreenFile(type, layoutRowCount(type)));
    }
    std::filesystem::create_directory(test_.folder() / "FED");
    std::memcpy(program_.options.federalPath.data(), "C:\\FED", 7);
    program_.options.workDrive = 'C';
    EXPECT_EQ(program_.files().create("C:\\TEMP!.S89", program_.workFile), platform::DOS_OK);
    clearReturn(program_);
    startBlankMainForm(program_, mainType);
  }

  Program& program() { return program_; }
  TestProgram& test() { return test_; }
  int mainType() const { return program_.copies[0].formType; }

  void writeFederal(const std::string& name, const FederalFileBuilder& file) {
    test_.writeFile("FED/" + name + ".R89", file.bytes());
  }
  // Primes from the federal return `name`, written first from `file`.
  int prime(const std::string& name, const FederalFileBuilder& file) {
    writeFederal(name, file);
    return primeNamed(name);
  }
  int primeNamed(const std::string& name) {
    std::memset(program_.returnName.data(), ' ', 8);
    std::memcpy(program_.returnName.data(), name.data(), name.size());
    program_.returnName[8] = 0;
    return primeReturn(program_);
  }

  // Values of any form type's resident copy (the type is made current to read them).
  Money amount(int type, int row) {
    select(type);
    return readMoney(program_, type, row);
  }
  int16_t count(int type, int row) {
    select(type);
    return readShort(program_, type, row);
  }
  char flag(int type, int row) {
    select(type);
    return readChar(program_, type, row);
  }
  std::string text(int type, int row) {
    select(type);
    return std::string(readText(program_, type, row));
  }
  void setAmount(int type, int row, Money value) {
    select(type);
    writeMoney(program_, type, row, value);
  }
  void setCount(int type, int row, int16_t value) {
    select(type);
    writeShort(program_, type, row, value);
  }
  void setFlag(int type, int row, char value) {
    select(type);
    writeChar(program_, type, row, value);
  }

  bool showsMessage(int number) {
    return test_.screenRow(24).find(messageText(number) + 1) != std::string::npos;
  }

 private:
  void select(int type) { ASSERT_EQ(loadScreenDefinition(program_, type), 1); }

  TestProgram test_;
  Program& program_;
};

}  // namespace nytax::testing
