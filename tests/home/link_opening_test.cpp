// The home screen's web and chat links when the desktop's handler takes them and when it does
// not: the learner is told the address to open by hand only when nothing opened it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/message_box.h"
#include "home/home_buttons.h"
#include "home/home_screen.h"
#include "platform/http.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "tests/frame/common_windows_fixture.h"
#include "tests/frame/message_box_access.h"
#include "tests/home/home_access.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell_stand_in.h"

namespace xpexam::home {
namespace {

class HomeLinks : public frame::testing::CommonWindowsTest {
 protected:
  using State = platform::ShellOpening::State;

  HomeLinks() {
    platform::SetServerUrl("http://127.0.0.1:" + std::to_string(xpexam::testing::ClosedPort()));
    platform::SetEventPump(nullptr);
    for (int kind = 1; kind <= 4; ++kind)
      frame::editInstallation().SetSetting(kind, "https://www.example.com/link" + std::to_string(kind));
  }
  ~HomeLinks() override { platform::SetServerUrl(""); }
  // Runs the home screen's link timer tick by tick until no link is followed, calling
  // before_tick(n) before the tick after the n-th; the prompt of each message box shown on the
  // way, which is then confirmed.
  std::vector<std::string> Settle(FrmFengmian& home, const std::function<void(int)>& before_tick = {}) {
    std::vector<std::string> prompts;
    // Each box is confirmed, and whatever comes up after it is looked at in turn.
    std::function<void()> answer = [&] {
      if (!frame::FrmQOMSGBOX::IsLoaded()) return;
      frame::FrmQOMSGBOX& box = frame::FrmQOMSGBOX::Get();
      EXPECT_EQ(Ui(box).LblTitle.Caption(), "打开链接");
      prompts.push_back(Ui(box).LblPrompt.Caption());
      const forms::Point p = Centre(Ui(box).LblClick[1]);
      in_.Click(p.x, p.y);
      in_.Call(answer);
    };
    for (int tick = 0; tick < 1000 && Ui(home).TimLink.Enabled(); ++tick) {
      if (before_tick) before_tick(tick);
      in_.Wait(100);
      in_.Call(answer);
      forms::Pump();
    }
    EXPECT_FALSE(Ui(home).TimLink.Enabled());
    EXPECT_FALSE(frame::FrmQOMSGBOX::IsLoaded());
    EXPECT_FALSE(forms::Ended());
    return prompts;
  }
  static std::string Told(const std::string& address) { return "\r\n\r\n无法打开 " + address + "，请手动打开。"; }

  xpexam::testing::ShellStandIn handler_;
};

// The handler ends after `ticks` of the link timer, or cannot be started; a handler still running
// after 50 ticks has taken the link (a browser it started keeps it running), however it ends.
TEST_F(HomeLinks, ALinkNoProgramTakesIsNamedInAMessageBox) {
  struct Case {
    const char* name;
    bool starts;  // false: no handler to start at all
    State ends;   // how the handler ends...
    int ticks;    // ...after this many ticks
    int label;    // a footer or link label; 0 for the web button
    std::string address;
    bool told;
  };
  const Case cases[] = {
      {"no handler, footer web site", false, State::kNotOpened, 0, 1, "https://www.example.com/link1", true},
      {"no program for it, chat label", true, State::kNotOpened, 0, 19, "https://www.example.com/link4", true},
      {"the opening failed late, web button", true, State::kNotOpened, 49, 0, "https://www.example.com/link2", true},
      {"failed after the handler took it", true, State::kNotOpened, 50, 17, "https://www.example.com/link1", false},
      {"opened, link label", true, State::kOpened, 0, 18, "https://www.example.com/link2", false},
      {"opened late, web button", true, State::kOpened, 30, 0, "https://www.example.com/link2", false},
      {"opened, footer chat", true, State::kOpened, 1, 3, "https://www.example.com/link3", false},
  };
  size_t handed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handler_.SetStarts(c.starts);
    FrmFengmian& home = FrmFengmian::Get();
    home.Show();
    if (c.label)
      Act(home).LblInfo_Click(c.label);
    else
      Act(home).ClickBotn_Click(button::kWebsite);
    ASSERT_EQ(handler_.targets().size(), handed + 1);
    EXPECT_EQ(handler_.targets().back(), c.address);
    ++handed;
    std::shared_ptr<platform::ShellOpening> opening = c.starts ? handler_.openings().back() : nullptr;
    auto end = [&](int tick) {
      if (opening && tick == c.ticks) opening->Settle(c.ends);
    };
    const std::vector<std::string> prompts = Settle(home, end);
    if (c.told) {
      EXPECT_EQ(prompts, std::vector<std::string>{Told(c.address)});
    } else {
      EXPECT_TRUE(prompts.empty());
    }
    // However the handler ends later, nothing more is said.
    if (opening) opening->Settle(c.ends);
    in_.Wait(1000);
    forms::Pump();
    EXPECT_FALSE(frame::FrmQOMSGBOX::IsLoaded());
    EXPECT_FALSE(Ui(home).TimLink.Enabled());
    EXPECT_TRUE(home.Visible());
  }
}

// Handlers run side by side; whichever ends first is told first.
TEST_F(HomeLinks, TwoRefusedLinksAreEachNamedOnce) {
  FrmFengmian& home = FrmFengmian::Get();
  home.Show();
  Act(home).LblInfo_Click(17);
  Act(home).LblInfo_Click(20);
  ASSERT_EQ(handler_.openings().size(), 2u);
  const std::vector<std::string> prompts = Settle(home, [&](int tick) {
    if (tick == 2) handler_.openings()[1]->Settle(State::kNotOpened);
    if (tick == 5) handler_.openings()[0]->Settle(State::kNotOpened);
  });
  EXPECT_EQ(prompts, (std::vector<std::string>{Told("https://www.example.com/link3"), Told("https://www.example.com/link1")}));
}

// The banner comes from the server: a click on it hands its link to the desktop's handler only
// when it is a web address, never a path, a file: URL or a program's name, which the handler
// would open or start. Nothing is said either way.
TEST_F(HomeLinks, TheBannerOpensItsLinkOnlyWhenItIsAWebAddress) {
  struct Case {
    std::vector<std::string> banner;  // the banner file's lines
    bool opened;
  };
  const Case cases[] = {
      {{"欢迎", "0", "/home/learner/Downloads/setup.sh"}, false},
      {{"欢迎", "0", "file:///tmp/setup.sh"}, false},
      {{"欢迎", "0", "setup.exe"}, false},
      {{"欢迎", "0", "C:\\Program Files\\setup.exe"}, false},
      {{"欢迎", "0", "javascript:alert(1)"}, false},
      {{"欢迎", "0", "http:/www.example.invalid/"}, false},
      {{"欢迎", "0", " http://www.example.invalid/lead"}, false},  // the handler would take it for a path
      {{"欢迎", "0", ""}, false},
      {{"欢迎"}, false},
      {{"欢迎", "0", "http://www.example.invalid/ad"}, true},
      {{"欢迎", "0", "HTTPS://www.example.invalid/ad?id=1&from=banner"}, true},
      {{"欢迎", "0", "https://www.example.invalid/trail "}, true},  // handed over as the file holds it
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    const std::string link = c.banner.size() > 2 ? c.banner[2] : "<no third line>";
    SCOPED_TRACE(link);
    ASSERT_TRUE(platform::WriteTextLines(dir_ / "ksdata/170100.mxy", c.banner));
    FrmFengmian& home = FrmFengmian::Get();
    home.Show();
    Act(home).ClickBotn_Click(button::kHelp);
    ASSERT_TRUE(Ui(home).PicAd.Visible() && Ui(home).LblAD.Caption() == "欢迎") << "the banner does not show";
    const forms::Point p = Centre(Ui(home).LblAD);
    in_.Click(p.x, p.y);
    forms::Pump();
    EXPECT_FALSE(frame::FrmQOMSGBOX::IsLoaded()) << "a click on the banner with the link '" << link << "' says something";
    EXPECT_FALSE(Ui(home).TimLink.Enabled());
    if (c.opened) expected.push_back(link);
    EXPECT_EQ(handler_.targets(), expected) << "what a click on the banner hands to the desktop's handler, which opens or starts it";
    home.Unload();
  }
}

}  // namespace
}  // namespace xpexam::home
