// The "render" and "reference" commands of nytax89-screens, as a person or the build runs
// them.
#include <filesystem>
#include <string>

#include "tools/screens_tool_fixture.h"

namespace nytax::screens {
namespace {

// Gives each test a folder of its own with a two-page source for form 8 and a matching catalogue;
// the tests compile or read these through the tool.
class ScreensRenderCommand : public ScreensToolTest {
 protected:
  ScreensRenderCommand() {
    // Field 1 is a Z amount, so it shows 0.00 while empty and the $ fields stay blank. Only field
    // 6 names a supporting form, so page 2 carries a single "*".
    write("form8.screen",
          "form 8\npage 1\n 3 |  First ...   ____\nfield 0 $ 4 label 1\n"
          "page 2\n 3 |  Second ...   ____\n 4 |  Rest   ____ ____ ____ ____ ____\n"
          "field 1 Z 4 calc label 2\nfield 2 $ 4\nfield 3 $ 4\nfield 4 $ 4\nfield 5 $ 4\n"
          "field 6 $ 4 support 7\n");
    // MAIN takes place 0 and the seven fillers take 1 to 7, so ESTPY lands on 8, the form number
    // that the source declares.
    std::string catalogue = "MAIN,MAIN,0,1,,\n";
    for (int type = 1; type < 8; ++type) catalogue += "F" + std::to_string(type) + ",FORM,1,1,,\n";
    write("NYFORMS.S89", catalogue + "ESTPY,PAYMENTS,8,1,,\n");
  }
};

TEST_F(ScreensRenderCommand, PrintsEveryPageOrTheOneAsked) {
  ASSERT_EQ(run("compile " + path("form8.screen") + " -o " + path("ESTPY.S89")), 0)
      << read("err.txt");
  ASSERT_EQ(run("render " + path("ESTPY.S89") + " --form 8 --page 2 --title PAYMENTS --marks"), 0)
      << read("err.txt");
  // Each run overwrites out.txt, so the page is copied before the next command.
  const std::string page = read("out.txt");
  EXPECT_EQ(page.substr(0, page.find('\n')), std::string(35, ' ') + "PAYMENTS");
  // The fifth field of the row starts in column 30; its supporting form marks column 27.
  EXPECT_NE(page.find("\n  Second ...   0.00\n  Rest" + std::string(20, ' ') + "*\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("PAGE  2 of  2\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("First"), std::string::npos);

  ASSERT_EQ(run("render " + path("ESTPY.S89") + " --form 8"), 0) << read("err.txt");
  const std::string all = read("out.txt");
  EXPECT_LT(all.find("First"), all.find("Second"));

  // A page that the file lacks exits with 1 and a message; a missing --form or an unknown option
  // is a usage error and exits with 2.
  EXPECT_EQ(run("render " + path("ESTPY.S89") + " --form 8 --page 3"), 1);
  EXPECT_EQ(read("err.txt"), path("ESTPY.S89") + ": no page 3\n");
  EXPECT_EQ(run("render " + path("ESTPY.S89")), 2);
  EXPECT_EQ(run("render " + path("ESTPY.S89") + " --form 8 --colour"), 2);
}

TEST_F(ScreensRenderCommand, WritesTheFieldReferenceOrNothingOnFaults) {
  // The reference is built straight from the source, without compiling it first; the title and
  // base name in its heading come from the catalogue.
  ASSERT_EQ(run("reference --catalogue " + path("NYFORMS.S89") + " -o " + path("FIELDS.md") + " " +
                path("form8.screen")),
            0)
      << read("err.txt");
  const std::string reference = read("FIELDS.md");
  EXPECT_NE(reference.find("## Form 8: PAYMENTS (ESTPY)\n"), std::string::npos) << reference;
  // The drawn text "Second ..." is listed without its dots, and calc shows as "yes".
  EXPECT_NE(reference.find("| 1 |  | 2 | Second | Z amount, zero shown | 4 | yes |  |\n"),
            std::string::npos)
      << reference;

  // Kind Q is refused on the fourth line of the source, and the fault must leave no output file.
  write("bad.screen", "form 8\npage 1\n 3 |  ____\nfield 0 Q 4\n");
  EXPECT_EQ(run("reference --catalogue " + path("NYFORMS.S89") + " -o " + path("BAD.md") + " " +
                path("bad.screen")),
            1);
  EXPECT_NE(read("err.txt").find(path("bad.screen") + ":4: field kind"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path("BAD.md")));
}

}  // namespace
}  // namespace nytax::screens
