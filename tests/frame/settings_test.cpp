/*
 * Tests the settings reader: how it decodes coded lines, how defaults, ver.txt and the branding
 * file are layered into the installation's entries, the values derived along the way, the failure
 * reports it raises under "readInfo", and the first-run registry record. Before each test the
 * fixture collects every failure report into a list, points the registry at a config folder inside
 * the temp dir, and sets the app path and executable name. Install writes the files, ReadSettings
 * reads them, and the assertions inspect installation() and the collected reports. Table tests
 * reset the reports for each case and label it with SCOPED_TRACE.
 */
#include "frame/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frame/installation.h"
#include "platform/codepage.h"
#include "platform/failure.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/support/installation.h"
#include "tests/support/temp_dir.h"

namespace xpexam::frame {
namespace {

using testing::TempDir;

// One captured failure report, holding only the tag and error number. The defaulted equality lets
// whole vectors of reports be compared in one assertion.
struct Report {
  std::string tag;
  long number;
  friend bool operator==(const Report&, const Report&) = default;
};

// Produces a coded line from UTF-8 text, so cases need not spell out digit groups by hand.
std::string Code(std::string_view utf8) { return testing::CodeSettingsLine(utf8); }

// Ends every line with CRLF, the last one included. An empty vector gives an empty file.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures this and drops the message text, so TearDown must clear the reporter
    // before the fixture dies.
    platform::SetFailureReporter([this](std::string_view tag, long number, std::string_view) {
      reports_.push_back({std::string(tag), number});
    });
    // Registry reads and writes land under the temp dir. The first-run test deletes this folder to
    // start each case with an empty registry.
    platform::SetRegistryFolder(dir_ / "config");
    // Because the app path is the temp dir, dataPath and the ProPath value both begin with
    // dir_.path().
    editInstallation().SetAppPath(dir_.path());
    editInstallation().SetAppExeName("xpexam");
  }
  void TearDown() override {
    // Restoring both globals keeps later tests from reporting into a destroyed fixture.
    platform::SetFailureReporter(nullptr);
    platform::SetRegistryFolder("");
  }

  // ver.txt naming the data folder "data", whose branding file and first-run marker follow.
  void Install(std::vector<std::string> ver, std::vector<std::string> branding, std::optional<std::string> marker) {
    dir_.Write("ver.txt", Lines(ver));
    dir_.Write("Data/288901.mxy", Lines(branding));
    // With nullopt the marker is simply not written, which covers the missing-marker case.
    if (marker) dir_.Write("Data/288892.mxy", *marker);
  }

  std::vector<std::string> StandardVer() {
    // The padding around the values checks trimming. Line k of ver.txt lands in entry k, so "data"
    // becomes entry 3 and "5" becomes entry 4.
    return {Code(" Windows XP "), Code("中文操作系统 "), Code(" data "), Code("5")};
  }

  // Reads the value from HKCU under Software\vemo. std::get throws if the stored value is not a
  // string.
  std::optional<std::string> Registry(const std::string& name) {
    auto v = platform::RegistryGet("Software\\vemo", name);
    if (!v) return std::nullopt;
    return std::get<std::string>(*v);
  }

  TempDir dir_;
  std::vector<Report> reports_;
};

// Each case gives the coded input, the expected text and the number of readInfo reports. For
// example, "200065500065" splits into two six-digit groups, and each group yields "A".
TEST_F(Settings, LineDecodingTable) {
  struct Case {
    const char* name;
    std::string coded;
    std::string text;
    size_t reports;
  } cases[] = {
      {"both offsets give the same letter", "200065500065", "AA", 0},
      {"a group of six zeros adds nothing", "200065000000200066", "AB", 0},
      {"code 0 adds no NUL", "200065200000200066", "AB", 0},
      {"a short last group of zeros", "20006500000", "A", 0},
      {"a short last group by its own digits", "2000651", "A", 1},
      {"double-byte by its 16-bit value", "554992", "中", 0},
      {"double-byte by its negative value", "189456", "中", 0},
      {"coded with the test coder", Code("Ab1 考试"), "Ab1 考试", 0},
      {"an impossible code is skipped, the rest decoded", "200065999999100000200066", "AB", 2},
      {"500000 is not above 500000", "500000", "", 1},
      {"65535 is the last code (no character of the code page)", "565535200065", "\xEF\xBF\xBD\xEF\xBF\xBD" "A", 0},
      {"65536 is past the last code", "565536200065", "A", 1},
      {"a group without digits", "abcdef200065", "A", 0},
      {"untrimmed", "200032200065200032", " A ", 0},
      {"empty", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the expected count belongs to that case alone.
    reports_.clear();
    EXPECT_EQ(DecodeSettingsLine(c.coded), c.text);
    EXPECT_EQ(reports_.size(), c.reports);
    for (const auto& r : reports_) EXPECT_EQ(r.tag, "readInfo");
  }
}

TEST_F(Settings, DefaultsThenVerTxtThenBrandingFile) {
  // A four-line ver.txt and a three-line branding file; the marker is not "0".
  Install(StandardVer(), {Code(" Acme "), Code("Brand module"), Code("")}, "1");
  // ReadSettings reads ver.txt first and the branding file second. Branding line l fills entry
  // l-1, so " Acme " becomes entry 0.
  ReadSettings();

  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(installation().settings(0), "Acme");          // branding line 1
  EXPECT_EQ(installation().settings(1), "Brand module");  // branding line 2 over ver.txt line 1
  EXPECT_EQ(installation().settings(2), "");              // an empty coded line empties the entry
  EXPECT_EQ(installation().settings(3), "data");          // ver.txt, trimmed
  EXPECT_EQ(installation().settings(4), "5");
  // Entries that neither file reaches keep their built-in defaults.
  EXPECT_EQ(installation().settings(9), "Tavrelo");  // defaults where no file has a line
  EXPECT_EQ(installation().settings(23), "全国");
  EXPECT_EQ(installation().settings(29), "&H666666");
  EXPECT_EQ(installation().settings(39), "");

  // Derived after ver.txt, before the branding file.
  EXPECT_EQ(installation().moduleName(), "Windows XP");
  EXPECT_EQ(installation().moduleTitle(), "中文操作系统");
  EXPECT_EQ(installation().productNo(), 5);
  // Built from the app path, a backslash, entry 3 and a trailing backslash.
  EXPECT_EQ(installation().dataPath(), dir_.path() + "\\data\\");
  EXPECT_EQ(installation().unitTable(0, 1), "http://www.example.invalid/help.html");  // default of entry 5
  EXPECT_EQ(installation().unitTable(2, 1), "Corvane");
  EXPECT_EQ(installation().unitTable(18, 1), "全国");
  // Joins entry 0 ("Acme"), entry 9 ("Tavrelo") and the module name.
  EXPECT_EQ(AppTitle(), "AcmeTavrelo——Windows XP模块");
  EXPECT_EQ(AppTitle(), DialogCaption());
}

TEST_F(Settings, UnitTitlesComeFromVerTxtBeforeTheBrandingFileOverwritesThem) {
  std::vector<std::string> ver = StandardVer();
  for (int u = 0; u <= 20; ++u) ver.push_back(Code(" 单元" + std::to_string(u)));
  // Lines 26 to 40 set their entries; 41 and 42 have none and are reported.
  for (int k = 26; k <= 42; ++k) ver.push_back(Code("v" + std::to_string(k)));
  std::vector<std::string> branding;
  for (int l = 1; l <= 43; ++l) branding.push_back(Code("b" + std::to_string(l - 1)));
  Install(ver, branding, "1");
  ReadSettings();

  EXPECT_EQ(installation().unitTable(0, 1), "单元0");
  EXPECT_EQ(installation().unitTable(20, 1), "单元20");
  EXPECT_EQ(installation().settings(5), "b5");
  EXPECT_EQ(installation().settings(40), "b40");
  EXPECT_EQ(installation().moduleName(), "Windows XP");
  // ver.txt lines 41, 42 and branding lines 42, 43: subscript out of range.
  EXPECT_EQ(reports_, (std::vector<Report>(4, {"readInfo", platform::kErrSubscript})));
}

TEST_F(Settings, MissingFilesLeaveTheDefaultsAndAreReportedOnce) {
  ReadSettings();
  // ver.txt, the branding file and the marker are all absent: one report for each. Entries 0 to 38
  // equal their trimmed defaults.
  EXPECT_EQ(reports_, (std::vector<Report>(3, {"readInfo", platform::kErrFileNotFound})));  // ver, branding, marker
  for (long i = 0; i <= 38; ++i) EXPECT_EQ(installation().settings(i), platform::Trim(SettingDefault(i))) << i;
  EXPECT_EQ(AppTitle(), "BrivantTavrelo——http://www.example.invalid模块");

  // Only the branding file missing: the ver.txt values stay.
  reports_.clear();
  dir_.Write("ver.txt", Lines(StandardVer()));
  ReadSettings();
  EXPECT_EQ(reports_, (std::vector<Report>(2, {"readInfo", platform::kErrFileNotFound})));
  EXPECT_EQ(installation().settings(1), "Windows XP");
  EXPECT_EQ(installation().settings(0), "Brivant");
}

TEST_F(Settings, ProductNumberThatDoesNotFitIsReportedAndStaysZero) {
  // 70000 does not fit the product number, so it gives one overflow report and productNo stays 0.
  Install({Code("m"), Code("t"), Code("data"), Code("70000")}, {}, "1");
  ReadSettings();
  EXPECT_EQ(installation().productNo(), 0);
  EXPECT_EQ(reports_, (std::vector<Report>{{"readInfo", platform::kErrOverflow}}));
}

// Only a marker of exactly "0", with or without CRLF, triggers the record. The record pads the
// path with 72 stars and the executable name with 36, then rewrites the marker as "1\r\n".
TEST_F(Settings, FirstRunRecordIsWrittenOnceForAMarkerOfZero) {
  struct Case {
    const char* name;
    std::optional<std::string> marker;
    bool written;
  } cases[] = {
      {"fresh installation", "0\r\n", true},
      {"no line end", "0", true},
      {"a space is not 0", "0 \r\n", false},
      {"already recorded", "1\r\n", false},
      {"empty marker", "", false},
      {"missing marker", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the registry and the marker keeps one case from leaking into the next.
    std::filesystem::remove_all(dir_ / "config");
    std::filesystem::remove(dir_ / "Data/288892.mxy");
    Install(StandardVer(), {}, c.marker);
    ReadSettings();
    if (c.written) {
      EXPECT_EQ(Registry("ProPath05"), dir_.path() + std::string(72, '*'));
      EXPECT_EQ(Registry("ProName05"), "xpexam" + std::string(36, '*'));
      EXPECT_EQ(platform::ReadFileBytes(dir_ / "Data/288892.mxy"), "1\r\n");
    } else {
      EXPECT_EQ(Registry("ProPath05"), std::nullopt);
      // Compares the marker as an optional, so a missing marker must stay missing.
      EXPECT_EQ(platform::ReadFileBytes(dir_ / "Data/288892.mxy"), c.marker);
    }
  }

  // A second start after the record leaves the registry alone.
  platform::RegistrySet("Software\\vemo", "ProPath05", std::string("moved"));
  // A fresh "0" marker overwrites "moved". The next read sees the marker "1" and writes nothing,
  // which is why the later "moved" survives.
  Install(StandardVer(), {}, "0");
  ReadSettings();
  EXPECT_EQ(Registry("ProPath05"), dir_.path() + std::string(72, '*'));
  ReadSettings();
  EXPECT_EQ(Registry("ProPath05"), dir_.path() + std::string(72, '*'));
  platform::RegistrySet("Software\\vemo", "ProPath05", std::string("moved"));
  ReadSettings();
  EXPECT_EQ(Registry("ProPath05"), "moved");
}

TEST_F(Settings, FirstRunValueNamesAndTheCharacterCountCut) {
  struct Case {
    const char* product;
    const char* nn;
  } cases[] = {{"7", "07"}, {"12", "12"}, {"123", "23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    Install({Code("m"), Code("t"), Code("data"), Code(c.product)}, {}, "0");
    ReadSettings();
    EXPECT_TRUE(Registry(std::string("ProPath") + c.nn).has_value());
    EXPECT_TRUE(Registry(std::string("ProName") + c.nn).has_value());
  }

  // Each double-byte character costs one trailing "*": the size counts characters.
  editInstallation().SetAppExeName("练习");
  int32_t size = 0;
  RegData value = std::string("练习") + std::string(36, '*');
  EXPECT_EQ(RegWrite(kHkeyCurrentUser, "Software\\vemo", "ProName", kRegSz, value, size), kRegOk);
  // 38 is the 2 characters plus the 36 stars.
  EXPECT_EQ(size, 38);
  EXPECT_EQ(Registry("ProName"), "练习" + std::string(34, '*'));

  // Numbers replace the caller's value; an unknown type writes nothing.
  value = std::string("42");
  // For kRegDword the string "42" is converted to the number 42 in the caller's value, and size
  // becomes 4.
  EXPECT_EQ(RegWrite(kHkeyCurrentUser, "Software\\vemo", "Count", kRegDword, value, size), kRegOk);
  EXPECT_EQ(value, RegData(42));
  EXPECT_EQ(size, 4);
  EXPECT_EQ(platform::RegistryGet("Software\\vemo", "Count"), platform::RegistryValue(42u));
  // Type 9 still returns kRegOk even though nothing is stored.
  EXPECT_EQ(RegWrite(kHkeyCurrentUser, "Software\\vemo", "Odd", static_cast<RegType>(9), value, size), kRegOk);
  EXPECT_EQ(platform::RegistryGet("Software\\vemo", "Odd"), std::nullopt);
}

}  // namespace
}  // namespace xpexam::frame
