// The composed screen, probed at known points; and labels that size themselves to their text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "forms/app.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/picture_box.h"
#include "forms/runtime.h"
#include "forms/shape.h"
#include "tests/forms/forms_test_util.h"

namespace xpexam::forms {
namespace {

// The probes compare pixels for exact equality with these values, so each must be the very Rgb the
// controls below are given; the desktop colour is written out in the probes instead.
constexpr Color kBlue = Rgb(0, 0, 255), kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kYellow = Rgb(255, 255, 0);

// At (100, 50) pixels, 300 x 200, a blue client with a red picture of 40 x 40 at its corner.
class FrmPaint : public FormOf<FrmPaint> {
 public:
  Label Opaque{*this, "Opaque"};
  Label Clear{*this, "Clear"};
  // Parked sits one twip left of the client edge with a size of one twip, far below a pixel at 15
  // twips per pixel, so it must leave no mark at client 0,100.
  Label Parked{*this, "Parked"};
  Label Hidden{*this, "Hidden"};
  Shape Frame1{*this, "Frame1"};
  Line Line1{*this, "Line1"};
  Image Stretched{*this, "Stretched"};
  PictureBox Box{*this, "Box"};
  Label Inside{Box, "Inside"};
  // All positions are in twips, 15 to a pixel under the default session: the window's 1500, 750,
  // 4500, 3000 is 100, 50, 300 x 200 pixels, and the client pixel ranges noted below become screen
  // pixels by adding 100, 50.
  FrmPaint() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Move(1500, 750, 4500, 3000);
    SetBackColor(kBlue);
    // The form picture is drawn at the client's top-left corner over the back colour: screen
    // 105,55 is client 5,5 and reads red, while 145,55 lies past its 40 pixels and reads blue.
    SetPicture(Picture::Solid(40, 40, kRed));
    Opaque.Move(750, 0, 300, 300);  // client 50..70 x 0..20
    Opaque.SetBackColor(kGreen);
    Clear.Move(1200, 0, 300, 300);  // client 80..100
    // Clear has no back colour of its own, so its square at client 80..100 must show the window's
    // blue (probe at 185,55).
    Clear.SetBackStyle(forms::Background::kTransparent);
    Parked.Move(-1, 1500, 1, 1);
    Parked.SetBackColor(kYellow);
    // Hidden covers client 100..120 x 0..20 in yellow; the probe at 205,55 checks that nothing of
    // it is drawn while it is invisible.
    Hidden.Move(1500, 0, 300, 300);
    Hidden.SetBackColor(kYellow);
    Hidden.SetVisible(false);
    // Probe 100,110 is client 0,60, on the border's corner, and 120,130 is client 20,80, well
    // inside the 2-pixel border, where the window's blue shows.
    Frame1.Move(0, 900, 600, 600);  // client 0..40 x 60..100, red border 2 px
    Frame1.SetBorderColor(kRed);
    Frame1.SetBorderWidth(2);
    // A horizontal line along client row 60 from x 100 to 160; probe 230,110 is client 130,60 on
    // it.
    Line1.SetEnds(1500, 900, 2400, 900);  // client y 60, x 100..160
    Line1.SetBorderColor(kYellow);
    Stretched.SetStretch(true);
    // A 10 x 10 picture stretched to the 50 x 50 control: probe 145,215 is client 45,165, which
    // only the stretched copy reaches.
    Stretched.SetPicture(Picture::Solid(10, 10, kYellow));
    Stretched.Move(0, 1800, 750, 750);  // client 0..50 x 120..170
    Box.SetBorderStyle(forms::BoxBorder::kNone);
    Box.SetBackColor(kGreen);
    // Box covers client 200..240 x 100..140; probe 305,155 is client 205,105, on the box's own
    // green.
    Box.Move(3000, 1500, 600, 600);  // client 200..240 x 100..140
    Inside.SetBackColor(kRed);
    // Inside's coordinates are relative to the box: it starts at box pixel 20,20 and would run to
    // 120, but only box 20..40 is drawn; probe 325,175 is box 25,25 (red), and 345,175 lies 5
    // pixels right of the box (blue).
    Inside.Move(300, 300, 1500, 1500);  // from box 20,20; clipped by the box at 40
  }
};

class RenderTest : public testing::FormsTest {};

// One composed screen is read at screen pixels; each probe is the window origin 100,50 plus the
// client point, with a label naming what it should hit.
TEST_F(RenderTest, PixelProbesOfAComposedScreen) {
  FrmPaint::Get().Show();
  const Canvas& c = ComposeScreen();
  struct Probe {
    int x, y;
    Color color;
    const char* what;
  };
  const Probe probes[] = {
      {10, 10, Rgb(0, 78, 152), "desktop"},
      {105, 55, kRed, "window picture"},
      {145, 55, kBlue, "window background"},
      {155, 55, kGreen, "opaque label"},
      {185, 55, kBlue, "transparent label"},
      {100, 150, kBlue, "parked label not drawn"},
      {205, 55, kBlue, "hidden label not drawn"},
      {100, 110, kRed, "shape border"},
      {120, 130, kBlue, "inside of a shape"},
      {230, 110, kYellow, "line"},
      {145, 215, kYellow, "stretched image"},
      {305, 155, kGreen, "picture box"},
      {325, 175, kRed, "child of a picture box"},
      {345, 175, kBlue, "child clipped by its container"},
  };
  // The probe's label goes into the failure message, so a mismatch names the control.
  for (const Probe& p : probes) EXPECT_EQ(c.PixelAt(p.x, p.y), p.color) << p.what;
}

// A square or a circle takes the shorter side and stands in the middle of a longer box.
TEST_F(RenderTest, ASquareStandsInTheMiddleOfItsBox) {
  class FrmSquares : public FormOf<FrmSquares> {
   public:
    Shape Wide{*this, "Wide"};
    Shape Tall{*this, "Tall"};
    FrmSquares() {
      SetBorderStyle(forms::WindowBorder::kNone);
      Move(0, 0, 3000, 1500);
      SetBackColor(kBlue);
      for (Shape* s : {&Wide, &Tall}) {
        // Back and border are both red, so the whole square reads red and the rest of each box the
        // form's blue.
        s->SetShape(Figure::kSquare);
        s->SetBackStyle(Background::kOpaque);
        s->SetBackColor(kRed);
        s->SetBorderColor(kRed);
      }
      // The square's side is the shorter side, 20, placed (40 - 20) / 2 = 10 from the box's left;
      // the probes sit a pixel or two off each edge (8, 11, 28, 31).
      Wide.Move(0, 0, 600, 300);    // 40 x 20 pixels: the square at x 10..30
      // The same rule turned: x 100..120 holds the whole 20 pixels, and along y the square runs
      // from (40 - 20) / 2 = 10 to 30.
      Tall.Move(1500, 0, 300, 600); // 20 x 40 pixels at x 100: the square at y 10..30
    }
  };
  FrmSquares::Get().Show();
  const Canvas& c = ComposeScreen();
  const std::tuple<int, int, Color> probes[] = {
      {8, 10, kBlue}, {11, 10, kRed}, {28, 10, kRed}, {31, 10, kBlue},
      {110, 8, kBlue}, {110, 11, kRed}, {110, 28, kRed}, {110, 31, kBlue},
  };
  for (const auto& [x, y, color] : probes) EXPECT_EQ(c.PixelAt(x, y), color) << "at " << x << "," << y;
  FrmSquares::Get().Unload();
}

// An element loaded into a control array is drawn as the element it copies, pixel for pixel.
TEST_F(RenderTest, ALoadedLabelIsDrawnAsItsModel) {
  class FrmArray : public FormOf<FrmArray> {
   public:
    // Lbl starts with the single element 0; Load(1) below makes the second.
    ControlArray<Label> Lbl{*this, "Lbl", {0}};
    FrmArray() {
      SetBorderStyle(forms::WindowBorder::kNone);
      Move(0, 0, 3000, 1500);
      SetBackColor(kBlue);
      Label& m = Lbl[0];
      m.Move(0, 0, 1500, 450);  // 100 x 30 pixels
      // The model sets one of each drawn property: a CJK caption whose doubled and single
      // ampersands are shown literally with mnemonics off, right alignment, a border, both
      // colours, bold and underline, so any property Load fails to copy changes pixels.
      m.SetCaption("甲&&乙 &x");
      m.SetUseMnemonic(false);
      m.SetAlignment(TextAlign::kRight);
      m.SetBorderStyle(BoxBorder::kFixedSingle);
      m.SetBackColor(kYellow);
      m.SetForeColor(kRed);
      m.SetFontBold(true);
      m.SetFontUnderline(true);
    }
  };
  auto& f = FrmArray::Get();
  f.Show();
  // Load copies element 0; only the position then changes (600 twips is 40 pixels down, size kept)
  // and the copy is shown, so rows 40..69 should repeat rows 0..29.
  Label& copy = f.Lbl.Load(1);
  copy.Move(0, 600);  // 40 pixels lower
  copy.SetVisible(true);
  const Canvas& c = ComposeScreen();
  int differ = 0;
  // Counts every pixel of the 100 x 30 label that differs from the one 40 rows below it.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) differ += c.PixelAt(x, y) != c.PixelAt(x, y + 40);
  EXPECT_EQ(differ, 0) << "pixels differ between the label and the one loaded from it";
  f.Unload();
}

// FrmTop's yellow covers screen 0..200 x 0..100 and FrmPaint, shown after it, covers 100..400 x
// 50..250; at 110,60 (FrmPaint's red picture) the later window would be on top unless the earlier
// one is topmost, and once minimised the topmost one must not be drawn at all.
TEST_F(RenderTest, TopmostWindowIsDrawnAboveAndMinimisedIsNot) {
  class FrmTop : public FormOf<FrmTop> {
   public:
    FrmTop() {
      SetBorderStyle(forms::WindowBorder::kNone);
      Move(0, 0, 3000, 1500);
      SetBackColor(kYellow);
    }
  };
  FrmTop::Get().Show();
  FrmTop::Get().SetTopMost(true);
  FrmPaint::Get().Show();
  EXPECT_EQ(ComposeScreen().PixelAt(110, 60), kYellow);
  FrmTop::Get().SetWindowState(forms::WindowSize::kMinimized);
  EXPECT_EQ(ComposeScreen().PixelAt(110, 60), kRed);
}

// The first wait lets the frame for Show be presented; a second with nothing changed must present
// no frame, and one back-colour change exactly one.
TEST_F(RenderTest, FramesAreComposedOnlyAfterAChange) {
  FrmPaint::Get().Show();
  in_.Wait(10);
  Pump();
  const int frames = in_.FramesPresented();
  in_.Wait(1000);
  Pump();
  EXPECT_EQ(in_.FramesPresented(), frames);
  FrmPaint::Get().Opaque.SetBackColor(kYellow);
  in_.Wait(10);
  Pump();
  EXPECT_EQ(in_.FramesPresented(), frames + 1);
}

// A change to a control repaints only its area, old and new; the result must be the screen a
// full repaint gives.
TEST_F(RenderTest, AChangedControlRepaintsOnlyItsAreaAndMatchesAFullRepaint) {
  // Each case changes one control of the one FrmPaint, and the cases run in order on the same
  // form, so each starts from the state the ones before it left.
  struct Case {
    const char* what;
    std::function<void(FrmPaint&)> change;
  };
  const Case cases[] = {
      {"colour", [](FrmPaint& f) { f.Opaque.SetBackColor(kYellow); }},
      {"moved away", [](FrmPaint& f) { f.Opaque.Move(2250, 2250); }},
      {"transparent caption", [](FrmPaint& f) { f.Clear.SetCaption("Ab"); }},
      {"shown", [](FrmPaint& f) { f.Hidden.SetVisible(true); }},
      {"child moved in its box", [](FrmPaint& f) { f.Inside.Move(0, 0, 300, 300); }},
      {"box moved with its child", [](FrmPaint& f) { f.Box.Move(3300, 1800); }},
      {"box's picture", [](FrmPaint& f) { f.Box.SetPicture(Picture::Solid(20, 20, kYellow)); }},
      {"image's picture", [](FrmPaint& f) { f.Stretched.SetPicture(Picture::Solid(10, 10, kGreen)); }},
      {"box hidden", [](FrmPaint& f) { f.Box.SetVisible(false); }},
      {"to the bottom", [](FrmPaint& f) { f.Stretched.ZOrder(1); }},
      {"shape resized", [](FrmPaint& f) { f.Frame1.Move(0, 900, 1200, 300); }},
  };
  FrmPaint& f = FrmPaint::Get();
  f.Show();
  Pump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in_.Wait(1);  // presents the full repaint of the case before
    Pump();
    c.change(f);
    in_.Wait(1);
    Pump();
    int changed_area = 0;
    // Sums the rectangles repainted in the last frame; the upper bound is the window's 300 x 200
    // pixels, so a frame that redrew the whole window, or no frame at all, fails.
    for (const Rect& r : in_.ChangedInLastFrame()) changed_area += r.w * r.h;
    EXPECT_GT(changed_area, 0) << "nothing on the screen changed";
    EXPECT_LT(changed_area, 300 * 200) << "no frame of its own showed the change (or it repainted more than the window)";
    const Canvas& partial = ComposeScreen();
    // The shown pixels are copied out before the reset, because the full compose that follows may
    // reuse the canvas that partial refers to.
    const size_t bytes = static_cast<size_t>(partial.Stride()) * partial.Height();
    const std::vector<unsigned char> shown(partial.Data(), partial.Data() + bytes);
    // ResetCompositor drops what the compositor kept from earlier frames, so the next
    // ComposeScreen paints everything; any byte that differs is a pixel the partial repaint
    // missed.
    ResetCompositor();
    const Canvas& full = ComposeScreen();
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), full.Data())) << "the partial repaint left stale pixels";
  }
}

// Moving the window itself (3000, 1500 twips is 200, 100 pixels) yields one changed rectangle, the
// whole 800 x 600 screen of the session.
TEST_F(RenderTest, AWindowChangeRepaintsTheWholeScreen) {
  FrmPaint& f = FrmPaint::Get();
  f.Show();
  Pump();
  f.Move(3000, 1500);
  Pump();
  ASSERT_EQ(in_.ChangedInLastFrame().size(), 1u);
  EXPECT_EQ(in_.ChangedInLastFrame()[0], (Rect{0, 0, 800, 600}));
}

// Auto keeps its default place and only sizes itself; Wrap is 100 pixels wide but 100 twips high,
// so only autosize can make it tall enough for its text.
class FrmText : public FormOf<FrmText> {
 public:
  Label Auto{*this, "Auto"};
  Label Wrap{*this, "Wrap"};
  FrmText() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Auto.SetAutoSize(true);
    Wrap.Move(0, 0, 1500, 100);
    Wrap.SetWordWrap(true);
    Wrap.SetAutoSize(true);
  }
};

// For each case the label's size in twips must equal MeasureText's pixel size times 15: a large
// font, mixed scripts, a CRLF line break and an empty caption; style is reused with only its font
// size set per case.
TEST_F(RenderTest, AutoSizeMeasuresTheText) {
  auto& f = FrmText::Get();
  TextStyle style;
  style.access_keys = true;
  struct Case {
    std::string caption;
    double size;
  };
  for (const Case& c : {Case{"操作成功！", 72}, Case{"测试 Text", 9}, Case{"两行\r\n文字", 10.5}, Case{"", 9}}) {
    f.Auto.SetFontSize(c.size);
    f.Auto.SetCaption(c.caption);
    style.font.size = c.size;
    TextSize size = MeasureText(c.caption, style);
    EXPECT_EQ(f.Auto.Width(), size.width * 15) << c.caption;
    EXPECT_EQ(f.Auto.Height(), size.height * 15) << c.caption;
  }
  // Word wrap keeps the width and grows the height.
  f.Wrap.SetCaption("一二三四五六七八九十一二三四五六七八九十");
  style.font.size = 9;
  EXPECT_EQ(f.Wrap.Width(), 1500);
  // Measured with a wrap width of 100 pixels, the label's width; the next check makes sure the
  // text did wrap to more than one line's height.
  EXPECT_EQ(f.Wrap.Height(), MeasureText(f.Wrap.Caption(), style, 100).height * 15);
  EXPECT_GT(f.Wrap.Height(), MeasureText("一", style).height * 15);
}

// At 12 twips per pixel the 800-pixel screen is 9600 twips wide, and the window's left edge is
// 1500 / 12 = 125, so 126,64 lies in the red picture and 124,64 is still desktop.
TEST(RenderScale, TwipsPerPixelOf12Gives120Dpi) {
  HeadlessSession session(800, 600, 12);
  FrmPaint::Get().Show();
  EXPECT_EQ(ScreenWidth(), 9600);
  // The window at 1500, 750 twips lies at 125, 62.5 -> 63 pixels.
  EXPECT_EQ(ComposeScreen().PixelAt(126, 64), kRed);
  EXPECT_EQ(ComposeScreen().PixelAt(124, 64), Rgb(0, 78, 152));
}

}  // namespace
}  // namespace xpexam::forms
