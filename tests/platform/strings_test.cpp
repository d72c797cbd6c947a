/*
 * Tests the string and number helpers: character positions counted from 1 over UTF-8 text, Val's
 * reading of decimal, hex and octal text, rounding with overflow failures, the date formats and
 * Split.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace xpexam::platform {
namespace {

TEST(Strings, CharacterPositionsCountCharactersNotBytes) {
  // "0001" is 4 characters, the Chinese run is 5 and "|x" is 2, so 11 characters in all, though
  // the UTF-8 bytes are many more.
  const std::string s = "0001打开记事本|x";
  EXPECT_EQ(Len(s), 11);
  EXPECT_EQ(Mid(s, 5, 5), "打开记事本");
  EXPECT_EQ(Mid(s, 11), "x");
  // Position 12 is one past the end and gives an empty string rather than a Failure; only a
  // position below 1 throws.
  EXPECT_EQ(Mid(s, 12), "");
  EXPECT_EQ(Mid(s, 40, 3), "");
  EXPECT_EQ(Left(s, 6), "0001打开");
  EXPECT_EQ(Right(s, 2), "|x");
  EXPECT_EQ(Right(s, 99), s);
  // InStr gives a 1-based character position, or 0 when nothing is found; starting at 5 skips past
  // all the zeros, so it finds none.
  EXPECT_EQ(InStr(s, "|"), 10);
  EXPECT_EQ(InStr(s, "记事"), 7);
  EXPECT_EQ(InStr(s, "0", 2), 2);
  EXPECT_EQ(InStr(s, "0", 5), 0);
  EXPECT_EQ(InStrNoCase("abcDEF", "def"), 4);
}

// Positions count from 1 and lengths from 0, in every form: a caller's slip is an error, not
// a quiet empty string.
TEST(Strings, APositionBelowOneOrANegativeLengthIsRefused) {
  const std::string s = "打开x";
  EXPECT_THROW(Mid(s, 0, 1), Failure);
  EXPECT_THROW(Mid(s, 0), Failure);
  EXPECT_THROW(Mid(s, -3), Failure);
  EXPECT_THROW(Mid(s, 1, -1), Failure);
  EXPECT_THROW(Left(s, -1), Failure);
  EXPECT_THROW(Right(s, -1), Failure);
  EXPECT_THROW(InStr(s, "x", 0), Failure);
  EXPECT_THROW(InStrNoCase(s, "X", 0), Failure);
  EXPECT_EQ(Mid(s, 1, 0), "");
  EXPECT_EQ(Left(s, 0), "");
  EXPECT_EQ(Right(s, 0), "");
}

TEST(Strings, TrimRemovesOnlySpaces) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Tabs are not spaces, so they stay.
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, ValReadsLikeTheSystem) {
  // Val skips spaces anywhere, stops at the first character it cannot read and gives 0 for text
  // with no leading number. Four hex digits wrap as a signed 16-bit value, so &HFFFF is -1 and
  // &H8000 is -32768.
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"00120", 120}, {" 1 2 3", 123}, {"-0042", -42}, {"12ab", 12}, {"ab12", 0}, {"", 0},
      {"-", 0},       {"3.5", 3.5},    {"&HFF", 255}, {"&HFFFF", -1}, {"&H8000", -32768},
      {"&H00FF0000", 16711680},        {"1e3", 1000}, {"  -7x", -7},
      // Up to eight hex digits are a signed 32-bit value; more are read as they stand.
      {"&H7FFFFFFF", 2147483647}, {"&H80000000", -2147483648.0}, {"&HFFFFFFFF", -1},
      {"&H100000000", 4294967296.0}, {"&H0080000000", 2147483648.0}, {"&O17777777777", 2147483647},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Strings, RoundingIsHalfToEvenWithOverflowFailure) {
  // CInt(2.5) gives 2 and CInt(3.5) gives 4. 32767.5 rounds to 32768, which lies outside the
  // 16-bit range, so it throws, as does ValInt("99999").
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(3.5), 4);
  EXPECT_EQ(CInt(-2.5), -2);
  EXPECT_EQ(CInt(32767.4), 32767);
  EXPECT_THROW(CInt(32767.5), Failure);
  EXPECT_THROW(CInt(-32769), Failure);
  EXPECT_EQ(CLng(2147483647.0), 2147483647);
  EXPECT_THROW(CLng(2147483648.0), Failure);
  EXPECT_THROW(ValInt("99999"), Failure);
}

TEST(Strings, DateFormats) {
  // The paper history's time and the log's entries, the log file's name, the sign-in page's date.
  struct Case {
    // The fields run year, month, day, hour, minute, second, as {2026, 3, 7, 9, 5, 2} gives
    // "2026-03-07 09:05:02".
    DateTime t;
    const char* written;
    const char* file_name;
    const char* sign_in;
  } cases[] = {
      {{2026, 3, 7, 9, 5, 2}, "2026-03-07 09:05:02", "20260307090502", "2026年03月07日"},
      {{2024, 2, 29, 14, 30, 8}, "2024-02-29 14:30:08", "20240229143008", "2024年02月29日"},
      {{2026, 11, 12, 12, 0, 0}, "2026-11-12 12:00:00", "20261112120000", "2026年11月12日"},
      {{2026, 12, 31, 23, 59, 59}, "2026-12-31 23:59:59", "20261231235959", "2026年12月31日"},
      {{2027, 1, 1, 0, 0, 0}, "2027-01-01 00:00:00", "20270101000000", "2027年01月01日"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(c.t), c.written) << "最后考试时间 would read " << FormatDateTime(c.t) << " for " << c.written;
    EXPECT_EQ(FormatCompact(c.t), c.file_name) << "the log file would be named " << FormatCompact(c.t) << ".txt for "
                                               << c.file_name << ".txt";
    EXPECT_EQ(FormatChineseDate(c.t), c.sign_in) << "the sign-in page would show " << FormatChineseDate(c.t) << " for "
                                                 << c.sign_in;
  }
  const DateTime t{2026, 3, 7, 9, 5, 2};
  DateTime back;
  ASSERT_TRUE(ParseDateTime("2026-03-07 09:05:02", back));
  EXPECT_EQ(back, t);
  // Text that is no date makes ParseDateTime return false.
  EXPECT_FALSE(ParseDateTime("-1", back));
}

TEST(Strings, SplitKeepsEmptyParts) {
  EXPECT_EQ(Split("a||b", "|"), (std::vector<std::string>{"a", "", "b"}));
  // Empty input yields one empty part, not an empty list.
  EXPECT_EQ(Split("", "|"), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace xpexam::platform
