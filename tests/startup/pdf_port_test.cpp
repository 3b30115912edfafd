// A "pdf:FOLDER" printer port of a started program renders the run it is handed into
// NAME.PDF, with the print layer's renderer the start-up gives the ports.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/print_spool.h"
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

}  // namespace
}  // namespace nytax::testing
