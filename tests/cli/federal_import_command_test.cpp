/*
 * Feeds JSON documents to `federal import` and checks the federal file it writes, or the message
 * with which it refuses. Good input is proved in two ways: by taking a file through `federal show
 * --json` and back, and by comparing with bytes from FederalFileBuilder. Some tests go on to
 * `prime`, to see that the state return made from the imported file is right too. Refusals are
 * checked by exact message, which begins with the place in the document where the fault lies.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "cli/cli_fixture.h"
#include "returns/federal_field_table.h"
#include "support/federal_file_builder.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::ordered_json;

// Bytes after the header record's date and time.
constexpr size_t STAMP_END = 16;

// Gives each test a temporary folder of its own, removed at the end, so the fixed file names used
// by the helpers cannot clash between tests.
class FederalImportTest : public ::testing::Test {
 protected:
  FederalImportTest() : folder_(makeTempFolder()) {}
  ~FederalImportTest() override { std::filesystem::remove_all(folder_); }

  // Binary mode keeps the raw numbers and zero bytes of a federal file as they are. The stream is
  // a temporary, closed at the end of the statement, so the bytes are on file before a program run
  // reads them.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  // Passes no `--force`, so the import is refused when OUT.R89 exists. A test that imports
  // successfully and then calls this again has to remove the file in between.
  RunResult import(const Json& document) {
    write("DATA.json", document.dump());
    return runProgram(folder_, {"federal", "import", "DATA.json", "--output", "OUT.R89"});
  }
  Json shown(const std::string& name) {
    const RunResult run = runProgram(folder_, {"federal", "show", "--json", name});
    // EXPECT and not ASSERT, since the ASSERT macros return without a value and so do not compile
    // in a function that returns one.
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
  }
  // The state return `prime` makes of the federal file, after its header's date and time.
  std::string primed(const std::string& federal, bool nonresident) {
    // `--force` is needed because STATE.NY9 is written anew at each call, up to four times in one
    // test.
    std::vector<std::string> args{"prime", federal, "--output", "STATE.NY9", "--force"};
    if (nonresident) args.push_back("--nonresident");
    const RunResult run = runProgram(folder_, args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Two runs may fall in different minutes, so the first 16 bytes, which include the date and
    // time, are cut off before any comparison.
    return fileBytes(folder_ / "STATE.NY9").substr(STAMP_END);
  }

  std::filesystem::path folder_;
};

// The sample federal return shown as JSON and imported again is the same file, and primes
// a resident and a nonresident return as the sample does.
TEST_F(FederalImportTest, TheSampleComesBackAndPrimesAsTheSampleDoes) {
  const std::filesystem::path sample =
      std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.R89";
  std::filesystem::copy_file(sample, folder_ / "SAMPLE.R89");
  // The `-` makes import read the document from the pipe. A plain shell pipeline reports the
  // status of its last command, so the check for empty output below is what catches a message from
  // `show`.
  const RunResult run = runShell(
      folder_, "\"$NYTAX\" federal show --json SAMPLE.R89 | \"$NYTAX\" federal import - -o X.R89");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
  EXPECT_TRUE(fileBytes(folder_ / "X.R89") == fileBytes(sample));
  for (const bool nonresident : {false, true}) {
    SCOPED_TRACE(nonresident ? "nonresident" : "resident");
    const std::string fromSample = primed("SAMPLE.R89", nonresident);
    EXPECT_TRUE(primed("X.R89", nonresident) == fromSample);
  }
}

// Forms and fields the federal field table does not name are shown by number and kind and
// come back as they were.
TEST_F(FederalImportTest, FieldsPrimingDoesNotReadComeBackAsTheyWere) {
  // The values are ones a trip through JSON could easily lose: a text with a closing zero byte, a
  // value that is nothing but a zero byte, a negative short, and raw bytes of which one is above
  // 0x7F. The builder's bytes include the save date and time, so these must come back as well.
  FederalFileBuilder file;
  file.header("OTHER FORMS", "04/10/90", "09:15")
      .carry()
      .form(federal::f1040::FORM)
      .value(3, std::string("ENGINEER") + '\0', 'A')
      .amount(federal::f1040::wages, 100)
      .form(3)
      .character(1, 'Q')
      .value(2, std::string(1, '\0'), 'Y')
      .shortValue(4, -7)
      .value(5, std::string("\x01\x02\x03\x84", 4), '%');
  write("OTHER.R89", file.bytes());
  const RunResult run = runShell(
      folder_, "\"$NYTAX\" federal show --json OTHER.R89 | \"$NYTAX\" federal import - -o X.R89");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fileBytes(folder_ / "X.R89") == file.bytes());
}

// A document written by hand: forms and fields by name, fields in any order (they are
// written in field-number order, so an amount withheld comes before its state), no save
// date (the clock's is taken).
TEST_F(FederalImportTest, BuildsAFileFromNamesInTheFieldNumberOrder) {
  // The first copy lists wages, filing status and field 0, and is expected as first name (field
  // 0), filing status (16) and wages (74). The last copy uses a form known by number alone, so its
  // field has to bring its own kind.
  const Json document = {
      {"description", "HAND MADE"},
      {"copies",
       {{{"form", "f1040"},
         {"fields",
          {{{"name", "wages"}, {"value", 4500000}},
           {{"name", "filing_status"}, {"value", "1"}},
           {{"field", 0}, {"value", "ANN"}}}}},
        {{"formType", 18},
         {"fields",
          {{{"name", "state_name"}, {"value", "NY"}},
           {{"name", "state_tax_withheld"}, {"value", 123456}}}}},
        {{"formType", 3}, {"fields", {{{"field", 9}, {"kind", "N"}, {"value", 7}}}}}}}};
  const RunResult run = import(document);
  ASSERT_EQ(run.status, 0) << run.err;
  // The expected file in the order import must write it. The 7 of kind N becomes four bytes with
  // the lowest first: 07 00 00 00.
  FederalFileBuilder expected;
  expected.header("HAND MADE")
      .carry()
      .form(federal::f1040::FORM)
      .text(federal::f1040::first_name, "ANN", 15)
      .character(federal::f1040::filing_status, '1')
      .amount(federal::f1040::wages, 4500000)
      .form(federal::w2::FORM)
      .amount(federal::w2::state_tax_withheld, 123456)
      .text(federal::w2::state_name, "NY", 2)
      .form(3)
      .value(9, std::string("\x07\x00\x00\x00", 4), 'N');
  const std::string written = fileBytes(folder_ / "OUT.R89");
  // Sizes are compared first, so a field too many or too few shows up as two numbers and stops the
  // test before the bytes are cut and compared.
  ASSERT_EQ(written.size(), expected.bytes().size());
  EXPECT_TRUE(written.substr(STAMP_END) == expected.bytes().substr(STAMP_END));
  // The clock's value cannot be known in advance, so only its shape is checked: 13 bytes from
  // offset 3, eight for the date and five for the time, which end at STAMP_END (3 + 13 = 16).
  EXPECT_TRUE(std::regex_match(written.substr(3, 13),
                               std::regex("[01][0-9]/[0-3][0-9]/[0-9][0-9][0-2][0-9]:[0-5][0-9]")))
      << written.substr(3, 13);
  // The withholding reaches the state return.
  const RunResult prime = runProgram(folder_, {"prime", "OUT.R89", "-o", "S.NY9"});
  ASSERT_EQ(prime.status, 0) << prime.err;
  const Json state = Json::parse(runProgram(folder_, {"show", "--json", "S.NY9"}).out);
  // The cents arrive unchanged at position 106 of the fields array in the state return's first
  // copy.
  EXPECT_EQ(state["copies"][0]["fields"][106]["value"], 123456);
}

// The file in the way holds plain text and is no federal return, so `--force` must replace it
// without needing to read it. The document has an empty list of copies, which is accepted and
// shown again as an empty list.
TEST_F(FederalImportTest, RefusesToReplaceAFileUnlessForced) {
  write("OUT.R89", "kept");
  const Json document = {{"copies", Json::array()}};
  const RunResult refused = import(document);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "nytax89: OUT.R89: exists already (--force replaces it)\n");
  EXPECT_EQ(fileBytes(folder_ / "OUT.R89"), "kept");
  const RunResult forced =
      runProgram(folder_, {"federal", "import", "DATA.json", "-o", "OUT.R89", "--force"});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(shown("OUT.R89")["copies"], Json::array());
}

// Each document differs from a good one in one place; the message names that place and
// what is wrong there, and no file is written.
TEST_F(FederalImportTest, ADocumentThatDoesNotFitIsRefusedAtItsPlace) {
  const Json good = {
      {"description", "GOOD"},
      {"saved", {{"date", "04/10/90"}, {"time", "09:15"}}},
      {"copies",
       {{{"form", "f1040"},
         {"fields",
          {{{"name", "wages"}, {"value", 100}}, {{"name", "filing_status"}, {"value", "2"}}}}}}}};
  // The unchanged document has to pass, or the refusals below might come from a fault shared by
  // all of them. The file it wrote is then removed, as it would cause a refusal of its own and
  // defeat the check that no file is written.
  ASSERT_EQ(import(good).status, 0);
  std::filesystem::remove(folder_ / "OUT.R89");
  // Builds a change that sets one key of the first field, wages. A key the field lacks is added:
  // `field` 75 then stands beside the name wages, which is field 74, and the two contradict each
  // other. The inner lambda captures by copy because it is called long after `field` has returned.
  const auto field = [](const std::string& key, const Json& value) {
    return [key, value](Json& d) { d["copies"][0]["fields"][0][key] = value; };
  };
  // `message` leaves out the program and file name, which the loop puts in front. std::function is
  // needed since the changes made by `field` carry captured values.
  const struct {
    std::function<void(Json&)> change;
    std::string message;
  } cases[] = {
      {[](Json& d) { d = Json::array(); }, "the document is no JSON object"},
      {[](Json& d) { d.erase("copies"); }, "the document has no copies"},
      {[](Json& d) { d["copies"] = "none"; }, "copies: takes an array"},
      {[](Json& d) { d["copies"][0] = 1; }, "copies[0]: takes an object"},
      {[](Json& d) { d["copies"][0].erase("form"); },
       "copies[0]: has neither a form nor a formType"},
      {[](Json& d) { d["copies"][0]["form"] = "schedule_z"; },
       "copies[0].form: unknown federal form \"schedule_z\""},
      {[](Json& d) { d["copies"][0]["formType"] = 2; },
       "copies[0].formType: form f1040 is federal form 1, not 2"},
      {[](Json& d) { d["copies"][0]["formType"] = 256; },
       "copies[0].formType: takes a whole number from 0 to 255"},
      {[](Json& d) { d["copies"][0]["fields"] = Json::object(); },
       "copies[0].fields: takes an array"},
      {[](Json& d) { d["copies"][0]["fields"][0] = "wages"; },
       "copies[0].fields[0]: takes an object"},
      {[](Json& d) { d["copies"][0]["fields"][0].erase("name"); },
       "copies[0].fields[0]: has neither a name nor a field number"},
      {field("name", "salary"), "copies[0].fields[0].name: f1040 has no field \"salary\""},
      {field("field", 75), "copies[0].fields[0].field: wages of f1040 is field 74, not 75"},
      {field("kind", "B"), "copies[0].fields[0].kind: wages of f1040 is of kind $, not B"},
      {field("kind", "Q"),
       "copies[0].fields[0].kind: takes a kind letter: one of A B Y I N $ % Z @"},
      {[](Json& d) {
         // The whole field is replaced, leaving a number without a name. Field 3 is not in the
         // table, so no kind can be looked up for it and the document has to state one.
         d["copies"][0]["fields"][0] = {{"field", 3}, {"value", "X"}};
       },
       "copies[0].fields[0]: f1040 field 3 is not in the federal field table: give its kind"},
      {[](Json& d) { d["copies"][0]["fields"][0].erase("value"); },
       "copies[0].fields[0]: has no value"},
      {[](Json& d) { d["copies"][0]["fields"][1] = d["copies"][0]["fields"][0]; },
       "copies[0].fields[1]: field 74 is given twice in the copy"},
      {[](Json& d) { d["description"] = std::string(26, 'D'); },
       "description: holds at most 25 characters"},
      {[](Json& d) { d["saved"] = "today"; }, "saved: takes an object with a date and a time"},
      {[](Json& d) { d["saved"]["date"] = "4/10/90"; }, "saved.date: takes a text of 8 characters"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh copy, since the changes are made in place and would otherwise
    // pile up.
    Json document = good;
    c.change(document);
    const RunResult run = import(document);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, "nytax89: DATA.json: " + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "OUT.R89")) << c.message;
  }
  // Written as raw text, because dumping a Json value always gives well-formed JSON.
  write("DATA.json", "{\"copies\": [");
  const RunResult malformed =
      runProgram(folder_, {"federal", "import", "DATA.json", "--output", "OUT.R89"});
  EXPECT_EQ(malformed.status, 1);
  // `rfind` with position 0 finds the text only at the very start. The parser's own words after it
  // are left open.
  EXPECT_EQ(malformed.err.rfind("nytax89: DATA.json: malformed JSON: ", 0), 0u) << malformed.err;
}

// A value is checked against its field's kind and range.
TEST_F(FederalImportTest, AValueOutsideItsFieldsKindOrRangeIsRefused) {
  // Many values lie just past a limit: 2147483648 is one more than a signed 32-bit number holds,
  // 100 follows 99, and "BARTHOLOMEW JAMES" has 17 characters where 15 fit. Wages may not be
  // negative, while the message for business_income sets no such bound. Field 40 of the w2 form is
  // given with its kind, so its range comes from kind I.
  const struct {
    const char* form;
    Json field;
    std::string message;
  } cases[] = {
      {"f1040",
       {{"name", "wages"}, {"value", -1}},
       "wages of f1040 takes an amount in cents (a whole number: 1234 is 12.34), not below zero"},
      {"f1040",
       {{"name", "wages"}, {"value", "100.00"}},
       "wages of f1040 takes an amount in cents (a whole number: 1234 is 12.34), not below zero"},
      {"f1040",
       {{"name", "business_income"}, {"value", 2147483648LL}},
       "business_income of f1040 takes an amount in cents (a whole number: 1234 is 12.34)"},
      {"f1040",
       {{"name", "filing_status"}, {"value", "6"}},
       "filing_status of f1040 takes one of the characters \"12345\""},
      {"f1040",
       {{"name", "itemized_deductions"}, {"value", "x"}},
       "itemized_deductions of f1040 takes one of the characters \" X\""},
      {"f1040",
       {{"name", "exemptions_claimed"}, {"value", 100}},
       "exemptions_claimed of f1040 takes a whole number from 0 to 99"},
      {"f1040",
       {{"name", "first_name"}, {"value", "BARTHOLOMEW JAMES"}},
       "first_name of f1040 takes a text of at most 15 characters"},
      {"f1040",
       {{"name", "first_name"}, {"value", 5}},
       "first_name of f1040 takes a text of at most 15 characters"},
      {"w2",
       {{"name", "state_name"}, {"value", "\u4e2d"}},
       "state_name of w2 has a character the program cannot store"},
      {"w2",
       {{"field", 40}, {"kind", "I"}, {"value", 40000}},
       "field 40 of w2 takes a whole number from -32768 to 32767"},
  };
  for (const auto& c : cases) {
    // Each case is the single field of a single copy, so the place in the message is the same for
    // all of them.
    const Json document = {{"copies", {{{"form", c.form}, {"fields", {c.field}}}}}};
    const RunResult run = import(document);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, "nytax89: DATA.json: copies[0].fields[0].value: " + c.message + "\n");
  }
}

}  // namespace
}  // namespace nytax::testing
