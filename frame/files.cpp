/*
 * Builds every file path from three roots: the data folder, the program folder and the records
 * folder below it. Unit files are mapped onto session slots numbered from 20. A slot's index file
 * is numbered kIndexSlotDistance above its step file. Each path is rebuilt from installation() on
 * every call, so nothing is cached.
 */
#include "frame/files.h"

#include "frame/installation.h"
#include "platform/strings.h"

namespace xpexam::frame {
namespace {

// No separator is added after dataPath, unlike the other two roots, which join with a backslash.
std::string DataFile(std::string_view name) { return installation().dataPath() + std::string(name); }
std::string ProgramFile(std::string_view name) { return installation().appPath() + "\\" + std::string(name); }
std::string RecordFile(std::string_view name) { return RecordsFolder() + "\\" + std::string(name); }

// The session slots' and units' files: "2888" and the number, at least two digits.
std::string SlotFile(long number) { return DataFile("2888" + platform::ZeroPad(number, 2) + ".mxy"); }
// Unit u uses slot 20 + u. Unit 3's step file is 288823.mxy and its index file 288873.mxy (23 +
// 50).
constexpr int kUnitSlots = 20;

}  // namespace

std::string BankLayoutFile() { return DataFile("288891.mxy"); }
std::string StepTextFile() { return DataFile("288890.mxy"); }
std::string UnitStepFile(int unit) { return SlotStepFile(kUnitSlots + unit); }
std::string UnitIndexFile(int unit) { return SlotIndexFile(kUnitSlots + unit); }
std::string SlotStepFile(int slot) { return SlotFile(slot); }
std::string SlotIndexFile(int slot) { return SlotFile(static_cast<long>(slot) + kIndexSlotDistance); }
std::string BrandingFile() { return DataFile("288901.mxy"); }
std::string FirstRunMarkerFile() { return DataFile("288892.mxy"); }
std::string BankVersionFile() { return DataFile("288895.mxy"); }
std::string BankModuleFile() { return DataFile("288899.mxy"); }
std::string DataPictureFile(std::string_view id) { return DataFile(std::string(id) + ".mxy"); }

std::string VersionFile() { return ProgramFile("ver.txt"); }
std::string PopupMenuFile() { return ProgramFile(kPopupMenuFileName); }
std::string UpdaterHandOffFile() { return ProgramFile("uprun.dll"); }
std::string MenuPictureFile(std::string_view name) {
  return ProgramFile(std::string(kMenuPictureFolderName) + "\\" + std::string(name));
}

// Every RecordFile path is therefore appPath, then ksdata, then the name, joined with backslashes.
std::string RecordsFolder() { return ProgramFile(kRecordsFolderName); }
std::string UnitProgressFile() { return RecordFile("288893.mxy"); }
std::string BookmarkListFile() { return RecordFile("288862.mxy"); }
std::string BookmarkFlagFile() { return RecordFile("288872.mxy"); }
std::string WrongListFile() { return RecordFile("288863.mxy"); }
std::string WrongFlagFile() { return RecordFile("288873.mxy"); }
// This shares its name with the data folder's first-run marker, and 288890, 288891 and 288895 are
// reused the same way; only the root keeps these files apart.
std::string PaperHistoryFile() { return RecordFile("288892.mxy"); }
std::string RandomPaperListFile() { return RecordFile("288891.mxy"); }
// Paper 7 gives 182407.mxy, padded to two digits like the slot numbers.
std::string PaperWrongFile(int paper) { return RecordFile("1824" + platform::ZeroPad(paper, 2) + ".mxy"); }
std::string ImeSwitchFile() { return RecordFile("288890.mxy"); }
std::string BannerFile() { return RecordFile("170100.mxy"); }
std::string DownloadedUpdateListFile() { return RecordFile("288895.mxy"); }
std::string RunLogFile(std::string_view compact_time) { return RecordFile(std::string(compact_time) + ".txt"); }

}  // namespace xpexam::frame
