/*
 * Builds the list of printer ports from environment variables, reading them in port order and
 * parsing each text by its prefix. The default port is considered only after the whole loop has
 * found no variable set.
 */
#include "platform/port_settings.h"

#include <optional>

#include "platform/program_search.h"

namespace nytax::platform {
namespace {

constexpr std::string_view COMMAND_PREFIX = "|";
constexpr std::string_view PDF_PREFIX = "pdf:";

// Unset gives nullopt and set-but-empty gives an empty string; readPortSettings depends on that
// difference.
std::optional<std::string> portVariable(const Environment& environment, int port) {
  if (!environment) return std::nullopt;
  return environment(std::string(PORT_VARIABLE_PREFIX) + std::to_string(port));
}

PortDestination defaultPort(std::string_view searchPath) {
  if (findProgram("lp", searchPath)) {
    return {PortKind::Command, std::string(DEFAULT_PRINT_COMMAND)};
  }
  return {PortKind::File, std::string(DEFAULT_PRINT_FILE)};
}

}  // namespace

// Prefixes match exactly, so "PDF:OUT" is a file setting while "pdf:OUT" is a folder "OUT".
PortDestination parsePortSetting(std::string_view setting) {
  if (setting.empty()) return {};
  if (setting.starts_with(COMMAND_PREFIX)) {
    return {PortKind::Command, std::string(setting.substr(COMMAND_PREFIX.size()))};
  }
  if (setting.starts_with(PDF_PREFIX)) {
    return {PortKind::Pdf, std::string(setting.substr(PDF_PREFIX.size()))};
  }
  return {PortKind::File, std::string(setting)};
}

PortSettings readPortSettings(const Environment& environment, std::string_view searchPath) {
  PortSettings settings;
  bool anySet = false;
  for (int port = 1; port <= MAX_PRINTER_PORTS; ++port) {
    const auto setting = portVariable(environment, port);
    if (!setting) continue;
    anySet = true;
    if (setting->empty()) continue;
    // Port numbers rise, so this only grows the list. With LPT3 alone set it becomes three
    // entries, the first two unconnected.
    settings.ports.resize(port);
    settings.ports[port - 1] = parsePortSetting(*setting);
  }
  if (!anySet) settings.ports.push_back(defaultPort(searchPath));
  return settings;
}

}  // namespace nytax::platform
