#pragma once
// Sets the process's time zone (a POSIX TZ text, e.g. "CST-8" for UTC+8) for one test and
// puts the old one back at its end.
#include <optional>
#include <string>

#include <stdlib.h>
#include <time.h>

namespace xpexam::testing {

class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = ::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace xpexam::testing
