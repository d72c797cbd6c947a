// The drawn context menu of a right-click step (RightKeyMenu, ClearContextMenus), its submenu (DrawContextSubmenu)
// and the pointer's travel to the item (TimerRM) and the sub-item (TimerRS). The menus are the
// desktop's popups: its reader of the popup menu file, its entries and the step code's digits.
#include <string>
#include <vector>

#include "demo/aiming.h"
#include "demo/demonstration.h"
#include "desktop/demonstration_state.h"
#include "desktop/popup_menu_file.h"
#include "desktop/step_record.h"
#include "frame/installation.h"
#include "frame/settings.h"
#include "platform/failure.h"
#include "platform/strings.h"

namespace xpexam::demo {

using desktop::StepRecord;
using platform::CInt;
using platform::Try;

namespace {

// Block lines of the popup menu of the step code; empty lines when the file cannot be read.
desktop::PopupBlock ReadBlock(int16_t step_code, int menu) {
  // An unreadable popup file gives an empty block, so the menu is drawn with no rows.
  return desktop::ReadPopupBlock(desktop::DrawnPopupType(step_code), menu).value_or(desktop::PopupBlock{});
}

// A drawn menu's separator row at y: its line starts at the menu's left edge; the right end
// follows the menu's width once it is known.
void ShowSeparator(forms::ControlArray<forms::Line>& lines, int index, double menu_left, double y) {
  Try([&] {
    forms::Line& sep = lines[index];
    // The line begins 60 in from the menu's left and keeps its current right end; the callers then
    // set X2 from the finished width.
    sep.SetEnds(menu_left + 60, y, sep.X2(), y);
    sep.SetVisible(true);
  });
}

}  // namespace

forms::ControlArray<forms::Label>* FrmYanShi::PlainGroupLabels(int group_digit) {
  forms::ControlArray<forms::Label>* plains[desktop::kPopupPlainGroups] = {&LRM2, &LRM4, &LRM6, &LRM9};
  const desktop::PopupEntryLines* e = desktop::PopupEntryOf(group_digit);
  // Plain groups map by the entry's ordinal: 1 to LRM2, 2 to LRM4, 3 to LRM6, 4 to LRM9.
  return e && !e->cascade() ? plains[e->ordinal - 1] : nullptr;
}

void FrmYanShi::ClearContextMenus() {
  if (!desktop::demonstration().running()) return;
  // Indexes 0 to 9 of each plain group, the separators and the submenu rows are hidden and
  // emptied; the loop below clears the cascade rows by their own indexes.
  for (int i = 0; i <= 9; ++i) {
    for (const desktop::PopupEntryLines& e : desktop::kPopupEntries)
      if (forms::ControlArray<forms::Label>* group = PlainGroupLabels(e.group_digit)) {
        (*group)[i].SetVisible(false);
        (*group)[i].SetCaption("");
      }
    LRFGX[i].SetVisible(false);
    LRS[i].SetVisible(false);
    LRS[i].SetCaption("");
  }
  for (int g : LRMJL.Indexes()) {
    LRMJL[g].SetVisible(false);
    LRMJL[g].SetCaption("");
    ImgJLSanjiao[g].SetVisible(false);
  }
  for (int i = 0; i <= 5; ++i) LRSFgx[i].SetVisible(false);
  LRightMMenu.SetVisible(false);
  ShapeRMain.SetVisible(false);
  LRightSub.SetVisible(false);
  ShapeRSUB.SetVisible(false);
}

void FrmYanShi::RightKeyMenu() {
  if (!desktop::demonstration().running()) return;
  const StepRecord rec = step_;
  LRightMMenu.SetVisible(true);
  ShapeRMain.SetVisible(true);
  const bool at_pointer = rec.PopupAtPointer();
  // The menu opens at the pointer or at the record's design position, scaled for the installation.
  if (at_pointer)
    LRightMMenu.Move(mPointerX, mPointerY);
  else
    LRightMMenu.Move(rec.PopupXValue() * frame::installation().scaleX(), rec.PopupYValue() * frame::installation().scaleY());
  ShapeRMain.Move(LRightMMenu.Left(), LRightMMenu.Top());
  const double left = LRightMMenu.Left(), top = LRightMMenu.Top();
  int16_t row_top = 0;
  // The first row starts 90 below the menu's top.
  Try([&] { row_top = CInt(top + 90); });
  int16_t widest = 0;
  int separators = 0;
  // The menu number is the step code's hundreds digit: step code 1234 gives 12 % 10 = 2.
  mPopupMenuNo = static_cast<int16_t>(mStepCode / 100 % 10);
  const desktop::PopupMenu popup = desktop::BuildPopupMenu(ReadBlock(mStepCode, mPopupMenuNo), mStepCode, mPopupMenuNo);
  for (const desktop::PopupGroup& group : popup.groups) {
    const int g = group.group_digit;
    // A cascade group is one row: its caption sits at index g, 300 in from the left, with its
    // arrow 30 below the row top; each full row takes 270.
    if (group.cascade) {
      LRMJL[g].SetCaption(group.caption);
      LRMJL[g].Move(left + 300, row_top);
      LRMJL[g].SetVisible(true);
      ImgJLSanjiao[g].SetTop(row_top + 30);
      ImgJLSanjiao[g].SetVisible(true);
      row_top = static_cast<int16_t>(row_top + 270);
      continue;
    }
    forms::ControlArray<forms::Label>& labels = *PlainGroupLabels(g);
    const std::vector<desktop::PopupItem>& items = group.items;
    for (size_t k = 0; k < items.size(); ++k) {
      // A separator row is 135 high; separators fill LRFGX in order by their own count, not by k.
      if (items[k].IsSeparator()) {
        ShowSeparator(LRFGX, separators, left, row_top);
        row_top = static_cast<int16_t>(row_top + 135);
        ++separators;
        continue;
      }
      Try([&] {
        forms::Label& label = labels[static_cast<int>(k)];
        label.SetCaption(items[k].caption);
        label.Move(left + 300, row_top);
        label.SetVisible(true);
        // widest keeps the widest caption, so the menu can be sized after all rows are placed.
        if (label.Width() > widest) widest = CInt(label.Width());
      });
      row_top = static_cast<int16_t>(row_top + 270);
    }
  }
  // The frame is 690 wider than the widest caption (1200 gives 1890) and reaches down to the last
  // row's bottom.
  const double width = widest + 690, height = row_top - top;
  Try([&] { LRightMMenu.Move(left, top, width, height); });
  Try([&] { ShapeRMain.Move(left, top, width, height); });
  // Cascade arrows sit 180 in from the right edge.
  for (int g : ImgJLSanjiao.Indexes()) ImgJLSanjiao[g].SetLeft(left + width - 180);
  // Separators start at left+60 and end at X1+width-120, which is 60 in from the right edge.
  for (int i = 0; i <= 9; ++i) LRFGX[i].SetX2(LRFGX[i].X1() + width - 120);

  if (at_pointer) {
    auto shift_all = [&](double dx, double dy) {
      for (forms::Control* c : std::initializer_list<forms::Control*>{&LRightMMenu, &ShapeRMain})
        c->Move(c->Left() + dx, c->Top() + dy);
      for (const desktop::PopupEntryLines& e : desktop::kPopupEntries)
        if (forms::ControlArray<forms::Label>* group = PlainGroupLabels(e.group_digit))
          for (int i = 0; i <= 9; ++i) (*group)[i].Move((*group)[i].Left() + dx, (*group)[i].Top() + dy);
      for (int i = 0; i <= 9; ++i) {
        forms::Line& l = LRFGX[i];
        l.SetEnds(l.X1() + dx, l.Y1() + dy, l.X2() + dx, l.Y2() + dy);
      }
      for (int g : LRMJL.Indexes()) {
        LRMJL[g].Move(LRMJL[g].Left() + dx, LRMJL[g].Top() + dy);
        ImgJLSanjiao[g].Move(ImgJLSanjiao[g].Left() + dx, ImgJLSanjiao[g].Top() + dy);
      }
    };
    // A menu opened at the pointer moves left by its width when its right edge comes within one
    // menu width of the design width, and up by its height when its bottom comes within 300 of the
    // design height.
    if (LRightMMenu.Left() + width >= kDesignWidth * frame::installation().scaleX() - width) shift_all(-width, 0);
    if (LRightMMenu.Top() + height >= kDesignHeight * frame::installation().scaleY() - 300) shift_all(0, -height);
  }

  const std::string code = rec.StepCode();
  // The target is the cascade row for a cascade group, or else item PopupItemDigit of the group's
  // labels; its centre becomes the pointer's goal.
  const int g = desktop::PopupGroupDigit(code);
  Try([&] {
    const desktop::PopupEntryLines* entry = desktop::PopupEntryOf(g);
    if (!entry) return;
    const int item = desktop::PopupItemDigit(code);
    const forms::Label* target = entry->cascade() ? &LRMJL[g] : &(*PlainGroupLabels(g))[item];
    const int32_t x = CentreOf(target->Left(), target->Width()), y = CentreOf(target->Top(), target->Height());
    mTargetX = x;
    mTargetY = y;
  });
  // Shape1 is the highlight band: 270 high, centred on the target row, and as wide as the menu.
  Shape1.Move(LRightMMenu.Left(), mTargetY - 135, LRightMMenu.Width(), 270);
  Try([&] { ReAim(); });
  // ReAim has set the steps towards the target; TimerRM now moves the pointer there.
  TimerRM.SetEnabled(true);
}

void FrmYanShi::DrawContextSubmenu() {
  if (!desktop::demonstration().running()) return;
  const std::string code = step_.StepCode();
  const int g = desktop::PopupGroupDigit(code);
  mPopupMenuNo = static_cast<int16_t>(mStepCode / 100 % 10);
  LRightSub.SetVisible(true);
  ShapeRSUB.SetVisible(true);
  // The submenu overlaps the main menu by 60 and starts at the cascade row's top.
  LRightSub.SetLeft(LRightMMenu.Left() + LRightMMenu.Width() - 60);
  Try([&] { LRightSub.SetTop(LRMJL[g].Top()); });
  ShapeRSUB.Move(LRightSub.Left(), LRightSub.Top());
  const desktop::PopupBlock block = ReadBlock(mStepCode, mPopupMenuNo);
  int16_t y = 0;
  // Submenu rows start 135 below its top.
  Try([&] { y = CInt(LRightSub.Top() + 135); });
  int16_t widest = 0;
  int separators = 0;
  const double sub_left = LRightSub.Left();
  // The items of cascade group g come from the same block; separators fill LRSFgx by count, and
  // rows fill LRS at index k.
  const std::vector<desktop::PopupItem> items = desktop::CascadeItems(block, g);
  for (size_t k = 0; k < items.size(); ++k) {
    if (items[k].IsSeparator()) {
      ShowSeparator(LRSFgx, separators, sub_left, y);
      ++separators;
      y = static_cast<int16_t>(y + 135);
      continue;
    }
    Try([&] {
      forms::Label& label = LRS[static_cast<int>(k)];
      label.SetVisible(true);
      label.SetCaption(items[k].caption);
      label.Move(sub_left + 300, y);
      if (label.Width() > widest) widest = CInt(label.Width());
    });
    y = static_cast<int16_t>(y + 270);
  }
  Try([&] {
    // Sized like the main menu: the widest caption plus 690, down to the last row.
    LRightSub.Move(sub_left, LRightSub.Top(), widest + 690, y - LRightSub.Top());
    ShapeRSUB.Move(LRightSub.Left(), LRightSub.Top(), LRightSub.Width(), LRightSub.Height());
  });
  for (int i = 0; i <= 5; ++i) LRSFgx[i].SetX2(LRSFgx[i].X1() + LRightSub.Width() - 120);
  Try([&] {
    const forms::Label& target = LRS[desktop::PopupItemDigit(code)];
    const int32_t x = CentreOf(target.Left(), target.Width()), ty = CentreOf(target.Top(), target.Height());
    mTargetX = x;
    mTargetY = ty;
    // This band is 285 high and starts 60 above the target row.
    Shape1.Move(LRightSub.Left(), target.Top() - 60, LRightSub.Width(), 285);
  });
  Try([&] { ReAim(); });
  TimerRS.SetEnabled(true);
}

void FrmYanShi::TimerRM_Timer() {
  if (!desktop::demonstration().running()) return;
  TravelTick();
  if (!PointerArrived()) return;
  const int g = desktop::PopupGroupDigit(step_.StepCode());
  // An item of a plain group ends the step with a flash; a cascade row draws the submenu, and its
  // TimerRS carries on.
  if (desktop::IsPlainPopupGroup(g)) {
    FlashAtPointer();
    TimerRM.SetEnabled(false);
    AdvanceStep();
  } else {
    TimerRM.SetEnabled(false);
    DrawContextSubmenu();
  }
}

// Each tick moves the pointer; on arrival at the sub-item it flashes and the next step loads.
void FrmYanShi::TimerRS_Timer() {
  if (!desktop::demonstration().running()) return;
  TravelTick();
  if (!PointerArrived()) return;
  FlashAtPointer();
  TimerRS.SetEnabled(false);
  AdvanceStep();
}

}  // namespace xpexam::demo
