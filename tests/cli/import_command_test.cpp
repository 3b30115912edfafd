#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "calc/recalculation.h"
#include "cli/cli_fixture.h"
#include "returns/save_return.h"
#include "support/generated_return.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::ordered_json;

// Bytes after the header record's date and time.
constexpr size_t STAMP_END = 16;

class ImportCommandTest : public ::testing::Test {
 protected:
  ImportCommandTest() : folder_(makeTempFolder()) {}
  ~ImportCommandTest() override { std::filesystem::remove_all(folder_); }

  void copyIn(const std::filesystem::path& file) {
    std::filesystem::copy_file(file, folder_ / file.filename());
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  Json shown(const std::string& name) {
    const RunResult run = runProgram(folder_, {"show", "--json", name});
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
  }
  RunResult import(const Json& document, const std::vector<std::string>& more = {}) {
    write("DATA.json", document.dump());
    std::vector<std::string> args{"import", "DATA.json", "--output", "OUT.NY9"};
    args.insert(args.end(), more.begin(), more.end());
    return runProgram(folder_, args);
  }
  bool exists(const std::string& name) { return std::filesystem::exists(folder_ / name); }

  std::filesystem::path folder_;
};

std::string afterStamp(const std::string& bytes) {
  return bytes.size() > STAMP_END ? bytes.substr(STAMP_END) : "";
}

// The forms the copies of a document are of.
std::set<std::string> formsOf(const Json& document) {
  std::set<std::string> forms;
  for (const Json& copy : document["copies"]) forms.insert(copy["form"].get<std::string>());
  return forms;
}

// show --json piped into import gives the file again, but for the time of saving: the
// sample return, and the two golden returns that between them hold every form type.
TEST_F(ImportCommandTest, WhatShowPrintsImportsBackByteForByte) {
  const std::filesystem::path golden(NYTAX_GOLDEN_RETURNS_DIR);
  const std::filesystem::path returns[] = {
      std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
      golden / "RESIDENT.NY9", golden / "NONRES.NY9"};
  std::set<std::string> forms;
  for (const std::filesystem::path& file : returns) {
    SCOPED_TRACE(file.filename().string());
    copyIn(file);
    const std::string name = file.filename().string();
    const RunResult run = runShell(
        folder_, "\"$NYTAX\" show --json " + name + " | \"$NYTAX\" import - -o OUT.NY9 --force");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string original = fileBytes(folder_ / name);
    const std::string imported = fileBytes(folder_ / "OUT.NY9");
    ASSERT_GT(original.size(), STAMP_END);
    EXPECT_TRUE(afterStamp(imported) == afterStamp(original)) << "OUT.NY9 differs from " << name;
    const std::set<std::string> shown = formsOf(this->shown(name));
    forms.insert(shown.begin(), shown.end());
  }
  // Every form the catalogue offers beside the main screen.
  EXPECT_EQ(forms.size(), 13u);
}

// Where two files' bytes after the header's date and time first differ, for the failure
// message.
std::string firstDifference(const std::string& a, const std::string& b) {
  const std::string after = afterStamp(a);
  const std::string other = afterStamp(b);
  const auto at = std::mismatch(after.begin(), after.end(), other.begin(), other.end());
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
         ", first difference at byte " + std::to_string(STAMP_END + (at.first - after.begin()));
}

// A return generated on the shipped forms, recalculated and saved as the save screen saves
// it, as `name` in `folder`; the names of the forms the catalogue offers beside the main
// screen go to `catalogue`.
void saveGeneratedReturn(int mainForm, uint32_t seed, const std::filesystem::path& folder,
                         const std::string& name, std::set<std::string>& catalogue) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  Program& program = test.program();
  startUp(program);
  ASSERT_EQ(openWorkFile(program, '1'), 1);
  ASSERT_TRUE(generateReturn(program, mainForm, seed));
  recalculateAll(program);
  const ReplaceQuestion overwrite = [](ReturnStore&, const std::string&, const std::string&) {
    return REPLACE_OVERWRITE;
  };
  ASSERT_TRUE(saveReturnAs(program, "C:", "GEN", overwrite));
  std::filesystem::copy_file(test.folder() / "GEN.NY9", folder / name,
                             std::filesystem::copy_options::overwrite_existing);
  program.files().close(program.workFile);
  for (int type = FORM_MAIN_SCREEN + 1; type < FORM_TYPE_COUNT; ++type) {
    if (program.formTypes[type].fileName != nullptr) {
      catalogue.insert(program.formTypes[type].fileName);
    }
  }
}

// What a generated return must hold for its round trip to say something: a form with
// several copies, a statement behind a statement, an overridden line, a named copy (other
// than a statement, which is named after its title) and a line the statement behind it
// marks "See Statement".
void expectEveryShape(const Json& document) {
  bool severalCopies = false, nested = false, overridden = false, named = false, marked = false;
  for (const Json& copy : document["copies"]) {
    severalCopies |= copy["form"] != "STMT" && copy["copyNumber"].get<int>() > 1;
    nested |= copy["form"] == "STMT" && copy["depth"].get<int>() > 1;
    named |= copy["form"] != "STMT" &&
             copy["copyName"].get<std::string>().find_first_not_of(' ') != std::string::npos;
    for (const Json& field : copy["fields"]) {
      overridden |= field["override"].get<bool>();
      marked |= field["value"] == "See Statement       ";
    }
  }
  EXPECT_TRUE(severalCopies);
  EXPECT_TRUE(nested);
  EXPECT_TRUE(overridden);
  EXPECT_TRUE(named);
  EXPECT_TRUE(marked);
}

// The same on generated returns of each main form, which between them hold every form
// of the catalogue attached where the forms take it, with values on most of their lines.
// Each copy record keeps the place its copy had in the work file of the session that saved
// it, which the document does not carry; `recalc` saves the return with the places a load
// and a full recalculation give it, the ones import gives too.
TEST_F(ImportCommandTest, GeneratedReturnsOfEveryFormImportBackByteForByte) {
  const struct {
    const char* shape;
    int mainForm;
    uint32_t seed;
  } shapes[] = {{"resident", FORM_RESIDENT, 1989}, {"nonresident", FORM_NONRESIDENT, 1990}};
  std::set<std::string> catalogue, forms;
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.shape);
    saveGeneratedReturn(shape.mainForm, shape.seed, folder_, "GEN.NY9", catalogue);
    const RunResult run = runShell(folder_,
                                   "\"$NYTAX\" recalc GEN.NY9 && \"$NYTAX\" show --json GEN.NY9 | "
                                   "\"$NYTAX\" import - -o OUT.NY9 --force");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string original = fileBytes(folder_ / "GEN.NY9");
    const std::string imported = fileBytes(folder_ / "OUT.NY9");
    EXPECT_TRUE(afterStamp(imported) == afterStamp(original))
        << "OUT.NY9 differs from GEN.NY9: " << firstDifference(original, imported);
    const Json document = shown("GEN.NY9");
    expectEveryShape(document);
    const std::set<std::string> shown = formsOf(document);
    forms.insert(shown.begin(), shown.end());
  }
  EXPECT_EQ(forms, catalogue);
}

// A field's override mark and a copy's name come back as the document gives them.
TEST_F(ImportCommandTest, OverrideMarksAndCopyNamesAreRestored) {
  copyIn(std::filesystem::path(NYTAX_GOLDEN_RETURNS_DIR) / "RESIDENT.NY9");
  Json document = shown("RESIDENT.NY9");
  Json& wages = document["copies"][0]["fields"][23];
  ASSERT_EQ(wages["name"], "wages");
  wages["override"] = true;
  document["copies"][1]["copyName"] = "CAF\u00C9 ACCOUNT";
  const RunResult run = import(document);
  ASSERT_EQ(run.status, 0) << run.err;
  Json again = Json::parse(runProgram(folder_, {"show", "--json", "--no-recalc", "OUT.NY9"}).out);
  EXPECT_EQ(again["copies"][0]["fields"][23]["override"], true);
  EXPECT_EQ(again["copies"][0]["fields"][23]["value"], wages["value"]);
  EXPECT_EQ(again["copies"][1]["copyName"], "CAF\u00C9 ACCOUNT        ");  // blank-filled to 20
  EXPECT_EQ(again["copies"][0]["fields"][24]["override"], false);
}

// Each document that does not fit the forms is refused with the place and the fault, and
// no return file is written.
TEST_F(ImportCommandTest, ShapeErrorsNameTheirPlace) {
  const Json main = {{"form", "IT201"}, {"fields", Json::array()}};
  auto withField = [&main](const Json& field) {
    Json copy = main;
    copy["fields"].push_back(field);
    return Json{{"copies", {copy}}};
  };
  auto withCopy = [&main](const Json& copy) { return Json{{"copies", {main, copy}}}; };
  const Json statementOnLine22 = {
      {"form", "STMT"}, {"parentType", 1}, {"parentCopyNumber", 1}, {"parentField", 47}};
  Json orphan = statementOnLine22;
  orphan["parentType"] = 2;
  Json onNoLine = statementOnLine22;
  onNoLine["parentField"] = 0;
  Json onAttachmentLine = statementOnLine22;
  onAttachmentLine["parentField"] = 86;
  Json statementField = statementOnLine22;
  statementField["fields"] = {{{"row", 999}, {"value", 0}}};
  const struct {
    std::string text;  // the document
    std::string message;
  } cases[] = {
      {"{\"copies\": [", "DATA.json: malformed JSON: "},
      {"[]", "DATA.json: the document is no JSON object"},
      {"{}", "DATA.json: the document has no copies"},
      {"{\"copies\": []}", "DATA.json: copies: takes an array of at least one copy"},
      {"{\"copies\": [{}]}", "DATA.json: copies[0]: has no form"},
      {"{\"copies\": [{\"form\": \"IT999\"}]}",
       "DATA.json: copies[0].form: unknown form \"IT999\""},
      {"{\"copies\": [{\"form\": \"STMT\"}]}",
       "DATA.json: copies[0].form: the first copy must be of a main form"},
      {withField({{"row", 999}, {"value", 0}}).dump(),
       "DATA.json: copies[0].fields[0].row: IT201 has no line at row 999"},
      {withField({{"name", "pay"}, {"value", 0}}).dump(),
       "DATA.json: copies[0].fields[0].name: IT201 has no line \"pay\""},
      {withField({{"row", 23}, {"name", "dividends"}, {"value", 0}}).dump(),
       "DATA.json: copies[0].fields[0].name: row 23 of IT201 is line \"wages\", not "
       "\"dividends\""},
      {withField({{"value", 0}}).dump(),
       "DATA.json: copies[0].fields[0]: has neither a row nor a line name"},
      {withField({{"row", 23}}).dump(), "DATA.json: copies[0].fields[0]: has no value"},
      {withField({{"name", "wages"}, {"value", "41250.00"}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 23 of IT201 takes an amount in hundredths"},
      {withField({{"row", 23}, {"value", 12.5}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 23 of IT201 takes an amount in hundredths"},
      {withField({{"row", 23}, {"value", 4294967296}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 23 of IT201 takes an amount in hundredths"},
      // Past the range of an amount, +-21,474,836.47.
      {withField({{"row", 23}, {"value", -2147483648}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 23 of IT201 takes an amount in hundredths "
       "from -2147483647 to 2147483647"},
      {Json{{"copies", {main}}, {"carry", {{"minimumTaxState", 2147483648}}}}.dump(),
       "DATA.json: carry.minimumTaxState: takes an amount in cents (a whole number from "
       "-2147483647 to 2147483647)"},
      {withField({{"row", 22}, {"value", 40000}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 22 of IT201 takes a whole number from -32768 "
       "to 32767"},
      {withField({{"row", 0}, {"value", 7}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 0 of IT201 takes a text"},
      {withField({{"row", 2}, {"value", "111-22-33334"}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 2 of IT201 holds at most 11 characters"},
      {withField({{"row", 0}, {"value", "\u20AC"}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 0 of IT201 has a character the program "
       "cannot store"},
      {withField({{"row", 18}, {"value", "12"}}).dump(),
       "DATA.json: copies[0].fields[0].value: row 18 of IT201 takes one character or \"\""},
      {withField({{"row", 23}, {"value", 0}, {"override", "yes"}}).dump(),
       "DATA.json: copies[0].fields[0].override: takes true or false"},
      {withCopy(orphan).dump(),
       "DATA.json: copies[1]: its parent, copy 1 of form type 2, does not come before it"},
      {withCopy({{"form", "STMT"}, {"parentType", 1}, {"parentCopyNumber", 1}}).dump(),
       "DATA.json: copies[1]: has no parentField"},
      {withCopy(onNoLine).dump(),
       "DATA.json: copies[1].parentField: row 0 of IT201 takes no copy of STMT"},
      {withCopy(onAttachmentLine).dump(),
       "DATA.json: copies[1].parentField: line ATT of IT201 takes no copy of STMT"},
      {withCopy(statementField).dump(),
       "DATA.json: copies[1].fields[0].row: STMT has no line at row 999"},
      {withCopy({{"form", "IT203"}}).dump(),
       "DATA.json: copies[1].form: a main form can only be the first copy"},
      {Json{{"copies", {main}}, {"carry", {{"form8Lines", {1, 2}}}}}.dump(),
       "DATA.json: carry.form8Lines: takes an array of 6 values"},
      {Json{{"copies", {main}}, {"carry", {{"reserved", "0"}}}}.dump(),
       "DATA.json: carry.reserved: takes an amount in cents"},
      {Json{{"copies", {main}}, {"description", std::string(26, 'X')}}.dump(),
       "DATA.json: description: holds at most 25 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    write("DATA.json", c.text);
    const RunResult run = runProgram(folder_, {"import", "DATA.json", "--output", "OUT.NY9"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("nytax89: " + c.message), std::string::npos) << run.err;
    EXPECT_FALSE(exists("OUT.NY9"));
  }
}

// A document of one main copy gives a return of that form with those values.
TEST_F(ImportCommandTest, AMinimalDocumentGivesAReturnOfItsValues) {
  const Json document = {
      {"description", "BY HAND"},
      {"copies",
       {{{"form", "IT203"},
         {"fields",
          {{{"name", "first_name"}, {"value", "ANN"}}, {{"row", 18}, {"value", "1"}}}}}}}};
  ASSERT_EQ(import(document).status, 0);
  const Json again = shown("OUT.NY9");
  EXPECT_EQ(again["description"], "BY HAND                  ");
  EXPECT_EQ(again["copies"].size(), 1u);
  EXPECT_EQ(again["copies"][0]["form"], "IT203");
  EXPECT_EQ(again["copies"][0]["fields"][0]["value"], "ANN            ");
  EXPECT_EQ(again["copies"][0]["fields"][18]["value"], "1");
}

// An existing output is kept unless --force; the output must be a return file's name;
// the document and --output are required.
TEST_F(ImportCommandTest, TheOutputIsReplacedOnlyWithForce) {
  const Json document = {{"copies", {{{"form", "IT201"}}}}};
  write("OUT.NY9", "keep");
  RunResult run = import(document);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("OUT.NY9: exists already (--force replaces it)"), std::string::npos);
  EXPECT_EQ(fileBytes(folder_ / "OUT.NY9"), "keep");
  run = import(document, {"--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(shown("OUT.NY9")["copies"][0]["form"], "IT201");

  write("DATA.json", document.dump());
  EXPECT_EQ(runProgram(folder_, {"import", "DATA.json", "--output", "OUT.TXT"}).status, 2);
  EXPECT_EQ(runProgram(folder_, {"import", "DATA.json"}).status, 2);
  run = runProgram(folder_, {"import", "NONE.json", "--output", "NEW.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("NONE.json: cannot be read"), std::string::npos);
  EXPECT_FALSE(exists("NEW.NY9"));
}

}  // namespace
}  // namespace nytax::testing
