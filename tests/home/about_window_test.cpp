// The About box: its lines at two scales, the folder link and the close buttons.
#include "home/about_window.h"

#include <gtest/gtest.h>

#include "forms/pictures.h"
#include "tests/frame/common_windows_fixture.h"
#include "tests/home/about_window_access.h"
#include "tests/support/shell_stand_in.h"

namespace xpexam::home {
namespace {

using namespace frame;
namespace testing = frame::testing;

// Checks the About window at two screen scales: its labels' text, place, font and colour, the two
// separator lines, the close buttons and the logo. A second fixture checks that only the
// work-folder line opens a folder. Expected sizes are written in twips at 15 per pixel and
// multiplied by s_. GetParam gives the twips per pixel, so at 12 every size is scaled by 0.8,
// turning a width of 6300 into 5040.
class AboutBox : public testing::CommonWindowsTest, public ::testing::WithParamInterface<double> {
 protected:
  // The bank version set here is what Label1[0] is expected to show after "V".
  AboutBox() : CommonWindowsTest(GetParam()) { editInstallation().SetBankVersion("201503011200"); }
  double s_ = GetParam() / 15;
};

TEST_P(AboutBox, Lines) {
  FrmAbout& w = FrmAbout::Get();
  w.Show();
  EXPECT_EQ(w.Caption(), "BrivantTavrelo——WindowsXP模块");
  EXPECT_EQ(w.Width(), 6300 * s_);
  EXPECT_EQ(w.Height(), 4200 * s_);
  EXPECT_TRUE(w.TopMost());
  struct Line {
    int index;
    std::string caption;
    double top, font_size;
    forms::Color color;
  };
  const Line lines[] = {
      {2, "BrivantTavrelo", 180, 10, 0x00FFFFFF},
      {1, "BrivantTavrelo", 720, 10, 0x00E97F0C},
      {4, "\u2500\u2500 Windows XP操作系统", 1080, 12, 0x000000FF},
      {0, "题库版本：V201503011200", 1500, 10, forms::kSysButtonText},
      {3, "系统工作目录: " + dir_.path(), 1800, 10, forms::kSysButtonText},
      {6, "Corvane出版", 3600, 10, forms::kSysButtonText},
  };
  for (const Line& l : lines) {
    const forms::Label& label = Ui(w).Label1[l.index];
    EXPECT_EQ(label.Caption(), l.caption) << l.index;
    // Label1[2] sits at 600, every other line at 480.
    EXPECT_EQ(label.Left(), (l.index == 2 ? 600 : 480) * s_) << l.index;
    EXPECT_EQ(label.Top(), l.top * s_) << l.index;
    EXPECT_EQ(label.FontSize(), l.font_size * s_) << l.index;
    EXPECT_EQ(label.ForeColor(), l.color) << l.index;
  }
  EXPECT_TRUE(Ui(w).Label1[4].FontBold());
  EXPECT_EQ(Ui(w).Label1[3].Width(), 5490 * s_);
  EXPECT_EQ(Ui(w).Label1[3].Height(), 540 * s_);
  EXPECT_EQ(Ui(w).Label1[3].MousePointer(), forms::PointerStyle::kCustom);
  ASSERT_TRUE(Ui(w).Label1[3].MouseIcon());
  EXPECT_EQ(Ui(w).Label1[3].MouseIcon()->HotSpot(), (std::pair<int, int>{6, 0}));

  EXPECT_EQ(Ui(w).Line1[4].X1(), 360 * s_);
  EXPECT_EQ(Ui(w).Line1[4].X2(), 5760 * s_);
  EXPECT_EQ(Ui(w).Line1[4].Y1(), 2385 * s_);
  EXPECT_EQ(Ui(w).Line1[4].Y2(), 2385 * s_);
  // Line1[3] lies 15 twips right of and below Line1[4], drawn in white against its grey.
  EXPECT_EQ(Ui(w).Line1[3].X1(), 375 * s_);
  EXPECT_EQ(Ui(w).Line1[3].X2(), 5775 * s_);
  EXPECT_EQ(Ui(w).Line1[3].Y1(), 2400 * s_);
  EXPECT_EQ(Ui(w).Line1[3].Y2(), 2400 * s_);
  EXPECT_EQ(Ui(w).Line1[4].BorderColor(), 0x00808080u);
  EXPECT_EQ(Ui(w).Line1[3].BorderColor(), 0x00FFFFFFu);

  // The first close button stays 420 twips in from the window's right edge.
  EXPECT_EQ(Ui(w).LblClick[0].Left(), w.Width() - 420 * s_);
  EXPECT_EQ(forms::PictureId(Ui(w).LblClick[0].Picture()), "l20003");
  EXPECT_EQ(Ui(w).LblClick[1].Left(), 4680 * s_);
  EXPECT_EQ(forms::PictureId(Ui(w).LblClick[1].Picture()), "l20001");
  EXPECT_EQ(forms::PictureId(Ui(w).ImgLogo1.Picture()), "l20067");
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, AboutBox, ::testing::Values(15.0, 12.0));

class AboutBoxLink : public testing::CommonWindowsTest {
 protected:
  xpexam::testing::ShellStandIn handler_;
};

TEST_F(AboutBoxLink, OnlyTheFolderLineOpensTheFolderAndEitherButtonCloses) {
  for (int button : {0, 1}) {
    in_.Call([&] {
      FrmAbout& w = FrmAbout::Get();
      for (int i : {1, 4, 0, 6, 3}) {
        forms::Point p = Centre(Ui(w).Label1[i]);
        in_.Click(p.x, p.y);
        in_.Wait(1000);
      }
      // Queued behind the clicks, this check runs after they are handled and shows that none of
      // the labels closed the window.
      in_.Call([] { EXPECT_TRUE(FrmAbout::IsLoaded()); });
      forms::Point p = Centre(Ui(w).LblClick[button]);
      in_.Click(p.x, p.y);
    });
    FrmAbout::Get().ShowModal();
    EXPECT_FALSE(FrmAbout::IsLoaded());
    // Closing the box unloads it without ending the program.
    EXPECT_FALSE(forms::Ended());
  }
  EXPECT_EQ(handler_.targets(), (std::vector<std::string>{dir_.path(), dir_.path()}));
}

}  // namespace
}  // namespace xpexam::home
