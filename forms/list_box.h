#pragma once
// The list box: a column of text items, one of them selected. Click is raised whenever the
// selection changes, by the user (mouse or arrow keys) or by code. The wheel, the scroll bar
// and the keys scroll it.
#include <optional>
#include <string>
#include <vector>

#include "forms/text_control.h"

namespace xpexam::forms {

class ListBox : public TextControl {
 public:
  ListBox(Container& container, std::string name, int index = -1);
  std::string TypeName() const override { return "ListBox"; }

  // Appends, or inserts before position index.
  void AddItem(std::string item, int index = -1);
  void Clear();
  // "" past the end; Failure 381 for a negative index.
  std::string List(int index) const;
  int ListCount() const { return static_cast<int>(items_.size()); }
  // -1 when nothing is selected.
  int ListIndex() const { return list_index_; }
  void SetListIndex(int index);
  int TopIndex() const { return top_index_; }
  void SetTopIndex(int index);
  const std::vector<std::string>& Items() const { return items_; }
  // Pixels: the height of a row at the list's font, and the rows that show inside its border.
  int ItemHeight() const;
  int VisibleRows() const;
  // Entry index as drawn, in pixels from the list's top-left corner; empty while it is scrolled
  // out of view or past the entries.
  std::optional<Rect> ItemBox(int index) const;

  bool Windowed() const override { return true; }
  bool CanFocus() const override { return true; }
  void CopyFrom(const Control& other) override;

 protected:
  bool ClickOnRelease() const override { return false; }
  void Paint(Painter& p, const Rect& r) override;
  void OnMouseDown(int button, int shift, int x, int y) override;
  void OnMouseMove(int button, int shift, int x, int y) override;
  void OnDblClick(int x, int y) override;
  void OnMouseWheel(int notches) override;
  void OnKeyDown(int key_code, int shift) override;
  void OnFocus(bool got) override;
  std::string DumpFields() const override;

 private:
  Rect Inner() const;
  bool HasScrollBar() const { return ListCount() > VisibleRows(); }
  int ItemAt(int y) const;
  // A press at x, y on the scroll bar scrolls by its arrow or the track; false elsewhere.
  bool ScrollByBar(int x, int y);
  void ShowSelection();

  std::vector<std::string> items_;
  int list_index_ = -1;
  int top_index_ = 0;
  bool focused_ = false;
};

}  // namespace xpexam::forms
