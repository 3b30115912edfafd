/*
 * Checks the file behind a print spool: its contents, its owner-only mode and its removal with the
 * spool object, and that a spool without a file fails at flush and at delivery instead of ending
 * the program.
 */
#include "platform/print_spool.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "port_fixture.h"

namespace nytax::platform {
namespace {

TEST(PrintSpoolTest, TheRunIsKeptInAPrivateFileThatGoesWithTheSpool) {
  std::filesystem::path path;
  std::string bytes;
  // Runs through all 256 byte values, zero and line ends included, 800 times over (204800 bytes).
  for (int i = 0; bytes.size() < 200 * 1024; ++i) bytes += static_cast<char>(i % 256);
  {
    PrintSpool spool;
    ASSERT_TRUE(spool.problem().empty()) << spool.problem();
    path = spool.path();
    for (char byte : bytes) spool.put(static_cast<uint8_t>(byte));
    EXPECT_EQ(spool.size(), bytes.size());
    // The checks below read the file by its path, outside the spool, so the bytes must be out
    // first.
    ASSERT_TRUE(spool.flush());
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(PortFixture::contents(path), bytes);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A temporary folder that is gone must cost the run, not the program.
TEST(PrintSpoolTest, ASpoolThatCannotBeMadeSaysWhyAndIsNeverDelivered) {
  PortFixture fixture;
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before ? before : "";
  ::setenv("TMPDIR", (fixture.folder() / "missing").c_str(), 1);
  // TMPDIR is put back right after this line, so the folder has to be chosen during construction.
  PrintSpool spool;
  if (before) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  spool.put("x");
  EXPECT_FALSE(spool.flush());
  EXPECT_NE(spool.problem().find("missing"), std::string::npos) << spool.problem();
  PrinterPorts printers = fixture.ports();
  EXPECT_FALSE(printers.deliver(1, spool, "TAX89").ready);
  EXPECT_FALSE(std::filesystem::exists(fixture.folder() / "LPT1.PRN"));
}

}  // namespace
}  // namespace nytax::platform
