/*
 * Feeds tests a scripted keyboard and a clock that moves only when it is read, set or advanced.
 * The clock is one count of milliseconds, held relative to a fixed start; now() turns it into
 * calendar fields and setTime() does the reverse sum. Keys come back from waitForKey() in the
 * order they were pushed, and a timeout is not acted on.
 */
#include "support/headless_console.h"

#include <chrono>

namespace nytax::platform {

namespace {
constexpr long long MS_PER_DAY = 86'400'000LL;
const std::chrono::year_month_day kEpochDay{std::chrono::year{1989}, std::chrono::month{4},
                                            std::chrono::day{14}};
constexpr long long kEpochMillisOfDay = 10LL * 3'600'000;
}  // namespace

std::optional<int> HeadlessConsole::waitForKey(int timeoutMs) {
  (void)timeoutMs;
  if (keys_.empty()) throw KeyQueueExhausted();
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

void HeadlessConsole::pushText(std::string_view text) {
  // Read as unsigned char so that a byte such as 0x82 queues key 130 and not a negative number.
  for (unsigned char c : text) keys_.push_back(c);
}

DateTime HeadlessConsole::now() {
  long long total = kEpochMillisOfDay + millis_;
  millis_ += tickMs;
  auto days = std::chrono::sys_days{kEpochDay} + std::chrono::days{total / MS_PER_DAY};
  std::chrono::year_month_day ymd{days};
  long long ms = total % MS_PER_DAY;
  DateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(ms / 3'600'000);
  t.minute = static_cast<int>(ms / 60'000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.hundredths = static_cast<int>(ms % 1000 / 10);
  return t;
}

void HeadlessConsole::setTime(const DateTime& time) {
  using namespace std::chrono;
  auto day = sys_days{year{time.year} / month{static_cast<unsigned>(time.month)} /
                      std::chrono::day{static_cast<unsigned>(time.day)}};
  long long dayDiff = (day - sys_days{kEpochDay}).count();
  long long msOfDay =
      ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.hundredths * 10LL;
  // Taking off the start's time of day makes the next now() return exactly this time: 1989-04-15
  // 09:00 gives 86,400,000 + 32,400,000 - 36,000,000 = 82,800,000, which is 23 hours.
  millis_ = dayDiff * MS_PER_DAY + msOfDay - kEpochMillisOfDay;
}

void HeadlessConsole::advance(int milliseconds) { millis_ += milliseconds; }

bool HeadlessConsole::pauseFor(int milliseconds) {
  advance(milliseconds);
  return true;
}

}  // namespace nytax::platform
