#pragma once
// Where each parallel printer port sends its bytes on this host.
//
// LPT1 to LPT3 come from NYTAX89_LPT1 to NYTAX89_LPT3. A setting is one of:
//   a device or file path: "C:\OUT.PRN" (a DOS path, through the drive map) or a host path
//     ("/dev/usb/lp0"; a relative one is in drive C's folder); each run is appended;
//   "|command": the command is run by /bin/sh and reads the run on its standard input
//     ("|lp -d office -o raw");
//   "pdf:FOLDER": the run becomes "NAME.PDF" in FOLDER (a DOS or host path).
// The machine has as many ports as the highest port that has a setting; an empty setting
// is a port with nothing connected. Only when none of the three variables is set at all is
// there the default single port LPT1: "|lp -o raw" when lp is on the PATH, the file
// "LPT1.PRN" in drive C's folder otherwise. Setting NYTAX89_LPT1 to nothing therefore
// gives a machine without printer ports.
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive_map.h"

namespace nytax::platform {

constexpr int MAX_PRINTER_PORTS = 3;
constexpr std::string_view PORT_VARIABLE_PREFIX = "NYTAX89_LPT";
constexpr std::string_view DEFAULT_PRINT_COMMAND = "lp -o raw";
constexpr std::string_view DEFAULT_PRINT_FILE = "C:\\LPT1.PRN";

enum class PortKind { Unconnected, File, Command, Pdf };

struct PortDestination {
  PortKind kind = PortKind::Unconnected;
  std::string target;  // the path, the command or the folder

  bool operator==(const PortDestination&) const = default;
};

struct PortSettings {
  std::vector<PortDestination> ports;  // LPT1 first

  bool operator==(const PortSettings&) const = default;
};

// One setting's text as a destination.
PortDestination parsePortSetting(std::string_view setting);

// The ports of this machine from the environment; `searchPath` is the PATH that decides
// the default.
PortSettings readPortSettings(const Environment& environment, std::string_view searchPath);

}  // namespace nytax::platform
