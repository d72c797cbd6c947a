/*
 * Reads the first lines of a text file. A file that cannot be read becomes a File-not-found
 * failure, while an empty file gives FirstLine an empty string.
 */
#include "home/head_lines.h"

#include "platform/failure.h"
#include "platform/textfile.h"

namespace xpexam::home {

std::vector<std::string> HeadLines(const std::string& path, size_t max_lines) {
  auto lines = platform::ReadHeadLines(path, max_lines);
  if (!lines) platform::Fail(platform::kErrFileNotFound, "File not found");
  return std::move(*lines);
}

std::string FirstLine(const std::string& path) {
  std::vector<std::string> lines = HeadLines(path, 1);
  return lines.empty() ? std::string() : lines.front();
}

}  // namespace xpexam::home
