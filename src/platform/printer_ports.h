#pragma once
// The parallel printer ports of the machine, LPT1 to LPT3, on their host destinations
// (port_settings.h says where each one goes).
//
// A print run is collected in a PrintSpool and handed to its port when it ends:
//   PrintSpool spool;            // at the start of the run
//   spool.put(byte);             // every printer byte
//   PortResult result = ports.deliver(port, spool, "TAX89");
// A result that is not ready is "printer not ready": the caller may deliver the same
// spool again (the user corrected the printer) or drop it. No delivery waits longer than
// the time limit for a destination that takes nothing, and none ends the program.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drive_map.h"
#include "platform/pdf_delivery.h"
#include "platform/port_result.h"
#include "platform/port_settings.h"
#include "platform/print_spool.h"

namespace nytax::platform {

constexpr std::chrono::milliseconds DELIVERY_TIME_LIMIT{30000};

class PrinterPorts {
 public:
  // The settings come from `environment` (NYTAX89_LPTn, PATH), read when a port is first
  // asked about, so that a run that prints nothing never searches the PATH; DOS paths in
  // them go through `drives`.
  PrinterPorts(DriveMap drives, const Environment& environment);

  // The number of printer ports, as the BIOS equipment list reports it (0 to 3).
  int count() const { return static_cast<int>(settings().ports.size()); }

  // `port` is the LPT number, 1 to count(); any other port is not installed.
  const PortDestination& destination(int port) const;
  // Whether the port's destination looks ready for a run (the BIOS printer status).
  PortResult status(int port) const;
  // Hands the whole run to the port. `runName` names a PDF file ("NAME.PDF").
  PortResult deliver(int port, PrintSpool& spool, std::string_view runName) const;
  // The PDF file a run named `runName` becomes on a "pdf:" port; empty for any other port.
  std::filesystem::path pdfFileOf(int port, std::string_view runName) const;

  // Another set of ports (tests, a changed setting); the PATH stays.
  void useSettings(PortSettings settings) { settings_ = std::move(settings); }
  void usePdfRenderer(PdfRenderer renderer) { pdfRenderer_ = std::move(renderer); }

  // How long a destination may take nothing before it counts as not ready.
  std::chrono::milliseconds timeLimit = DELIVERY_TIME_LIMIT;

 private:
  bool installed(int port) const { return port >= 1 && port <= count(); }
  const PortSettings& settings() const;
  PortResult deliverTo(const PortDestination& destination, PrintSpool& spool,
                       std::string_view runName) const;

  DriveMap drives_;
  Environment environment_;
  std::string searchPath_;
  mutable std::optional<PortSettings> settings_;
  PdfRenderer pdfRenderer_;
};

}  // namespace nytax::platform
