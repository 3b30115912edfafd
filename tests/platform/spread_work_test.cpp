#include "platform/spread_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace nytax::platform {
namespace {

// Every piece runs once, whether the pieces are too few to share out or many.
TEST(SpreadWorkTest, RunsEveryPieceOnce) {
  for (const size_t count : {0U, 1U, 15U, 16U, 33U, 1000U}) {
    std::vector<std::atomic<int>> runs(count);
    spreadWork(count, [&runs](size_t i) { ++runs[i]; });
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "piece " << i << " of " << count;
  }
}

// Pieces that wait overlap their waits on several threads; a few pieces stay on this one.
TEST(SpreadWorkTest, ManyPiecesShareThreadsAndFewStayOnThisOne) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor";
  const auto threadsUsed = [](size_t count) {
    std::mutex guard;
    std::set<std::thread::id> threads;
    spreadWork(count, [&](size_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const std::lock_guard<std::mutex> held(guard);
      threads.insert(std::this_thread::get_id());
    });
    return threads;
  };
  EXPECT_EQ(threadsUsed(4), std::set<std::thread::id>{std::this_thread::get_id()});
  EXPECT_GT(threadsUsed(200).size(), 1U);
}

}  // namespace
}  // namespace nytax::platform
