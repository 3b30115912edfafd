#include "platform/spread_work.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace nytax::platform {
namespace {

// Below this many pieces a thread costs more than the waits it overlaps.
constexpr size_t PIECES_PER_THREAD = 16;
constexpr size_t MOST_THREADS = 8;

size_t threadsFor(size_t count) {
  const size_t processors = std::max<size_t>(1, std::thread::hardware_concurrency());
  return std::min({MOST_THREADS, processors, count / PIECES_PER_THREAD});
}

}  // namespace

void spreadWork(size_t count, const std::function<void(size_t)>& piece) {
  std::atomic<size_t> next{0};
  const auto takePieces = [&] {
    for (size_t i = next++; i < count; i = next++) piece(i);
  };
  std::vector<std::thread> helpers;
  const size_t threads = threadsFor(count);
  for (size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(takePieces);
    } catch (const std::system_error&) {
      break;  // the threads started, and this one, take the rest
    }
  }
  takePieces();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace nytax::platform
