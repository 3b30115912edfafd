// A report written copy after copy, each copy filled into the room of the one before, holds
// what a report of copies made each on its own holds: nothing of one copy stays in the next.
#include "cli/return_report.h"

#include <gtest/gtest.h>

#include "calc/recalculation.h"
#include "cli/field_captions.h"
#include "cli/text_report.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/generated_return.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

// Keeps what it is given; shows the lines the text table shows, or every line.
class KeptReport : public cli::ReportWriter {
 public:
  explicit KeptReport(bool allLines) : allLines_(allLines) {}
  void begin(const cli::ReturnHeading&) override {}
  void copy(const cli::CopyReport& copy) override { copies.push_back(copy); }
  void end(const cli::ResultTotals&) override {}
  bool shows(const cli::FieldReport& field) const override {
    return allLines_ || !cli::isEmptyLine(field);
  }
  std::vector<cli::CopyReport> copies;

 private:
  bool allLines_;
};

void expectSameField(const cli::FieldReport& a, const cli::FieldReport& b, bool shown) {
  EXPECT_EQ(a.row, b.row);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.calculated, b.calculated);
  EXPECT_EQ(a.numeric, b.numeric);
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.status, b.status);
  // A line left out has no label or caption looked up.
  EXPECT_EQ(a.label, shown ? b.label : std::nullopt);
  EXPECT_EQ(a.caption, shown ? b.caption : "");
}

TEST(ReturnReportTest, CopiesWrittenOneAfterAnotherHoldWhatEachHoldsOnItsOwn) {
  for (const int mainForm : {FORM_RESIDENT, FORM_NONRESIDENT}) {
    SCOPED_TRACE(mainForm);
    TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
    Program& program = test.program();
    startUp(program);
    ASSERT_EQ(openWorkFile(program, '1'), 1);
    ASSERT_TRUE(generateReturn(program, mainForm, 89));
    recalculateAll(program);
    cli::FieldCaptions captions;
    const cli::ReturnReport whole = cli::reportReturn(program, "GEN.NY9", captions);
    ASSERT_GT(whole.copies.size(), 10u);
    for (const bool allLines : {true, false}) {
      KeptReport written(allLines);
      cli::writeReport(program, "GEN.NY9", captions, written);
      ASSERT_EQ(written.copies.size(), whole.copies.size());
      for (size_t i = 0; i < whole.copies.size(); ++i) {
        const cli::CopyReport& a = written.copies[i];
        const cli::CopyReport& b = whole.copies[i];
        SCOPED_TRACE("copy " + std::to_string(i));
        EXPECT_EQ(a.index, b.index);
        EXPECT_EQ(a.form, b.form);
        EXPECT_EQ(a.title, b.title);
        EXPECT_EQ(a.parentForm, b.parentForm);
        ASSERT_EQ(a.fields.size(), b.fields.size());
        for (size_t row = 0; row < a.fields.size(); ++row) {
          expectSameField(a.fields[row], b.fields[row], written.shows(b.fields[row]));
        }
      }
    }
    program.files().close(program.workFile);
  }
}

}  // namespace
}  // namespace nytax::testing
