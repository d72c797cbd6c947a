// Menu-bar playback: the drop-down opened by the engine, then Timer6 (travel to the item),
// Timer7 (pause, open the submenu), Timer8 (travel to the sub-item), Timer9 (pause, next step).
// The pictures are the desktop's menu pictures of the examdata folder.
#include <string>

#include "demo/aiming.h"
#include "demo/demonstration.h"
#include "desktop/demonstration_state.h"
#include "desktop/menu_bar.h"
#include "desktop/step_record.h"
#include "forms/pictures.h"
#include "frame/files.h"
#include "frame/installation.h"
#include "platform/failure.h"
#include "platform/strings.h"

namespace xpexam::demo {

using desktop::StepRecord;
using platform::CInt;
using platform::Try;

namespace {

// The top of a drop-down or submenu row, from the top of its picture: the margin, each row
// above and each group gap above added in turn at the scale. The drop-down's rows are rounded
// at every addition, the submenu's kept exact, as the window has always laid them.
double RowTop(double menu_top, desktop::MenuRowPlace place, double scale_y, bool round_each) {
  auto add = [&](double top, int32_t twips) { return round_each ? CInt(top + twips * scale_y) : top + twips * scale_y; };
  double top = add(menu_top, desktop::kMenuRowMargin);
  for (int r = 0; r < place.rows_above; ++r) top = add(top, desktop::kMenuRowHeight);
  for (int g = 0; g < place.gaps_above; ++g) top = add(top, desktop::kMenuGroupGap);
  return top;
}

// Lays the row regions over a menu picture: rows 1 to `count` shown, the rest hidden.
void LayOutRows(forms::ControlArray<forms::Label>& rows, const forms::Image& menu, const std::vector<int>& groups, int count,
                bool round_each) {
  const frame::Installation& inst = frame::installation();
  for (int i = 1; i <= desktop::MenuBar::kRegionCount; ++i) {
    forms::Label& row = rows[i];
    if (i <= count) {
      row.Move(menu.Left() + desktop::kMenuRowMargin * inst.scaleX(),
               RowTop(menu.Top(), desktop::RowPlace(groups, i), inst.scaleY(), round_each));
      row.SetVisible(true);
    } else {
      row.SetVisible(false);
    }
  }
}

forms::PicturePtr MenuPicture(const std::string& name) { return forms::LoadPicture(frame::MenuPictureFile(name)); }

}  // namespace

void FrmYanShi::OpenDropDown() {
  const StepRecord rec = step_;
  mMenuNo = rec.MenuTargetMenu();
  Try([&] {
    const forms::Label& title = LMainMenu[mMenuNo];
    Try([&] { ImgMenuSys.SetPicture(MenuPicture(desktop::PressedTitlePicture(mMenuNo))); });
    ImgMenuSys.Move(title.Left(), title.Top());
    Try([&] { ImgMenuSel.SetPicture(MenuPicture(desktop::DropDownPicture(mMenuNo))); });
    ImgMenuSel.Move(title.Left(), title.Top() + title.Height());
  });
  Try([&] {
    // The desktop's menu tables: the demonstration opens the same menus.
    const desktop::MenuLayout& menu = desktop::MenuLayoutOf(mMenuNo);
    LayOutRows(LblShuMenu, ImgMenuSel, menu.groups, menu.ItemCount(), true);
  });
  Try([&] {
    const forms::Label& item = LblShuMenu[rec.MenuTargetItem()];
    const int32_t x = CentreOf(item.Left(), item.Width()), y = CentreOf(item.Top(), item.Height());
    mTargetX = x;
    mTargetY = y;
  });
  Try([&] { ReAim(); });
}

void FrmYanShi::ShowMenuRow() {
  const int item = step_.MenuTargetItem();
  Try([&] { ImgShuMenu.SetPicture(MenuPicture(desktop::DropDownRowPicture(mMenuNo, item))); });
  Try([&] {
    const forms::Label& row = LblShuMenu[item];
    ImgShuMenu.Move(row.Left(), row.Top());
    ImgShuMenu.SetVisible(true);
  });
}

void FrmYanShi::ShowSubRow() {
  const int sub = step_.MenuTargetSubitem();
  Try([&] { ImgSubSel.SetPicture(MenuPicture(desktop::SubmenuRowPicture(mSubMenuCode, sub))); });
  Try([&] {
    const forms::Label& row = LblSubSel[sub];
    ImgSubSel.Move(row.Left(), row.Top());
    ImgSubSel.SetVisible(true);
  });
}

void FrmYanShi::OpenSubmenu(int item) {
  const frame::Installation& inst = frame::installation();
  ImgSubSel.SetVisible(false);
  int n = 0;
  for (const desktop::SubmenuLayout& sub : desktop::MenuLayoutOf(mMenuNo).submenus) {
    if (sub.item != item) continue;
    ImgSubSel.SetVisible(true);
    n = sub.number;
    Try([&] { ImgSubMenu.SetPicture(MenuPicture(desktop::SubmenuPicture(mMenuNo, n))); });
    // The item is one of the fixed tables' submenu items, all within the 20 rows.
    ImgSubMenu.Move(ImgMenuSel.Left() + ImgMenuSel.Width() - 15 * inst.scaleX(), LblShuMenu[item].Top());
    ImgSubMenu.SetVisible(true);
    LayOutRows(LblSubSel, ImgSubMenu, sub.groups, sub.ItemCount(), false);
  }
  ImgSubSel.SetPicture(nullptr);
  mSubMenuCode = mMenuNo * 1000 + n * 100 + item;
  Try([&] {
    const forms::Label& target = LblSubSel[step_.MenuTargetSubitem()];
    const int32_t x = CentreOf(target.Left(), target.Width()), y = CentreOf(target.Top(), target.Height());
    mTargetX = x;
    mTargetY = y;
  });
  Try([&] { ReAim(); });
}

void FrmYanShi::TravelTick() {
  mPointerX += mDeltaX;
  mPointerY += mDeltaY;
  PlaceArrow();
}

void FrmYanShi::Timer6_Timer() {
  if (!desktop::demonstration().running()) return;
  TravelTick();
  if (!PointerArrived()) return;
  ShowMenuRow();
  FlashAtPointer();
  Timer6.SetEnabled(false);
  Timer7.SetEnabled(true);
}

void FrmYanShi::Timer7_Timer() {
  if (!desktop::demonstration().running()) return;
  ++mTicks;
  ShowMenuRow();
  if (mTicks < 3) return;
  mTicks = 0;
  const StepRecord rec = step_;
  if (!rec.MenuTargetHasSubitem()) {
    Timer7.SetEnabled(false);
    AdvanceStep();
  } else {
    OpenSubmenu(rec.MenuTargetItem());
    Timer8.SetEnabled(true);
  }
  Timer7.SetEnabled(false);
}

void FrmYanShi::Timer8_Timer() {
  if (!desktop::demonstration().running()) return;
  TravelTick();
  if (!PointerArrived()) return;
  ShowSubRow();
  FlashAtPointer();
  Timer8.SetEnabled(false);
  Timer9.SetEnabled(true);
}

void FrmYanShi::Timer9_Timer() {
  if (!desktop::demonstration().running()) return;
  ++mTicks;
  ShowSubRow();
  if (mTicks >= 3) {
    mTicks = 0;
    AdvanceStep();
    Timer9.SetEnabled(false);
  }
}

}  // namespace xpexam::demo
