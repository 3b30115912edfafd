#pragma once
// A folder for drive C, an environment of the test's own and the printer ports built from
// them, the way the platform builds its ports.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/drive_map.h"
#include "platform/printer_ports.h"
#include "support/test_program.h"

namespace nytax::platform {

class PortFixture {
 public:
  PortFixture() : folder_(testing::makeTempFolder()) {}
  ~PortFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& folder() const { return folder_; }
  void set(const std::string& name, const std::string& value) { environment_[name] = value; }
  // The PATH of the process, so that commands find cat and sleep.
  void useHostPath() {
    const char* path = std::getenv("PATH");
    set("PATH", path ? path : "/usr/bin:/bin");
  }

  Environment environment() const {
    return [this](const std::string& name) -> std::optional<std::string> {
      auto it = environment_.find(name);
      if (it == environment_.end()) return std::nullopt;
      return it->second;
    };
  }
  PrinterPorts ports() const {
    return PrinterPorts(DriveMap(folder_, environment()), environment());
  }

  // An executable file `name` in the subfolder `subfolder`.
  std::filesystem::path program(const std::string& subfolder, const std::string& name,
                                bool executable = true) const {
    std::filesystem::path bin = folder_ / subfolder;
    std::filesystem::create_directories(bin);
    std::ofstream(bin / name) << "#!/bin/sh\nexit 0\n";
    ::chmod((bin / name).c_str(), executable ? 0755 : 0644);
    return bin;
  }

  static std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> environment_;
};

}  // namespace nytax::platform
