// The text box: Change only on a real change, typing, selection, limits and the clipboard.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "forms/app.h"
#include "forms/clipboard.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/text_box.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "tests/forms/forms_test_util.h"

namespace xpexam::forms {
namespace {

using testing::EventLog;
using Lines = std::vector<std::string>;

// Text1 at pixels (10, 10)-(210, 30), borderless like the desktop's answer boxes; Text2 a mirror.
class FrmText : public FormOf<FrmText> {
 public:
  static inline EventLog* log = nullptr;
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  TextBox Text3{*this, "Text3"};
  Label Label1{*this, "Label1"};
  FrmText() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Move(0, 0, 9000, 6000);
    Text1.SetBorderStyle(forms::BoxBorder::kNone);
    Text1.Move(150, 150, 3000, 300);
    Text2.Move(150, 750, 3000, 300);
    Text3.SetMultiLine(true);
    Text3.SetScrollBars(forms::Scrolling::kVertical);
    Text3.Move(150, 1350, 3000, 1200);
    Label1.Move(4500, 150, 1500, 300);
    Text1.Change = [this] { (*log)("Text1.Change " + Text1.Text()); };
    Text2.Change = [this] { (*log)("Text2.Change " + Text2.Text()); };
    Text1.KeyPress = [](int& c) {
      if (c == '#') c = 0;  // the handler can discard a character
    };
    Text1.GotFocus = [] { (*log)("Text1.GotFocus"); };
    Text1.LostFocus = [] { (*log)("Text1.LostFocus"); };
  }
};

class TextBoxTest : public testing::FormsTest {
 protected:
  TextBoxTest() {
    FrmText::log = &log_;
    FrmText::Get().Show();  // the first box that can take the focus gets it
    log_.Clear();
  }
  ~TextBoxTest() override { FrmText::log = nullptr; }
  EventLog log_;
};

TEST_F(TextBoxTest, ChangeIsSynchronousAndOnlyForARealChange) {
  auto& f = FrmText::Get();
  f.Text1.SetText("abc");
  log_("after assignment");
  f.Text1.SetText("abc");
  f.Text1.SetText("");
  EXPECT_EQ(log_.lines, (Lines{"Text1.Change abc", "after assignment", "Text1.Change "}));
}

TEST_F(TextBoxTest, MirroredBoxesBounceAtMostOnce) {
  auto& f = FrmText::Get();
  f.Text1.Change = [&] { f.Text2.SetText(f.Text1.Text()); };
  f.Text2.Change = [&] {
    log_("Text2 " + f.Text2.Text());
    f.Text1.SetText(f.Text2.Text());
  };
  f.Text1.SetText("x");
  EXPECT_EQ(log_.lines, (Lines{"Text2 x"}));
}

TEST_F(TextBoxTest, TypingRaisesChangePerCharacterAndKeyPressCanDiscard) {
  in_.Click(20, 15);
  in_.Type("a#中");
  in_.Key(kKeyBack);
  Pump();
  EXPECT_EQ(log_.lines, (Lines{"Text1.Change a", "Text1.Change a中", "Text1.Change a"}));
}

TEST_F(TextBoxTest, TypedTextReplacesTheSelectionAndRespectsTheLimits) {
  auto& f = FrmText::Get();
  struct Case {
    std::string initial;
    int sel_start, sel_length, max_length;
    bool locked;
    std::string typed, expected;
  };
  const std::vector<Case> cases = {
      {"新建文件夹", 0, 5, 0, false, "abc", "abc"},
      {"hello", 1, 3, 0, false, "EY", "hEYo"},
      {"abcd", 4, 0, 5, false, "xyz", "abcdx"},
      {"abcd", 0, 4, 2, false, "xyz", "xy"},
      {"abcd", 0, 4, 0, true, "xyz", "abcd"},
  };
  for (const Case& c : cases) {
    f.Text1.SetMaxLength(c.max_length);
    f.Text1.SetLocked(c.locked);
    f.Text1.SetText(c.initial);
    f.Text1.SetFocus();
    f.Text1.SetSelStart(c.sel_start);
    f.Text1.SetSelLength(c.sel_length);
    in_.Type(c.typed);
    Pump();
    EXPECT_EQ(f.Text1.Text(), c.expected) << c.initial << " / " << c.typed;
  }
}

// A box's text with its selection as a learner sees it: "ab|cd" the caret, "a[bc]d" a selection.
std::string Shown(const TextBox& box) {
  const auto chars = platform::Chars(box.Text());
  std::string out;
  const int s = box.SelStart(), e = s + box.SelLength();
  // SelStart counts characters, a line break as two: CR and LF are characters of their own.
  for (int i = 0; i <= static_cast<int>(chars.size()); ++i) {
    if (i == s) out += e == s ? "|" : "[";
    if (i == e && e != s) out += "]";
    if (i < static_cast<int>(chars.size())) out += chars[i];
  }
  return out;
}

// The text and selection of the notation above.
std::tuple<std::string, int, int> Parse(const std::string& shown) {
  std::string text;
  int start = 0, length = 0, i = 0;
  for (const std::string& ch : platform::Chars(shown)) {
    if (ch == "|" || ch == "[") {
      start = i;
    } else if (ch == "]") {
      length = i - start;
    } else {
      text += ch;
      ++i;
    }
  }
  return {text, start, length};
}

// A key with its Shift/Ctrl state, or text typed.
struct Press {
  int key = 0, shift = 0;
  const char* typed = nullptr;
};
Press K(int key, int shift = 0) { return {key, shift, nullptr}; }
Press T(const char* typed) { return {0, 0, typed}; }

// "Shift+Delete", "typed \"xy\"": the keys as a learner names them.
std::string Name(const Press& p) {
  if (p.typed) return std::string("typed \"") + p.typed + "\"";
  const std::pair<int, const char*> names[] = {
      {kKeyBack, "Backspace"}, {kKeyDelete, "Delete"}, {kKeyHome, "Home"}, {kKeyEnd, "End"},
      {kKeyLeft, "Left"},      {kKeyRight, "Right"},   {kKeyUp, "Up"},     {kKeyDown, "Down"},
      {kKeyReturn, "Enter"},   {45, "Insert"},
  };
  std::string name = p.key >= 'A' && p.key <= 'Z' ? std::string(1, static_cast<char>(p.key)) : "key " + std::to_string(p.key);
  for (const auto& [key, n] : names)
    if (key == p.key) name = n;
  return std::string(p.shift & kCtrlMask ? "Ctrl+" : "") + (p.shift & kShiftMask ? "Shift+" : "") + name;
}

// Line breaks made visible, for messages.
std::string Visible(std::string text) {
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "⏎");
  return text;
}

// Every editing key of the text box, from a caret or a selection. The clipboard holds "剪"
// before each row; "clip" is what it holds after (nullptr: unchanged).
TEST_F(TextBoxTest, EveryEditingKeyFromEveryPlace) {
  auto& f = FrmText::Get();
  constexpr int kShift = kShiftMask, kCtrl = kCtrlMask;
  constexpr int kInsert = 45;
  struct Case {
    const char* before;
    std::vector<Press> keys;
    const char* after;
    const char* clip = nullptr;
    bool multi_line = false;
    int max_length = 0;
    const char* password = "";
    bool locked = false;
  };
  const Case cases[] = {
      // Backspace: the character before the caret, or the selection.
      {"abc|", {K(kKeyBack)}, "ab|"},
      {"a|bc", {K(kKeyBack)}, "|bc"},
      {"|abc", {K(kKeyBack)}, "|abc"},
      {"a[bc]d", {K(kKeyBack)}, "a|d"},
      {"中文|字", {K(kKeyBack)}, "中|字"},
      // Delete: the character after the caret, or the selection.
      {"ab|cd", {K(kKeyDelete)}, "ab|d"},
      {"|abc", {K(kKeyDelete)}, "|bc"},
      {"abc|", {K(kKeyDelete)}, "abc|"},
      {"a[bc]d", {K(kKeyDelete)}, "a|d"},
      {"中|文字", {K(kKeyDelete)}, "中|字"},
      {"ab|cd", {K(kKeyDelete), K(kKeyDelete)}, "ab|"},
      // Home and End, with Shift selecting from the caret, with Ctrl the whole text.
      {"ab|cd", {K(kKeyHome)}, "|abcd"},
      {"ab|cd", {K(kKeyEnd)}, "abcd|"},
      {"ab|cd", {K(kKeyHome, kShift)}, "[ab]cd"},
      {"ab|cd", {K(kKeyEnd, kShift)}, "ab[cd]"},
      {"ab|cd", {K(kKeyHome, kCtrl)}, "|abcd"},
      {"ab|cd", {K(kKeyEnd, kCtrl)}, "abcd|"},
      {"a[bc]d", {K(kKeyHome)}, "|abcd"},
      {"a[bc]d", {K(kKeyEnd)}, "abcd|"},
      // Left and Right: a character, or to the selection's edge.
      {"ab|cd", {K(kKeyLeft)}, "a|bcd"},
      {"ab|cd", {K(kKeyRight)}, "abc|d"},
      {"|ab", {K(kKeyLeft)}, "|ab"},
      {"ab|", {K(kKeyRight)}, "ab|"},
      {"a[bc]d", {K(kKeyLeft)}, "a|bcd"},
      {"a[bc]d", {K(kKeyRight)}, "abc|d"},
      // Shift with the arrows moves the caret's end of the selection only.
      {"ab|cd", {K(kKeyRight, kShift), K(kKeyRight, kShift)}, "ab[cd]"},
      {"ab|cd", {K(kKeyRight, kShift), K(kKeyRight, kShift), K(kKeyLeft, kShift)}, "ab[c]d"},
      {"ab|cd", {K(kKeyLeft, kShift), K(kKeyLeft, kShift), K(kKeyRight, kShift)}, "a[b]cd"},
      {"ab|cd", {K(kKeyLeft, kShift), K(kKeyRight, kShift)}, "ab|cd"},
      {"a[bc]d", {K(kKeyRight, kShift)}, "a[bcd]"},
      {"|ab", {K(kKeyLeft, kShift)}, "|ab"},
      {"ab|", {K(kKeyRight, kShift)}, "ab|"},
      {"ab|cd", {K(kKeyHome, kShift), K(kKeyEnd, kShift)}, "ab[cd]"},
      // Typing replaces the selection.
      {"a[bc]d", {T("X")}, "aX|d"},
      {"[abcd]", {T("中")}, "中|"},
      {"ab|cd", {T("xy")}, "abxy|cd"},
      // The clipboard: Ctrl+X, Shift+Delete cut; Ctrl+C, Ctrl+Insert copy; Ctrl+V, Shift+Insert paste.
      {"a[bc]d", {K('X', kCtrl)}, "a|d", "bc"},
      {"a[bc]d", {K(kKeyDelete, kShift)}, "a|d", "bc"},
      {"a[bc]d", {K('C', kCtrl)}, "a[bc]d", "bc"},
      {"a[bc]d", {K(kInsert, kCtrl)}, "a[bc]d", "bc"},
      {"a[bc]d", {K('V', kCtrl)}, "a剪|d"},
      {"a|d", {K(kInsert, kShift)}, "a剪|d"},
      {"a|d", {K('X', kCtrl), K('C', kCtrl)}, "a|d"},
      // The length limit holds for typing and pasting, not for deleting.
      {"abc|", {T("xyz")}, "abcx|", nullptr, false, 4},
      {"ab[cd]", {T("xyz")}, "abxy|", nullptr, false, 4},
      {"abcd|", {T("x")}, "abcd|", nullptr, false, 4},
      {"ab|cd", {K('V', kCtrl)}, "ab|cd", nullptr, false, 4},
      {"abcd|", {K(kKeyBack)}, "abc|", nullptr, false, 4},
      {"ab|cd", {K(kKeyDelete)}, "ab|d", nullptr, false, 4},
      {"a[bc]d", {K(kKeyDelete), T("xyz")}, "axy|d", nullptr, false, 4},
      // A password box edits as any other but never gives its text to the clipboard.
      {"ab|cd", {K(kKeyDelete)}, "ab|d", nullptr, false, 0, "*"},
      {"ab|cd", {K(kKeyBack)}, "a|cd", nullptr, false, 0, "*"},
      {"a[bc]d", {K('C', kCtrl)}, "a[bc]d", nullptr, false, 0, "*"},
      {"a[bc]d", {K('X', kCtrl)}, "a[bc]d", nullptr, false, 0, "*"},
      {"a[bc]d", {K(kInsert, kCtrl)}, "a[bc]d", nullptr, false, 0, "*"},
      {"a[bc]d", {K(kKeyDelete, kShift)}, "a|d", nullptr, false, 0, "*"},
      {"a[bc]d", {T("X")}, "aX|d", nullptr, false, 0, "*"},
      // A locked box moves its caret and copies but changes nothing.
      {"ab|cd", {K(kKeyDelete)}, "ab|cd", nullptr, false, 0, "", true},
      {"ab|cd", {K(kKeyBack)}, "ab|cd", nullptr, false, 0, "", true},
      {"ab|cd", {T("x")}, "ab|cd", nullptr, false, 0, "", true},
      {"a[bc]d", {K('X', kCtrl)}, "a[bc]d", nullptr, false, 0, "", true},
      {"a[bc]d", {K('C', kCtrl)}, "a[bc]d", "bc", false, 0, "", true},
      {"a[bc]d", {K(kKeyDelete, kShift)}, "a[bc]d", nullptr, false, 0, "", true},
      {"a|d", {K('V', kCtrl)}, "a|d", nullptr, false, 0, "", true},
      {"ab|cd", {K(kKeyLeft)}, "a|bcd", nullptr, false, 0, "", true},
      // Keys that type a control character and no shortcut of the box put nothing in it.
      {"ab|cd", {K(kKeyEscape)}, "ab|cd"},
      {"ab|cd", {K('B', kCtrl)}, "ab|cd"},
      {"ab|cd", {K('Q', kCtrl)}, "ab|cd"},
      {"ab|cd", {T("\x7F")}, "ab|cd"},
      {"ab|", {K(kKeyEscape)}, "ab|", nullptr, true},
      // One line: Enter, Up and Down change nothing.
      {"ab|", {K(kKeyReturn)}, "ab|"},
      {"ab|cd", {K(kKeyUp)}, "ab|cd"},
      {"ab|cd", {K(kKeyDown)}, "ab|cd"},
      // Several lines: Enter breaks the line; a line break is one step of every key.
      {"ab|", {K(kKeyReturn)}, "ab\r\n|", nullptr, true},
      {"a|b", {K(kKeyReturn)}, "a\r\n|b", nullptr, true},
      {"a[b\r\nc]d", {K(kKeyReturn)}, "a\r\n|d", nullptr, true},
      {"ab\r\n|cd", {K(kKeyBack)}, "ab|cd", nullptr, true},
      {"ab|\r\ncd", {K(kKeyDelete)}, "ab|cd", nullptr, true},
      {"ab\r\n|cd", {K(kKeyLeft)}, "ab|\r\ncd", nullptr, true},
      {"ab|\r\ncd", {K(kKeyRight)}, "ab\r\n|cd", nullptr, true},
      {"ab|\r\ncd", {K(kKeyRight, kShift)}, "ab[\r\n]cd", nullptr, true},
      {"ab\r\nc|d", {K(kKeyHome)}, "ab\r\n|cd", nullptr, true},
      {"ab\r\nc|d", {K(kKeyHome, kCtrl)}, "|ab\r\ncd", nullptr, true},
      {"a|b\r\ncd", {K(kKeyEnd)}, "ab|\r\ncd", nullptr, true},
      {"a|b\r\ncd", {K(kKeyEnd, kCtrl)}, "ab\r\ncd|", nullptr, true},
      {"a|b\r\ncd", {K(kKeyEnd, kCtrl | kShift)}, "a[b\r\ncd]", nullptr, true},
      {"aa\r\na|a", {K(kKeyUp)}, "a|a\r\naa", nullptr, true},
      {"a|a\r\naa", {K(kKeyDown)}, "aa\r\na|a", nullptr, true},
      {"a|a\r\naa", {K(kKeyUp)}, "a|a\r\naa", nullptr, true},
      {"aa\r\na|a", {K(kKeyDown)}, "aa\r\na|a", nullptr, true},
      {"a|a\r\naa", {K(kKeyDown, kShift)}, "a[a\r\na]a", nullptr, true},
      {"a[b\r\nc]d", {T("X")}, "aX|d", nullptr, true},
      // A line break is two characters of the limit: it goes in whole or not at all.
      {"ab|", {K(kKeyReturn)}, "ab\r\n|", nullptr, true, 4},
      {"abc|", {K(kKeyReturn)}, "abc|", nullptr, true, 4},
      {"abc|", {K(kKeyReturn), T("x")}, "abcx|", nullptr, true, 4},
  };
  for (const Case& c : cases) {
    TextBox& box = c.multi_line ? f.Text3 : f.Text1;
    const auto [text, start, length] = Parse(c.before);
    std::string keys;
    for (const Press& p : c.keys) keys += " " + Name(p);
    SCOPED_TRACE(Visible(c.before) + keys + (c.max_length ? " limit " + std::to_string(c.max_length) : "") +
                 (*c.password ? " password" : "") + (c.locked ? " locked" : ""));
    box.SetMaxLength(c.max_length);
    box.SetPasswordChar(c.password);
    box.SetLocked(c.locked);
    box.SetText("");
    box.SetText(text);
    box.SetFocus();
    box.SetSelStart(start);
    box.SetSelLength(length);
    Clipboard::SetText("剪");
    for (const Press& p : c.keys) {
      if (p.typed)
        in_.Type(p.typed);
      else
        in_.Key(p.key, p.shift);
    }
    Pump();
    EXPECT_EQ(Shown(box), c.after) << "what the box shows after the keys";
    EXPECT_EQ(Clipboard::GetText(), c.clip ? c.clip : "剪") << "what the clipboard holds";
  }
  f.Text1.SetMaxLength(0);
  f.Text1.SetPasswordChar("");
  f.Text1.SetLocked(false);
}

// A multi-line box three lines tall keeps the caret's line in view: typing past its last line
// scrolls one line at a time, and moving back above its first line scrolls back.
TEST_F(TextBoxTest, SeveralLinesScrollTheCaretLineIntoView) {
  auto& f = FrmText::Get();
  TextBox& box = f.Text3;
  // Two pixels of edge and one of margin above and below the lines: room for exactly three.
  const int line = MeasureText("", TextStyle{}).height;
  box.SetHeight((3 * line + 6) * 15.0);
  box.SetText("");
  box.SetFocus();
  const int bar_x = 10 + 200 - 2 - 8, bar_bottom = 90 + 3 * line + 6 - 2 - 4;
  struct Step {
    const char* what;
    std::function<void()> act;
    int caret_line, first_shown;
  } steps[] = {
      {"1", [&] { in_.Type("1"); }, 0, 0},
      {"Enter 2", [&] { in_.Key(kKeyReturn), in_.Type("2"); }, 1, 0},
      {"Enter 3: the last line shown", [&] { in_.Key(kKeyReturn), in_.Type("3"); }, 2, 0},
      {"Enter: one line past it", [&] { in_.Key(kKeyReturn); }, 3, 1},
      {"4", [&] { in_.Type("4"); }, 3, 1},
      {"Enter 5", [&] { in_.Key(kKeyReturn), in_.Type("5"); }, 4, 2},
      {"Up: still in view", [&] { in_.Key(kKeyUp); }, 3, 2},
      {"Up: the first line shown", [&] { in_.Key(kKeyUp); }, 2, 2},
      {"Up: one line above it", [&] { in_.Key(kKeyUp); }, 1, 1},
      {"Ctrl+End", [&] { in_.Key(kKeyEnd, kCtrlMask); }, 4, 2},
      {"Ctrl+Home", [&] { in_.Key(kKeyHome, kCtrlMask); }, 0, 0},
      {"the scroll bar's down arrow, twice", [&] {
         in_.Click(bar_x, bar_bottom), in_.Wait(1000), in_.Click(bar_x, bar_bottom);  // apart: no double-click
       }, 0, 2},
      {"typing on the line scrolled away brings it back", [&] { in_.Type("0"); }, 0, 0},
      {"Ctrl+End, then Backspace twice: fewer lines", [&] {
         in_.Key(kKeyEnd, kCtrlMask), in_.Key(kKeyBack), in_.Key(kKeyBack);
       }, 3, 1},
  };
  for (const Step& step : steps) {
    step.act();
    Pump();
    EXPECT_EQ(box.FirstShownLine(), step.first_shown)
        << "after " << step.what << " the caret is on line " << step.caret_line << " of " << Visible(Shown(box))
        << "; the box shows lines " << box.FirstShownLine() << " to " << box.FirstShownLine() + 2;
  }
  EXPECT_EQ(box.Text(), "01\r\n2\r\n3\r\n4");
  // A line too long for the box wraps: typing on its wrapped part scrolls as a new line does.
  in_.Key(kKeyEnd, kCtrlMask);
  int shown = static_cast<int>(box.ShownLines().size());
  while (static_cast<int>(box.ShownLines().size()) == shown) {
    in_.Type("w");
    Pump();
  }
  shown = static_cast<int>(box.ShownLines().size());
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(box.FirstShownLine(), 2) << "typing on the wrapped fifth line of " << Visible(Shown(box));
}

// The caret after the last character shows wherever the text is set: set right, the text ends
// at the right edge of the text area and the caret takes the margin column beyond it.
TEST_F(TextBoxTest, TheCaretAfterTheTextShowsHoweverItIsSet) {
  auto& f = FrmText::Get();
  f.Text1.SetText("abc");
  f.Text1.SetFocus();
  const Rect box = f.Text1.ScreenRect();
  const int width = MeasureText("abc", TextStyle{}).width;
  // The column just after the text: the text area starts one pixel inside the box.
  const std::tuple<TextAlign, const char*, int> cases[] = {
      {TextAlign::kLeft, "left", box.x + 1 + width},
      {TextAlign::kCenter, "centred", box.x + 1 + (box.w - 2 - width) / 2 + width},
      {TextAlign::kRight, "right", box.x + box.w - 1},
  };
  for (const auto& [align, name, column] : cases) {
    f.Text1.SetAlignment(align);
    f.Text1.SetSelStart(3);
    Pump();
    int caret = 0;
    for (int y = box.y + 1; y < box.y + box.h - 1; ++y) caret += ComposeScreen().PixelAt(column, y) == Rgb(0, 0, 0);
    EXPECT_GE(caret, MeasureText("", TextStyle{}).height - 1) << "set " << name << ", at x " << column;
  }
}

TEST_F(TextBoxTest, SelectionProperties) {
  auto& f = FrmText::Get();
  f.Text1.SetText("Report 2024");
  EXPECT_EQ(f.Text1.SelStart(), 0);
  f.Text1.SetSelStart(7);
  f.Text1.SetSelLength(99);
  EXPECT_EQ(f.Text1.SelLength(), 4);
  EXPECT_EQ(f.Text1.SelText(), "2024");
  f.Text1.SetSelText("2025");
  EXPECT_EQ(f.Text1.Text(), "Report 2025");
  EXPECT_EQ(f.Text1.SelStart(), 11);
  EXPECT_THROW(f.Text1.SetSelStart(-1), platform::Failure);
}

TEST_F(TextBoxTest, MouseSelectionAndKeyboardSelection) {
  auto& f = FrmText::Get();
  f.Text1.SetText("Report file");
  std::string selected_on_release;
  f.Text1.MouseUp = [&](int, int, double, double) { selected_on_release = f.Text1.SelText(); };
  // Press before the first character and drag past the end of the first word.
  TextStyle style;
  const int word = MeasureText("Report", style).width;
  in_.Press(11, 20);
  in_.Move(11 + word / 2, 20);
  in_.Move(11 + word + 1, 20);
  in_.Release(11 + word + 1, 20);
  Pump();
  EXPECT_EQ(selected_on_release, "Report");
  // Shift+Right extends by one character, a plain Left collapses to the start.
  in_.Key(kKeyRight, kShiftMask);
  Pump();
  EXPECT_EQ(f.Text1.SelText(), "Report ");
  in_.Key(kKeyLeft);
  in_.Key(kKeyEnd, kShiftMask);
  Pump();
  EXPECT_EQ(f.Text1.SelText(), "Report file");
}

// A drag that starts on the scroll bar selects nothing, however the text was clicked before.
TEST_F(TextBoxTest, ADragFromTheScrollBarSelectsNothing) {
  auto& f = FrmText::Get();
  TextBox& box = f.Text3;
  box.SetText("alpha beta\r\ngamma delta");
  in_.Click(12, 95);  // before the first character
  Pump();
  ASSERT_EQ(box.SelStart(), 0);
  const int bar_x = 10 + 200 - 2 - 8;
  in_.Press(bar_x, 95);
  in_.Move(bar_x - 60, 95);
  in_.Move(40, 110);
  in_.Release(40, 110);
  Pump();
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 0) << "the drag from the scroll bar selected '" << box.SelText() << "'";
}

TEST_F(TextBoxTest, DoubleClickSelectsAWord) {
  auto& f = FrmText::Get();
  f.Text1.SetText("one two");
  TextStyle style;
  const int x = 11 + MeasureText("one t", style).width;
  in_.DblClick(x, 20);
  Pump();
  EXPECT_EQ(f.Text1.SelText(), "two");
}

TEST_F(TextBoxTest, ClipboardAndPasswordCharacter) {
  auto& f = FrmText::Get();
  f.Text1.SetText("secret");
  f.Text1.SetFocus();
  f.Text1.SetSelLength(6);
  in_.Key('C', kCtrlMask);
  in_.Key(kKeyEnd);
  in_.Key('V', kCtrlMask);
  Pump();
  EXPECT_EQ(f.Text1.Text(), "secretsecret");
  f.Text1.SetPasswordChar("*");
  Clipboard::SetText("x");
  f.Text1.SetSelStart(0);
  f.Text1.SetSelLength(3);
  in_.Key('C', kCtrlMask);  // a password box never gives its text away
  Pump();
  EXPECT_EQ(Clipboard::GetText(), "x");
  // Pasting a line break into a one-line box keeps the first line.
  Clipboard::SetText("ab\r\ncd");
  f.Text2.SetFocus();
  in_.Key('V', kCtrlMask);
  Pump();
  EXPECT_EQ(f.Text2.Text(), "ab");
}

TEST_F(TextBoxTest, MultiLineEnterAndFocusByClick) {
  auto& f = FrmText::Get();
  in_.Click(20, 100);
  in_.Type("ab");
  in_.Key(kKeyReturn);
  in_.Type("c");
  in_.Key(kKeyBack);
  in_.Key(kKeyBack);
  Pump();
  EXPECT_EQ(f.Text3.Text(), "ab");
  EXPECT_EQ(f.ActiveControl(), &f.Text3);
  // A click on a windowless label leaves the focus where it was.
  in_.Click(310, 15);
  Pump();
  EXPECT_EQ(f.ActiveControl(), &f.Text3);
}

TEST_F(TextBoxTest, SetFocusFailsHarmlesslyOnAHiddenBox) {
  auto& f = FrmText::Get();
  f.Text1.SetVisible(false);
  EXPECT_FALSE(platform::Try([&] { f.Text1.SetFocus(); }));
  FrmText::Get().Hide();
  f.Text1.SetVisible(true);
  EXPECT_FALSE(platform::Try([&] { f.Text1.SetFocus(); }));  // its window is not shown
}

TEST_F(TextBoxTest, KeysGoToTheWindowWhenTheFocusedBoxIsHidden) {
  auto& f = FrmText::Get();
  f.Text2.SetFocus();
  f.Text1.SetFocus();
  f.Text1.SetVisible(false);
  in_.Type("z");
  Pump();
  EXPECT_EQ(f.Text1.Text(), "");
  EXPECT_EQ(log_.lines, (Lines{"Text1.LostFocus", "Text1.GotFocus", "Text1.LostFocus"}));
}

}  // namespace
}  // namespace xpexam::forms
