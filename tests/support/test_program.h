#pragma once
// A fresh Program on the headless console, with drive C in a new temporary folder that is
// removed afterwards. Every test that needs program state builds one.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "support/headless_console.h"
#include "ui/program.h"

namespace nytax::testing {

class TestProgram {
 public:
  // `environment` stands in for the process environment (NYTAX89_DRIVE_x, NYTAX89_DATA).
  explicit TestProgram(std::map<std::string, std::string> environment = {});
  ~TestProgram();

  Program& program() { return *program_; }
  platform::HeadlessConsole& console() { return console_; }
  platform::Platform& platform() { return *platform_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Writes a file into drive C's folder.
  void writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;

  // Row `row` (1-based) of the video buffer as its CP437 bytes.
  std::string screenRow(int row) const;
  uint8_t attributeAt(int row, int column) const;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> environment_;
  platform::HeadlessConsole console_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<Program> program_;
};

// A new empty temporary folder.
std::filesystem::path makeTempFolder();

}  // namespace nytax::testing
