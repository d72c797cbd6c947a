#pragma once
// Every file the program reads or writes in the installation's data folder, the program folder
// and the learner's records folder, each named once, with a line on what it holds. Renaming a
// file is a change of its line in files.cpp. A new record file gets a function here and a
// reader and writer beside its record's others (desktop/record_lists.h for the keyed lists,
// session/paper_records.h for a record kept per paper, session/record_files.h for the rest); no
// other file spells a file's name or number.
//
// Every file is GBK text with CRLF line ends unless its line says otherwise.
#include <string>
#include <string_view>

namespace xpexam::frame {

// --- The data folder (installation().dataPath()) ---
// The bank layout: line 1 AABB, the paper and unit counts; line 2 two digits a unit, its
// question count; from line 3 one fixed paper's codes a line, paper 0 first.
std::string BankLayoutFile();
// The step texts (hints, answers, list items, tooltips): one a line, after a three-character
// line number.
std::string StepTextFile();
// A unit's own step file (its questions' step records in order) and question index file (one
// line a question: code, record count, text), unit 0 to 19; the whole unit's session slot.
std::string UnitStepFile(int unit);
std::string UnitIndexFile(int unit);
// A session slot's step file and question index file, as a unit's: slot NN's are 2888NN.mxy
// and 2888(NN + kIndexSlotDistance).mxy, NN at least two digits. Unit u's files are slot 20 + u.
inline constexpr int kIndexSlotDistance = 50;
std::string SlotStepFile(int slot);
std::string SlotIndexFile(int slot);
// The branding: the settings entries, coded as ver.txt's.
std::string BrandingFile();
// The first-run marker: "0" until the installation has recorded itself, then "1".
std::string FirstRunMarkerFile();
// The bank version: line 1, the update list's date stamp (yyyymmddhhmm) the bank came with.
std::string BankVersionFile();
// The bank's module number: line 1, equal to the product number of the program it belongs to.
std::string BankModuleFile();
// A picture of the data folder (screens, overlays, tab pages, faces, icons) by its id: a
// picture file, not text.
std::string DataPictureFile(std::string_view id);

// --- The program folder (installation().appPath()) ---
// The installation settings: the module's name, title, data folder, product number, the units'
// names, coded line by line.
std::string VersionFile();
// The popup menu file: 3 x 9 blocks of 15 lines (desktop/popup_menu_file.h).
inline constexpr const char* kPopupMenuFileName = "sMenu.sys";
std::string PopupMenuFile();
// The path of a downloaded new program, handed to the external updater: one line.
std::string UpdaterHandOffFile();
// The menu-bar pictures, by file name (desktop/menu_bar.h names them): picture files in a
// folder of their own below the program folder, which the update list's folder letter E names.
inline constexpr const char* kMenuPictureFolderName = "examdata";
std::string MenuPictureFile(std::string_view name);

// --- The records folder, the learner's records: program folder + "\ksdata" ---
// Its name below the program folder, as the update list's folder letter K names it too.
inline constexpr const char* kRecordsFolderName = "ksdata";
std::string RecordsFolder();
// Unit progress: line u + 1 is unit u, its character QQ "T" when question QQ is done, "F" not.
std::string UnitProgressFile();
// The bookmark list: one line of codes UUQQ one after another; its flags: one line, a "T" or
// "F" a code, "T" when reviewed.
std::string BookmarkListFile();
std::string BookmarkFlagFile();
// The wrong-answer list and its flags, as the bookmark list's.
std::string WrongListFile();
std::string WrongFlagFile();
// The paper history: three lines a paper (the last exam's time, the best score, "E"), fixed
// papers first, then the random papers in list order.
std::string PaperHistoryFile();
// The random paper list: one line of 40 codes a random paper, the newest first.
std::string RandomPaperListFile();
// A paper's wrong answers: one line of the codes not completed at its last hand-in (paper 0 to 29).
std::string PaperWrongFile(int paper);
// The input-method switch: line 1 "1" on, "0" off.
std::string ImeSwitchFile();
// The home screen's banner: lines 1 to 3 text, colour, link; downloaded at every home build.
std::string BannerFile();
// The update list last downloaded: line 1 its date stamp, then a line a file (folder letter,
// stamp, name); it becomes the data folder's bank version file once every file came.
std::string DownloadedUpdateListFile();
// The run's log, named by the time the start-up finished ("yyyymmddhhmmss").
std::string RunLogFile(std::string_view compact_time);

// --- The update server ---
// The update list of a data folder, below the module's address.
inline constexpr const char* kUpdateListRemoteName = "288895.txt";
// The banner, below the banner address.
inline constexpr const char* kBannerRemoteName = "170100.rar";

}  // namespace xpexam::frame
