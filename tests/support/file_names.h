#pragma once
// Tests name the installation's and the records' files as the program does, through the
// catalogue (frame/files.h): a renamed file then changes its line of the catalogue and nothing
// here. Only the catalogue's own test spells the names.
#include <string>

#include "frame/files.h"
#include "frame/installation.h"

namespace xpexam::testing {

// A catalogued file's path below the program folder, as a test folder names it:
// InstallName(frame::BookmarkListFile()) is "ksdata/" and the bookmark list's name.
inline std::string InstallName(const std::string& path) {
  std::string name = path;
  const std::string& app = frame::installation().appPath();
  if (name.starts_with(app)) name.erase(0, app.size());
  for (char& c : name)
    if (c == '\\') c = '/';
  while (name.starts_with("/")) name.erase(0, 1);
  return name;
}

// The file's own name, without its folder.
inline std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace xpexam::testing

namespace xpexam {
using testing::BaseName;
using testing::InstallName;
}  // namespace xpexam
