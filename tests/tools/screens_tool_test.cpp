// The command line of nytax89-screens, as the build runs it.
#include <filesystem>
#include <string>

#include "tools/screens_tool_fixture.h"

namespace nytax::screens {
namespace {

using ScreensTool = ScreensToolTest;

constexpr char kSource[] = "form 0\npage 2\n 5 |Choice ==> _\nfield 0 B 1\n";

TEST_F(ScreensTool, CompilesAndPrintsBack) {
  write("menu.screen", kSource);
  ASSERT_EQ(run("compile " + path("menu.screen") + " -o " + path("MENU.S89")), 0)
      << read("err.txt");
  // Page 2, row 5, column 1, style 0, then the text marker. The explicit length of 6 keeps the
  // zero byte, where a plain literal would end.
  EXPECT_EQ(read("MENU.S89").substr(0, 6), std::string("-\x02\x05\x01\x00T", 6));
  ASSERT_EQ(run("decompile " + path("MENU.S89") + " --form 0"), 0);
  EXPECT_EQ(read("out.txt"), "form 0\n\npage 2\n 5 |Choice ==> _\nfield 0 B 1\n");
}

TEST_F(ScreensTool, FaultsNameFileAndLineAndWriteNothing) {
  write("bad.screen", "form 0\npage 2\n 5 |Choice ==> _\nfield 0 Q 1\n");
  EXPECT_EQ(run("compile " + path("bad.screen") + " -o " + path("BAD.S89")), 1);
  EXPECT_EQ(read("err.txt"),
            path("bad.screen") + ":4: field kind must be one of A B Y I N $ % Z @\n");
  EXPECT_FALSE(std::filesystem::exists(path("BAD.S89")));
}

// 250 labels of three digits make 750 characters a source. Two sources pass and the third goes
// over, although all three are identical, so repeated labels count again. The fault is reported at
// the form line of the source that crosses the limit.
TEST_F(ScreensTool, CheckAddsUpTheLabelsOfAllSources) {
  std::string labels = "form 0\npage 1\n 1 |labels\n";
  for (int i = 0; i < 250; ++i) {
    // No underscores are drawn for these fields, so each is given its own place: field 249 goes to
    // row 11, column 13.
    labels += "field " + std::to_string(i) + " B 1 label " + std::to_string(100 + i) + " at " +
              std::to_string(2 + i % 20) + "," + std::to_string(1 + i / 20) + "\n";
  }
  write("a.screen", labels);
  write("b.screen", labels);
  write("c.screen", labels);
  EXPECT_EQ(run("check " + path("a.screen") + " " + path("b.screen")), 0) << read("err.txt");
  EXPECT_EQ(run("check " + path("a.screen") + " " + path("b.screen") + " " + path("c.screen")), 1);
  EXPECT_NE(read("err.txt").find(path("c.screen") + ":1: with this form the labels"),
            std::string::npos)
      << read("err.txt");
}

TEST_F(ScreensTool, CheckAndReferenceRejectACatalogueTheProgramCouldNotLoad) {
  write("menu.screen", kSource);
  write("good.txt", "NYSCREEN,MAIN MENU,0,1,,\nIT201,RESIDENT,1,1,,\n");
  // IT201A has six characters, one too many. The same menu.screen passes with good.txt, so the
  // catalogue alone causes the failures below.
  write("long.txt", "NYSCREEN,MAIN MENU,0,1,,\nIT201A,RESIDENT,1,1,,\n");
  EXPECT_EQ(run("check --catalogue " + path("good.txt") + " " + path("menu.screen")), 0)
      << read("err.txt");
  EXPECT_EQ(run("check --catalogue " + path("long.txt") + " " + path("menu.screen")), 1);
  EXPECT_EQ(read("err.txt"), path("long.txt") + ":2: a base name has 1 to 5 characters\n");
  EXPECT_EQ(run("reference --catalogue " + path("long.txt") + " -o " + path("FIELDS.md") + " " +
                path("menu.screen")),
            1);
  EXPECT_FALSE(std::filesystem::exists(path("FIELDS.md")));
  // A catalogue without any source to check is a usage error.
  EXPECT_EQ(run("check --catalogue " + path("good.txt")), 2);
}

TEST_F(ScreensTool, UsageErrors) {
  EXPECT_EQ(run(""), 2);
  EXPECT_EQ(run("compile only-one-argument"), 2);
  // x.S89 was never written, yet the result is 2: the missing --form counts before the missing
  // file.
  EXPECT_EQ(run("decompile " + path("x.S89")), 2);
  // Here the command line is complete and only the input is absent, which gives 1.
  EXPECT_EQ(run("compile " + path("missing.screen") + " -o " + path("M.S89")), 1);
}

}  // namespace
}  // namespace nytax::screens
