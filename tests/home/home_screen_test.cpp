// The home screen as a whole: its tabs and the panel a session returns to, the help topics and
// the links of the footer and top-bar labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "forms/pictures.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "frame/message_box.h"
#include "session/session_exit.h"
#include "session/sign_in.h"
#include "home/home_screen.h"
#include "desktop/session_files.h"
#include "platform/codepage.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/home/home_screen_fixture.h"
#include "tests/frame/message_box_access.h"
#include "tests/home/home_access.h"
#include "tests/support/installation.h"

namespace xpexam::home {
namespace {

using testing::HomeScreenTest;

// Button 4 opens the question-bank tab, which shows the tab bar and unit panel and disables button
// 16. With the fixture's progress "TT", "FF", "TF", "TTFTF", unit 0 is all learned and unit 1 has
// both of its questions left, so unit 1 is chosen.
TEST_F(HomeScreenTest, QuestionBankTabChoosesTheFirstUnitWithMoreThanAFifthLeft) {
  FrmFengmian& home = Home();
  Act(home).ClickBotn_Click(4);
  EXPECT_TRUE(Ui(home).PicTOP.Visible());
  EXPECT_TRUE(Ui(home).PicTiKu.Visible());
  EXPECT_FALSE(Ui(home).ClickBotn[16].Enabled());
  EXPECT_EQ(home.CurUnit(), 1);  // unit 0 is all learned
  // Button 15 closes the tab. Both panels hide again and button 16 is enabled once more.
  Act(home).ClickBotn_Click(15);
  EXPECT_FALSE(Ui(home).PicTOP.Visible());
  EXPECT_FALSE(Ui(home).PicTiKu.Visible());
  EXPECT_TRUE(Ui(home).ClickBotn[16].Enabled());
}

// The caption-less window moves by the strip along its top in every view: the home view's
// picture, and the tab bar's strip left of its buttons once a tab is open.
TEST_F(HomeScreenTest, TheStripAlongTheTopDragsTheWindowInEveryView) {
  FrmFengmian& home = Home();
  home.Show();
  // The same drag runs twice: first on the home view's picture, then after button 4 opens a tab
  // and the tab bar's strip lies under the pointer.
  for (bool tab_open : {false, true}) {
    SCOPED_TRACE(tab_open ? "a tab open" : "the home view");
    if (tab_open) Act(home).ClickBotn_Click(4);
    ASSERT_EQ(Ui(home).PicTOP.Visible(), tab_open);
    const double left = home.Left(), top = home.Top();
    const forms::Rect window = Ui(home).picShouYe.ScreenRect();  // the window's top left
    const int x = window.x + 600, y = window.y + 30;  // above the tabs, left of the top buttons
    in_.Press(x, y);
    in_.Move(x + 30, y + 20);
    in_.Release(x + 30, y + 20);
    forms::Pump();
    // A move of 30 by 20 pixels shifts Left by 450 and Top by 300, so window positions move 15
    // units for each pointer pixel.
    EXPECT_DOUBLE_EQ(home.Left(), left + 450) << "the window did not follow the pointer";
    EXPECT_DOUBLE_EQ(home.Top(), top + 300) << "the window did not follow the pointer";
  }
}

// With kUnits as the return panel, the TimFH timer opens the units tab on its first tick and then
// turns itself off, so it reopens the tab only once.
TEST_F(HomeScreenTest, ReturnTimerReopensTheTabOnce) {
  session::editSessionExit().SetReturnPanel(desktop::HomePanel::kUnits);
  FrmFengmian& home = Home();
  Ui(home).TimFH.SetEnabled(true);
  home.Show();
  // Right after Show the panel is still hidden, so it is the tick, not Show, that opens it.
  EXPECT_FALSE(Ui(home).PicTiKu.Visible());
  in_.Wait(100);
  forms::Pump();
  EXPECT_TRUE(Ui(home).PicTiKu.Visible());
  EXPECT_FALSE(Ui(home).ClickBotn[16].Enabled());
  EXPECT_EQ(home.CurUnit(), 1);
  EXPECT_FALSE(Ui(home).TimFH.Enabled());
}

// Each panel a session returns to is opened by its own tab.
TEST_F(HomeScreenTest, ReturnTimerOpensThePanelTheSessionNamed) {
  using desktop::HomePanel;
  FrmFengmian& home = Home();
  struct Case {
    HomePanel panel;
    forms::PictureBox* shown;
    int tab;
  } cases[] = {{HomePanel::kPapers, &Ui(home).PicKaCH, 17},
               {HomePanel::kBookmarks, &Ui(home).PicBiaoZhi, 18},
               {HomePanel::kWrongAnswers, &Ui(home).PicCuoTi, 19}};
  home.Show();
  for (const Case& c : cases) {
    // Button 15 closes the tab the previous case left open, so each case starts from the home
    // view.
    Act(home).ClickBotn_Click(15);
    session::editSessionExit().SetReturnPanel(c.panel);
    Ui(home).TimFH.SetEnabled(true);
    in_.Wait(100);
    forms::Pump();
    EXPECT_TRUE(c.shown->Visible()) << c.tab;
    // Of the tabs 16 to 19, only the one whose panel the timer opened is disabled.
    for (int tab = 16; tab <= 19; ++tab) EXPECT_EQ(Ui(home).ClickBotn[tab].Enabled(), tab != c.tab) << c.tab;
  }
}

// Help buttons 32 to 35 load l38180 to l38183 from the data path, and the chosen topic's button is
// disabled. At the start, topic 32 is shown.
TEST_F(HomeScreenTest, HelpTopicsOneDisabledAtATime) {
  dir_.Write("data/l38183.mxy",
             platform::Utf8ToGbk("<html><head><title>T</title><style>p{}</style></head>\r\n<body><h2>标题</h2>"
                                 "<p>a &amp; b</p><ul><li>一</li><li>二</li></ul>x<br>y</body></html>"));
  FrmFengmian& home = Home();
  EXPECT_EQ(Ui(home).LlbHelpCAP.Caption(), "软件介绍");
  EXPECT_EQ(Ui(home).WebHelpCON.LocationURL(), frame::installation().dataPath() + "l38180.mxy");
  EXPECT_FALSE(Ui(home).ClickBotn[32].Enabled());
  Act(home).ClickBotn_Click(35);
  EXPECT_EQ(Ui(home).WebHelpCON.LocationURL(), frame::installation().dataPath() + "l38183.mxy");
  // The shown text keeps only the body's words: the head and tags are dropped and "&amp;" becomes
  // "&".
  EXPECT_EQ(Ui(home).WebHelpCON.Text(), "标题a & b一二xy");
  Act(home).ClickBotn_Click(33);
  EXPECT_EQ(Ui(home).LlbHelpCAP.Caption(), "备考指南");
  EXPECT_EQ(Ui(home).WebHelpCON.LocationURL(), frame::installation().dataPath() + "l38181.mxy");
  // No l38181 file was written, so its topic shows empty text.
  EXPECT_EQ(Ui(home).WebHelpCON.Text(), "");
  EXPECT_FALSE(Ui(home).ClickBotn[33].Enabled());
  EXPECT_TRUE(Ui(home).ClickBotn[35].Enabled());
  EXPECT_TRUE(Ui(home).ClickBotn[32].Enabled());
  EXPECT_DOUBLE_EQ(Ui(home).ClickBotn[36].Top(), 3015);
}

// Settings 1 to 4 hold the links. Labels 1 and 17 open link 1, label 18 link 2, labels 3 and 20
// link 3, and label 19 link 4; labels 2 and 0 open none.
TEST_F(HomeScreenTest, InfoLabelsOpenTheirLinkKind) {
  for (int k = 1; k <= 4; ++k) frame::editInstallation().SetSetting(k, "link" + std::to_string(k));
  frame::editInstallation().SetSetting(26, "2015");
  const std::pair<int, std::string> cases[] = {{1, "link1"}, {17, "link1"}, {18, "link2"}, {3, "link3"},
                                               {20, "link3"}, {19, "link4"}, {2, ""}, {0, ""}};
  for (const auto& [index, link] : cases) EXPECT_EQ(InfoLink(index), link) << index;
  // When setting 26 changes from "2015" to " 20991231", label 1 yields some other non-empty link,
  // also different from label 18's.
  frame::editInstallation().SetSetting(26, " 20991231");
  EXPECT_NE(InfoLink(1), "link1");
  EXPECT_FALSE(InfoLink(1).empty());
  EXPECT_NE(InfoLink(1), InfoLink(18));
}

}  // namespace
}  // namespace xpexam::home
