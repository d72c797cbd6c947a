// The program's date and time as read from the system clock, against the calendar.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "tests/support/time_zone.h"

namespace xpexam::platform {
namespace {

// The C library's own reading of the moment t in the current zone, as the program writes it.
std::string SystemCalendar(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

TEST(ClockCalendar, MomentsReadAsTheLocalCalendarSays) {
  // Instants of the system clock and the local time they are in China (UTC+8, no summer time).
  struct Case {
    std::time_t t;
    const char* local;
  };
  const Case cases[] = {
      {1767542400, "2026-01-05 00:00:00"},  // midnight
      {1771029015, "2026-02-14 08:30:15"},
      {1774972799, "2026-03-31 23:59:59"},  // the month's last second ...
      {1774972800, "2026-04-01 00:00:00"},  // ... and the next month's first
      {1779249600, "2026-05-20 12:00:00"},
      {1782796455, "2026-06-30 13:14:15"},
      {1782860827, "2026-07-01 07:07:07"},
      {1786190888, "2026-08-08 20:08:08"},
      {1789002611, "2026-09-10 09:10:11"},
      {1790820060, "2026-10-01 10:01:00"},
      {1794366671, "2026-11-11 11:11:11"},
      {1797042030, "2026-12-12 10:20:30"},
      {1798732799, "2026-12-31 23:59:59"},  // the year's turn: 16:00 of the old year in UTC
      {1798732800, "2027-01-01 00:00:00"},
      {1709135999, "2024-02-28 23:59:59"},  // a leap year ...
      {1709136000, "2024-02-29 00:00:00"},
      {1709222399, "2024-02-29 23:59:59"},
      {1709222400, "2024-03-01 00:00:00"},
      {1740758399, "2025-02-28 23:59:59"},  // ... and a common one
      {1740758400, "2025-03-01 00:00:00"},
  };
  testing::TimeZone china("CST-8");
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(LocalDateTime(c.t)), c.local)
        << "最后考试时间 would read " << FormatDateTime(LocalDateTime(c.t)) << " for " << c.local;
}

TEST(ClockCalendar, EveryMomentAgreesWithTheSystemCalendarInAnyZone) {
  // Four years of moments a little over seven hours apart, so that every day, hour and month
  // turn comes by; zones east and west, with summer time and with a part-hour offset.
  const std::time_t from = 1703462400;  // 2023-12-25 00:00 UTC
  const std::time_t to = 1835481600;    // 2028-03-01 00:00 UTC
  for (const char* zone : {"CST-8", "UTC0", "EST5EDT,M3.2.0,M11.1.0", "NPT-5:45"}) {
    testing::TimeZone tz(zone);
    int wrong = 0;
    for (std::time_t t = from; t < to && wrong < 3; t += 7 * 3600 + 13 * 60 + 17) {
      const std::string read = FormatDateTime(LocalDateTime(t));
      const std::string calendar = SystemCalendar(t);
      if (read == calendar) continue;
      ++wrong;
      ADD_FAILURE() << "in zone " << zone << " 最后考试时间 would read " << read << " for " << calendar;
    }
  }
}

TEST(ClockCalendar, NowWithoutAnInstalledClockIsTheSystemsDateAndTime) {
  SetClockSource({});
  // Read again when the system's second turns between the two readings.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const DateTime now = Now();
    if (std::time(nullptr) != before) continue;
    EXPECT_EQ(FormatDateTime(now), SystemCalendar(before))
        << "the sign-in page and the paper history would date today " << FormatDateTime(now) << ", the system "
        << SystemCalendar(before);
    return;
  }
  FAIL() << "the system clock turned a second at every reading";
}

}  // namespace
}  // namespace xpexam::platform
