// nytax89-layouts as the build and a person run it: compile with the forms' screen sources,
// print a compiled file back, and faults reported with their file and line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_program.h"

namespace nytax::layouts {
namespace {

// GoogleTest builds a new fixture object for each test, so each one works in its own folder and
// files left by one test cannot satisfy a check in another.
class LayoutsToolTest : public ::testing::Test {
 protected:
  ~LayoutsToolTest() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  void write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the tool starts.
    std::ofstream(path(name), std::ios::binary) << text;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the tool through the shell and gives its exit code. Arguments are joined unquoted, so
  // paths must hold no blanks; each run overwrites out.txt and err.txt, so read them before the
  // next.
  int run(const std::string& arguments) const {
    const std::string command = std::string(NYTAX_LAYOUTS_TOOL) + " " + arguments + " >" +
                                path("out.txt") + " 2>" + path("err.txt");
    const int status = std::system(command.c_str());
    // -1 lies outside the exit codes 0 to 255, so a tool ended by a signal matches no expected
    // code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string screens_ = std::string(NYTAX_SOURCE_DIR) + "/data/screens";

 private:
  std::filesystem::path folder_ = testing::makeTempFolder();
};

TEST_F(LayoutsToolTest, CompilesAgainstTheFormAndPrintsTheFileBack) {
  write("ESTPY.layout", "form ESTPY\nsection 1\npage 1\nline 3 at 5 \"Total\" at 60 field 6\n");
  ASSERT_EQ(run("compile " + path("ESTPY.layout") + " -o " + path("ESTPY.P89") + " --screens " +
                screens_),
            0)
      << read("err.txt");
  ASSERT_EQ(run("print " + path("ESTPY.P89")), 0) << read("err.txt");
  // The printer puts a blank line after the form line, which the source above lacks.
  EXPECT_EQ(read("out.txt"),
            "form ESTPY\n\nsection 1\npage 1\nline 3 at 5 \"Total\" at 60 field 6\n");
}

TEST_F(LayoutsToolTest, FaultsNameTheirFileAndLineAndWriteNothing) {
  write("ESTPY.layout", "form ESTPY\nsection 1\npage 1\nline 3 field 7\n");
  EXPECT_EQ(run("compile " + path("ESTPY.layout") + " -o " + path("ESTPY.P89") + " --screens " +
                screens_),
            1);
  EXPECT_EQ(read("err.txt"),
            path("ESTPY.layout") + ":4: form ESTPY has no field row 7 (its rows are 0 to 6)\n");
  EXPECT_FALSE(std::filesystem::exists(path("ESTPY.P89")));
  EXPECT_EQ(run("check --screens " + screens_ + " " + path("ESTPY.layout")), 1);
}

// Inputs that are no regular files are refused at once: a FIFO would hold the tool for
// ever, /dev/zero never ends, a folder is no layout.
TEST_F(LayoutsToolTest, InputsThatAreNoRegularFilesAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(path("IT201.P89").c_str(), 0600), 0);
  std::filesystem::create_directory(path("FOLDER.P89"));
  std::filesystem::create_symlink("/dev/zero", path("ZERO.P89"));
  for (const std::string name : {"IT201.P89", "FOLDER.P89", "ZERO.P89"}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run("print " + path(name) + " --form IT201"), 1) << name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << name;
    EXPECT_EQ(read("err.txt"), path(name) + ": not a regular file\n");
    EXPECT_EQ(read("out.txt"), "") << name;
    EXPECT_EQ(run("check --screens " + screens_ + " " + path(name)), 1) << name;
  }
}

// A file whose printed source would not compile to its own bytes prints nothing: the tool
// names the byte it cannot write and ends with 1.
TEST_F(LayoutsToolTest, PrintRefusesAFileItCannotPrintBack) {
  write("ESTPY.P89", std::string("//1\xE4"
                                 "1\xE1\x09\xF0",
                                 8));
  EXPECT_EQ(run("print " + path("ESTPY.P89")), 1);
  EXPECT_EQ(read("err.txt"), path("ESTPY.P89") +
                                 ":5: byte 5: cannot be printed as a source: form ESTPY has no "
                                 "field row 9 (its rows are 0 to 6)\n");
  EXPECT_EQ(read("out.txt"), "");
}

}  // namespace
}  // namespace nytax::layouts
