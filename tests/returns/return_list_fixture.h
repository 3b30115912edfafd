/*
 * Gives each test a program with the main screen's tables loaded from the build's data folder and
 * a returns path that names a new, empty folder on drive C. The helpers fill that folder either
 * through the return writer or with raw bytes. They look names up on the host, so a check does not
 * depend on the program's own file calls.
 */
#pragma once
// The return list screens on the shipped main screen, with a returns folder C:\TAX.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/screen_definition.h"
#include "return_fixture.h"
#include "returns/return_writer.h"
#include "ui/keyboard.h"
#include "ui/screen.h"

namespace nytax::testing {

class ReturnListFixture : public ::testing::Test {
 protected:
  ReturnListFixture()
      : fixture_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    EXPECT_EQ(loadScreenDefinition(program(), FORM_MAIN_SCREEN), 1);
    std::filesystem::create_directory(fixture_.test().folder() / "TAX");
    std::memcpy(program().options.returnsPath.data(), "C:\\TAX", 7);
    program().returnListStale = true;
    program().ui.allowedMarks = "Yy_ ";
  }

  Program& program() { return fixture_.program(); }
  platform::HeadlessConsole& console() { return fixture_.test().console(); }
  std::string row(int r) { return fixture_.test().screenRow(r); }
  bool exists(const std::string& name) {
    return std::filesystem::exists(fixture_.test().folder() / "TAX" / name);
  }

  // A saved return named `name` whose description is `description`.
  void saveAs(const std::string& name, const std::string& description) {
    // The description may have at most 25 characters, as the unsigned pad count would wrap below
    // zero; "Smith" gets 20 spaces.
    std::string padded = description + std::string(25 - description.size(), ' ');
    std::memcpy(program().returnDescription.data(), padded.data(), 25);
    ASSERT_EQ(writeReturnFile(program(), "C:\\TAX\\" + name + ".NY9"), 1);
  }
  void putFile(const std::string& name, const std::string& bytes = "") {
    fixture_.test().writeFile("TAX/" + name, bytes);
  }

  ReturnFixture fixture_;
};

}  // namespace nytax::testing
