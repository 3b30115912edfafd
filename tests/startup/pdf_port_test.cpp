// A "pdf:FOLDER" printer port of a started program renders the run it is handed into
// NAME.PDF, with the render layer's renderer the start-up gives the ports; a run it cannot
// make into a document leaves the port not ready, with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/print_spool.h"
#include "render/patched_font.h"
#include "render/pdf_poppler.h"
#include "startup/startup.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

TEST(PdfPortTest, AStartedProgramRendersARunIntoNamePdf) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR},
                                                      {"NYTAX89_LPT1", "pdf:C:\\PRINTS"}});
  std::filesystem::create_directory(test.folder() / "PRINTS");
  Program& program = test.program();
  startUp(program);
  platform::PrintSpool spool;
  spool.put("\r\n    JOHN SMITH\r\n\f");
  ASSERT_TRUE(spool.flush());
  const platform::PortResult result = program.platform.printerPorts.deliver(1, spool, "SMITH   ");
  ASSERT_TRUE(result.ready) << result.problem;
  const std::filesystem::path pdf = test.folder() / "PRINTS" / "SMITH.PDF";
  const auto info = pdfInfo(pdf);
  EXPECT_EQ(info.at("Pages"), "1");
  EXPECT_EQ(info.at("Title"), "SMITH");
  const std::vector<PdfWord> words = pdfWords(pdf);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].text, "JOHN");
  EXPECT_EQ(words[0].line(), 2);
  EXPECT_EQ(words[0].column(), 5);
}

// Printer setup codes the renderer clamps (a motion index of 1/120 and of 37/120 inch) print;
// a font that cannot be used makes the port not ready and leaves the earlier document.
TEST(PdfPortTest, EveryRunGivesADocumentOrAReason) {
  const std::filesystem::path fonts = makeTempFolder();
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR},
                                                      {"NYTAX89_LPT1", "pdf:C:\\PRINTS"},
                                                      {"NYTAX89_FONT_DIR", fonts.string()}});
  std::filesystem::create_directory(test.folder() / "PRINTS");
  const std::pair<const char*, const char*> faces[] = {
      {"DejaVuSansMono.ttf", "DejaVu Sans Mono"},
      {"DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono:bold"}};
  for (const auto& [file, pattern] : faces) {
    std::filesystem::copy_file(installedFace(pattern), fonts / file);
  }
  Program& program = test.program();
  startUp(program);
  const std::filesystem::path pdf = test.folder() / "PRINTS" / "SMITH.PDF";
  const auto deliver = [&program](const std::string& stream) {
    platform::PrintSpool spool;
    spool.put(stream);
    EXPECT_TRUE(spool.flush());
    return program.platform.printerPorts.deliver(1, spool, "SMITH   ");
  };
  const platform::PortResult clamped = deliver(
      "\x1b"
      "E\x1b&k1H\rX\fY\x1b&k37HZ\f");
  ASSERT_TRUE(clamped.ready) << clamped.problem;
  EXPECT_EQ(pdfInfo(pdf).at("Pages"), "2");

  std::ofstream(fonts / "DejaVuSansMono.ttf", std::ios::binary | std::ios::trunc) << "no font";
  const platform::PortResult refused = deliver("\r\n    JOHN SMITH\r\n\f");
  EXPECT_FALSE(refused.ready);
  EXPECT_EQ(refused.problem, "LPT1: " + (fonts / "DejaVuSansMono.ttf").string() +
                                 ": not a usable font (unknown file format)");
  EXPECT_EQ(pdfInfo(pdf).at("Pages"), "2");
  std::filesystem::remove_all(fonts);
}

}  // namespace
}  // namespace nytax::testing
