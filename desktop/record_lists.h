#pragma once
// The learner's record lines and the keyed lists with their flags (frame/files.h names the
// files): the bookmark list and the wrong-answer list, each a line of codes with a line of
// review flags beside it. The desktop reads the bookmark list when a session opens; the bar, the
// score report and the home screen change the lists through the file-level operations below.
// Every file is GBK text with CRLF line ends, read line by line from the top and always
// rewritten whole; a missing or unreadable file reads as empty.
//
// Codes are four digits UUQQ (unit from 0, question from 1); a code list is codes written one
// after another, so entry i is characters 4i-3 to 4i. Flags are one "T"/"F" per list entry.
#include <string>
#include <string_view>
#include <vector>

namespace xpexam::desktop {

// --- Reading and writing ---
// First line trimmed of blanks; "" when the file is missing, empty or unreadable.
std::string ReadRecordLine(const std::string& path);
// Up to max_lines lines from the top, padded with empty lines to exactly max_lines.
std::vector<std::string> ReadRecordLines(const std::string& path, int max_lines);
// One-line file: the text and CRLF. False when it could not be written (old file kept).
bool WriteRecordLine(const std::string& path, std::string_view text);
// Multi-line file: every line with CRLF, then one more CRLF, so the file ends with an empty line.
bool WriteRecordLines(const std::string& path, const std::vector<std::string>& lines);

// --- Code lists ---
std::string CodeText(long code);              // last four characters of "0000" & code
long CodeCount(std::string_view list);        // length / 4
std::string CodeAt(std::string_view list, long entry);  // entry 1-based; "" beyond the end
// "_" before every code: "01021507" -> "_0102_1507", so a code never matches across neighbours.
std::string KeyedCopy(std::string_view list);
// Position (1-based) of the code in the keyed copy; 0 when absent.
long FindInKeyed(std::string_view keyed, std::string_view code);
// The list entry (1-based) a keyed position belongs to.
inline long EntryOfKeyedPosition(long k) { return (k + 3) / 5; }
bool ListHasCode(std::string_view list, std::string_view code);

// Appends each code not already in the list (the test is against the list as it was).
std::string AppendCodes(std::string_view list, const std::vector<std::string>& codes);
// The old flags followed by 40 "F", cut to code_count characters.
std::string ExtendFlags(std::string_view flags, long code_count);

struct ListWithFlags {
  std::string list;
  std::string flags;
  friend bool operator==(const ListWithFlags&, const ListWithFlags&) = default;
};
// Removes every listed code with its flag; codes the list does not hold are ignored.
ListWithFlags RemoveCodes(std::string_view list, std::string_view flags, const std::vector<std::string>& codes);

// The review flag of every listed code turns "T"; a code the list does not hold, or one past the
// flags' end, changes nothing. Marked by code, so marking the same codes again changes nothing.
std::string MarkCodesReviewed(std::string_view list, std::string_view flags, const std::vector<std::string>& codes);

// --- File-level operations, each opening and closing its files itself ---
// Appends the codes to the list file and extends its flag file; both files are rewritten.
void AppendToList(const std::string& list_file, const std::string& flag_file,
                  const std::vector<std::string>& codes);
// Marks the codes reviewed (MarkCodesReviewed); the flag file is rewritten.
void MarkReviewed(const std::string& list_file, const std::string& flag_file, const std::vector<std::string>& codes);
// Removes the codes and their flags; both files are rewritten.
void RemoveFromList(const std::string& list_file, const std::string& flag_file,
                    const std::vector<std::string>& codes);
// The bookmark list's keyed copy (KeyedCopy): what a session's questions are looked up in.
std::string KeyedBookmarkList();

}  // namespace xpexam::desktop
