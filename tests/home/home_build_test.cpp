// The home screen's load as the start-up sees it: the banner file, the bank version, the module
// check, the input-method switch, the bank layout and the unit progress file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "desktop/answer_input_method.h"
#include "forms/app.h"
#include "forms/headless.h"
#include "frame/installation.h"
#include "frame/settings.h"
#include "home/bank_layout.h"
#include "home/home_screen.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/home/home_access.h"
#include "tests/support/installation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/file_names.h"

namespace xpexam::home {
namespace {

using testing::GbkLines;

// Tests how the home screen's first build reads the installation's files: the bank version, the
// module number, the input-method switch, the banner, the bank layout and the learner's unit
// progress. SetUp writes a complete module-5 installation into a temporary folder and routes
// failure reports into reports_. Each test then removes or rewrites one file, builds the screen
// through Load, and checks the installation's tables, the controls and the reported failures. Load
// clears reports_ just before building, so only that build's reports are counted, and every build
// starts on a new headless screen.
struct Report {
  std::string tag;
  long number;
  friend bool operator==(const Report&, const Report&) = default;
};

class HomeBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the tag and number of a failure are kept and the message is dropped, so reports compare
    // by those two alone.
    platform::SetFailureReporter([this](std::string_view tag, long number, std::string_view) {
      reports_.push_back({std::string(tag), number});
    });
    frame::editInstallation().SetAppPath(dir_.path());
    frame::editInstallation().SetDataPath(dir_.path() + "\\data\\");
    frame::editInstallation().SetProductNo(5);
    // A complete installation of module 5: each test takes away or changes what it looks at.
    dir_.Write(InstallName(frame::BankVersionFile()), "202401011200\r\n");
    dir_.Write(InstallName(frame::BankModuleFile()), "5\r\n");
    // Four papers and two units of 03 and 02 questions, which gives the default progress lines
    // "FFF" and "FF".
    dir_.Write(InstallName(frame::BankLayoutFile()), "0402\r\n0302\r\n");
    for (const char* id : {"l62011", "l20060", "9l0015"}) dir_.Write(std::string("data/") + id + ".mxy", testing::SolidBmp(4, 4));
    // The home screen's button faces and panel pictures.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                  29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 52, 53, 54, 55,
                  57, 58, 64, 65, 66, 86, 87, 88, 89, 90, 91, 92, 93})
      dir_.Write("data/l200" + platform::ZeroPad(i, 2) + ".mxy", testing::SolidBmp(16, 4));
    dir_.Write(InstallName(frame::ImeSwitchFile()), "0\r\n");
    // The random paper list and the paper history (missing ones are reported).
    dir_.Write(InstallName(frame::RandomPaperListFile()), "\r\n");
    dir_.Write(InstallName(frame::PaperHistoryFile()), "\r\n");
    dir_.Write(InstallName(frame::BannerFile()), GbkLines({"欢迎"}));
  }
  void TearDown() override {
    // The session is closed before the reporter is cleared, so any report made while it closes
    // still lands in reports_.
    session_.reset();
    platform::SetFailureReporter(nullptr);
  }
  // Loads the home screen on a fresh headless screen.
  FrmFengmian& Load() {
    // emplace destroys any earlier session before creating the new one.
    session_.emplace(800, 600);
    reports_.clear();
    return FrmFengmian::Get();
  }
  std::vector<std::string> ProgressFile() const {
    return platform::ReadTextLines(dir_ / InstallName(frame::UnitProgressFile())).value_or(std::vector<std::string>{"<none>"});
  }
  int ReportsOf(std::string_view tag, long number) const {
    return static_cast<int>(std::count(reports_.begin(), reports_.end(), Report{std::string(tag), number}));
  }

  testing::TempDir dir_;
  std::vector<Report> reports_;
  std::optional<forms::HeadlessSession> session_;
};

TEST_F(HomeBuild, BankVersionLineShownAsStoredAndTrimmedForReports) {
  dir_.Write(InstallName(frame::BankVersionFile()), " 202401011200 \r\nrest\r\n");
  FrmFengmian& home = Load();
  // The installation keeps the version trimmed, while the footer shows the line as stored, spaces
  // included.
  EXPECT_EQ(frame::installation().bankVersion(), "202401011200");
  EXPECT_EQ(Ui(home).LblInfo[0].Caption(), "题库版本：V 202401011200 ");
  EXPECT_EQ(home.Caption(), "Tavrelo");

  std::filesystem::remove(dir_ / InstallName(frame::BankVersionFile()));
  FrmFengmian& again = Load();
  EXPECT_EQ(frame::installation().bankVersion(), "");
  EXPECT_EQ(Ui(again).LblInfo[0].Caption(), "题库版本：V");
  // Without the version file the version is empty and one file-not-found report is made under
  // "fengmaincsh".
  EXPECT_EQ(reports_, (std::vector<Report>{{"fengmaincsh", platform::kErrFileNotFound}}));
}

TEST_F(HomeBuild, ModuleCheckEndsTheProgramOnAnotherModule) {
  struct Case {
    std::optional<std::string> file;
    bool ends;
  } cases[] = {
      {"5\r\n", false},     {"  5\r\n", false}, {"5 apples\r\n", false}, {"6\r\n", true},
      {"05\r\n", false},    {"", true},         {"x5\r\n", true},        {std::nullopt, true},
  };
  // The module line is read as the number it starts with after spaces: "05" and "5 apples" count
  // as 5 and pass, while "6", "x5", an empty file and no file all end the program.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("<missing>"));
    std::filesystem::remove(dir_ / InstallName(frame::BankModuleFile()));
    if (c.file) dir_.Write(InstallName(frame::BankModuleFile()), *c.file);
    Load();
    EXPECT_EQ(forms::Ended(), c.ends);
    // Nothing after the check runs: the progress file is not rewritten.
    EXPECT_EQ(std::filesystem::exists(dir_ / InstallName(frame::UnitProgressFile())), !c.ends);
    std::filesystem::remove(dir_ / InstallName(frame::UnitProgressFile()));
  }
}

TEST_F(HomeBuild, InputMethodSwitchIsAnyNonZeroNumber) {
  struct Case {
    std::optional<std::string> file;
    bool on;
  } cases[] = {{"1\r\n", true}, {"2\r\n", true}, {"0\r\n", false}, {"", false}, {"on\r\n", false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("<missing>"));
    std::filesystem::remove(dir_ / InstallName(frame::ImeSwitchFile()));
    if (c.file) dir_.Write(InstallName(frame::ImeSwitchFile()), *c.file);
    // The switch is first set the opposite way, so only the build can make it match.
    desktop::editAnswerInputMethod().SetSwitching(!c.on);
    Load();
    EXPECT_EQ(desktop::answerInputMethod().switches(), c.on);
  }
}

TEST_F(HomeBuild, BannerFileGivesTextColourAndLink) {
  struct Case {
    std::optional<std::vector<std::string>> lines;
    std::string caption;
    forms::Color color;
    std::string link;
  } cases[] = {
      {std::vector<std::string>{"  A◎◎B  c ", "255", " http://example.invalid/ad "}, "A\r\n\r\nB  c", 255,
       " http://example.invalid/ad "},
      {std::vector<std::string>{"蓝色", "&HFF0000"}, "蓝色", 0xFF0000, ""},
      {std::vector<std::string>{"x", "abc", "", "ignored"}, "x", 0, ""},
      {std::vector<std::string>{"one line"}, "one line", 0, ""},
      {std::nullopt, "", 0, ""},
  };
  // The first banner line is trimmed and each ◎ in it becomes a line break. The second line is a
  // colour in decimal or "&H" hex, with anything else giving 0. The third line is the link, kept
  // with its spaces, and later lines are not read.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    std::filesystem::remove(dir_ / InstallName(frame::BannerFile()));
    if (c.lines) dir_.Write(InstallName(frame::BannerFile()), GbkLines(*c.lines));
    FrmFengmian& home = Load();
    EXPECT_EQ(Ui(home).LblAD.Caption(), c.caption);
    EXPECT_EQ(Ui(home).LblAD.ForeColor(), c.color);
    EXPECT_EQ(home.BannerLink(), c.link);
    // The picture box stays hidden but takes the label's size.
    EXPECT_FALSE(Ui(home).PicAd.Visible());
    EXPECT_DOUBLE_EQ(Ui(home).PicAd.Width(), Ui(home).LblAD.Width());
    EXPECT_DOUBLE_EQ(Ui(home).PicAd.Height(), Ui(home).LblAD.Height());
    // Only a missing file is reported.
    EXPECT_EQ(ReportsOf("fmload", platform::kErrFileNotFound), c.lines ? 0 : 1);
  }
}

TEST_F(HomeBuild, FooterAndLinkLabelsShowThePointingHand) {
  FrmFengmian& home = Load();
  for (int i : Ui(home).LblInfo.Indexes()) {
    // Every footer label except index 2 is a link and shows the custom pointer.
    const bool link = i != 2;
    EXPECT_EQ(Ui(home).LblInfo[i].MousePointer() == forms::PointerStyle::kCustom, link) << i;
    EXPECT_EQ(Ui(home).LblInfo[i].MouseIcon() != nullptr, link) << i;
  }
}

// The module's title over the home screen is 10 points, its four footer lines 9.
TEST_F(HomeBuild, TitleAndFooterFontSizes) {
  FrmFengmian& home = Load();
  EXPECT_EQ(Ui(home).LblCaption.FontSize(), 10) << "the module title's font size on the home screen";
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Ui(home).LblInfo[i].FontSize(), 9) << "footer line " << i;
}

TEST_F(HomeBuild, BankLayoutGivesPaperAndUnitCounts) {
  struct Case {
    std::string layout;
    int papers, units;
    std::vector<std::string> counts;  // unitTable column 2 of the units
  } cases[] = {
      {"1220\r\n3025\r\n", 12, 20, {"30", "25", "0"}},
      {" 0408 \r\n0102\r\n", 4, 8, {"1", "2", "0"}},
      {"0408\r\n", 4, 8, {"4", "8", "0"}},  // one line: the counts come from it too
      {"", 0, 0, {}},
  };
  // The first layout line holds two two-digit numbers, the paper and unit counts; the second holds
  // a two-digit question count per unit. With only one line its digits serve as both, so "0408"
  // gives 4 papers, 8 units and unit counts of 4 and 8. Units past the given counts read 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    dir_.Write(InstallName(frame::BankLayoutFile()), c.layout);
    Load();
    EXPECT_EQ(frame::installation().paperCount(), c.papers);
    EXPECT_EQ(frame::installation().unitCount(), c.units);
    for (size_t u = 0; u < c.counts.size(); ++u) EXPECT_EQ(frame::installation().unitTable(static_cast<long>(u), 2), c.counts[u]) << u;
    // Units of the case before that this bank does not have are gone.
    for (long u = c.units; u <= 40; ++u)
      for (long column = 2; column <= 4; ++column) EXPECT_EQ(frame::installation().unitTable(u, column), "") << u << " " << column;
  }
}

TEST_F(HomeBuild, ProgressLinesAreCutOrPaddedToTheUnitCounts) {
  // Six units of 5, 5, 50, 0, 3 and 0 questions.
  dir_.Write(InstallName(frame::BankLayoutFile()), "0406\r\n050550000300\r\n");
  // Against counts of 5, 5, 50, 0, 3 and 0, the lines change as follows. "TTF" is padded with F to
  // "TTFFF" (3 not done), "TTTTTTT" is cut to five and the empty line is padded to fifty. "TFT" is
  // cut to nothing for a unit with no questions, and "T" is padded to "TFF".
  std::vector<std::string> old = {"TTF", "TTTTTTT", "", "TFT", "T", "TTTT"};
  old.resize(27, "T");  // the 26th and 27th lines are dropped
  dir_.Write(InstallName(frame::UnitProgressFile()), GbkLines(old));
  Load();

  struct Row {
    std::string count, not_done, progress;
  } rows[] = {
      {"5", "3", "TTFFF"},
      {"5", "0", "TTTTT"},
      {"50", "50", std::string(50, 'F')},  // padded to the unit's count in one build
      {"0", "0", ""},
      {"3", "2", "TFF"},
      {"0", "0", ""},
  };
  std::vector<std::string> expected_file;
  for (long u = 0; u < 6; ++u) {
    SCOPED_TRACE(u);
    EXPECT_EQ(frame::installation().unitTable(u, 2), rows[u].count);
    EXPECT_EQ(frame::installation().unitTable(u, 3), rows[u].not_done);
    EXPECT_EQ(frame::installation().unitTable(u, 4), rows[u].progress);
    expected_file.push_back(rows[u].progress);
  }
  EXPECT_EQ(frame::installation().unitTable(6, 2), "");
  expected_file.resize(26);  // units 6 to 24 have no questions, then one empty line
  EXPECT_EQ(ProgressFile(), expected_file);
  EXPECT_TRUE(reports_.empty());

  // The next build leaves the counts as they are.
  Load();
  // A second build reads back the padded file and finds nothing to change.
  EXPECT_EQ(frame::installation().unitTable(2, 4), std::string(50, 'F'));
  EXPECT_EQ(ProgressFile(), expected_file);
}

TEST_F(HomeBuild, MissingProgressFileStartsFromNothing) {
  Load();
  EXPECT_EQ(frame::installation().unitTable(0, 4), "FFF");
  EXPECT_EQ(frame::installation().unitTable(1, 4), "FF");
  // With no progress file every unit starts all F, the file is written with 26 lines, and its
  // absence is reported once.
  EXPECT_EQ(ProgressFile().size(), 26u);
  EXPECT_EQ(reports_, (std::vector<Report>{{"fengmaincsh", platform::kErrFileNotFound}}));
}

TEST_F(HomeBuild, WithoutBankCountsTheLearnersProgressIsKept) {
  const std::string progress = GbkLines({"TTF", "TFTFT"});
  dir_.Write(InstallName(frame::UnitProgressFile()), progress);
  for (bool empty_file : {false, true}) {
    SCOPED_TRACE(empty_file);
    std::filesystem::remove(dir_ / InstallName(frame::BankLayoutFile()));
    if (empty_file) dir_.Write(InstallName(frame::BankLayoutFile()), "");
    Load();
    EXPECT_EQ(frame::installation().unitCount(), 0);
    // Without a layout, or with an empty one, the unit count is 0 and the progress file is left
    // unchanged byte for byte.
    EXPECT_EQ(platform::ReadFileBytes(dir_ / InstallName(frame::UnitProgressFile())), progress);
  }
}

TEST_F(HomeBuild, CountsBeyondTwentySixUnitsAreReportedAndDropped) {
  std::string counts;
  // 28 counts of 2, while the first line names only 20 units.
  for (int u = 0; u < 28; ++u) counts += "02";
  dir_.Write(InstallName(frame::BankLayoutFile()), "0420\r\n" + counts + "\r\n");
  Load();
  // Counts are read for up to 26 units whatever the unit count, so unit 24 still gets two
  // questions in the file. The 27th and 28th counts are each reported once as out of range.
  EXPECT_EQ(ReportsOf("fengmaincsh", platform::kErrSubscript), 2);
  EXPECT_EQ(frame::installation().unitTable(19, 4), "FF");
  EXPECT_EQ(ProgressFile()[24], "FF");
}

}  // namespace
}  // namespace xpexam::home
