#pragma once
// The answer of a printer port: ready (or delivered), or not ready with the reason. The
// caller shows message 14 for a port that is not ready; the reason is for logs and the
// command line.
#include <string>

namespace nytax::platform {

struct PortResult {
  bool ready = false;
  std::string problem;  // empty when ready

  static PortResult success() { return {true, {}}; }
  static PortResult notReady(std::string problem) { return {false, std::move(problem)}; }
};

}  // namespace nytax::platform
