#pragma once
// The location list's pictures on a window: the picture box with the closed box and the open
// rows, the chosen entry's picture in the closed box and a highlight picture for each row. The
// desktop and the answer demonstration draw it alike; the click regions are the desktop's own.
#include "desktop/list_widgets.h"
#include "forms/control_array.h"
#include "forms/image.h"
#include "forms/picture_box.h"

namespace xpexam::desktop {

struct LocationListView {
  forms::PictureBox& PicList;
  forms::Image& ImgFuGai;  // the strip over the closed box's left edge
  forms::Image& ImgSelAD;  // the chosen entry in the closed box
  forms::ControlArray<forms::Image>& ImgLiN;  // rows 0 to 13, highlighted

  // The design: pictures and places, parked at (left, top).
  void Design(double left, double top) const;
  // The rows at the window's scale; collapsed and hidden.
  void Scale(double sx, double sy) const;
  // What the model shows: shown or not, open or collapsed, the chosen entry, the highlighted row.
  void Show(const LocationList& model) const;
  // The centre of the drop-down arrow, and of row `index` while open, in the window's twips.
  double DropArrowX() const;
  double RowCentreY(int index) const;
};

}  // namespace xpexam::desktop
