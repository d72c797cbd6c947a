// The location list's drawn pictures: the open list with no row lit, and each row's own
// picture lit in the selection colour, as the list shows the entry under the pointer.
#include <gtest/gtest.h>

#include "desktop/location_list_pictures.h"

namespace xpexam::desktop {
namespace {

TEST(LocationListPictures, OnlyTheRowPicturesAreLit) {
  using P = LocationListPictures;
  const P& pictures = DesignLocationListPictures();
  const forms::Color selection = forms::Rgb(49, 106, 197), white = forms::Rgb(255, 255, 255);
  for (int i = 0; i < kLocationEntryCount; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const forms::Picture& row = *pictures.rows[static_cast<size_t>(i)];
    ASSERT_EQ(row.Height(), P::kRowHeight);
    // The right end of each row lies past its name.
    EXPECT_EQ(row.PixelAt(row.Width() - 2, P::kRowHeight / 2), selection) << "the row's own picture is not lit";
    EXPECT_EQ(pictures.list->PixelAt(P::kWidth - 10, P::kFirstRowTop + P::kRowHeight * i + P::kRowHeight / 2), white)
        << "the open list shows the row lit";
  }
}

}  // namespace
}  // namespace xpexam::desktop
