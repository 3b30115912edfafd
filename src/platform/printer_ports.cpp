/*
 * Ties the port settings to the status check and the deliveries. Every public question goes
 * through the settings, which are read once on first use and then kept. Status and delivery
 * resolve the destination separately, so a delivery does not depend on an earlier status call.
 * Both put the port's name in front of the reason for a failure.
 */
#include "platform/printer_ports.h"

#include "platform/command_delivery.h"
#include "platform/file_delivery.h"
#include "platform/port_path.h"
#include "platform/port_status.h"

namespace nytax::platform {
namespace {

std::string searchPathOf(const Environment& environment) {
  // An empty Environment function would throw if called, so it is treated like an unset PATH; both
  // give an empty search path.
  const auto path = environment ? environment("PATH") : std::nullopt;
  return path.value_or("");
}

std::string portName(int port) { return "LPT" + std::to_string(port); }

}  // namespace

PrinterPorts::PrinterPorts(DriveMap drives, const Environment& environment)
    : drives_(std::move(drives)),
      environment_(environment),
      searchPath_(searchPathOf(environment)) {}

const PortSettings& PrinterPorts::settings() const {
  // The PATH was already taken in the constructor; only the port variables wait until here. If
  // useSettings came first, they are not read at all.
  if (!settings_) settings_ = readPortSettings(environment_, searchPath_);
  return *settings_;
}

const PortDestination& PrinterPorts::destination(int port) const {
  // The function returns a reference, so the answer for a port that is not installed needs an
  // object that outlives the call.
  static const PortDestination unconnected;
  // LPT numbers start at 1 and the vector at 0: LPT2 is ports[1]. The installed() test keeps the
  // index in range.
  return installed(port) ? settings().ports[port - 1] : unconnected;
}

PortResult PrinterPorts::status(int port) const {
  if (!installed(port)) return PortResult::notReady(portName(port) + ": no such port");
  PortResult result =
      checkPortStatus(destination(port), drives_, searchPath_, static_cast<bool>(pdfRenderer_));
  // A port with an empty setting reads "LPT2: nothing is connected to the port".
  if (!result.ready) result.problem = portName(port) + ": " + result.problem;
  return result;
}

PortResult PrinterPorts::deliver(int port, PrintSpool& spool, std::string_view runName) const {
  if (!installed(port)) return PortResult::notReady(portName(port) + ": no such port");
  PortResult result;
  // The deliveries read the spool's file, so bytes still in the buffer would be lost without this
  // flush. A failed flush stops the run before the destination sees any of it.
  if (!spool.flush()) {
    result = PortResult::notReady(spool.problem());
  } else {
    result = deliverTo(destination(port), spool, runName);
  }
  if (!result.ready) result.problem = portName(port) + ": " + result.problem;
  return result;
}

std::filesystem::path PrinterPorts::pdfFileOf(int port, std::string_view runName) const {
  const PortDestination& target = destination(port);
  // An uninstalled port comes back from destination() as unconnected, so it ends here too.
  if (target.kind != PortKind::Pdf) return {};
  std::filesystem::path folder;
  if (!resolvePortPath(target.target, drives_, folder).ready) return {};
  return pdfFileFor(folder, runName);
}

PortResult PrinterPorts::deliverTo(const PortDestination& destination, PrintSpool& spool,
                                   std::string_view runName) const {
  if (destination.kind == PortKind::Unconnected) {
    return PortResult::notReady("nothing is connected to the port");
  }
  if (destination.kind == PortKind::Command) {
    return deliverToCommand(spool, destination.target, timeLimit);
  }
  // Only files and PDF folders are left at this point, and both need a host path; a command goes
  // to the shell unresolved.
  std::filesystem::path host;
  PortResult resolved = resolvePortPath(destination.target, drives_, host);
  if (!resolved.ready) return resolved;
  if (destination.kind == PortKind::Pdf) return deliverToPdf(spool, host, runName, pdfRenderer_);
  // Checked again at delivery, because a caller need not have asked for the status first. A PDF
  // target is a folder and skips this check.
  if (PortResult own = refuseProgramFile(host); !own.ready) return own;
  return deliverToFile(spool, host, timeLimit);
}

}  // namespace nytax::platform
