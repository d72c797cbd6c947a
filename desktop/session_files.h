#pragma once
// Assembly of a session's step file and question index file from the units' own files.
#include <string>
#include <string_view>
#include <vector>

namespace xpexam::desktop {

// Rewrites the slot's files (frame::SlotStepFile, frame::SlotIndexFile) with the question
// index line and the step records of every one of codes (4-character codes UUQQ, in order)
// and sets questionCount and code. Lines are copied byte for byte. A failing file
// operation is reported under "initshiti"; a code whose unit files cannot be read is left out
// of both files, so their counts stay consistent.
void AssembleSessionFiles(const std::string& codes, int slot);

// The text of a slot's step file and index file.
struct AssembledFiles {
  std::string steps, index;
};
// Every question of codes (unit * 100 + question, in order): its index line and its step
// records, copied byte for byte from its unit's own files (the index line of the question, or
// the unit's last line when it has fewer). A unit whose files cannot be read is reported under
// tag and its questions are left out of both files.
AssembledFiles AssembleQuestions(const std::vector<long>& codes, std::string_view tag);
// Writes the slot's step file or its index file; false when it cannot be written.
bool WriteStepFile(int slot, const AssembledFiles& files);
bool WriteIndexFile(int slot, const AssembledFiles& files);

}  // namespace xpexam::desktop
