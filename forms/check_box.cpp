/*
 * Implements the check box's behaviour. A left press arms it, and the release inside the control
 * toggles Value, as does Space without modifiers. SetValue validates the value, repaints and
 * raises Click only on a real change, so a toggle by the user or by code raises it in the same
 * way. Paint draws the 13-pixel box centred vertically, the caption from x 17, and a dotted focus
 * rectangle.
 */
#include "forms/check_box.h"

#include "forms/backend.h"
#include "forms/draw.h"
#include "forms/dump.h"
#include "forms/runtime.h"

namespace xpexam::forms {

CheckBox::CheckBox(Container& container, std::string name, int index)
    : TextControl(container, std::move(name), index) {
  // The size a new check box takes before any Move of its own: 1215 by 255.
  Move(0, 0, 1215, 255);
}

void CheckBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Invalidate();
}

void CheckBox::SetValue(CheckState value) {
  // A value outside 0 to 2 fails with error 380 before anything changes.
  if (const int n = static_cast<int>(value); n < 0 || n > 2) platform::Fail(380, "Invalid property value");
  // Setting the current value again neither repaints nor raises Click.
  if (value == value_) return;
  value_ = value;
  Invalidate();
  detail::Raise(Click);
}

void CheckBox::OnMouseDown(int button, int, int, int) {
  if (button != kLeftButton) return;
  pressed_ = true;
  Invalidate();
}

void CheckBox::OnMouseUp(int button, int, int x, int y) {
  if (button != kLeftButton || !pressed_) return;
  pressed_ = false;
  Invalidate();
  Rect r = PixelRect();
  // Only a release inside the control's pixel rectangle toggles, so pressing and then dragging off
  // cancels the toggle.
  if (x >= 0 && y >= 0 && x < r.w && y < r.h) Toggle();
}

// The second press of a double-click is a press like the first: its release toggles the box
// again, as XP's check boxes do.
void CheckBox::OnDblClick(int, int) {
  pressed_ = true;
  Invalidate();
}

void CheckBox::OnKeyDown(int key_code, int shift) {
  // Space with Shift, Ctrl or Alt held does nothing.
  if (key_code == kKeySpace && shift == 0) Toggle();
}

void CheckBox::OnFocus(bool got) {
  focused_ = got;
  Invalidate();
}

void CheckBox::Paint(Painter& p, const Rect& r) {
  p.FillRect(r, ResolveColor(back_color_));
  // A held press shows the pressed face, the hovered control the hot face, and any other state the
  // normal one.
  const ButtonFace face = pressed_ ? ButtonFace::kPressed : Wm().Hovered() == this ? ButtonFace::kHot : ButtonFace::kNormal;
  DrawCheckBox(p, {0, (r.h - 13) / 2, 13, 13}, static_cast<int>(value_), face);
  TextStyle s = Style();
  s.access_keys = true;
  s.access_underline = Parent().KeyboardCues();
  TextSize size = MeasureText(caption_, s);
  // The caption starts 4 pixels past the 13-pixel box and is centred vertically; its width never
  // goes below 0.
  const Rect text{17, (r.h - size.height) / 2, std::max(0, r.w - 17), size.height};
  p.DrawText(caption_, s, text);
  // The focus shows only once the keyboard has been used in the window, as the cues do.
  if (focused_ && Parent().KeyboardCues() && !caption_.empty())
    p.StrokeRect({text.x - 1, std::max(0, text.y - 1), std::min(size.width + 2, r.w - text.x + 1), std::min(text.h + 2, r.h)},
                 Rgb(0, 0, 0), 1, LineStyle::kDot);
}

std::string CheckBox::DumpFields() const {
  return "caption=" + DumpQuote(caption_) + " value=" + std::to_string(static_cast<int>(value_));
}

void CheckBox::CopyFrom(const Control& other) {
  TextControl::CopyFrom(other);
  if (auto* o = dynamic_cast<const CheckBox*>(&other)) {
    caption_ = o->caption_;
    value_ = o->value_;
  }
}

}  // namespace xpexam::forms
