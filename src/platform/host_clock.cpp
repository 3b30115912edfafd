/*
 * Turns one reading of the host's real-time clock into local calendar fields, hundredths and
 * seconds from the same instant.
 */
#include "platform/host_clock.h"

#include <time.h>

namespace nytax::platform {

DateTime localDateTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  DateTime result;
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  // Cut, not rounded: 999,999,999 ns gives 99.
  result.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
  return result;
}

}  // namespace nytax::platform
