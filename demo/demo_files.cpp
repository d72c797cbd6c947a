/*
 * Gives the demonstration one step's text: a line of the plan's step text file, from its fourth
 * character on.
 */
#include "demo/demo_files.h"

#include "desktop/session_plan.h"
#include "platform/line_index.h"
#include "platform/strings.h"

namespace xpexam::demo {

std::string DemoStepText(const std::string& digits) {
  if (digits == "000") return "";
  const long n = platform::Val(digits) >= 1 ? static_cast<long>(platform::Val(digits)) : 1;
  const auto line = platform::ReadLineOrLast(desktop::plan().textFile(), n);
  return line ? platform::Mid(*line, 4) : std::string();
}

}  // namespace xpexam::demo
