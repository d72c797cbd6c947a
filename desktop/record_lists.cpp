/*
 * Keeps code lists as single lines of four-character codes, each with a parallel line of one flag
 * character per code. The pure functions turn a list into its keyed form ("_" before each full
 * code) to find codes and their entry numbers. They then append, remove or mark codes while
 * keeping flag i matched to code i. AppendToList, MarkReviewed and RemoveFromList read both lines,
 * apply one of these functions and write the lines back.
 */
#include "desktop/record_lists.h"

#include "frame/files.h"
#include "platform/strings.h"
#include "platform/textfile.h"

namespace xpexam::desktop {

using platform::Len;
using platform::Mid;

// A file that cannot be opened reads as no lines: the reader answers that, it never fails.
std::string ReadRecordLine(const std::string& path) {
  std::string line;
  platform::LineReader reader(path);
  if (reader.Next(line)) line = platform::Trim(line);
  return line;
}

std::vector<std::string> ReadRecordLines(const std::string& path, int max_lines) {
  // A non-positive max_lines gives an empty table. Otherwise the table is padded with empty lines
  // or cut to exactly max_lines, and an unreadable file gives all empty lines.
  const size_t size = static_cast<size_t>(max_lines > 0 ? max_lines : 0);
  std::vector<std::string> table = platform::ReadHeadLines(path, size).value_or(std::vector<std::string>{});
  table.resize(size);
  return table;
}

bool WriteRecordLine(const std::string& path, std::string_view text) {
  return platform::WriteTextLines(path, {std::string(text)});
}

bool WriteRecordLines(const std::string& path, const std::vector<std::string>& lines) {
  std::vector<std::string> all = lines;
  // The written file ends with one extra empty line after the given lines.
  all.emplace_back();
  return platform::WriteTextLines(path, all);
}

// Only the last four characters are kept, so the text is left-padded with zeros and a longer
// number loses its leading digits.
std::string CodeText(long code) { return platform::Right("0000" + platform::Str(code), 4); }

long CodeCount(std::string_view list) { return Len(list) / 4; }

std::string CodeAt(std::string_view list, long entry) {
  if (entry < 1) return "";
  // Entry e starts at character 4e - 3 (from 1): entry 2 is characters 5 to 8.
  return Mid(list, 4 * entry - 3, 4);
}

std::string KeyedCopy(std::string_view list) {
  std::string keyed;
  keyed.reserve(list.size() + list.size() / 4 + 1);
  for (const std::string& code : platform::Groups(list, 4))
    if (Len(code) == 4) keyed += "_" + code;
  return keyed;
}

long FindInKeyed(std::string_view keyed, std::string_view code) {
  // An empty code is reported as not found rather than matched at the first character.
  if (code.empty()) return 0;
  return platform::InStr(keyed, code);
}

bool ListHasCode(std::string_view list, std::string_view code) {
  return FindInKeyed(KeyedCopy(list), code) > 0;
}

std::string AppendCodes(std::string_view list, const std::vector<std::string>& codes) {
  const std::string keyed = KeyedCopy(list);
  std::string out(list);
  for (const auto& code : codes)
    if (FindInKeyed(keyed, code) == 0) out += code;
  return out;
}

std::string ExtendFlags(std::string_view flags, long code_count) {
  // Missing flags are filled with "F" and the result is cut to one per code: flags "T" with three
  // codes give "TFF".
  return platform::Left(std::string(flags) + std::string(40, 'F'), code_count < 0 ? 0 : code_count);
}

ListWithFlags RemoveCodes(std::string_view list, std::string_view flags, const std::vector<std::string>& codes) {
  std::string keyed = KeyedCopy(list);
  std::string new_flags(flags);
  for (const auto& code : codes) {
    const long k = FindInKeyed(keyed, code);
    if (k == 0) continue;
    const long e = EntryOfKeyedPosition(k);
    // The keyed copy shrinks with each removal, so the next code's entry number is counted in the
    // shortened list. This keeps it in step with new_flags, whose flag was removed just below.
    keyed = platform::Replace(keyed, "_" + code, "");
    if (e <= Len(new_flags)) new_flags = platform::Left(new_flags, e - 1) + Mid(new_flags, e + 1);
  }
  // Dropping the "_" keys turns the keyed copy back into a plain list.
  return {platform::Replace(keyed, "_", ""), new_flags};
}

std::string MarkCodesReviewed(std::string_view list, std::string_view flags, const std::vector<std::string>& codes) {
  const std::string keyed = KeyedCopy(list);
  std::vector<std::string> chars = platform::Chars(flags);
  for (const auto& code : codes) {
    const long k = FindInKeyed(keyed, code);
    if (k == 0) continue;
    const long e = EntryOfKeyedPosition(k);
    // An entry with no flag character is left unmarked and the flags keep their length.
    if (e <= static_cast<long>(chars.size())) chars[static_cast<size_t>(e - 1)] = "T";
  }
  std::string out;
  out.reserve(flags.size());
  for (const std::string& c : chars) out += c;
  return out;
}

void AppendToList(const std::string& list_file, const std::string& flag_file,
                  const std::vector<std::string>& codes) {
  const std::string list = AppendCodes(ReadRecordLine(list_file), codes);
  WriteRecordLine(list_file, list);
  // The flags are read after the list is written and then extended to the new code count, so each
  // appended code gets an "F".
  WriteRecordLine(flag_file, ExtendFlags(ReadRecordLine(flag_file), CodeCount(list)));
}

void MarkReviewed(const std::string& list_file, const std::string& flag_file, const std::vector<std::string>& codes) {
  WriteRecordLine(flag_file, MarkCodesReviewed(ReadRecordLine(list_file), ReadRecordLine(flag_file), codes));
}

void RemoveFromList(const std::string& list_file, const std::string& flag_file,
                    const std::vector<std::string>& codes) {
  const ListWithFlags after = RemoveCodes(ReadRecordLine(list_file), ReadRecordLine(flag_file), codes);
  WriteRecordLine(list_file, after.list);
  WriteRecordLine(flag_file, after.flags);
}

// The bookmark list in keyed form, for lookups with FindInKeyed.
std::string KeyedBookmarkList() { return KeyedCopy(ReadRecordLine(frame::BookmarkListFile())); }

}  // namespace xpexam::desktop
