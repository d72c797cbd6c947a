// The home screen's image buttons: their faces and places, the dispatcher and the tabs (the
// unit panel is in unit_panel.cpp).
#include <string>
#include <utility>

#include "forms/app.h"
#include "frame/data_picture.h"
#include "frame/installation.h"
#include "frame/message_box.h"
#include "frame/settings.h"
#include "home/frame_dialogs.h"
#include "home/home_screen.h"
#include "home/home_buttons.h"
#include "platform/failure.h"
#include "platform/shell.h"
#include "platform/strings.h"

namespace xpexam::home {
namespace {

using frame::DataPictureOrNone;
using frame::ScaleX;
using frame::ScaleY;
using platform::TryReport;

}  // namespace

void FrmFengmian::LayOutButtons() {
  using namespace button;
  // Every button shows the pointing hand, the papers' start buttons too.
  for (int i = kAll.first; i <= kAll.last; ++i) {
    ClickBotn[i].SetMousePointer(forms::PointerStyle::kCustom);
    // The hand cursor is loaded for each button in turn; a button whose cursor does not load keeps
    // the default pointer.
    if (auto picture = DataPictureOrNone("9l0015", kBuildTag)) ClickBotn[i].SetMouseIcon(picture);
  }
  ClickBotn[kUpdate].SetVisible(true);
  // Only buttons in kOwnFaces get a face picture here, named by ButtonFace.
  for (int i = kOwnFaces.first; i <= kOwnFaces.last; ++i)
    if (auto picture = DataPictureOrNone(ButtonFace(i), kBuildTag)) ClickBotn[i].SetPicture(picture);

  // Window buttons, and their twins on the tab bar over them.
  ClickBotn[kMinimize].Move(Width() - ScaleX(825), ScaleY(90), ScaleX(330), ScaleY(330));
  ClickBotn[kExit].Move(Width() - ScaleX(420), ScaleY(90), ScaleX(330), ScaleY(330));
  // Each tab-bar twin stands at its window button's left edge but takes the minimize button's top
  // and size, so the two twins line up.
  for (const auto& [twin, of] : {std::pair{kTabBarMinimize, kMinimize}, std::pair{kTabBarExit, kExit}}) {
    const forms::Control& size = ClickBotn[kMinimize];
    ClickBotn[twin].Move(ClickBotn[of].Left(), size.Top(), size.Width(), size.Height());
  }

  // Home tiles and the link labels under them.
  const std::string layout = platform::Trim(frame::installation().settings(frame::setting::kHomeTileLayout));
  // Layout "2" shows two larger tiles side by side and hides the bookmark and wrong-answer tiles.
  // Any other value, empty included, lines up all home tiles and hides labels 17 to 21.
  if (layout == "2") {
    for (int i : {kUnitsTile, kPapersTile})
      ClickBotn[i].Move(ScaleX(i == kUnitsTile ? 2400 : 6900), ScaleY(3000), ScaleX(2250), ScaleY(2250));
    for (int i : {kBookmarksTile, kWrongAnswersTile}) ClickBotn[i].SetVisible(false);
    for (int i = 17; i <= 21; ++i) {
      LblInfo[i].SetCaption("");
      // Labels 17 to 21 form two columns: odd indexes at 1440, even ones at 3030, with rows 600
      // apart. 17 and 18 sit at 6840, 19 and 20 at 7440.
      LblInfo[i].Move(ScaleX(i % 2 == 1 ? 1440 : 3030), ScaleY(6840 + 600 * ((i - 17) / 2)), ScaleX(1380), ScaleY(300));
    }
    // Label 21 then leaves its grid place for a wider line above the columns.
    LblInfo[21].Move(ScaleX(480), ScaleY(6570), ScaleX(2820));
  } else {
    // Tiles step 2700 from 750: the third tile starts at 750 + 2 * 2700 = 6150.
    for (int i = kHomeTiles.first; i <= kHomeTiles.last; ++i)
      ClickBotn[i].Move(ScaleX(750 + 2700 * (i - kHomeTiles.first)), ScaleY(3840), ScaleX(2250), ScaleY(2400));
    for (int i = 17; i <= 21; ++i) LblInfo[i].SetVisible(false);
  }

  const int bottom_left[] = {7800, 9720, 10680};
  int k = 0;
  // Update, help and website take their left edges from bottom_left in this order: 7800, 9720,
  // 10680.
  for (int i : {kUpdate, kHelp, kWebsite}) {
    const int left = bottom_left[k++];
    ClickBotn[i].Move(ScaleX(left), ScaleY(7320), ScaleX(540), ScaleY(825));
  }
  // The tabs from the home tab to the end of the tab bar step 1305 apart, each 1230 wide.
  for (int i = kHomeTab; i <= kTabBar.last; ++i)
    ClickBotn[i].Move(ScaleX(225 + 1305 * (i - kHomeTab)), ScaleY(435), ScaleX(1230), ScaleY(1200));

  struct Place { int index, left, top, width, height; };
  // The bookmark pair and the wrong-answer pair of practice and clear buttons share the same
  // coordinates.
  for (const Place& p : {Place{kStartUnitPractice, 9000, 5880, 1800, 600}, Place{kNewRandomPaper, 9750, 5850, 1800, 600},
                         Place{kBookmarkPractice, 8880, 2310, 1800, 600}, Place{kBookmarkClear, 6240, 3300, 1200, 375},
                         Place{kWrongPractice, 8880, 2310, 1800, 600}, Place{kWrongClear, 6240, 3300, 1200, 375}})
    ClickBotn[p.index].Move(ScaleX(p.left), ScaleY(p.top), ScaleX(p.width), ScaleY(p.height));
  for (int i : kUnused) ClickBotn[i].SetVisible(false);
}

// A home tile maps to the tab at the same offset, so the second tile gives kUnitsTab + 1; a
// tab-bar index is used as it is. The panels follow the tabs from kUnitsTab, so tab - kUnitsTab
// picks the panel to show.
void FrmFengmian::ShowTab(int index) {
  // The tab bar's button of the tab.
  const int tab = button::kHomeTiles.Holds(index) ? button::kUnitsTab + index - button::kHomeTiles.first : index;
  forms::PictureBox* panels[] = {&PicTiKu, &PicKaCH, &PicBiaoZhi, &PicCuoTi};
  PicTOP.SetVisible(true);
  panels[tab - button::kUnitsTab]->SetVisible(true);
  for (int k = 0; k < 4; ++k)
    if (k != tab - button::kUnitsTab) panels[k]->SetVisible(false);
  PicHelp.SetVisible(false);
  for (int i = button::kHomeTab; i <= button::kTabBar.last; ++i) ClickBotn[i].SetEnabled(true);
  ClickBotn[tab].SetEnabled(false);
  // The papers tab picks its view again each time it opens.
  if (tab == button::kPapersTab) ChoosePaperView();
  if (tab == button::kUnitsTab) {
    // The first unit with more than a fifth left to do, else the last unit.
    int u = 0;
    TryReport(kClickTag, [&] {
      // Example: 20 questions with 5 not learned gives 0.25 > 0.2, so that unit is chosen. A count
      // of 0 stops the search at the empty rows past the bank's units.
      for (;; ++u) {
        const double n = platform::Val(frame::installation().unitTable(u, 2)), f = platform::Val(frame::installation().unitTable(u, 3));
        if (n == 0 || f / n > 0.2) break;
      }
    });
    // A search that ran past the bank's units falls back to the last unit.
    if (u > frame::installation().unitCount() - 1) u = frame::installation().unitCount() - 1;
    ClickBotn_Click(button::kUnits.first + u);
  }
  PicAd.SetVisible(true);
}

void FrmFengmian::ShowHomeView() {
  // The home view hides the top bar and every panel and enables all tabs, since no tab is current.
  for (forms::PictureBox* p : {&PicTOP, &PicTiKu, &PicKaCH, &PicBiaoZhi, &PicCuoTi, &PicHelp})
    p->SetVisible(false);
  for (int i = button::kHomeTab; i <= button::kTabBar.last; ++i) ClickBotn[i].SetEnabled(true);
  PicAd.SetVisible(false);
}

void FrmFengmian::ConfirmExit() {
  // The program ends only when the learner confirms; otherwise nothing changes.
  if (frame::AskInMessageBox(kClickTag, "退出系统", frame::kQuestionIcon, "\r\n\r\n\r\n您确实要退出学习软件吗？"))
    forms::End();
}

void FrmFengmian::ClickBotn_Click(int index) {
  using namespace button;
  // Indexes are tested in order, and the first index or range that holds it decides the action.
  if (index == kMinimize || index == kTabBarMinimize) {
    SetWindowState(forms::WindowSize::kMinimized);
  } else if (index == kExit || index == kTabBarExit) {
    ConfirmExit();
  } else if (kHomeTiles.Holds(index) || kPanelTabs.Holds(index)) {
    ShowTab(index);
  } else if (index == kUpdate) {
    ShowUpdateWindow();
  } else if (index == kHelp) {
    // Help does not go through ShowTab. It shows the help panel under the top bar and hides the
    // four tab panels, leaving the tab buttons enabled as they were.
    PicTOP.SetVisible(true);
    PicHelp.SetVisible(true);
    for (forms::PictureBox* p : {&PicTiKu, &PicKaCH, &PicBiaoZhi, &PicCuoTi})
      p->SetVisible(false);
    PicAd.SetVisible(true);
  } else if (index == kWebsite) {
    OpenLink(frame::installation().settings(frame::setting::kSecondWebLink), kClickTag);
  } else if (index == kHomeTab) {
    ShowHomeView();
  } else if (index == kStartUnitPractice) {
    StartUnitPracticeClick();
  } else if (index == kNewRandomPaper) {
    NewRandomPaper();
  } else if (kPaperViews.Holds(index)) {
    ShowPaperView(index);
  } else if (kPapers.Holds(index)) {
    StartPaper(index);
  } else if (kHelpTopics.Holds(index)) {
    ShowHelpTopic(index);
  } else if (index == kBookmarkPractice || index == kWrongPractice) {
    StartRecordPractice(index);
  } else if (index == kBookmarkClear || index == kWrongClear) {
    ClearRecords(index);
  } else if (kBookmarkFilters.Holds(index) || kWrongFilters.Holds(index)) {
    ToggleReviewFilter(index);
  } else if (kUnitFilters.Holds(index)) {
    ChooseFilter(index);
  } else if (kUnitPages.Holds(index)) {
    const int k = index - kUnitPages.first;
    // Page button k (from 0) selects the page's first unit, kUnitsOnAPage * k, and shows page k +
    // 1. With 10 units a page, button 2 selects unit 20 and shows page 3.
    mCurUnit = kUnitsOnAPage * k;
    ClickBotn_Click(kUnits.first + kUnitsOnAPage * k);
    ShowUnitPage(k + 1);
  } else if (index == kAllUnits) {
    // mCurUnit -1 goes with the all-units view; every unit button is enabled again except the
    // all-units button.
    mCurUnit = -1;
    ShowUnitProgress(-1);
    for (int i = kAllUnits; i <= kUnits.last; ++i) ClickBotn[i].SetEnabled(true);
    ClickBotn[kAllUnits].SetEnabled(false);
  } else if (kUnits.Holds(index)) {
    ChooseUnit(index);
  }
}

}  // namespace xpexam::home
