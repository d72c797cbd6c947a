// The image button: which frame of its strip it shows and where its caption sits after each
// gesture, as a table of event sequences.
#include "frame/picture_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/headless.h"
#include "frame/installation.h"
#include "tests/support/bmp.h"

namespace xpexam::frame {
namespace {

using forms::HeadlessBackend;

// The strip's four bands in order, so frame 1 is kNormal, 2 kHover, 3 kPressed and 4 kDisabled. A
// screen pixel compared with one of these shows which band is drawn.
constexpr uint32_t kNormal = 0x0000FF00, kHover = 0x00FF0000, kPressed = 0x000000FF, kDisabled = 0x00808080;

// A borderless window at the screen's top left with one button at pixels 100..190 x 100..130
// (at 15 twips per pixel and scale 1).
class FrmButtons : public forms::FormOf<FrmButtons> {
 public:
  PictureButton Btn{*this, "Btn"};
  int clicks = 0;
  // At scale 1 and 15 twips per pixel, ScaleX(1500) / 15 gives 100 pixels and 1350 / 15 gives 90.
  // The button is thus 90 by 30 pixels, the size of each band of the strip.
  FrmButtons() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Move(0, 0, ScaleX(6000), ScaleY(4500));
    Btn.Move(ScaleX(1500), ScaleY(1500), ScaleX(1350), ScaleY(450));
    Btn.SetPicture(forms::Picture::Decode(testing::BandsBmp({kNormal, kHover, kPressed, kDisabled}, 90, 30)));
    Btn.SetCaption("确定");
    // clicks counts every Click the button raises; the tables compare it after each sequence.
    Btn.Click = [this] { ++clicks; };
  }
};

// A topmost window that covers the button.
class FrmCover : public forms::FormOf<FrmCover> {
 public:
  // At scale 1 this window spans pixels 80..280 by 80..180. It lies over the whole button and over
  // the pointer's spot at (145, 115).
  FrmCover() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Move(ScaleX(1200), ScaleY(1200), ScaleX(3000), ScaleY(1500));
    SetTopMost(true);
  }
};

// The installation scale is the twips per pixel over 15, so ScaleX keeps every control on the same
// pixels at each scale. At 12 twips, 1500 × 0.8 = 1200 twips, which is still 100 pixels.
class ImageButton : public ::testing::Test {
 protected:
  explicit ImageButton(double twips_per_pixel = 15) : session_(800, 600, twips_per_pixel) {
    editInstallation().SetScale(twips_per_pixel / 15, twips_per_pixel / 15);
    FrmButtons::Get().Show();
  }

  PictureButton& Btn() { return FrmButtons::Get().Btn; }
  // The shown band is read back from ImgBack's offset. An offset of 0 gives frame 1, −Width gives
  // 2 and −2 × Width gives 3. For example, hovering puts −1350 over a width of 1350, so 1 − (−1) =
  // 2.
  int Frame() { return 1 - static_cast<int>(Btn().ImgBack.Left() / Btn().Width()); }
  // This is the expected resting place of the caption: half the spare width, snapped to whole
  // pixels.
  double CentredLeft() { return SnapTwips((Btn().Width() - Btn().LblCaption.Width()) / 2); }
  double CentredTop() { return SnapTwips((Btn().Height() - Btn().LblCaption.Height()) / 2); }

  // session_ is declared before in_ and so is built first, which in_ needs because it refers into
  // the session.
  forms::HeadlessSession session_;
  HeadlessBackend& in_ = session_.Input();
};

// Over the button, and off it but still on its window.
constexpr int kOverX = 145, kOverY = 115, kOffX = 300, kOffY = 250;

// Worked example: 442.5 rounds to the even 442, and 442 / 15 = 29.47 truncates to 29, giving 435.
// Likewise −7.5 rounds to −8, which truncates toward zero to 0.
TEST(SnapTwips, RoundsHalvesToEvenThenTruncatesTowardZeroToWholePixels) {
  struct Case {
    double v, snapped;
  };
  for (Case c : {Case{442.5, 435}, Case{443.5, 435}, Case{22.5, 15}, Case{37.5, 30}, Case{29.5, 30}, Case{14.5, 0},
                 Case{15, 15}, Case{0, 0}, Case{-7.5, 0}, Case{-22.5, -15}, Case{-442.5, -435}, Case{-29.5, -30}})
    EXPECT_EQ(SnapTwips(c.v), c.snapped) << c.v;
}

TEST_F(ImageButton, EventSequences) {
  using Act = std::function<void(HeadlessBackend&, PictureButton&)>;
  // SetEnabled goes through in.Call so that it runs in order with the queued input around it.
  auto disable = [](HeadlessBackend& in, PictureButton& b) { in.Call([&b] { b.SetEnabled(false); }); };
  struct Case {
    const char* name;
    Act act;
    int frame;
    bool pressed_caption;
    int clicks;
  };
  // Moving off the button changes nothing after 50 ms but restores frame 1 after 100 ms: leaving
  // is noticed by a periodic watch, not at once. A release outside, a right or middle click and
  // each half of a double click all count as clicks. A press that started elsewhere does not. A
  // disabled button stays on frame 4 and ignores clicks.
  const std::vector<Case> cases = {
      {"created, pointer elsewhere", [](auto& in, auto&) { in.Wait(200); }, 1, false, 0},
      {"pointer onto the button", [](auto& in, auto&) { in.Move(kOverX, kOverY); }, 2, false, 0},
      {"pointer stays over the button", [](auto& in, auto&) { in.Move(kOverX, kOverY), in.Wait(350); }, 2, false, 0},
      {"hover out, before the watch ticks",
       [](auto& in, auto&) { in.Move(kOverX, kOverY), in.Move(kOffX, kOffY), in.Wait(50); }, 2, false, 0},
      {"hover out, the watch ticks",
       [](auto& in, auto&) { in.Move(kOverX, kOverY), in.Move(kOffX, kOffY), in.Wait(100); }, 1, false, 0},
      {"press", [](auto& in, auto&) { in.Press(kOverX, kOverY); }, 3, true, 0},
      {"click", [](auto& in, auto&) { in.Click(kOverX, kOverY); }, 1, false, 1},
      {"press, move off, release outside",
       [](auto& in, auto&) { in.Press(kOverX, kOverY), in.Move(kOffX, kOffY), in.Release(kOffX, kOffY); }, 1, false,
       1},
      {"press, move off, before the watch ticks",
       [](auto& in, auto&) { in.Press(kOverX, kOverY), in.Move(kOffX, kOffY), in.Wait(50); }, 3, true, 0},
      {"press, move off, the watch ticks",
       [](auto& in, auto&) { in.Press(kOverX, kOverY), in.Move(kOffX, kOffY), in.Wait(100); }, 1, false, 0},
      {"press, move off, the watch ticks, move back held",
       [](auto& in, auto&) { in.Press(kOverX, kOverY), in.Move(kOffX, kOffY), in.Wait(100), in.Move(kOverX, kOverY); },
       2, false, 0},
      {"right button click", [](auto& in, auto&) { in.Click(kOverX, kOverY, forms::kRightButton); }, 1, false, 1},
      {"middle button click", [](auto& in, auto&) { in.Click(kOverX, kOverY, forms::kMiddleButton); }, 1, false, 1},
      {"right press, release outside",
       [](auto& in, auto&) { in.Press(kOverX, kOverY, forms::kRightButton), in.Release(kOffX, kOffY, forms::kRightButton); },
       1, false, 1},
      {"double click", [](auto& in, auto&) { in.DblClick(kOverX, kOverY); }, 1, false, 2},
      {"press elsewhere, release over the button",
       [](auto& in, auto&) { in.Press(kOffX, kOffY), in.Release(kOverX, kOverY); }, 1, false, 0},
      {"disabled", [=](auto& in, auto& b) { disable(in, b); }, 4, false, 0},
      {"disabled, clicked", [=](auto& in, auto& b) { disable(in, b), in.Click(kOverX, kOverY), in.Wait(300); }, 4,
       false, 0},
      {"disabled before the first watch tick", [=](auto& in, auto& b) { disable(in, b), in.Wait(100); }, 4, false, 0},
      {"disabled while hovered, pointer leaves",
       [=](auto& in, auto& b) { in.Move(kOverX, kOverY), disable(in, b), in.Move(kOffX, kOffY), in.Wait(100); }, 4,
       false, 0},
      {"disabled then enabled",
       [=](auto& in, auto& b) { disable(in, b), in.Call([&b] { b.SetEnabled(true); }); }, 1, false, 0},
      {"hovered, then covered by another window",
       [](auto& in, auto&) { in.Move(kOverX, kOverY), in.Call([] { FrmCover::Get().Show(); }), in.Wait(100); }, 1,
       false, 0},
  };
  for (const Case& c : cases) {
    // ResetRuntime drops the forms, so Get() builds a new window with no clicks and nothing left
    // over from the last case.
    forms::ResetRuntime();
    FrmButtons& form = FrmButtons::Get();
    form.Show();
    // The pointer is parked at the screen's bottom-left, off the window, so no case starts
    // hovered.
    in_.Move(0, 599);
    c.act(in_, form.Btn);
    // Pump runs the queued input and any due watch ticks before the state is read.
    forms::Pump();
    PictureButton& b = FrmButtons::Get().Btn;
    EXPECT_EQ(Frame(), c.frame) << c.name;
    // A pressed caption sits 15 twips times the scale to the right and down, one pixel at any
    // scale.
    const double dx = c.pressed_caption ? 15 * installation().scaleX() : 0, dy = c.pressed_caption ? 15 * installation().scaleY() : 0;
    EXPECT_EQ(b.LblCaption.Left(), CentredLeft() + dx) << c.name;
    EXPECT_EQ(b.LblCaption.Top(), CentredTop() + dy) << c.name;
    EXPECT_EQ(FrmButtons::Get().clicks, c.clicks) << c.name;
  }
}

// The acts are not reset between cases, so the states build up: pointer over, then pressed there,
// then disabled. Pixel (102, 102) lies inside the button, left of the caption, so it shows the
// band itself.
TEST_F(ImageButton, TheScreenShowsTheFrameOfTheStrip) {
  struct Case {
    std::function<void()> act;
    uint32_t color;
  };
  for (const Case& c : {Case{[] {}, kNormal}, Case{[this] { in_.Move(kOverX, kOverY); }, kHover},
                        Case{[this] { in_.Press(kOverX, kOverY); }, kPressed},
                        Case{[this] { in_.Call([this] { Btn().SetEnabled(false); }); }, kDisabled}}) {
    c.act();
    forms::Pump();
    // Left of the caption, inside the button.
    EXPECT_EQ(forms::ComposeScreen().PixelAt(102, 102), c.color);
  }
}

// FrmBare places its button in raw twips, which gives the same 100-pixel spot at this fixture's 15
// twips per pixel. With no picture set, only kBackColor shows there.
TEST_F(ImageButton, WithoutAPictureOnlyTheBackgroundShows) {
  forms::ResetRuntime();
  class FrmBare : public forms::FormOf<FrmBare> {
   public:
    PictureButton Bare{*this, "Bare"};
    FrmBare() {
      SetBorderStyle(forms::WindowBorder::kNone);
      Move(0, 0, 6000, 4500);
      Bare.Move(1500, 1500, 1350, 450);
    }
  };
  FrmBare::Get().Show();
  EXPECT_EQ(forms::ComposeScreen().PixelAt(102, 102), PictureButton::kBackColor);
}

TEST_F(ImageButton, CaptionPlacement) {
  PictureButton& b = Btn();
  // A short caption is centred on whole pixels.
  EXPECT_EQ(b.LblCaption.Left(), SnapTwips((1350 - b.LblCaption.Width()) / 2));
  // Both offsets are multiples of 15, which means whole pixels at this scale.
  EXPECT_EQ(static_cast<long>(b.LblCaption.Left()) % 15, 0);
  EXPECT_EQ(static_cast<long>(b.LblCaption.Top()) % 15, 0);

  // A caption wider than the button gets a negative offset, truncated toward zero.
  b.SetCaption("一个比按钮宽得多的标题文字");
  // The wide caption makes the spare width negative, so SnapTwips truncates the halved value
  // toward zero.
  ASSERT_GT(b.LblCaption.Width(), b.Width());
  EXPECT_EQ(b.LblCaption.Left(), SnapTwips((1350 - b.LblCaption.Width()) / 2));
  EXPECT_LT(b.LblCaption.Left(), 0);
  EXPECT_EQ(static_cast<long>(b.LblCaption.Left()) % 15, 0);

  // A font change resizes the caption but leaves it where it was until the next re-centring.
  b.SetCaption("确定");
  const double left = b.LblCaption.Left(), width = b.LblCaption.Width();
  // A larger font widens the label, but the caption is only re-centred when the frame changes.
  // Until then, its Left keeps the old value.
  b.SetFontSize(18);
  EXPECT_GT(b.LblCaption.Width(), width);
  EXPECT_EQ(b.LblCaption.Left(), left);
  in_.Move(kOverX, kOverY);  // entering the hover frame re-centres it
  forms::Pump();
  EXPECT_EQ(b.LblCaption.Left(), CentredLeft());
  EXPECT_NE(b.LblCaption.Left(), left);
}

// Hovering first sets ImgBack to −1350 for the old width. After resizing to 1800, that offset
// stays while the caption is re-centred at once. The next frame change, a press, uses the new
// width: −2 × 1800 = −3600.
TEST_F(ImageButton, ResizeRecentresTheCaptionAndKeepsTheFrameOffset) {
  in_.Move(kOverX, kOverY);
  forms::Pump();
  PictureButton& b = Btn();
  ASSERT_EQ(b.ImgBack.Left(), -1350);
  b.Move(b.Left(), b.Top(), 1800, 600);
  EXPECT_EQ(b.ImgBack.Left(), -1350);  // the old offset stays until the next frame change
  EXPECT_EQ(b.ImgBack.Top(), 0);
  EXPECT_EQ(b.LblCaption.Left(), SnapTwips((1800 - b.LblCaption.Width()) / 2));
  EXPECT_EQ(b.LblCaption.Top(), SnapTwips((600 - b.LblCaption.Height()) / 2));
  in_.Press(kOverX, kOverY);
  forms::Pump();
  EXPECT_EQ(b.ImgBack.Left(), -3600);
}

TEST_F(ImageButton, ControlArraysReceiveTheClickWithTheIndex) {
  forms::ResetRuntime();
  class FrmArray : public forms::FormOf<FrmArray> {
   public:
    forms::ControlArray<PictureButton> LblClick{*this, "LblClick", {0, 1}};
    std::vector<int> clicked;
    FrmArray() {
      SetBorderStyle(forms::WindowBorder::kNone);
      Move(0, 0, 6000, 4500);
      LblClick[0].Move(0, 0, 1350, 450);
      LblClick[1].Move(1500, 0, 1350, 450);
      LblClick.Click = [this](int i) { clicked.push_back(i); };
    }
  };
  FrmArray::Get().Show();
  // Index 0 spans pixels 0..90 and index 1 spans 100..190. The right click at x = 10 and the left
  // click at x = 110 reach the one shared handler with indices 0 and 1.
  in_.Click(10, 10, forms::kRightButton);
  in_.Click(110, 10);
  forms::Pump();
  EXPECT_EQ(FrmArray::Get().clicked, (std::vector<int>{0, 1}));
}

// Two buttons that take the focus with one between them that does not, as a window that
// answers keys has them; pixels 100..190, 200..290 and 300..390 x 100..130.
class FrmFocusButtons : public forms::FormOf<FrmFocusButtons> {
 public:
  PictureButton Btn{*this, "Btn"};
  PictureButton Plain{*this, "Plain"};
  PictureButton Other{*this, "Other"};
  int clicks = 0;
  // The buttons sit at 1500, 3000 and 4500 twips, which is 100, 200 and 300 pixels. Only Btn and
  // Other take the focus; Plain is skipped.
  FrmFocusButtons() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Move(0, 0, 9000, 4500);
    const auto face = forms::Picture::Decode(testing::BandsBmp({kNormal, kHover, kPressed, kDisabled}, 90, 30));
    int left = 1500;
    for (PictureButton* b : {&Btn, &Plain, &Other}) {
      b->Move(left, 1500, 1350, 450);
      b->SetPicture(face);
      left += 1500;
    }
    Btn.SetCanGetFocus(true);
    Other.SetCanGetFocus(true);
    Btn.Click = [this] { ++clicks; };
  }
};

class FocusedImageButton : public ::testing::Test {
 protected:
  FocusedImageButton() : session_(800, 600) { editInstallation().SetScale(1, 1); }
  forms::HeadlessSession session_;
  HeadlessBackend& in_ = session_.Input();
};

// Space held shows the pressed frame, even after the pointer leaves and the hover watch has
// ticked. Its release clicks once. A Tab while Space is held moves on without a click, and a click
// during a held Space makes only one click. Ctrl+Space and Enter are not the button's.
TEST_F(FocusedImageButton, TabStopsSpaceAndTheFocusDrawn) {
  using Act = std::function<void(HeadlessBackend&)>;
  struct Case {
    const char* name;
    Act act;
    const char* focused;
    int frame;  // of Btn
    int clicks;
  };
  const std::vector<Case> cases = {
      {"shown", [](auto&) {}, "Btn", 1, 0},
      {"Tab passes over the button that takes no focus", [](auto& in) { in.Key(forms::kKeyTab); }, "Other", 1, 0},
      {"Tab round again", [](auto& in) { in.Key(forms::kKeyTab), in.Key(forms::kKeyTab); }, "Btn", 1, 0},
      {"Shift+Tab", [](auto& in) { in.Key(forms::kKeyTab, forms::kShiftMask); }, "Other", 1, 0},
      {"a click on the other focuses it", [](auto& in) { in.Click(345, 115); }, "Other", 1, 0},
      {"a click on the plain one leaves the focus", [](auto& in) { in.Click(245, 115); }, "Btn", 1, 0},
      {"Space held", [](auto& in) { in.KeyDown(forms::kKeySpace); }, "Btn", 3, 0},
      {"Space held past the hover watch", [](auto& in) { in.Move(145, 115), in.KeyDown(forms::kKeySpace), in.Move(500, 300), in.Wait(300); }, "Btn", 3, 0},
      {"Space released", [](auto& in) { in.Key(forms::kKeySpace); }, "Btn", 1, 1},
      {"Ctrl+Space", [](auto& in) { in.Key(forms::kKeySpace, forms::kCtrlMask); }, "Btn", 1, 0},
      {"Tab while Space is held lets it go",
       [](auto& in) { in.KeyDown(forms::kKeySpace), in.Key(forms::kKeyTab), in.KeyUp(forms::kKeySpace); }, "Other", 1, 0},
      {"Space held, then a click: one click",
       [](auto& in) { in.KeyDown(forms::kKeySpace), in.Click(145, 115), in.KeyUp(forms::kKeySpace); }, "Btn", 1, 1},
      {"Enter is the window's", [](auto& in) { in.Key(forms::kKeyReturn); }, "Btn", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms::ResetRuntime();
    FrmFocusButtons& form = FrmFocusButtons::Get();
    form.Show();
    in_.Move(0, 599);
    c.act(in_);
    // The short wait and the Pump let pending timers and input settle before the focus and the
    // frame are read.
    in_.Wait(10);
    forms::Pump();
    const forms::Control* focused = form.ActiveControl();
    EXPECT_EQ(focused ? focused->Name() : "", c.focused);
    // This reads the same band offset as ImageButton::Frame, for this form's Btn.
    EXPECT_EQ(1 - static_cast<int>(form.Btn.ImgBack.Left() / form.Btn.Width()), c.frame);
    EXPECT_EQ(form.clicks, c.clicks);
  }
}

TEST_F(FocusedImageButton, TheFocusedButtonShowsTheFrameAndAfterAKeyTheDottedRectangle) {
  // On the left edge below the corner; on the dotted rectangle's top edge, four pixels in; a
  // corner, which stays the face's.
  struct Spot {
    int x, y;
  };
  const Spot edge{100, 110}, dots{106, 104}, corner{100, 100};
  auto at = [](Spot s) { return forms::ComposeScreen().PixelAt(s.x, s.y); };
  FrmFocusButtons::Get().Show();
  in_.Click(700, 500);  // shown after the mouse: no keyboard cues yet
  forms::Pump();
  // Btn holds the focus from the start, so its frame is drawn, but its dots stay kNormal until a
  // key is used.
  EXPECT_EQ(at(edge), forms::Rgb(0, 0, 0));
  EXPECT_EQ(at(dots), kNormal);
  EXPECT_EQ(at(corner), kNormal);
  in_.Key(forms::kKeyTab);
  forms::Pump();
  EXPECT_EQ(at(edge), kNormal) << "the frame goes with the focus";
  // Pixel (300, 110) is on Other's left edge, which now carries the frame.
  EXPECT_EQ(forms::ComposeScreen().PixelAt(300, 110), forms::Rgb(0, 0, 0));
  in_.Key(forms::kKeyTab);
  forms::Pump();
  // The second Tab brings the focus back to Btn, and since a key has now been used the dots appear
  // with the frame.
  EXPECT_EQ(at(edge), forms::Rgb(0, 0, 0));
  EXPECT_EQ(at(dots), forms::Rgb(0, 0, 0));
  EXPECT_EQ(at(corner), kNormal);
  // The button that never takes the focus is drawn as before.
  EXPECT_EQ(forms::ComposeScreen().PixelAt(200, 110), kNormal);
}

class ImageButtonAtScale08 : public ImageButton {
 protected:
  ImageButtonAtScale08() : ImageButton(12) {}
};

TEST_F(ImageButtonAtScale08, PressedCaptionMovesOneScaledPixel) {
  PictureButton& b = Btn();
  // 1350 × 0.8 = 1080 twips, still 90 pixels at 12 twips per pixel.
  ASSERT_EQ(b.Width(), 1080);
  const double left = b.LblCaption.Left(), top = b.LblCaption.Top();
  EXPECT_EQ(left, SnapTwips((1080 - b.LblCaption.Width()) / 2));
  in_.Press(kOverX, kOverY);  // the same pixels at every scale
  forms::Pump();
  // A pressed caption moves 15 × 0.8 = 12 twips, one pixel at this scale.
  EXPECT_EQ(b.LblCaption.Left(), left + 12);
  EXPECT_EQ(b.LblCaption.Top(), top + 12);
  // −2160 = −2 × 1080 puts the pressed band, frame 3, in view.
  EXPECT_EQ(b.ImgBack.Left(), -2160);
  // Releasing off the button still gives one click and puts the caption back where it was.
  in_.Release(kOffX, kOffY);
  forms::Pump();
  EXPECT_EQ(b.LblCaption.Left(), left);
  EXPECT_EQ(FrmButtons::Get().clicks, 1);
}

}  // namespace
}  // namespace xpexam::frame
