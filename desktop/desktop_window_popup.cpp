// Context menus: wm100 filled from a block of the popup menu file before each opening, and the
// checks of its items.
#include "desktop/desktop_window.h"

#include "desktop/popup_menu_file.h"

namespace xpexam::desktop {

namespace {

void FillItems(forms::ControlArray<forms::MenuItem>& items, const std::vector<PopupItem>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!items.Exists(static_cast<int>(i))) continue;
    forms::MenuItem& item = items[static_cast<int>(i)];
    item.SetCaption(pieces[i].caption);
    item.SetVisible(true);
  }
}

}  // namespace

void FrmMain::FillContextMenu() {
  // Cascade k and plain group k of the popup's entries.
  forms::MenuItem* headers[kPopupCascades] = {&sVemoMain1, &sVemoMain2, &sVemoMain3, &sVemoMain4, &sVemoMain5};
  forms::ControlArray<forms::MenuItem>* cascades[kPopupCascades] = {&sVemoSub1, &sVemoSub2, &sVemoSub3, &sVemoSub4,
                                                                    &sVemoSub5};
  forms::ControlArray<forms::MenuItem>* plains[kPopupPlainGroups] = {&sVemoInde1, &sVemoInde2, &sVemoInde3, &sVemoInde4};
  for (forms::MenuItem* header : headers) header->SetVisible(false);
  for (auto* items : cascades)
    for (int i : items->Indexes()) (*items)[i].SetVisible(false);
  for (auto* items : plains)
    for (int i : items->Indexes()) (*items)[i].SetVisible(false);

  // Without the popup menu file every entry stays hidden, and an empty popup does not open.
  const std::optional<desktop::PopupMenu> popup = LoadPopupMenu(mStepCode, mPopupMenuNo);
  if (!popup) return;
  for (const PopupGroup& group : popup->groups) {
    const size_t k = static_cast<size_t>(PopupEntryOf(group.group_digit)->ordinal - 1);
    if (group.cascade) {
      headers[k]->SetCaption(group.caption);
      headers[k]->SetVisible(true);
      FillItems(*cascades[k], group.items);
    } else {
      FillItems(*plains[k], group.items);
    }
  }
}

void FrmMain::sVemoSub_Click(int cascade, int index) {
  if (cascade < 1 || cascade > kPopupCascades) return;
  if (PopupItemMatches(mStepCode, mPopupMenuNo, PopupGroupDigit(true, cascade), index)) AdvanceStep();
}

void FrmMain::sVemoInde_Click(int group, int index) {
  if (group < 1 || group > kPopupPlainGroups) return;
  if (PopupItemMatches(mStepCode, mPopupMenuNo, PopupGroupDigit(false, group), index)) AdvanceStep();
}

}  // namespace xpexam::desktop
