/*
 * Draws a location list model onto a window's picture box and images, at design size or at the
 * window's scale. Design sets each picture and place once, Scale moves the rows for the window's
 * scale and hides everything, and Show is called after each model change to copy its visibility,
 * height, chosen entry and highlighted row. DropArrowX and RowCentreY give points in window twips
 * on the drawn list.
 */
#include "desktop/location_list_view.h"

#include "desktop/location_list_pictures.h"
#include "forms/graphics.h"
#include "frame/installation.h"

namespace xpexam::desktop {

void LocationListView::Design(double left, double top) const {
  PicList.SetBorderStyle(forms::BoxBorder::kNone);
  PicList.Move(left, top, LocationList::kWidth, LocationList::kOpenHeight);
  ImgFuGai.Move(0, 0, 75, LocationList::kCollapsedHeight);
  ImgSelAD.Move(-120, 45);
  for (int i = 0; i < kLocationEntryCount; ++i) ImgLiN[i].Move(0, LocationList::Row(i).top);
  const LocationListPictures& drawn = DesignLocationListPictures();
  PicList.SetPicture(drawn.list);
  ImgFuGai.SetPicture(drawn.left_edge);
  for (int i = 0; i < kLocationEntryCount; ++i) ImgLiN[i].SetPicture(drawn.rows[static_cast<size_t>(i)]);
  // The closed box starts with the third row's picture; Show replaces it with the chosen row's
  // picture.
  ImgSelAD.SetPicture(drawn.rows[2]);
  // The strip hides what the chosen entry's indent pushes past the closed box's left edge.
  ImgFuGai.ZOrder(0);
}

void LocationListView::Scale(double sx, double sy) const {
  for (int i = 0; i < kLocationEntryCount; ++i) {
    ImgLiN[i].SetVisible(false);
    ImgLiN[i].Move(0, LocationList::Row(i).top * sy);
  }
  ImgSelAD.Move(-120 * sx, 45 * sy);
  // Only the closed height is set here; Show sets the height from the model each time it runs.
  PicList.SetHeight(LocationList::kCollapsedHeight * sy);
  PicList.SetVisible(false);
}

void LocationListView::Show(const LocationList& model) const {
  PicList.SetVisible(model.Visible());
  PicList.SetHeight(model.Height() * frame::installation().scaleY());
  const int chosen = model.Chosen();
  ImgSelAD.SetLeft(model.ChosenLeft() * frame::installation().scaleX());
  // The chosen entry's picture is taken from its row, so Chosen must be a row index from 0 to
  // kLocationEntryCount - 1.
  ImgSelAD.SetPicture(ImgLiN[chosen].Picture());
  // Only the highlighted row shows; a Highlighted value outside the row range shows none.
  for (int i = 0; i < kLocationEntryCount; ++i) ImgLiN[i].SetVisible(i == model.Highlighted());
}

// The offset is in pixels turned into twips with TwipsPerPixel, not with the installation's
// scaleX.
double LocationListView::DropArrowX() const {
  // The arrow button is the closed box's last 17 pixels, its picture's right edge.
  return PicList.Left() + (LocationListPictures::kWidth - 10) * forms::TwipsPerPixel();
}

double LocationListView::RowCentreY(int index) const {
  const DesignRect row = LocationList::Row(index);
  // Example: a row with top 30 and height 15 gives 37.5 design units, times scaleY, below the
  // picture box's top.
  return PicList.Top() + (row.top + row.height / 2.0) * frame::installation().scaleY();
}

}  // namespace xpexam::desktop
