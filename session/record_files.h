#pragma once
// The learner's records the session and home share, each read and written here alone: the unit
// progress and the input-method switch; every record kept per paper is session/paper_records.h's.
// frame/files.h names the files and what their lines hold; the record lines and the keyed lists
// with their flags are the desktop's (desktop/record_lists.h), which reads the bookmark list when
// a session opens, and are used here under the same names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/record_lists.h"
#include "frame/files.h"

namespace xpexam::session {

using desktop::AppendCodes;
using desktop::AppendToList;
using desktop::CodeAt;
using desktop::CodeCount;
using desktop::CodeText;
using desktop::EntryOfKeyedPosition;
using desktop::ExtendFlags;
using desktop::FindInKeyed;
using desktop::KeyedCopy;
using desktop::ListHasCode;
using desktop::ListWithFlags;
using desktop::MarkCodesReviewed;
using desktop::MarkReviewed;
using desktop::ReadRecordLine;
using desktop::ReadRecordLines;
using desktop::RemoveCodes;
using desktop::RemoveFromList;
using desktop::WriteRecordLine;
using desktop::WriteRecordLines;
using frame::BookmarkFlagFile;
using frame::BookmarkListFile;
using frame::UnitProgressFile;
using frame::WrongFlagFile;
using frame::WrongListFile;

// --- Unit progress: line u + 1 is unit u, character QQ question QQ ("T" done, "F" not) ---
// The progress file's lines from the top, at most kUnitProgressReadLines; nothing when the file
// cannot be opened.
inline constexpr int kUnitProgressReadLines = 26;
std::optional<std::vector<std::string>> ReadUnitProgress();
// Writes the lines and the closing empty line.
bool WriteUnitProgress(const std::vector<std::string>& lines);

// --- The input-method switch: line 1 "1" on, "0" off ---
// On when line 1 reads as a number other than 0 (an empty line is off); failure 53 when the
// file cannot be opened.
bool ReadImeSwitch();
// Writes "1" or "0". False when it could not be written (the stored switch kept).
bool WriteImeSwitch(bool on);

}  // namespace xpexam::session
