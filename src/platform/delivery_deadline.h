#pragma once
// The moment a delivery to a printer port gives up, so that a printer that never takes
// its bytes cannot hold the program.
#include <algorithm>
#include <chrono>

namespace nytax::platform {

class DeliveryDeadline {
 public:
  explicit DeliveryDeadline(std::chrono::milliseconds limit)
      : end_(std::chrono::steady_clock::now() + limit) {}

  // Milliseconds left, 0 once it has passed (a value poll() takes).
  int remainingMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
  }
  bool passed() const { return remainingMs() == 0; }

 private:
  std::chrono::steady_clock::time_point end_;
};

}  // namespace nytax::platform
