/*
 * A TextBox keeps its text twice: as a string, and as a vector of UTF-8 characters with anchor and
 * caret indices into that vector marking the selection. Every edit goes through ReplaceSelection
 * into SetChars, which rebuilds the string, clamps the selection, scrolls the caret into view,
 * repaints, and raises Change only when the text differs. Layout is computed lazily: Lines wraps
 * the characters into visual lines and caches them until a property, font or size change clears
 * lines_valid_. Mouse, keyboard and paint code convert between pixels and character indices
 * through Lines, XOf, LineLeft and HitIndex.
 */
#include "forms/text_box.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "forms/backend.h"
#include "forms/clipboard.h"
#include "forms/draw.h"
#include "forms/dump.h"
#include "forms/runtime.h"
#include "platform/strings.h"

namespace xpexam::forms {

namespace {

// These are the control codes OnChar receives for Ctrl+C, Ctrl+V and Ctrl+X.
constexpr int kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

bool IsBreak(const std::string& c) { return c == "\r" || c == "\n"; }
// Characters of three or more UTF-8 bytes (CJK among them) may be broken before and after.
bool IsWide(const std::string& c) { return c.size() >= 3; }

// An empty character never matches, because finding an empty view would succeed at position 0.
bool OneOf(const std::string& c, std::string_view set) {
  return !c.empty() && set.find(c) != std::string_view::npos;
}
// Chinese line-breaking rules: no line starts with closing punctuation and none ends with
// opening punctuation.
bool NoLineStart(const std::string& c) {
  return OneOf(c, "。，、；：？！）」』】》〉〕〗〙〛”’…‥·～％．｝］") || (c.size() == 1 && OneOf(c, ",.;:?!)]}%"));
}
bool NoLineEnd(const std::string& c) {
  return OneOf(c, "（「『【《〈〔〖〘〚“‘［｛") || (c.size() == 1 && OneOf(c, "([{"));
}
// A break is allowed after a space or on either side of a wide character. It is never allowed
// where it would start a line with closing punctuation or end one with opening punctuation. For
// example, a break is allowed between two CJK ideographs but not before a full-width full stop.
bool BreakBetween(const std::string& before, const std::string& after) {
  if (NoLineStart(after) || NoLineEnd(before)) return false;
  return before == " " || IsWide(before) || IsWide(after);
}

// Encodes a code point as UTF-8: one byte below 0x80, two below 0x800, three below 0x10000, four
// otherwise. For example, 0xE9 gives the bytes C3 A9.
std::string Utf8(int cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Width of one character in a font, measured once.
int CharWidth(const std::string& ch, const TextStyle& style) {
  // A process-wide cache keyed by font name, pixel size, bold, italic and the character. The 0x1F
  // separator keeps the name from running into the size digits.
  static std::unordered_map<std::string, int> widths;
  std::string key = style.font.name + '\x1f' + std::to_string(PointsToPixels(style.font.size)) +
                    (style.font.bold ? 'b' : '-') + (style.font.italic ? 'i' : '-') + ch;
  if (auto it = widths.find(key); it != widths.end()) return it->second;
  // Past 4096 entries the whole cache is dropped rather than one entry evicted, which bounds its
  // size at the cost of measuring again.
  if (widths.size() > 4096) widths.clear();
  int w = MeasureText(ch, style).width;
  widths.emplace(std::move(key), w);
  return w;
}

}  // namespace

TextBox::TextBox(Container& container, std::string name, int index) : TextControl(container, std::move(name), index) {
  back_color_ = kSysWindow;
  fore_color_ = kSysWindowText;
  Move(0, 0, 1215, 285);
}

// ---- Properties ---------------------------------------------------------------------------------

void TextBox::SetText(std::string text) {
  // Assigning the current text keeps the caret and scroll where they are and raises nothing.
  if (text == text_) return;
  anchor_ = caret_ = 0;
  scroll_x_ = top_line_ = 0;
  SetChars(platform::Chars(text));
}

void TextBox::SetSelStart(int start) {
  if (start < 0) platform::Fail(380, "Invalid property value");
  // A start past the end clamps to the end, and the selection collapses to a caret there.
  anchor_ = caret_ = std::min(start, static_cast<int>(chars_.size()));
  EnsureCaretVisible();
  Invalidate();
}

void TextBox::SetSelLength(int length) {
  if (length < 0) platform::Fail(380, "Invalid property value");
  // The current start becomes the anchor and the caret goes to its far end. For example, start 3
  // and length 4 in a 5-character text give anchor 3 and caret 5.
  const int start = SelStart();
  anchor_ = start;
  caret_ = std::min(start + length, static_cast<int>(chars_.size()));
  EnsureCaretVisible();
  Invalidate();
}

std::string TextBox::SelText() const {
  std::string out;
  // The indices count entries of chars_, not bytes, so multi-byte characters come out whole.
  for (int i = SelStart(); i < SelStart() + SelLength(); ++i) out += chars_[i];
  return out;
}

void TextBox::SetSelText(const std::string& text) { ReplaceSelection(text, false); }

void TextBox::SetMultiLine(bool v) {
  multi_line_ = v;
  lines_valid_ = false;
  Invalidate();
}

void TextBox::SetScrollBars(Scrolling v) {
  scroll_bars_ = v;
  lines_valid_ = false;
  Invalidate();
}

void TextBox::SetPasswordChar(std::string c) {
  // Left(c, 1) trims the value to one. An empty string turns masking off, because Advance and
  // Paint test for empty.
  password_char_ = platform::Left(c, 1);
  lines_valid_ = false;
  Invalidate();
}

void TextBox::SetMaxLength(int n) {
  if (n < 0) platform::Fail(380, "Invalid property value");
  // The limit is checked only on typed edits in ReplaceSelection, so no relayout or repaint is
  // needed here.
  max_length_ = n;
}

void TextBox::SetAlignment(TextAlign alignment) {
  // Only values 0 to 2 pass.
  if (const int n = static_cast<int>(alignment); n < 0 || n > 2) platform::Fail(380, "Invalid property value");
  alignment_ = alignment;
  EnsureCaretVisible();
  Invalidate();
}

void TextBox::SetBorderStyle(BoxBorder style) {
  border_style_ = style;
  lines_valid_ = false;
  Invalidate();
}

void TextBox::OnFontChanged() {
  // Character widths depend on the font, so wrapping is invalidated before the caret is scrolled
  // into view. EnsureCaretVisible calls Lines, which rebuilds the cache.
  lines_valid_ = false;
  EnsureCaretVisible();
}

// ---- Layout -------------------------------------------------------------------------------------

Rect TextBox::TextArea() const {
  Rect r = PixelRect();
  // A border takes 2 pixels on each side, and the text sits one pixel further in. For example, 100
  // by 30 pixels with a border and no bar gives a 94 by 24 area at (3, 3).
  const int b = border_style_ == BoxBorder::kNone ? 0 : 2;
  const int bar = HasScrollBar() ? kScrollBarWidth : 0;
  return {b + 1, b + 1, std::max(0, r.w - 2 * b - 2 - bar), std::max(0, r.h - 2 * b - 2)};
}

Rect TextBox::ScrollBarRect() const {
  Rect r = PixelRect();
  const int b = border_style_ == BoxBorder::kNone ? 0 : 2;
  // The bar sits inside the border against the right edge and spans the full inner height.
  return {r.w - b - kScrollBarWidth, b, kScrollBarWidth, std::max(0, r.h - 2 * b)};
}

// This is the height of an empty measurement in the current style, at least 1 so that dividing by
// it never divides by zero.
int TextBox::LineHeight() const { return std::max(1, MeasureText("", Style()).height); }

int TextBox::Advance(int index) const {
  const std::string& ch = chars_[index];
  // Line breaks take no width, so a caret at a line's end sits right after its last visible
  // character.
  if (IsBreak(ch)) return 0;
  // With a password character set, every character measures as that one, so wrapping and
  // hit-testing follow the masked text.
  return CharWidth(password_char_.empty() ? ch : password_char_, Style());
}

const std::vector<TextBox::VisualLine>& TextBox::Lines() const {
  // The lines are built once per change and reused. lines_ and lines_valid_ are mutable so that
  // const callers can fill the cache.
  if (lines_valid_) return lines_;
  lines_valid_ = true;
  lines_.clear();
  const int n = static_cast<int>(chars_.size());
  // A single-line box is one visual line holding every character, line breaks included, and it
  // scrolls sideways instead of wrapping.
  if (!multi_line_) {
    lines_.push_back({0, n});
    return lines_;
  }
  const int width = TextArea().w;
  int i = 0;
  while (true) {
    const int ps = i;
    int pe = ps;
    while (pe < n && !IsBreak(chars_[pe])) ++pe;
    int start = ps, x = 0, brk = -1;
    for (int k = ps; k < pe; ++k) {
      // brk remembers the latest legal break point within the current line.
      if (k > start && BreakBetween(chars_[k - 1], chars_[k])) brk = k;
      const int w = Advance(k);
      // When character k overflows, the line breaks at the last legal point, or at k itself if
      // there is none. The loop repeats because the run carried over may still be too wide. The k
      // > start test keeps at least one character per line, so a character wider than the area
      // gets a line to itself.
      while (x + w > width && k > start) {
        int cut = brk > start ? brk : k;
        // A forced break inside a word still keeps the punctuation with its neighbour.
        if (cut == k)
          while (cut - 1 > start && (NoLineStart(chars_[cut]) || NoLineEnd(chars_[cut - 1]))) --cut;
        lines_.push_back({start, cut});
        start = cut;
        brk = -1;
        x = 0;
        // x becomes the width of the characters carried onto the new line ahead of k.
        for (int m = start; m < k; ++m) x += Advance(m);
      }
      x += w;
    }
    // An empty paragraph still yields one empty line, so "ab\r\n" gives lines {0,2} and {4,4}, and
    // the caret has a line after the final break.
    lines_.push_back({start, pe});
    if (pe >= n) break;
    i = pe + 1;
    // CR LF counts as one break; a lone CR or LF also ends a paragraph.
    if (chars_[pe] == "\r" && i < n && chars_[i] == "\n") ++i;
  }
  return lines_;
}

std::vector<std::string> TextBox::ShownLines() const {
  std::vector<std::string> out;
  for (const VisualLine& line : Lines()) {
    std::string text;
    for (int k = line.start; k < line.end; ++k) text += chars_[k];
    out.push_back(std::move(text));
  }
  return out;
}

int TextBox::XOf(const VisualLine& line, int index) const {
  int x = 0;
  // The index is clamped to the line's end, so any index past it gives the whole line's width.
  for (int k = line.start; k < std::min(index, line.end); ++k) x += Advance(k);
  return x;
}

int TextBox::LineLeft(const VisualLine& line) const {
  const Rect area = TextArea();
  const int width = XOf(line, line.end);
  // A single line wider than the area ignores alignment and is placed by the scroll offset alone.
  if (!multi_line_ && width > area.w) return area.x - scroll_x_;
  const int offset = alignment_ == TextAlign::kRight ? area.w - width : alignment_ == TextAlign::kCenter ? (area.w - width) / 2 : 0;
  return area.x + std::max(0, offset) - (multi_line_ ? 0 : scroll_x_);
}

int TextBox::LineOf(int index) const {
  const auto& lines = Lines();
  int li = 0;
  // Picks the last line starting at or before index. At a wrap point, where one line ends and the
  // next starts on the same index, the index belongs to the later line.
  for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    if (lines[i].start <= index) li = i;
  return li;
}

int TextBox::HitIndex(int x, int y) const {
  const auto& lines = Lines();
  const Rect area = TextArea();
  int li = 0;
  if (multi_line_) {
    const int row = y < area.y ? -1 : (y - area.y) / LineHeight();
    li = std::clamp(row + top_line_, 0, static_cast<int>(lines.size()) - 1);
  }
  const VisualLine& line = lines[li];
  const int lx = x - LineLeft(line);
  int acc = 0;
  for (int k = line.start; k < line.end; ++k) {
    const int w = Advance(k);
    // Rounds to the nearer edge of a character. For example, a character 7 wide has its midpoint
    // at 4, so lx 3 returns k and lx 4 moves on past it.
    if (lx < acc + (w + 1) / 2) return k;
    acc += w;
  }
  return line.end;
}

void TextBox::EnsureCaretVisible() {
  const auto& lines = Lines();
  const Rect area = TextArea();
  if (!multi_line_) {
    const VisualLine& line = lines[0];
    const int x = XOf(line, caret_);
    // Text that fits needs no scroll. Otherwise scroll_x_ moves just enough to keep the caret
    // pixel inside the area; for example, area 100 with the caret at x 130 gives scroll 31.
    if (XOf(line, line.end) <= area.w) {
      scroll_x_ = 0;
    } else {
      if (x - scroll_x_ > area.w - 1) scroll_x_ = x - area.w + 1;
      if (x < scroll_x_) scroll_x_ = x;
    }
    return;
  }
  const int visible = std::max(1, area.h / LineHeight());
  const int li = LineOf(caret_);
  if (li < top_line_) top_line_ = li;
  if (li >= top_line_ + visible) top_line_ = li - visible + 1;
  // The clamp keeps the last page full when possible; for example, 10 lines with 4 visible keep
  // top_line_ between 0 and 6.
  top_line_ = std::clamp(top_line_, 0, std::max(0, static_cast<int>(lines.size()) - visible));
}

void TextBox::ScrollBy(int lines) {
  const int visible = std::max(1, TextArea().h / LineHeight());
  const int count = static_cast<int>(Lines().size());
  // A negative count scrolls up, within the same bounds EnsureCaretVisible uses.
  top_line_ = std::clamp(top_line_ + lines, 0, std::max(0, count - visible));
  Invalidate();
}

// ---- Editing ------------------------------------------------------------------------------------

void TextBox::SetChars(std::vector<std::string> chars) {
  std::string text;
  for (const auto& c : chars) text += c;
  // The comparison happens before the move, so Change fires only on a real difference, while
  // caret-only edits still repaint.
  const bool changed = text != text_;
  chars_ = std::move(chars);
  text_ = std::move(text);
  lines_valid_ = false;
  const int n = static_cast<int>(chars_.size());
  // Callers place anchor_ and caret_ first; here they are only pulled back into the range of the
  // new length.
  anchor_ = std::min(anchor_, n);
  caret_ = std::min(caret_, n);
  EnsureCaretVisible();
  Invalidate();
  if (changed) detail::Raise(Change);
}

void TextBox::ReplaceSelection(const std::string& text, bool typed) {
  std::vector<std::string> insert = platform::Chars(text);
  // Text typed or pasted into a single-line box is cut at its first line break.
  if (typed && !multi_line_) {
    auto cut = std::find_if(insert.begin(), insert.end(), IsBreak);
    insert.erase(cut, insert.end());
  }
  const int n = static_cast<int>(chars_.size());
  const int s = SelStart(), e = s + SelLength();
  if (typed && max_length_ > 0) {
    // room counts the characters still allowed once the selection is gone. For example, limit 10
    // with 8 characters, 3 of them selected, leaves room 5.
    int room = std::max(0, max_length_ - (n - (e - s)));
    if (static_cast<int>(insert.size()) > room) {
      // A line break goes in whole or not at all: a lone CR would break the line without its LF.
      if (room > 0 && insert[room - 1] == "\r" && insert[room] == "\n") --room;
      insert.resize(room);
    }
    // With no room and nothing selected, the edit changes nothing and raises nothing; with a
    // selection, the selection is still deleted.
    if (insert.empty() && e == s) return;
  }
  std::vector<std::string> chars(chars_.begin(), chars_.begin() + s);
  chars.insert(chars.end(), insert.begin(), insert.end());
  chars.insert(chars.end(), chars_.begin() + e, chars_.end());
  // The caret lands after the inserted text, with nothing selected.
  anchor_ = caret_ = s + static_cast<int>(insert.size());
  SetChars(std::move(chars));
}

int TextBox::StepLeft(int index) const {
  if (index <= 0) return 0;
  // Stepping back over a CR LF pair moves two, so the caret never sits between them.
  if (index >= 2 && chars_[index - 1] == "\n" && chars_[index - 2] == "\r") return index - 2;
  return index - 1;
}

int TextBox::StepRight(int index) const {
  const int n = static_cast<int>(chars_.size());
  if (index >= n) return n;
  if (chars_[index] == "\r" && index + 1 < n && chars_[index + 1] == "\n") return index + 2;
  return index + 1;
}

void TextBox::MoveCaret(int index, bool extend) {
  caret_ = std::clamp(index, 0, static_cast<int>(chars_.size()));
  if (!extend) anchor_ = caret_;
  EnsureCaretVisible();
  Invalidate();
}

void TextBox::OnMouseDown(int button, int shift, int x, int y) {
  if (button != kLeftButton) return;
  if (HasScrollBar() && ScrollBarRect().Contains(x, y)) {
    ScrollBy(ScrollBarStep(ScrollBarRect(), y, 1, std::max(1, TextArea().h / LineHeight())));
    return;
  }
  // Shift keeps the old anchor, so the click extends the selection.
  MoveCaret(HitIndex(x, y), shift & kShiftMask);
  // selecting_ lets OnMouseMove drag the caret while the button is held.
  selecting_ = true;
}

void TextBox::OnMouseMove(int button, int, int x, int y) {
  if (!selecting_ || !(button & kLeftButton)) return;
  // Only the caret follows the drag; the anchor stays where the press put it.
  caret_ = HitIndex(x, y);
  EnsureCaretVisible();
  Invalidate();
}

void TextBox::OnMouseUp(int button, int, int, int) {
  if (button == kLeftButton) selecting_ = false;
}

void TextBox::OnDblClick(int x, int y) {
  const int n = static_cast<int>(chars_.size());
  const int at = HitIndex(x, y);
  // A word is any run of characters other than spaces and line breaks.
  auto word = [this](int i) { return chars_[i] != " " && !IsBreak(chars_[i]); };
  int s = std::min(at, n), e = s;
  // A click on a space or break right after a word steps back one, so the word to the left is
  // chosen.
  if (s < n && !word(s) && s > 0) --s, e = s;
  while (s > 0 && word(s - 1)) --s;
  while (e < n && word(e)) ++e;
  while (e < n && chars_[e] == " ") ++e;
  anchor_ = s;
  caret_ = e;
  selecting_ = false;
  EnsureCaretVisible();
  Invalidate();
}

void TextBox::OnKeyDown(int key, int shift) {
  const bool extend = shift & kShiftMask;
  const bool ctrl = shift & kCtrlMask;
  const auto& lines = Lines();
  switch (key) {
    case kKeyLeft:
      // With a selection and no Shift, Left collapses the selection to its start instead of
      // moving.
      if (!extend && SelLength())
        MoveCaret(SelStart(), false);
      else
        MoveCaret(StepLeft(caret_), extend);
      break;
    case kKeyRight:
      if (!extend && SelLength())
        MoveCaret(SelStart() + SelLength(), false);
      else
        MoveCaret(StepRight(caret_), extend);
      break;
    case kKeyHome:
      // Home and End use the visual line, so in a wrapped box they stop at the wrap; with Ctrl
      // they go to the ends of the text.
      MoveCaret(ctrl ? 0 : lines[LineOf(caret_)].start, extend);
      break;
    case kKeyEnd:
      MoveCaret(ctrl ? static_cast<int>(chars_.size()) : lines[LineOf(caret_)].end, extend);
      break;
    case kKeyUp:
    case kKeyDown: {
      if (!multi_line_) break;
      const int li = LineOf(caret_) + (key == kKeyUp ? -1 : 1);
      if (li < 0 || li >= static_cast<int>(lines.size())) break;
      // The target column is the caret's absolute x, so both lines' alignment counts. The new
      // index is the first whose midpoint lies at or past that column.
      const int x = LineLeft(lines[LineOf(caret_)]) + XOf(lines[LineOf(caret_)], caret_);
      const VisualLine target = lines[li];
      int index = target.start, acc = LineLeft(target);
      while (index < target.end && acc + Advance(index) / 2 < x) acc += Advance(index++);
      MoveCaret(index, extend);
      break;
    }
    case kKeyDelete:
      if (locked_) break;
      if (extend) {  // Shift+Delete cuts
        // Text masked by a password character is never put on the clipboard.
        if (SelLength() && password_char_.empty()) Clipboard::SetText(SelText());
        ReplaceSelection("", true);
        break;
      }
      // With no selection, the next character (both halves of a CR LF) is selected so that
      // ReplaceSelection removes it. At the end of the text, nothing is selected and the text is
      // unchanged.
      if (!SelLength()) caret_ = StepRight(caret_);
      ReplaceSelection("", true);
      break;
    case 45:  // Insert: Shift pastes, Ctrl copies
      if (extend) {
        if (!locked_) ReplaceSelection(Clipboard::GetText(), true);
      } else if (ctrl && SelLength() && password_char_.empty()) {
        Clipboard::SetText(SelText());
      }
      break;
    default:
      break;
  }
}

void TextBox::OnChar(int cp) {
  // Ctrl+C, Ctrl+X and Ctrl+V arrive as their control characters, after KeyPress.
  if (cp == kCtrlC || (cp == kCtrlX && !locked_)) {
    if (SelLength() && password_char_.empty()) {
      Clipboard::SetText(SelText());
      if (cp == kCtrlX) ReplaceSelection("", true);
    }
    return;
  }
  if (locked_) return;
  if (cp == kCtrlV) {
    ReplaceSelection(Clipboard::GetText(), true);
    return;
  }
  if (cp == kKeyBack) {
    // With no selection, moving the anchor back selects the previous character, or a whole CR LF.
    // At the start nothing is selected, so nothing is deleted.
    if (!SelLength()) anchor_ = StepLeft(caret_);
    if (SelLength()) ReplaceSelection("", true);
    return;
  }
  if (cp == kKeyReturn) {
    // Return inserts CR LF only in a multi-line box; a single-line box ignores it.
    if (multi_line_) ReplaceSelection("\r\n", true);
    return;
  }
  // Other control codes and DEL are not typed.
  if (cp < 32 || cp == 127) return;
  ReplaceSelection(Utf8(cp), true);
}

void TextBox::OnTabbedTo() {
  // Tabbing in selects the whole text: start 0, then a length reaching the end.
  SetSelStart(0);
  SetSelLength(static_cast<int>(chars_.size()));
}

void TextBox::OnFocus(bool got) {
  focused_ = got;
  // Losing focus ends any drag selection, so a later move with the button held does not extend it.
  selecting_ = false;
  Invalidate();
}

// ---- Drawing ------------------------------------------------------------------------------------

void TextBox::Paint(Painter& p, const Rect& r) {
  p.FillRect(r, ResolveColor(back_color_));
  if (border_style_ != BoxBorder::kNone) DrawSunkenEdge(p, r);
  const Rect area = TextArea();
  const auto& lines = Lines();
  const int lh = LineHeight();
  // The selection is drawn only while focused, unless hide_selection_ is off. Otherwise s1 and s2
  // are both 0 and the middle segment is always empty.
  const bool show_selection = focused_ || !hide_selection_;
  const int s1 = show_selection ? SelStart() : 0, s2 = show_selection ? SelStart() + SelLength() : 0;
  TextStyle style = Style();
  // Each segment is drawn as a single line because wrapping is already done by Lines.
  style.single_line = true;
  auto shown = [this](int a, int b) {
    std::string out;
    for (int k = a; k < b; ++k)
      if (!IsBreak(chars_[k])) out += password_char_.empty() ? chars_[k] : password_char_;
    return out;
  };
  p.Push(area);
  // A single-line box always draws its one line; top_line_ matters only when multi-line.
  const int first = multi_line_ ? top_line_ : 0;
  for (int li = first; li < static_cast<int>(lines.size()); ++li) {
    const int y = (li - first) * lh;
    if (y >= area.h) break;
    const VisualLine& line = lines[li];
    // Drawing inside the pushed area uses area-relative coordinates, hence the subtraction of
    // area.x. The caret below is drawn after Pop and adds area.y back.
    const int left = LineLeft(line) - area.x;
    const int cuts[4] = {line.start, std::clamp(s1, line.start, line.end), std::clamp(s2, line.start, line.end), line.end};
    for (int seg = 0; seg < 3; ++seg) {
      if (cuts[seg] >= cuts[seg + 1]) continue;
      const int x = left + XOf(line, cuts[seg]);
      const int w = XOf(line, cuts[seg + 1]) - XOf(line, cuts[seg]);
      TextStyle s = style;
      if (seg == 1) {
        p.FillRect({x, y, w, lh}, ResolveColor(kSysHighlight));
        s.color = ResolveColor(kSysHighlightText);
      }
      p.DrawText(shown(cuts[seg], cuts[seg + 1]), s, {x, y, w + 1, lh});
    }
  }
  p.Pop();
  // The caret after a text that ends at the text area's right edge (set right, or filling the
  // area) takes the column of margin beyond it, as it would be clipped away inside the area.
  if (focused_) {
    const int li = LineOf(caret_);
    // In a multi-line box the caret is drawn only when its line is among the visible rows.
    if (!multi_line_ || (li >= top_line_ && (li - top_line_) * lh < area.h)) {
      const VisualLine& line = lines[li];
      const int x = std::min(LineLeft(line) + XOf(line, caret_), area.x + area.w);
      const int y = (li - first) * lh;
      // The height is cut at the area's bottom, so a partly visible last row does not draw past
      // it.
      if (x >= area.x) p.FillRect({x, area.y + y, 1, std::min(lh, area.h - y)}, ResolveColor(fore_color_));
    }
  }
  if (HasScrollBar())
    DrawVerticalScrollBar(p, ScrollBarRect(), std::max(1, area.h / lh), static_cast<int>(lines.size()), top_line_);
}

// Only the text is dumped, quoted by DumpQuote.
std::string TextBox::DumpFields() const { return "text=" + DumpQuote(text_); }

void TextBox::CopyFrom(const Control& other) {
  TextControl::CopyFrom(other);
  if (auto* o = dynamic_cast<const TextBox*>(&other)) {
    multi_line_ = o->multi_line_;
    scroll_bars_ = o->scroll_bars_;
    password_char_ = o->password_char_;
    max_length_ = o->max_length_;
    alignment_ = o->alignment_;
    locked_ = o->locked_;
    border_style_ = o->border_style_;
    hide_selection_ = o->hide_selection_;
    // SetText comes last so the text is laid out with the copied settings. It raises Change only
    // when the text differs.
    SetText(o->text_);
  }
}

}  // namespace xpexam::forms
