/*
 * Supplies the program's millisecond tick, local date and time, and random numbers in [0, 1). An
 * installed ClockSource overrides each member it sets; otherwise the steady clock, system time and
 * one shared, lazily seeded generator answer.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace xpexam::platform {
namespace {
ClockSource& Source() {
  static ClockSource source;
  return source;
}
std::mt19937_64& Generator() {
  // Seeded once from the device's entropy on first use; Randomize reseeds it for repeatable
  // sequences.
  static std::mt19937_64 gen(std::random_device{}());
  return gen;
}
}  // namespace

void SetClockSource(ClockSource source) { Source() = std::move(source); }

int64_t TickCount() {
  if (Source().ticks) return Source().ticks();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

DateTime Now() {
  if (Source().now) return Source().now();
  return LocalDateTime(std::time(nullptr));
}

DateTime LocalDateTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

void Randomize(uint64_t seed) { Generator().seed(seed); }

}  // namespace xpexam::platform
