// A line control's pixels: solid lines are unbroken; dashed styles are dotted only one pixel wide.
#include "forms/line.h"

#include <gtest/gtest.h>

#include "forms/app.h"
#include "forms/form.h"
#include "tests/forms/forms_test_util.h"

namespace xpexam::forms {
namespace {

class FrmLines : public FormOf<FrmLines> {
 public:
  Line Line1{*this, "Line1"};
  FrmLines() {
    SetBorderStyle(WindowBorder::kNone);
    Move(0, 0, 9000, 6000);
    Line1.SetBorderColor(Rgb(255, 0, 0));
    Line1.SetEnds(150, 300, 1650, 300);  // pixels 10..110 on row 20
  }
};

class LineTest : public testing::FormsTest {};

TEST_F(LineTest, SolidLinesAreUnbrokenAndDashedOnesDottedOnlyOnePixelWide) {
  struct Case {
    Outline style;
    int width;
    // True means the row must show gaps; the dotted case at width 2 expects none, so a dotted
    // style is drawn solid when wider than one pixel.
    bool gaps;
  } cases[] = {
      {Outline::kSolid, 1, false}, {Outline::kSolid, 2, false}, {Outline::kInsideSolid, 1, false},
      {Outline::kDot, 1, true},    {Outline::kDash, 1, true},   {Outline::kDot, 2, false},
  };
  // The form is shown once, and every case restyles the same line in place, so each case sees only
  // the style and width it has just set.
  FrmLines& f = FrmLines::Get();
  f.Show();
  for (const Case& c : cases) {
    f.Line1.SetBorderStyle(c.style);
    f.Line1.SetBorderWidth(c.width);
    const Canvas& screen = ComposeScreen();
    int red = 0;
    // Row 20 from x 10 to 110 inclusive is 101 pixels, so an unbroken line passes with at least
    // 100 red and may miss one; a broken one must have fewer than 90.
    for (int x = 10; x <= 110; ++x) red += screen.PixelAt(x, 20) == Rgb(255, 0, 0);
    if (c.gaps)
      EXPECT_LT(red, 90) << "style " << static_cast<int>(c.style) << " width " << c.width << ": drawn unbroken";
    else
      EXPECT_GE(red, 100) << "style " << static_cast<int>(c.style) << " width " << c.width << ": drawn with gaps";
  }
}

}  // namespace
}  // namespace xpexam::forms
