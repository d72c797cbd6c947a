/*
 * Implements the picture-strip button by sliding the face image ImgBack left by whole button
 * widths, so that only one of its four frames shows. The caption is centred over the face, or
 * moved one design pixel down and right while the button is pressed. The mouse handlers, the
 * Timer1 hover watch and the Space and focus handlers all go through ShowFrame and the two caption
 * placers. They share space_down_, so a press ends in one click however it is released. The focus
 * cue exists only for buttons that have asked to take the focus.
 */
#include "frame/picture_button.h"

#include <cmath>

#include "forms/app.h"
#include "forms/dump.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "frame/installation.h"

namespace xpexam::frame {

// The focused default button's marks, as the system draws them over a button face.
class PictureButton::FocusCue : public forms::Control {
 public:
  // The cue starts hidden; OnFocus shows it, and OnResized refits it.
  explicit FocusCue(PictureButton& button) : Control(button, "FocusCue"), button_(button) {
    SetVisible(false);
    Fit();
  }
  std::string TypeName() const override { return "FocusCue"; }
  bool TakesMouse() const override { return false; }
  // Covers the whole button.
  void Fit() { Move(0, 0, button_.Width(), button_.Height()); }

 protected:
  void Paint(forms::Painter& p, const forms::Rect& r) override {
    // The frame leaves the corner pixels to the face, whose rounded corners show what lies
    // under the button.
    const forms::Color dark = forms::Rgb(0, 0, 0);
    p.FillRect({1, 0, r.w - 2, 1}, dark);
    p.FillRect({1, r.h - 1, r.w - 2, 1}, dark);
    p.FillRect({0, 1, 1, r.h - 2}, dark);
    p.FillRect({r.w - 1, 1, 1, r.h - 2}, dark);
    // Inset 4 pixels on every side, so a 90 by 30 face gets an 82 by 22 dotted rectangle.
    if (Parent().KeyboardCues()) p.StrokeRect({4, 4, r.w - 8, r.h - 8}, dark, 1, forms::LineStyle::kDot);
  }

 private:
  const PictureButton& button_;
};

// Example: 37.5 rounds to 38, and 38 / 15 * 15 gives 30; -22.5 rounds to -22 and truncates toward
// zero to -15.
double SnapTwips(double v) {
  // nearbyint rounds halves to even in the default rounding mode.
  const long twips = std::lround(std::nearbyint(v));
  return static_cast<double>(twips / 15 * 15);
}

PictureButton::~PictureButton() = default;

PictureButton::PictureButton(forms::Container& container, std::string name, int index)
    : CustomControl(container, std::move(name), index) {
  SetBackColor(kBackColor);
  LblCaption.SetBackStyle(forms::Background::kTransparent);
  LblCaption.SetAutoSize(true);
  // What the program's own instances store: white 9-point 宋体.
  LblCaption.SetForeColor(0x00FFFFFF);
  LblCaption.SetFont(forms::Font{"宋体", 9});
  CentreCaption();
  ShowFrame(1);
  Timer1.Tick = [this] { Timer1_Timer(); };
}

void PictureButton::SetForeColor(forms::Color New_ForeColor) { LblCaption.SetForeColor(New_ForeColor); }

void PictureButton::SetEnabled(bool New_Enabled) {
  CustomControl::SetEnabled(New_Enabled);
  ShowFrame(New_Enabled ? 1 : 4);
}

void PictureButton::SetFont(const forms::Font& New_Font) { LblCaption.SetFont(New_Font); }

void PictureButton::SetCaption(std::string New_Caption) {
  LblCaption.SetCaption(std::move(New_Caption));
  CentreCaption();
}

void PictureButton::SetFontBold(bool New_FontBold) { LblCaption.SetFontBold(New_FontBold); }
void PictureButton::SetFontName(std::string New_FontName) { LblCaption.SetFontName(std::move(New_FontName)); }
void PictureButton::SetFontSize(double New_FontSize) { LblCaption.SetFontSize(New_FontSize); }
void PictureButton::SetFontUnderline(bool New_FontUnderline) { LblCaption.SetFontUnderline(New_FontUnderline); }
void PictureButton::SetPicture(forms::PicturePtr New_Picture) { ImgBack.SetPicture(std::move(New_Picture)); }

void PictureButton::SetCanGetFocus(bool New_CanGetFocus) {
  can_get_focus_ = New_CanGetFocus;
  // The cue is created on the first request and kept after that.
  if (can_get_focus_ && !focus_cue_) focus_cue_ = std::make_unique<FocusCue>(*this);
}

bool PictureButton::IsMouseOver() const { return forms::WindowFromPoint(forms::GetCursorPos()) == hWnd(); }

void PictureButton::ImgBack_MouseDown(int, int, int, int) {
  // The timer started here restores the resting frame once the pointer leaves.
  ShowFrame(3);
  PressCaption();
  Timer1.SetEnabled(true);
}

void PictureButton::ImgBack_MouseMove(int, int, int, int) {
  // Only the normal frame turns to hover; a pressed or disabled face stays as it is.
  if (Showing(1)) {
    ShowFrame(2);
    CentreCaption();
  }
  Timer1.SetEnabled(true);
}

void PictureButton::ImgBack_MouseUp(int, int, int, int) {
  // The click it gives is the press's, Space's release adds none.
  space_down_ = false;
  ShowFrame(1);
  CentreCaption();
  Timer1.SetEnabled(false);
  // Click is copied first, so the handler may reassign or clear Click while it runs.
  if (auto handler = Click) handler();
}

void PictureButton::Timer1_Timer() {
  // While the pointer is over the button the timer keeps polling.
  if (IsMouseOver()) return;
  // A disabled button keeps its disabled look, one held down by Space its pressed look.
  const int rest = space_down_ ? 3 : Enabled() ? 1 : 4;
  if (!Showing(rest)) {
    ShowFrame(rest);
    CentreCaption();
  }
  Timer1.SetEnabled(false);
}

void PictureButton::OnResized() {
  CentreCaption();
  ImgBack.SetTop(0);
  // Refit after a resize, so the cue keeps covering the whole face.
  if (focus_cue_) focus_cue_->Fit();
}

// Space as on the system's push buttons: pressed while held, clicked on release.
void PictureButton::OnKeyDown(int key_code, int shift) {
  // Key repeats while Space is held are ignored, as is Space with a modifier.
  if (key_code != forms::kKeySpace || shift != 0 || space_down_ || !can_get_focus_) return;
  space_down_ = true;
  ShowFrame(3);
  PressCaption();
}

void PictureButton::OnKeyUp(int key_code, int) {
  // A release with no matching press on this button gives no click.
  if (key_code != forms::kKeySpace || !space_down_) return;
  space_down_ = false;
  ShowFrame(1);
  CentreCaption();
  if (auto handler = Click) handler();
}

void PictureButton::OnFocus(bool got) {
  if (focus_cue_) focus_cue_->SetVisible(got);
  // Leaving with Space still down lets the button go without a click.
  if (!got && space_down_) {
    space_down_ = false;
    ShowFrame(Enabled() ? 1 : 4);
    CentreCaption();
  }
}

// Example: frame 3 on a 1350-twip button puts Left at -2700.
void PictureButton::ShowFrame(int frame) { ImgBack.Move(-(frame - 1) * Width(), 0); }

// Compares Left exactly with the offset that ShowFrame sets.
bool PictureButton::Showing(int frame) const { return ImgBack.Left() == -(frame - 1) * Width(); }

void PictureButton::CentreCaption() {
  // Example: with Width 1350 and a label 600 wide, the offset is SnapTwips(375), which is 375.
  LblCaption.Move(SnapTwips((Width() - LblCaption.Width()) / 2), SnapTwips((Height() - LblCaption.Height()) / 2));
}

void PictureButton::PressCaption() {
  // The 15 twips are scaled like the layout, so they stay one pixel at any scale.
  LblCaption.Move(SnapTwips((Width() - LblCaption.Width()) / 2) + 15 * installation().scaleX(),
                  SnapTwips((Height() - LblCaption.Height()) / 2) + 15 * installation().scaleY());
}

std::string PictureButton::DumpFields() const {
  // Reverses ShowFrame: Left -2700 on Width 1350 gives 1 + 2, which is 3; a zero width reads as
  // frame 1.
  const int frame = Width() > 0 ? static_cast<int>(std::lround(1 - ImgBack.Left() / Width())) : 1;
  return "frame=" + std::to_string(frame) + " picture=" + forms::DumpQuote(forms::PictureId(Picture())) +
         " caption=" + forms::DumpQuote(Caption());
}

void PictureButton::CopyFrom(const forms::Control& other) {
  CustomControl::CopyFrom(other);
  // Only a PictureButton source passes on its caption, picture and focus setting.
  if (auto* o = dynamic_cast<const PictureButton*>(&other)) {
    LblCaption.SetForeColor(o->ForeColor());
    LblCaption.SetFont(o->GetFont());
    LblCaption.SetCaption(o->Caption());
    ImgBack.SetPicture(o->Picture());
    SetCanGetFocus(o->CanGetFocus());
  }
  CentreCaption();
  // The source's frame is not copied; the enabled state picks frame 1 or 4.
  ShowFrame(Enabled() ? 1 : 4);
}

}  // namespace xpexam::frame
