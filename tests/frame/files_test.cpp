// The file catalogue against the names the installations and the learners' records already hold:
// a slip in a number or a folder here would lose a learner's records or a bank's files.
#include "frame/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/installation.h"

namespace xpexam::frame {
namespace {

// The catalogue builds its names from the shared installation, so the fixture gives it short
// roots. The data path ends in a backslash and each data name follows it directly. The app path
// "P" has no separator, and the expected app files such as "P\\ver.txt" show one being put in
// between.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    editInstallation().SetAppPath("P");
    editInstallation().SetDataPath("P\\xpdata\\");
  }
  // The installation is one object shared by every test through editInstallation(), so the roots
  // are put back here; otherwise "P" would leak into whichever test runs next.
  ~FilesTest() override { editInstallation().Reset(); }
};

// Some numbers repeat across folders: 288890, 288891, 288892 and 288895 name one file under xpdata
// and another under ksdata. Only the folder tells them apart, so each case checks the whole path
// and not only the file name.
TEST_F(FilesTest, EveryFileHasTheNameItHasAlwaysHad) {
  struct Case {
    const char* what;
    // A std::function lets plain catalogue functions and lambdas that bind an index or a name sit
    // in the same table.
    std::function<std::string()> path;
    const char* expected;
  };
  // The indexed names are pinned at one or two indices each. For example, PaperWrongFile gives
  // 182400 for paper 0 and 182429 for paper 29, and SlotStepFile(5) gives 288805.
  const Case cases[] = {
      {"bank layout", BankLayoutFile, "P\\xpdata\\288891.mxy"},
      {"step texts", StepTextFile, "P\\xpdata\\288890.mxy"},
      {"unit 0's step file", [] { return UnitStepFile(0); }, "P\\xpdata\\288820.mxy"},
      {"unit 19's index file", [] { return UnitIndexFile(19); }, "P\\xpdata\\288889.mxy"},
      {"slot 5's step file", [] { return SlotStepFile(5); }, "P\\xpdata\\288805.mxy"},
      {"slot 19's index file", [] { return SlotIndexFile(19); }, "P\\xpdata\\288869.mxy"},
      {"branding", BrandingFile, "P\\xpdata\\288901.mxy"},
      {"first-run marker", FirstRunMarkerFile, "P\\xpdata\\288892.mxy"},
      {"bank version", BankVersionFile, "P\\xpdata\\288895.mxy"},
      {"bank module", BankModuleFile, "P\\xpdata\\288899.mxy"},
      {"a data picture", [] { return DataPictureFile("l62011"); }, "P\\xpdata\\l62011.mxy"},
      {"settings", VersionFile, "P\\ver.txt"},
      {"popup menus", PopupMenuFile, "P\\sMenu.sys"},
      {"updater hand-off", UpdaterHandOffFile, "P\\uprun.dll"},
      {"a menu picture", [] { return MenuPictureFile("710099.mxy"); }, "P\\examdata\\710099.mxy"},
      {"records folder", RecordsFolder, "P\\ksdata"},
      {"unit progress", UnitProgressFile, "P\\ksdata\\288893.mxy"},
      {"bookmark list", BookmarkListFile, "P\\ksdata\\288862.mxy"},
      {"bookmark flags", BookmarkFlagFile, "P\\ksdata\\288872.mxy"},
      {"wrong-answer list", WrongListFile, "P\\ksdata\\288863.mxy"},
      {"wrong-answer flags", WrongFlagFile, "P\\ksdata\\288873.mxy"},
      {"paper history", PaperHistoryFile, "P\\ksdata\\288892.mxy"},
      {"random paper list", RandomPaperListFile, "P\\ksdata\\288891.mxy"},
      {"paper 0's wrong answers", [] { return PaperWrongFile(0); }, "P\\ksdata\\182400.mxy"},
      {"paper 29's wrong answers", [] { return PaperWrongFile(29); }, "P\\ksdata\\182429.mxy"},
      {"input-method switch", ImeSwitchFile, "P\\ksdata\\288890.mxy"},
      {"banner", BannerFile, "P\\ksdata\\170100.mxy"},
      {"downloaded update list", DownloadedUpdateListFile, "P\\ksdata\\288895.mxy"},
      {"run log", [] { return RunLogFile("20260101090000"); }, "P\\ksdata\\20260101090000.txt"},
  };
  // Each failure is tagged with the case's description, so a broken table row names the file it
  // concerns.
  for (const Case& c : cases) EXPECT_EQ(c.path(), c.expected) << c.what;
  // The remote names are plain C strings, hence EXPECT_STREQ. 288895 is the downloaded list's
  // number both here, as .txt, and locally in ksdata, as .mxy.
  EXPECT_STREQ(kUpdateListRemoteName, "288895.txt");
  EXPECT_STREQ(kBannerRemoteName, "170100.rar");
}

}  // namespace
}  // namespace xpexam::frame
