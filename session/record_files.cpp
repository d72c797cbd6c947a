/*
 * Reads and writes the learner's unit-progress file and input-method switch file through the
 * platform text-file helpers, using the file names from frame/files.h. An unreadable switch file
 * raises a failure rather than reading as off.
 */
#include "session/record_files.h"

#include "platform/failure.h"
#include "platform/strings.h"
#include "platform/textfile.h"

namespace xpexam::session {

std::optional<std::vector<std::string>> ReadUnitProgress() {
  return platform::ReadHeadLines(frame::UnitProgressFile(), kUnitProgressReadLines);
}

bool WriteUnitProgress(const std::vector<std::string>& lines) { return WriteRecordLines(frame::UnitProgressFile(), lines); }

bool ReadImeSwitch() {
  const auto lines = platform::ReadHeadLines(frame::ImeSwitchFile(), 1);
  if (!lines) platform::Fail(platform::kErrFileNotFound, "File not found");
  // An empty file reads as off, and so does a first line whose value is 0.
  return !lines->empty() && platform::Val(lines->front()) != 0;
}

bool WriteImeSwitch(bool on) { return platform::WriteTextLines(frame::ImeSwitchFile(), {on ? "1" : "0"}); }

}  // namespace xpexam::session
