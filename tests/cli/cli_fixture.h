#pragma once
// Running the built program with arguments, and the returns its commands work on: a small
// set of forms of the tests' own (a catalogue and screen files following the storage
// layout) in a folder, and return files written there by the program's own writer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "returns/return_writer.h"
#include "session/new_return.h"
#include "session/supporting_copy.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the program in `folder` with the arguments, the environment of the tests plus
// NYTAX89_DATA (the build's forms) and `environment`.
inline RunResult runProgram(const std::filesystem::path& folder,
                            const std::vector<std::string>& args,
                            const std::map<std::string, std::string>& environment = {}) {
  const std::filesystem::path outputs = makeTempFolder();
  std::string command = "cd " + shellQuoted(folder.string()) +
                        " && env NYTAX89_DATA=" + shellQuoted(NYTAX_BUILD_DATA_DIR);
  // operator+ on a temporary string appends to it in place.
  // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
  for (const auto& [name, value] : environment) command += " " + shellQuoted(name + "=" + value);
  command += " " + shellQuoted(NYTAX_BINARY);
  for (const std::string& arg : args) command += " " + shellQuoted(arg);
  command += " >" + shellQuoted((outputs / "out").string()) + " 2>" +
             shellQuoted((outputs / "err").string()) + " </dev/null";
  const int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = fileBytes(outputs / "out");
  result.err = fileBytes(outputs / "err");
  std::filesystem::remove_all(outputs);
  return result;
}

// Runs a shell command line in `folder` with the build's forms; the program is $NYTAX.
inline RunResult runShell(const std::filesystem::path& folder, const std::string& line) {
  const std::filesystem::path outputs = makeTempFolder();
  const std::string command = "cd " + shellQuoted(folder.string()) +
                              " && export NYTAX89_DATA=" + shellQuoted(NYTAX_BUILD_DATA_DIR) +
                              " NYTAX=" + shellQuoted(NYTAX_BINARY) + " && (" + line + ") >" +
                              shellQuoted((outputs / "out").string()) + " 2>" +
                              shellQuoted((outputs / "err").string()) + " </dev/null";
  const int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = fileBytes(outputs / "out");
  result.err = fileBytes(outputs / "err");
  std::filesystem::remove_all(outputs);
  return result;
}

// The statement form and the two main-form lines the fixture return attaches statements
// to (wages and interest), and the statement's amount lines and total.
constexpr int STATEMENT_FORM = 7;
constexpr int WAGES_ROW = 23;
constexpr int INTEREST_ROW = 26;
constexpr int STATEMENT_FIRST_AMOUNT = 4;
constexpr int STATEMENT_SECOND_AMOUNT = 6;
constexpr int STATEMENT_TOTAL = 67;

// A field for every layout row of the form type, 18 to a page, labelled with its row
// number. The kind follows the room the row has; four-byte rows take turns among the
// four-byte kinds, so that every kind reaches the commands.
inline std::string labelledScreenFile(int formType) {
  constexpr int perPage = 18;
  ScreenFileBuilder builder;
  for (int row = 0; row < layoutRowCount(formType); ++row) {
    if (row % perPage == 0) {
      builder.page(static_cast<uint8_t>(row / perPage + 1)).text(1, 1, 0, "FORM");
    }
    const uint8_t screenRow = static_cast<uint8_t>(3 + row % perPage);
    // Captions in each shape a screen writes them: after the line label with dot leaders,
    // before the "C" of an overridable line, and none.
    const std::string line = "Line " + std::to_string(row);
    if (row % 3 == 0) builder.text(screenRow, 2, 0, std::to_string(row) + "  " + line + " ....");
    if (row % 3 == 1) builder.text(screenRow, 2, 0, line + " C");
    FieldRecord field;
    field.row = screenRow;
    field.column = 20;
    field.supportType = 0;
    field.label = std::to_string(row);
    const int room = fieldRoom(formType, row);
    if (room == 1) {
      field.kind = row % 2 ? 'Y' : 'B';
      field.width = 1;
    } else if (room < 4) {
      field.kind = 'I';
      field.width = 5;
    } else if (room == 4) {
      const char kinds[] = {'$', 'N', '%', 'Z', '@'};
      field.kind = kinds[row % 5];
      field.width = 10;
    } else {
      field.kind = 'A';
      field.width = static_cast<uint8_t>(std::min(room - 1, 40));
    }
    builder.field(field);
  }
  return builder.bytes();
}

// A started program in a folder holding the fixture forms: catalogue lines 1 ("RES") and
// 7 ("STMT").
class CliReturnFixture {
 public:
  CliReturnFixture()
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    std::string catalogue = "NYSCREEN,MAIN SCREEN,0,1,,\nRES,RESIDENT RETURN,1,1,,\n";
    for (int type = 2; type < STATEMENT_FORM; ++type) {
      catalogue += "F" + std::to_string(type) + ",FORM " + std::to_string(type) + ",0,1,,\n";
    }
    catalogue += "STMT,STATEMENT,7,10,,\n";
    test_.writeFile("NYFORMS.S89", catalogue);
    test_.writeFile("RES.S89", labelledScreenFile(FORM_RESIDENT));
    test_.writeFile("STMT.S89", labelledScreenFile(STATEMENT_FORM));
    startUp(program());
    EXPECT_EQ(openWorkFile(program(), '1'), 1);
  }
  ~CliReturnFixture() {
    platform::DosFiles& files = program().files();
    files.close(program().workFile);
    files.remove(program().workFilePath);
  }

  Program& program() { return test_.program(); }
  TestProgram& test() { return test_; }
  const std::filesystem::path& folder() const { return test_.folder(); }

  // A resident return: married filing jointly with wages, interest and withholding (the
  // worked joint return of the form computations), its wages and interest each itemised
  // on an attaching statement of two amounts. Not recalculated.
  void buildJointReturn() {
    Program& p = program();
    clearReturn(p);
    ASSERT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
    writeChar(p, FORM_RESIDENT, 18, '2');
    writeShort(p, FORM_RESIDENT, 22, 3);
    writeMoney(p, FORM_RESIDENT, WAGES_ROW, 1500000);
    writeMoney(p, FORM_RESIDENT, INTEREST_ROW, 50000);
    writeMoney(p, FORM_RESIDENT, 58, 300000);
    writeMoney(p, FORM_RESIDENT, 59, 200000);
    writeShort(p, FORM_RESIDENT, 78, 1);
    writeMoney(p, FORM_RESIDENT, 83, 8000);
    writeChar(p, FORM_RESIDENT, 92, 'Y');
    writeChar(p, FORM_RESIDENT, 98, 'Y');
    writeMoney(p, FORM_RESIDENT, 106, 20000);
    writeMoney(p, FORM_RESIDENT, 113, 1000);
    writeText(p, FORM_RESIDENT, 0, "JOINT");
    attachStatement(WAGES_ROW, 1000000, 500000);
    attachStatement(INTEREST_ROW, 30000, 20000);
    ASSERT_EQ(loadScreenDefinition(p, FORM_RESIDENT), 1);
  }

  // Writes the open return as a file of the folder.
  void save(const std::string& name) { ASSERT_EQ(writeReturnFile(program(), "C:\\" + name), 1); }

 private:
  void attachStatement(int row, Money first, Money second) {
    Program& p = program();
    ASSERT_EQ(loadScreenDefinition(p, FORM_RESIDENT), 1);
    const int copy = createSupportingCopy(p, STATEMENT_FORM, 0, row);
    ASSERT_GT(copy, 0);
    ASSERT_EQ(loadScreenDefinition(p, STATEMENT_FORM), 1);
    ASSERT_EQ(switchResidentCopy(p, STATEMENT_FORM, copy), 1);
    writeMoney(p, STATEMENT_FORM, STATEMENT_FIRST_AMOUNT, first);
    writeMoney(p, STATEMENT_FORM, STATEMENT_SECOND_AMOUNT, second);
  }

  TestProgram test_;
};

}  // namespace nytax::testing
