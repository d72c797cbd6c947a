// The pictures drawn by code: each shows its whole figure.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "forms/color.h"
#include "frame/design_pictures.h"
#include "frame/link_cursor.h"

namespace xpexam::frame {
namespace {

using forms::Rgb;

struct Point {
  const char* where;
  int x, y;
  forms::Color colour;
};

// Each point and its mirror across the picture's middle.
void ExpectFigure(const forms::Picture& picture, std::initializer_list<Point> points) {
  for (const Point& p : points) {
    const int mirror_x = picture.Width() - 1 - p.x;
    EXPECT_EQ(picture.PixelAt(p.x, p.y), p.colour) << p.where << " at " << p.x << "," << p.y;
    EXPECT_EQ(picture.PixelAt(mirror_x, p.y), p.colour) << p.where << " at " << mirror_x << "," << p.y;
  }
}

TEST(DesignPictures, TheCandidatePhotoIsAWholeHeadAndShoulders) {
  const forms::PicturePtr photo = CandidatePhoto();
  ASSERT_EQ(photo->Width(), 97);
  ASSERT_EQ(photo->Height(), 116);
  // The two colours as drawn: the figure at the head's middle, the ground in a top corner.
  const forms::Color figure = photo->PixelAt(48, 46), back = photo->PixelAt(10, 10);
  ASSERT_NE(figure, back);
  ExpectFigure(*photo, {
                           {"the head's side", 34, 46, figure},
                           {"a shoulder", 20, 110, figure},
                           {"the chest", 40, 100, figure},
                           {"beside the head", 12, 40, back},
                           {"beside the shoulder", 5, 100, back},
                       });
}

TEST(DesignPictures, TheMiniBarShowsItsRestoreSign) {
  const forms::PicturePtr bar = MiniBarPicture();
  ASSERT_EQ(bar->Width(), 54);
  ASSERT_EQ(bar->Height(), 58);
  const forms::Color white = Rgb(255, 255, 255);
  ExpectFigure(*bar, {
                         {"the window's title bar", 20, 32, white},
                         {"the window's side", 14, 40, white},
                         {"the window's foot", 20, 48, white},
                         {"the arrow", 26, 22, white},
                     });
  EXPECT_NE(bar->PixelAt(27, 40), white) << "the window's inside";
  EXPECT_EQ(bar->PixelAt(27, 27), white) << "the arrow's stem";
}

// The links' pointing hand: its outline black, its inside white, the rest of the 32 x 32
// clear, so that only the hand shows over a page.
TEST(DesignPictures, TheLinkPointerIsAHandOnAClearGround) {
  const forms::PicturePtr hand = LinkCursor();
  ASSERT_EQ(hand->Width(), 32);
  ASSERT_EQ(hand->Height(), 32);
  cairo_surface_t* surface = hand->Surface();
  ASSERT_NE(surface, nullptr);
  cairo_surface_flush(surface);
  const auto argb = [&](int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x];
  };
  struct Case {
    const char* where;
    int x, y;
    uint32_t argb;
  } cases[] = {
      {"the finger's tip", 5, 0, 0xFF000000u},  {"inside the finger", 5, 1, 0xFFFFFFFFu},
      {"the palm", 8, 12, 0xFFFFFFFFu},         {"the wrist's edge", 10, 19, 0xFF000000u},
      {"left of the finger", 0, 0, 0},          {"right of the hand", 20, 10, 0},
      {"below the hand", 8, 25, 0},             {"the far corner", 31, 31, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(argb(c.x, c.y), c.argb) << c.where << " at " << c.x << "," << c.y;
}

}  // namespace
}  // namespace xpexam::frame
