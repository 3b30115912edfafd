#pragma once
// The print screens on the shipped main screen, with a saved return in C:\TAX whose main
// form prints through the shipped IT201 layout, the default settings of the options file
// and printer ports of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "forms/options.h"
#include "platform/port_settings.h"
#include "returns/return_list_fixture.h"
#include "startup/options_file.h"

namespace nytax::testing {

class PrintDialogFixture : public ReturnListFixture {
 protected:
  PrintDialogFixture() {
    setDefaultOptions(program());
    std::memcpy(program().options.returnsPath.data(), "C:\\TAX", 7);
    auto& id = program().formTypes[1].printFormId;
    id.fill(' ');
    std::memcpy(id.data(), "IT201", 5);
    id.back() = '\0';
    usePorts({});
  }

  char& printFlag(int position) { return program().options.printFlags[position]; }
  std::filesystem::path inFolder(const std::string& name) { return fixture_.test().folder() / name; }
  std::string readTax(const std::string& name) { return fixture_.test().readFile("TAX/" + name); }

  // LPT1 onwards, each a port setting as NYTAX89_LPTn holds it.
  void usePorts(const std::vector<std::string>& settings) {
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
