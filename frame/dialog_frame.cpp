/*
 * Dresses a dialog being loaded with the program's icon, caption, scaled design size, background
 * and logo. Each picture load is wrapped, so a missing file leaves that picture unset instead of
 * stopping the set-up.
 */
#include "frame/dialog_frame.h"

#include "frame/data_picture.h"
#include "frame/installation.h"
#include "platform/failure.h"

namespace xpexam::frame {

void SetUpDialogFrame(forms::Form& dialog, forms::Image& logo, double design_width, double design_height,
                      const char* background) {
  platform::Try([&] { dialog.SetIcon(DataPicture("l62011")); });
  dialog.SetCaption(DialogCaption());
  // Keeps the dialog's current position and scales only its size.
  dialog.Move(dialog.Left(), dialog.Top(), ScaleX(design_width), ScaleY(design_height));
  platform::Try([&] { dialog.SetPicture(DataPicture(background)); });
  logo.Move(ScaleX(120), ScaleY(90));
  if (auto picture = DataPictureOrNone("l20067")) logo.SetPicture(picture);
}

}  // namespace xpexam::frame
