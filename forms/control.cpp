/*
 * Implements the shared behaviour of every control: it registers with its container and form,
 * validates geometry and skips setters whose value is unchanged, orders siblings, checks focus and
 * visibility up the container chain, and marks damage. Geometry stays in twips and becomes pixels
 * only when a rectangle is needed. Changes that alter what is shown call Invalidate, which marks
 * both the area last painted and the current screen area.
 */
#include "forms/control.h"

#include <algorithm>
#include <cmath>

#include "forms/form.h"
#include "forms/runtime.h"

namespace xpexam::forms {

// std::lround rounds halves away from zero, so a ratio of 1.5 gives 2 and -1.5 gives -2.
int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }
double PixelsToTwips(int pixels) { return pixels * TwipsPerPixel(); }

Control::Control(Container& container, std::string name, int index)
    : container_(&container), form_(&container.OwnerForm()), name_(std::move(name)), index_(index) {
  // Appended last, so a new control starts on top of its container's z-order.
  container.children_.push_back(this);
  form_->all_controls_.push_back(this);
  // The container may still be under construction: no geometry to ask yet.
  detail::Invalidate();
}

Control::~Control() {
  // ControlArray::Unload detaches before destroying, and the flag keeps this from running a second
  // time.
  if (!detached_) Detach();
  Wm().ControlGone(this, true);
  // The area it last covered must be recomposed once it is gone.
  detail::Invalidate(painted_);
}

void Control::Detach() {
  std::erase(container_->children_, this);
  std::erase(form_->all_controls_, this);
  detached_ = true;
}

std::string Control::DisplayName() const {
  return index_ >= 0 ? name_ + "(" + std::to_string(index_) + ")" : name_;
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
  // Missing arguments keep their current values, which is how SetTop, SetWidth and SetHeight
  // change one field. For example, SetWidth(-1) gives w = -1 and fails below before anything is
  // stored.
  const double t = top.value_or(top_), w = width.value_or(width_), h = height.value_or(height_);
  if (w < 0 || h < 0) platform::Fail(380, "Invalid property value");
  const bool resized = w != width_ || h != height_;
  // With nothing changed there is no damage and no OnResized.
  if (left == left_ && t == top_ && !resized) return;
  left_ = left;
  top_ = t;
  width_ = w;
  height_ = h;
  Invalidate();
  // Only a size change reaches OnResized, and it does so after the new geometry is stored and
  // marked.
  if (resized) OnResized();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Invalidate();
  // Hiding reports the control to the window manager; the destructor makes the same call with
  // true.
  if (!v) Wm().ControlGone(this, false);
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Invalidate();
  if (!v) Wm().ControlGone(this, false);
}

void Control::SetToolTipText(std::string text) {
  if (text == tool_tip_) return;
  tool_tip_ = std::move(text);
  Wm().ToolTipChanged(this);
}

void Control::SetMousePointer(PointerStyle shape) {
  if (const int n = static_cast<int>(shape); n < 0 || (n > 15 && shape != PointerStyle::kCustom)) platform::Fail(380, "Invalid property value");
  mouse_pointer_ = shape;
}

void Control::SetMouseIcon(PicturePtr icon) { mouse_icon_ = std::move(icon); }

void Control::ZOrder(int position) {
  auto& kids = container_->children_;
  std::erase(kids, this);
  // Children run bottom first, so 0 puts the control last (on top) and any other value puts it
  // first.
  if (position == 0)
    kids.push_back(this);
  else
    kids.insert(kids.begin(), this);
  Invalidate();
}

void Control::SetFocus() {
  bool usable = CanFocus() && EffectivelyVisible();
  // Walks up through containers that are themselves controls and stops at the form, whose Enabled
  // is checked on its own.
  for (const Control* c = this; usable && c; c = dynamic_cast<const Control*>(&c->GetContainer()))
    usable = c->enabled_;
  if (!usable || !form_->Enabled()) platform::Fail(5, "Invalid procedure call or argument");
  Wm().SetFocus(this);
}

void Control::Refresh() { Invalidate(); }

bool Control::EffectivelyVisible() const {
  if (!visible_ || detached_) return false;
  // A control inside another control is visible only if that one is, recursively up to the form.
  if (auto* parent = dynamic_cast<const Control*>(container_)) return parent->EffectivelyVisible();
  return form_->Visible() && form_->WindowState() != WindowSize::kMinimized && form_->Loaded();
}

Rect Control::PixelRect() const {
  // Each field is converted on its own, so the pixel width is not derived from the rounded left
  // and right edges.
  return {TwipsToPixels(left_), TwipsToPixels(top_), TwipsToPixels(width_), TwipsToPixels(height_)};
}

Rect Control::ScreenRect() const {
  Rect client = container_->ClientScreenRect();
  Rect r = PixelRect();
  // Offset by the container's client origin; a custom control's origin is its own ScreenRect, so
  // nested offsets add up.
  return {client.x + r.x, client.y + r.y, r.w, r.h};
}

void Control::Invalidate() const {
  if (detail::DamageSkipped(this)) return;
  // A detached control, like one under construction, is not asked for geometry. Otherwise both the
  // old and the new area are marked, so a move clears where it was and draws where it is.
  if (detached_) {
    detail::Invalidate();
    return;
  }
  detail::Invalidate(painted_);
  detail::Invalidate(ScreenRect());
}

void Control::CopyFrom(const Control& o) {
  // Geometry goes through Move for validation, damage and OnResized; the rest is assigned directly
  // without notifying anyone. Visible is left for Load to set.
  Move(o.left_, o.top_, o.width_, o.height_);
  enabled_ = o.enabled_;
  tab_stop_ = o.tab_stop_;
  tool_tip_ = o.tool_tip_;
  mouse_pointer_ = o.mouse_pointer_;
  mouse_icon_ = o.mouse_icon_;
}

}  // namespace xpexam::forms
