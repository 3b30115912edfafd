#pragma once
// The print screens on the shipped main screen, with a return whose main form prints
// through the shipped IT201 layout (as RES.P89, the fixture form's name), the default
// settings of the options file and printer ports of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "forms/options.h"
#include "platform/port_settings.h"
#include "platform/printer_ports.h"
#include "returns/return_list_fixture.h"
#include "session/options_file.h"

namespace nytax::testing {

class PrintDialogFixture : public ReturnListFixture {
 protected:
  PrintDialogFixture() {
    setDefaultOptions(program());
    std::memcpy(program().options.returnsPath.data(), "C:\\TAX", 7);
    std::filesystem::copy_file(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "IT201.P89",
                               inFolder("RES.P89"));
    usePorts({});
  }

  char& printFlag(int position) { return program().options.printFlags[position]; }
  std::filesystem::path inFolder(const std::string& name) {
    return fixture_.test().folder() / name;
  }
  std::string readTax(const std::string& name) { return fixture_.test().readFile("TAX/" + name); }

  // LPT1 onwards, each a port setting as NYTAX89_LPTn holds it.
  // Commands on a port are looked up on the PATH of the process, as the program's are.
  void usePorts(const std::vector<std::string>& settings) {
    const platform::Environment hostPath = [](const std::string& name) {
      const char* value = name == "PATH" ? std::getenv("PATH") : nullptr;
      return value ? std::optional<std::string>(value) : std::nullopt;
    };
    program().platform.printerPorts =
        platform::PrinterPorts(program().files().driveMap(), hostPath);
    platform::PortSettings ports;
    for (const std::string& setting : settings) {
      ports.ports.push_back(platform::parsePortSetting(setting));
    }
    program().platform.printerPorts.useSettings(ports);
  }
  void printToFile(bool intoFile) { printFlag(PRINT_TO_FILE) = intoFile ? 'Y' : 'N'; }
  std::string statusRow() { return row(24); }
  void keys(std::initializer_list<int> codes) {
    for (int code : codes) console().pushKey(code);
  }
};

}  // namespace nytax::testing
