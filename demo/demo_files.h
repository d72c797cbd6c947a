#pragma once
// The demonstration's own reading of the step text file: a number past the end gives the
// file's last line (platform::ReadLineOrLast), as the demonstration has always shown it.
#include <string>

namespace xpexam::demo {

// Step text line `digits` (three digits, "000" = none) of textFile from its fourth
// character; empty for "000" or an unreadable file.
std::string DemoStepText(const std::string& digits);

}  // namespace xpexam::demo
