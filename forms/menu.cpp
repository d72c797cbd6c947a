// Menu items and the popup menu's own loop.
#include "forms/menu.h"

#include <algorithm>

#include "forms/color.h"
#include "forms/draw.h"
#include "forms/dump.h"
#include "forms/runtime.h"

namespace xpexam::forms {

MenuItem::MenuItem(Form& form, std::string name, int index) : form_(&form), name_(std::move(name)), index_(index) {}

// Items sharing a name, such as the elements of one array, get the slot where that name first
// appeared under this parent. That keeps them together whenever they are loaded.
MenuItem::MenuItem(MenuItem& parent, std::string name, int index)
    : parent_(&parent), form_(parent.form_), name_(std::move(name)), index_(index) {
  slot_ = parent.SlotOf(name_);
  parent.children_.push_back(this);
}

MenuItem::~MenuItem() { Detach(); }

// Only the child pointer is removed. The slot name stays with the parent, so an element loaded
// again returns to the same place.
void MenuItem::Detach() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

int MenuItem::SlotOf(const std::string& name) {
  auto it = std::find(slot_names_.begin(), slot_names_.end(), name);
  if (it != slot_names_.end()) return static_cast<int>(it - slot_names_.begin());
  slot_names_.push_back(name);
  return static_cast<int>(slot_names_.size()) - 1;
}

std::vector<MenuItem*> MenuItem::Items() const {
  std::vector<MenuItem*> items = children_;
  // Sorts by slot, then index, keeping load order for equal keys. Loaded as A, B(2), C, B(1), the
  // order is A, B(1), B(2), C.
  std::stable_sort(items.begin(), items.end(), [](const MenuItem* a, const MenuItem* b) {
    return a->slot_ != b->slot_ ? a->slot_ < b->slot_ : a->index_ < b->index_;
  });
  return items;
}

namespace {
bool AsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

// The first single "&" decides even when no letter follows it: "Save && &Quit" gives 'Q', "&-x"
// gives 0. A trailing "&" is ignored. Only without any "&" does "Open (O)" give 'O'.
char MenuItem::AccessKey() const {
  const std::string& c = caption_;
  for (size_t i = 0; i + 1 < c.size(); ++i) {
    if (c[i] != '&') continue;
    if (c[i + 1] == '&') {
      ++i;  // "&&" is a plain "&"
      continue;
    }
    return AsciiAlnum(c[i + 1]) ? Upper(c[i + 1]) : 0;
  }
  for (size_t i = 0; i + 2 < c.size(); ++i)
    if (c[i] == '(' && AsciiAlnum(c[i + 1]) && c[i + 2] == ')') return Upper(c[i + 1]);
  return 0;
}

// Copies caption and enabled state only; visibility, Click and children stay as they are.
void MenuItem::CopyFrom(const MenuItem& other) {
  caption_ = other.caption_;
  enabled_ = other.enabled_;
}

// ---- The popup --------------------------------------------------------------------------------

namespace {

// Pixel sizes of the popup layout: separator row height, caption indent, room for the cascade
// arrow, and frame inset.
constexpr int kSeparatorHeight = 9;
constexpr int kTextLeft = 20;
constexpr int kArrowSpace = 30;
constexpr int kFrame = 3;

// Takes all input while a popup is open. levels_ is a stack whose entry 0 is the popup and each
// later entry the cascade of the previous level's hot row.
class PopupSession : public InputGrab {
 public:
  struct Level {
    std::vector<MenuItem*> items;
    std::vector<Rect> rows;  // screen pixels
    Rect box;
    int hot = -1;
  };

  // Open pushes nothing when the menu has no visible items, which Empty then reports.
  PopupSession(MenuItem& menu, Point at, int flags) { Open(menu, at, flags, nullptr); }

  bool Empty() const { return levels_.empty(); }
  bool Done() const { return done_; }
  MenuItem* Chosen() const { return chosen_; }

  std::string DumpText() const override {
    std::string out;
    for (const Level& level : levels_) {
      std::string items;
      for (const MenuItem* item : level.items)
        items += (items.empty() ? "" : "|") + item->Caption() + (item->Enabled() ? "" : "(disabled)");
      out += "Menu x=" + std::to_string(level.box.x) + " y=" + std::to_string(level.box.y) +
             " w=" + std::to_string(level.box.w) + " h=" + std::to_string(level.box.h) +
             " hot=" + std::to_string(level.hot) + " items=" + DumpQuote(items) + "\n";
    }
    return out;
  }

  void Handle(const InputEvent& e) override {
    switch (e.type) {
      case EventType::kMouseMove: {
        auto [level, row] = Find({e.x, e.y});
        if (level < 0) return;
        moved_ = true;
        Hover(level, row);
        break;
      }
      case EventType::kMouseDown: {
        auto [level, row] = Find({e.x, e.y});
        // A press on the frame of a box but not on a row neither dismisses nor highlights, yet it
        // still counts as a press inside.
        if (level < 0 && !InsideAny({e.x, e.y})) {
          done_ = true;  // a press outside dismisses the popup and goes nowhere else
          return;
        }
        pressed_inside_ = true;
        if (level >= 0) Hover(level, row);
        break;
      }
      case EventType::kMouseUp: {
        auto [level, row] = Find({e.x, e.y});
        // A release chooses only after the pointer has moved onto a row or a press landed inside a
        // popup. A release that arrives before either is ignored.
        if (level < 0 || !(moved_ || pressed_inside_)) return;
        MenuItem* item = levels_[level].items[row];
        if (Choosable(item)) Choose(item);
        break;
      }
      case EventType::kKeyDown:
        Key(e.key, e.shift);
        break;
      case EventType::kMouseWheel:
      case EventType::kKeyUp:
      case EventType::kText:
      case EventType::kQuit:
      case EventType::kHostMinimized:
      case EventType::kHostRestored:
      case EventType::kScreenSize:
      case EventType::kCall:
        break;
    }
  }

  void Paint(Painter& p) override {
    TextStyle style;
    style.access_keys = true;
    style.single_line = true;
    // Levels are painted in stack order, so each cascade covers the menu it opened from.
    for (const Level& level : levels_) {
      DrawDropShadow(p, level.box);
      p.FillRect(level.box, ResolveColor(kSysMenu));
      p.StrokeRect(level.box, ResolveColor(kSysButtonShadow), 1);
      for (size_t i = 0; i < level.items.size(); ++i) {
        const MenuItem* item = level.items[i];
        const Rect& r = level.rows[i];
        if (item->IsSeparator()) {
          p.FillRect({r.x + 1, r.y + r.h / 2, r.w - 2, 1}, ResolveColor(kSysButtonShadow));
          continue;
        }
        const bool hot = static_cast<int>(i) == level.hot;
        if (hot) p.FillRect(r, ResolveColor(kSysHighlight));
        style.color = !item->Enabled() ? ResolveColor(kSysGrayText)
                      : hot            ? ResolveColor(kSysHighlightText)
                                       : ResolveColor(kSysMenuText);
        const int th = MeasureText(item->Caption(), style).height;
        p.DrawText(item->Caption(), style, {r.x + kTextLeft, r.y + (r.h - th) / 2, r.w - kTextLeft - kArrowSpace, th});
        // The cascade arrow is four columns 7, 5, 3 and 1 pixels tall, centred on the row, forming
        // a triangle that points right.
        if (HasItems(item))
          for (int k = 0; k < 4; ++k)
            p.FillRect({r.x + r.w - 12 + k, r.y + r.h / 2 - 3 + k, 1, 7 - 2 * k}, style.color);
      }
    }
  }

 private:
  // A header whose items are all hidden counts as a plain item and can be chosen.
  static bool HasItems(const MenuItem* item) {
    for (const MenuItem* c : item->Items())
      if (c->Visible()) return true;
    return false;
  }
  static bool Choosable(const MenuItem* item) { return !item->IsSeparator() && item->Enabled() && !HasItems(item); }

  void Open(MenuItem& menu, Point at, int flags, const Rect* beside) {
    Level level;
    for (MenuItem* item : menu.Items())
      if (item->Visible()) level.items.push_back(item);
    if (level.items.empty()) return;
    TextStyle style;
    style.access_keys = true;
    style.single_line = true;
    const int text_h = MeasureText("", style).height;
    // Rows are at least 19 pixels tall. The width is the widest caption plus indent, arrow room
    // and both frames.
    const int row_h = std::max(19, text_h + 5);
    int width = 0, height = 2 * kFrame;
    for (MenuItem* item : level.items) {
      width = std::max(width, MeasureText(item->Caption(), style).width);
      height += item->IsSeparator() ? kSeparatorHeight : row_h;
    }
    width += kTextLeft + kArrowSpace + 2 * kFrame;
    const int sw = CurrentBackend().ScreenWidth(), sh = CurrentBackend().ScreenHeight();
    int x = at.x, y = at.y;
    // A cascade overlaps its parent's box by 3 pixels on the right, moves to the left side if it
    // would leave the screen, and rises to fit the bottom. Its requested x is ignored.
    if (beside) {
      x = beside->x + beside->w - 3;
      if (x + width > sw) x = beside->x - width + 3;
      if (y + height > sh) y = sh - height;
    } else {
      // Flag 8 puts the right edge at the point and flag 4 centres on it. Overflow then flips the
      // popup left or up: at x 750 on an 800-pixel screen, a 120-pixel menu moves to x 630.
      if (flags & 8) x -= width;
      else if (flags & 4) x -= width / 2;
      if (x + width > sw) x -= width;
      if (y + height > sh) y -= height;
    }
    x = std::max(0, x);
    y = std::max(0, y);
    level.box = {x, y, width, height};
    int top = y + kFrame;
    for (MenuItem* item : level.items) {
      const int h = item->IsSeparator() ? kSeparatorHeight : row_h;
      level.rows.push_back({x + kFrame, top, width - 2 * kFrame, h});
      top += h;
    }
    levels_.push_back(std::move(level));
    detail::Invalidate();
  }

  std::pair<int, int> Find(Point p) const {
    // The deepest level is searched first, because cascades are drawn over their parents.
    for (int l = static_cast<int>(levels_.size()) - 1; l >= 0; --l)
      for (size_t i = 0; i < levels_[l].rows.size(); ++i)
        if (levels_[l].rows[i].Contains(p.x, p.y)) return {l, static_cast<int>(i)};
    return {-1, -1};
  }

  bool InsideAny(Point p) const {
    for (const Level& l : levels_)
      if (l.box.Contains(p.x, p.y)) return true;
    return false;
  }

  void CloseAbove(int level) {
    if (static_cast<int>(levels_.size()) > level + 1) {
      levels_.resize(level + 1);
      detail::Invalidate();
    }
  }

  void Hover(int level, int row) {
    // Cascades deeper than this level close first, even on a separator row. Moving back to a
    // parent row therefore closes its child.
    CloseAbove(level);
    Level& l = levels_[level];
    MenuItem* item = l.items[row];
    if (item->IsSeparator()) return;
    if (l.hot != row) detail::Invalidate();
    l.hot = row;
    // The cascade's top is the row's top less the frame, so its first row lines up with the header
    // row.
    if (item->Enabled() && HasItems(item)) Open(*item, {0, l.rows[row].y - kFrame}, 0, &l.box);
  }

  void Choose(MenuItem* item) {
    chosen_ = item;
    done_ = true;
  }

  // The first item of a submenu just opened from the keyboard is highlighted.
  void HighlightFirst(Level& l) {
    for (size_t i = 0; i < l.items.size(); ++i)
      if (!l.items[i]->IsSeparator()) {
        l.hot = static_cast<int>(i);
        detail::Invalidate();
        return;
      }
  }

  // A letter chooses the one item it names (a cascade opens); where several items share it,
  // each press highlights the next of them and Enter chooses.
  void AccessKey(int key) {
    Level& l = levels_.back();
    const int n = static_cast<int>(l.items.size());
    std::vector<int> named;
    for (int i = 0; i < n; ++i)
      if (!l.items[i]->IsSeparator() && l.items[i]->AccessKey() == key) named.push_back(i);
    if (named.empty()) return;
    if (named.size() > 1) {
      // Several items sharing the key cycle through them after the hot row, wrapping. With named
      // rows {1, 4, 6}, hot 4 gives 6, hot 6 gives 1, and -1 gives 1.
      auto next = std::upper_bound(named.begin(), named.end(), l.hot);
      l.hot = next == named.end() ? named.front() : *next;
      detail::Invalidate();
      return;
    }
    const int row = named.front();
    MenuItem* item = l.items[row];
    const int level = static_cast<int>(levels_.size()) - 1;
    Hover(level, row);
    // A disabled single match is highlighted but not chosen.
    if (item->Enabled() && HasItems(item)) {
      if (static_cast<int>(levels_.size()) > level + 1) HighlightFirst(levels_.back());
    } else if (Choosable(item)) {
      Choose(item);
    }
  }

  void Key(int key, int shift) {
    // Key codes of letters and digits are compared with ASCII; with Ctrl held they fall through to
    // the navigation keys.
    if (((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) && !(shift & kCtrlMask)) {
      AccessKey(key);
      return;
    }
    Level& l = levels_.back();
    const int n = static_cast<int>(l.items.size());
    auto step = [&](int dir) {
      for (int k = 1; k <= n; ++k) {
        // Steps from the hot row, wrapping and skipping separators; with nothing hot, Down starts
        // at the first row and Up at the last. Adding 2n keeps the remainder non-negative: n 5,
        // hot 0, Up gives (0 - 1 + 10) % 5 = 4. If every row is a separator, hot is unchanged.
        const int i = ((l.hot < 0 ? (dir > 0 ? -1 : n) : l.hot) + dir * k + 2 * n) % n;
        if (!l.items[i]->IsSeparator()) {
          l.hot = i;
          detail::Invalidate();
          return;
        }
      }
    };
    switch (key) {
      case kKeyEscape:
      case kKeyLeft:
        // Escape or Left closes the deepest cascade; at the top level only Escape ends the popup.
        if (levels_.size() > 1) {
          levels_.pop_back();
          detail::Invalidate();
        } else if (key == kKeyEscape) {
          done_ = true;
        }
        break;
      case kKeyUp:
        step(-1);
        break;
      case kKeyDown:
        step(1);
        break;
      case kKeyRight:
      case kKeyReturn:
        if (l.hot < 0) break;
        if (MenuItem* item = l.items[l.hot]; item->Enabled() && HasItems(item)) {
          const int level = static_cast<int>(levels_.size()) - 1;
          Hover(level, l.hot);
          // Opening a cascade from the keyboard highlights its row 0.
          if (static_cast<int>(levels_.size()) > level + 1) levels_.back().hot = 0;
        } else if (key == kKeyReturn && Choosable(item)) {
          Choose(item);
        }
        break;
      default:
        break;
    }
  }

  std::vector<Level> levels_;
  MenuItem* chosen_ = nullptr;
  bool done_ = false;
  bool moved_ = false;
  bool pressed_inside_ = false;
};

}  // namespace

void Form::PopupMenu(MenuItem& menu, int flags, std::optional<double> x, std::optional<double> y) {
  if (!loaded_) return;
  // The popup opens at the pointer unless both x and y are given, which count in twips from the
  // client area's top-left.
  Point at = Wm().Pointer();
  if (x && y) {
    Rect client = ClientScreenRect();
    at = {client.x + TwipsToPixels(*x), client.y + TwipsToPixels(*y)};
  }
  PopupSession session(menu, at, flags);
  if (session.Empty()) return;
  {
    GrabScope grab(&session);
    // The nested loop runs until an item is chosen, the popup is dismissed, or the form is
    // unloaded during it.
    detail::Invoke([&] { detail::RunUntil([&] { return session.Done() || !loaded_; }); });
  }
  // Click is raised after the grab scope has ended, so the handler runs with the popup closed and
  // input released.
  if (MenuItem* chosen = session.Chosen()) detail::Raise(chosen->Click);
}

}  // namespace xpexam::forms
