#pragma once
// Runs nytax89-screens on files in a folder of its own, as a person or the build runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_program.h"

namespace nytax::screens {

class ScreensToolTest : public ::testing::Test {
 protected:
  ~ScreensToolTest() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the tool with `arguments`; its output goes to out.txt and err.txt.
  int run(const std::string& arguments) const {
    const std::string command = std::string(NYTAX_SCREENS_TOOL) + " " + arguments + " >" +
                                path("out.txt") + " 2>" + path("err.txt");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::filesystem::path folder_ = testing::makeTempFolder();
};

}  // namespace nytax::screens
