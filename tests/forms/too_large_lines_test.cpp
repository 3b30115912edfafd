// How the lines too large to compute are noted and named.
#include "forms/too_large_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/form_lines.h"
#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::ScreenFileBuilder;

constexpr int PAYMENTS = 8;
// The index in the copies table, chosen to differ from the copy number 2 set below. The names must
// show the number from the copy's record, not this index.
constexpr int COPY = 3;

TEST(TooLargeLines, NamesTheFormTheCopyAndTheLabel) {
  testing::TestProgram test;
  Program& program = test.program();
  testing::nameFormType(program, PAYMENTS, "EST", "Estimated payments", 9);
  ScreenFileBuilder payments;
  payments.text(1, 20, 1, "EST").page(1);
  payments.field(
      {.row = 4, .column = 40, .kind = '$', .width = 12, .supportType = 0, .label = "5"});
  payments.field({.row = 5, .column = 40, .kind = '$', .width = 12});
  test.writeFile("EST.S89", payments.bytes());
  testing::planFormMemory(program);
  program.copies[COPY].formType = PAYMENTS;
  program.copies[COPY].copyNumber = 2;

  const TooLargeLine labelled{PAYMENTS, COPY, 0};
  EXPECT_EQ(lineReportName(program, labelled), "EST copy 2 line 5");
  EXPECT_EQ(lineScreenName(program, labelled, 0), "EST copy 2 line 5");
  EXPECT_EQ(lineScreenName(program, labelled, COPY), "Line 5");
  // Without a label: the line's name.
  const TooLargeLine named{PAYMENTS, COPY, 1};
  EXPECT_EQ(lineReportName(program, named),
            std::string("EST copy 2 line ") + lineName(PAYMENTS, 1));
  // A carried sum no line took: the copy.
  const TooLargeLine whole{PAYMENTS, COPY, NO_LINE};
  EXPECT_EQ(lineReportName(program, whole), "EST copy 2");
  // With no line to name, the copy is named in full even when it is the one on the screen.
  EXPECT_EQ(lineScreenName(program, whole, COPY), "EST copy 2");
}

TEST(TooLargeLines, AStepNoLineTookStaysWithItsCopy) {
  TooLargeLines lines;
  // The step past the range is held until a line is written or the copy ends. Here the copy ends
  // first, so it is entered with NO_LINE. That also settles it: the later write and the second
  // endCopy add nothing, leaving a single entry.
  lines.notePastRange();
  lines.endCopy(PAYMENTS, COPY);
  lines.noteWritten(1, 0, 40);  // nothing past the range before it
  lines.endCopy(PAYMENTS, COPY);
  EXPECT_EQ(lines.lines(), (std::vector<TooLargeLine>{{PAYMENTS, COPY, NO_LINE}}));
}

}  // namespace
}  // namespace nytax
