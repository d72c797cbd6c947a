#pragma once
// The frame the program's own dialogs share (the message box, the input-method help, the About
// box): the program's icon and dialog caption, the dialog's design size, its background picture
// and the logo at the left of its title strip.
#include "forms/form.h"
#include "forms/image.h"

namespace xpexam::frame {

// Sets the frame on a dialog being loaded; a missing picture leaves its place empty.
void SetUpDialogFrame(forms::Form& dialog, forms::Image& logo, double design_width, double design_height,
                      const char* background);

}  // namespace xpexam::frame
