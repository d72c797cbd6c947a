/*
 * Implements a scrolling list of strings with one selected entry, where list_index_ is the
 * selection (-1 for none) and top_index_ the first entry shown. Every change of selection, from
 * the mouse, a drag, the keys or code, goes through SetListIndex, which scrolls the entry into
 * view and raises Click only when the index really changes. Row geometry comes from ItemHeight and
 * Inner, the area inside a 2-pixel sunken edge, and the scroll bar takes the right kScrollBarWidth
 * pixels of that area whenever there are more entries than rows.
 */
#include "forms/list_box.h"

#include <algorithm>

#include "forms/backend.h"
#include "forms/draw.h"
#include "forms/dump.h"
#include "forms/runtime.h"

namespace xpexam::forms {

// Rows scrolled per wheel notch.
constexpr int kWheelRows = 3;

// The default size is 1215 x 1035 twips.
ListBox::ListBox(Container& container, std::string name, int index) : TextControl(container, std::move(name), index) {
  back_color_ = kSysWindow;
  fore_color_ = kSysWindowText;
  Move(0, 0, 1215, 1035);
}

// An index equal to ListCount inserts at the end, and any negative index appends. Inserting at or
// before the selection moves the selection with its entry: with entry 2 selected, an insert at 1
// makes ListIndex 3. No Click is raised.
void ListBox::AddItem(std::string item, int index) {
  if (index > ListCount()) platform::Fail(5, "Invalid procedure call or argument");
  if (index < 0) {
    items_.push_back(std::move(item));
  } else {
    items_.insert(items_.begin() + index, std::move(item));
    if (list_index_ >= index) ++list_index_;
  }
  Invalidate();
}

void ListBox::Clear() {
  items_.clear();
  list_index_ = -1;
  top_index_ = 0;
  Invalidate();
}

std::string ListBox::List(int index) const {
  if (index < 0) platform::Fail(381, "Invalid property array index");
  return index < ListCount() ? items_[index] : "";
}

// -1 clears the selection. Setting the current index again returns early, so it neither scrolls
// nor raises Click.
void ListBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) platform::Fail(380, "Invalid property value");
  if (index == list_index_) return;
  list_index_ = index;
  ShowSelection();
  Invalidate();
  detail::Raise(Click);
}

void ListBox::SetTopIndex(int index) {
  // On an empty list only 0 is accepted. The stored value is then clamped so the last page stays
  // full: with 10 entries and 4 rows, asking for 8 gives 6.
  if (index < 0 || index >= std::max(1, ListCount())) platform::Fail(380, "Invalid property value");
  top_index_ = std::clamp(index, 0, std::max(0, ListCount() - VisibleRows()));
  Invalidate();
}

// At least 1, so VisibleRows and ItemAt never divide by zero.
int ListBox::ItemHeight() const { return std::max(1, MeasureText("", Style()).height); }

Rect ListBox::Inner() const {
  // Only the size of PixelRect is used; the result is in the list's own pixels, 2 in from each
  // edge, and never negative.
  Rect r = PixelRect();
  return {2, 2, std::max(0, r.w - 4), std::max(0, r.h - 4)};
}

// At least 1, even when the list is shorter than one row.
int ListBox::VisibleRows() const { return std::max(1, Inner().h / ItemHeight()); }

std::optional<Rect> ListBox::ItemBox(int index) const {
  const int row = index - top_index_;
  if (index < 0 || index >= ListCount() || row < 0 || row >= VisibleRows()) return std::nullopt;
  const Rect in = Inner();
  // The width leaves out the scroll bar when one is shown.
  return Rect{in.x, in.y + row * ItemHeight(), in.w - (HasScrollBar() ? kScrollBarWidth : 0), ItemHeight()};
}

// Callers reach this only with entries present. Example: y 40, Inner().y 2 and rows 13 high give
// row 2, so with top_index_ 5 the result is entry 7. Rows past the end clamp to the last entry.
int ListBox::ItemAt(int y) const {
  const int row = (y - Inner().y) / ItemHeight();
  return std::clamp(top_index_ + row, 0, ListCount() - 1);
}

// Scrolls only as far as needed. With 4 rows, top 0 and entry 6 selected, top becomes 3.
void ListBox::ShowSelection() {
  if (list_index_ < 0) return;
  if (list_index_ < top_index_) top_index_ = list_index_;
  if (list_index_ >= top_index_ + VisibleRows()) top_index_ = list_index_ - VisibleRows() + 1;
}

bool ListBox::ScrollByBar(int x, int y) {
  const Rect in = Inner();
  // Only presses in the bar's column, the rightmost kScrollBarWidth pixels of the inner area, are
  // handled here.
  if (!HasScrollBar() || x < in.x + in.w - kScrollBarWidth) return false;
  const int visible = VisibleRows();
  // ScrollBarStep is given one row as the step and the visible rows as the page.
  const int delta = ScrollBarStep(in, y, 1, visible);
  top_index_ = std::clamp(top_index_ + delta, 0, std::max(0, ListCount() - visible));
  Invalidate();
  return true;
}

void ListBox::OnMouseDown(int button, int, int x, int y) {
  if (button != kLeftButton || items_.empty()) return;
  if (ScrollByBar(x, y)) return;
  // A press on the blank space below the last entry is ignored; ItemAt would otherwise clamp it to
  // the last entry and select that.
  if (y - Inner().y >= (ListCount() - top_index_) * ItemHeight()) return;
  SetListIndex(ItemAt(y));
}

// Three rows a notch, as other windows scroll by the wheel; the chosen entry stays chosen.
void ListBox::OnMouseWheel(int notches) {
  if (!HasScrollBar()) return;
  // Positive notches scroll toward the top. HasScrollBar guarantees ListCount exceeds VisibleRows,
  // so the upper bound is positive.
  top_index_ = std::clamp(top_index_ - notches * kWheelRows, 0, ListCount() - VisibleRows());
  Invalidate();
}

// The second press of a quick pair on the bar scrolls again, as the first did.
void ListBox::OnDblClick(int x, int y) {
  if (!items_.empty()) ScrollByBar(x, y);
}

void ListBox::OnMouseMove(int button, int, int x, int y) {
  // A drag with the left button held selects the entry under the pointer. Each new row raises
  // Click; staying on one row raises nothing because SetListIndex returns early.
  if (!(button & kLeftButton) || items_.empty()) return;
  const Rect in = Inner();
  if (HasScrollBar() && x >= in.x + in.w - kScrollBarWidth) return;
  if (y < in.y || y >= in.y + in.h) return;
  if (y - in.y >= (ListCount() - top_index_) * ItemHeight()) return;
  SetListIndex(ItemAt(y));
}

void ListBox::OnKeyDown(int key, int) {
  if (items_.empty()) return;
  const int last = ListCount() - 1;
  // With nothing selected (-1), Up and Down both pick entry 0, and PageDown picks VisibleRows - 1.
  int target = list_index_;
  switch (key) {
    case kKeyUp: target = std::max(0, list_index_ - 1); break;
    case kKeyDown: target = std::min(last, list_index_ + 1); break;
    case kKeyHome: target = 0; break;
    case kKeyEnd: target = last; break;
    // A page moves one row less than the visible rows: from entry 10 with 4 rows, PageUp goes to
    // 7.
    case kKeyPageUp: target = std::max(0, list_index_ - VisibleRows() + 1); break;
    case kKeyPageDown: target = std::min(last, std::max(0, list_index_) + VisibleRows() - 1); break;
    default: return;
  }
  SetListIndex(target);
}

void ListBox::OnFocus(bool got) {
  focused_ = got;
  Invalidate();
}

void ListBox::Paint(Painter& p, const Rect& r) {
  p.FillRect(r, ResolveColor(back_color_));
  DrawSunkenEdge(p, r);
  Rect in = Inner();
  const bool bar = HasScrollBar();
  const int text_w = in.w - (bar ? kScrollBarWidth : 0);
  const int h = ItemHeight();
  // Entries are clipped to the text column so long items never reach the scroll bar. The row
  // rectangles below are placed from the pushed area's corner.
  p.Push({in.x, in.y, text_w, in.h});
  TextStyle s = Style();
  s.single_line = true;
  // The loop stops once a row would start below the inner area; a partly visible last row is drawn
  // and clipped.
  for (int i = top_index_, row = 0; i < ListCount() && row * h < in.h; ++i, ++row) {
    TextStyle item = s;
    if (i == list_index_) {
      p.FillRect({0, row * h, text_w, h}, ResolveColor(kSysHighlight));
      item.color = ResolveColor(kSysHighlightText);
    }
    p.DrawText(items_[i], item, {2, row * h, text_w - 2, h});
  }
  p.Pop();
  // The bar is drawn after Pop so the text clip does not cut it off.
  if (bar) DrawVerticalScrollBar(p, {in.x + in.w - kScrollBarWidth, in.y, kScrollBarWidth, in.h}, VisibleRows(), ListCount(), top_index_);
}

std::string ListBox::DumpFields() const {
  std::string joined;
  // Entries are joined with "|": {"a", "b"} with entry 1 selected gives items "a|b" through
  // DumpQuote and index=1.
  for (size_t i = 0; i < items_.size(); ++i) joined += (i ? "|" : "") + items_[i];
  return "items=" + DumpQuote(joined) + " index=" + std::to_string(list_index_);
}

void ListBox::CopyFrom(const Control& other) {
  TextControl::CopyFrom(other);
  // Entries, selection and scroll position are copied only from another ListBox; any other control
  // copies just the base fields.
  if (auto* o = dynamic_cast<const ListBox*>(&other)) {
    items_ = o->items_;
    list_index_ = o->list_index_;
    top_index_ = o->top_index_;
  }
}

}  // namespace xpexam::forms
