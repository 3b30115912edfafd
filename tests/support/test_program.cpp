/*
 * Sets up a program on its own temporary folder, environment and console, and takes it all down
 * again. The platform is built on the console and the folder, and the program on the platform, so
 * they are made in that order and released in reverse. Tests then reach the folder's files and the
 * video buffer through the helpers.
 */
#include "support/test_program.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace nytax::testing {

std::filesystem::path makeTempFolder() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto folder =
        base / ("nytax-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // False means the name is already there, perhaps from an earlier process with the same id; the
    // next counter value is tried.
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

TestProgram::TestProgram(std::map<std::string, std::string> environment)
    : folder_(makeTempFolder()), environment_(std::move(environment)) {
  // The lookup reads the member through this, so environment_ must outlive the platform.
  auto lookup = [this](const std::string& name) -> std::optional<std::string> {
    auto it = environment_.find(name);
    if (it == environment_.end()) return std::nullopt;
    return it->second;
  };
  platform_ = std::make_unique<platform::Platform>(
      console_, std::make_unique<platform::DosFiles>(folder_, lookup));
  program_ = std::make_unique<Program>(*platform_);
}

TestProgram::~TestProgram() {
  program_.reset();
  platform_.reset();
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TestProgram::writeFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(folder_ / name, std::ios::binary);
  out << bytes;
}

std::string TestProgram::readFile(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string TestProgram::screenRow(int row) const {
  std::string text;
  for (int c = 0; c < platform::SCREEN_COLUMNS; ++c) {
    text += static_cast<char>(platform_->video.cell(row - 1, c).character);
  }
  return text;
}

uint8_t TestProgram::attributeAt(int row, int column) const {
  return platform_->video.cell(row - 1, column - 1).attribute;
}

}  // namespace nytax::testing
