/*
 * Turns the lines of a module's update list into entries and compares them with files on disk.
 * ParseUpdateList carries one current folder from line to line, so each entry's folder is the one
 * set by the last location letter seen. LocalStamp writes a file's change time in the same
 * twelve-digit form as an entry's stamp.
 */
#include "frame/update_list.h"

#include <sys/stat.h>

#include <ctime>

#include "frame/files.h"
#include "platform/strings.h"
#include "platform/textfile.h"

namespace xpexam::frame {

using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;

std::vector<UpdateEntry> ParseUpdateList(const std::vector<std::string>& lines, const std::string& data_folder) {
  std::vector<UpdateEntry> entries;
  std::string folder;
  for (const std::string& raw : lines) {
    const std::string line = platform::Trim(raw);
    // The line is trimmed first so leading blanks cannot hide a version line's "20". A longer line
    // is needed to hold the letter, the twelve-digit stamp and a name of at least six characters.
    if (line.starts_with("20") || Len(line) <= 18) continue;
    const std::string letter = Left(line, 1);
    if (letter == "D") folder = data_folder + "\\";
    if (letter == "K") folder = std::string(kRecordsFolderName) + "\\";
    if (letter == "E") folder = std::string(kMenuPictureFolderName) + "\\";
    if (letter == "M") folder.clear();
    UpdateEntry e;
    e.folder = folder;
    // Characters 2 to 13 are the stamp and the rest is the name, counting from 1 as Left does for
    // the letter.
    e.stamp = Mid(line, 2, 12);
    e.name = Mid(line, 14);
    const bool has_dot = InStr(e.name, ".") > 0;
    e.local_name = has_dot ? e.name : e.name + ".mxy";
    // Example: "abc.txt" is stored as "abc.txt" and fetched as "abc.rar"; "abcdef" is stored as
    // "abcdef.mxy" and fetched as "abcdef.rar".
    e.remote_name = (has_dot ? Left(e.name, Len(e.name) - 4) : e.name) + ".rar";
    entries.push_back(std::move(e));
  }
  return entries;
}

bool IsPlainRelativeName(std::string_view name) {
  return !name.empty() && name.front() != '\\' && name.front() != '/' && name.find(':') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::string LocalStamp(const std::string& path) {
  struct stat st {};
  // A file that exists but cannot be read by stat also gets the missing-file stamp, so it counts
  // as older than any listed file.
  if (!platform::FileExists(path) || ::stat(platform::ResolvePath(path).c_str(), &st) != 0)
    return std::string(kMissingFileStamp);
  std::tm local{};
  const std::time_t t = st.st_mtime;
  localtime_r(&t, &local);
  char text[16];
  // Sixteen bytes hold the twelve zero-padded digits and the terminator.
  std::strftime(text, sizeof text, "%Y%m%d%H%M", &local);
  return text;
}

}  // namespace xpexam::frame
