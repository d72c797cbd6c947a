/*
 * A Shape control stores one figure plus border, background and fill properties, and paints them
 * into its own rectangle. Each setter stores its value and calls Invalidate, so the next Paint
 * shows the change. The setters for figure, border width and border style call platform::Fail on
 * out-of-range values before storing anything. Paint chooses the box, fills the background and
 * then the interior, and strokes the outline last so it sits on top. CopyFrom runs the base copy
 * first and then clones every shape property from another Shape.
 */
#include "forms/shape.h"

#include <algorithm>

#include "platform/failure.h"

namespace xpexam::forms {

Shape::Shape(Container& container, std::string name, int index) : Control(container, std::move(name), index) {
  // A new shape starts at the origin with equal width and height, so a square or circle fills its
  // box exactly.
  Move(0, 0, 1215, 1215);
}

void Shape::SetShape(Figure shape) {
  // Only enumerator values 0 through 5 are accepted; any other value fails before shape_ changes.
  if (const int n = static_cast<int>(shape); n < 0 || n > 5) platform::Fail(380, "Invalid property value");
  shape_ = shape;
  Invalidate();
}
void Shape::SetBorderColor(Color c) {
  border_color_ = c;
  Invalidate();
}
void Shape::SetBorderWidth(int width) {
  if (width < 1) platform::Fail(380, "Invalid property value");
  border_width_ = width;
  Invalidate();
}
void Shape::SetBorderStyle(Outline style) {
  if (const int n = static_cast<int>(style); n < 0 || n > 6) platform::Fail(380, "Invalid property value");
  border_style_ = style;
  Invalidate();
}
void Shape::SetBackStyle(Background style) {
  back_style_ = style;
  Invalidate();
}
void Shape::SetBackColor(Color c) {
  back_color_ = c;
  Invalidate();
}

void Shape::Paint(Painter& p, const Rect& r) {
  Rect box = r;
  // Square, circle and rounded square use the largest square that fits, centred in r. For example,
  // r of 100 by 60 gives a 60 by 60 box at (20, 0).
  if (shape_ == Figure::kSquare || shape_ == Figure::kCircle || shape_ == Figure::kRoundedSquare) {
    const int side = std::min(r.w, r.h);
    box = {(r.w - side) / 2, (r.h - side) / 2, side, side};
  }
  // Only oval and circle are filled and stroked as ellipses; every other figure uses rectangles.
  const bool round = shape_ == Figure::kOval || shape_ == Figure::kCircle;
  auto fill = [&](Color c) {
    if (round)
      p.FillEllipse(box, ResolveColor(c));
    else
      p.FillRect(box, ResolveColor(c));
  };
  // The back colour goes down first and the fill colour over it, so a solid fill hides an opaque
  // background.
  if (back_style_ == Background::kOpaque) fill(back_color_);
  if (fill_style_ == ShapeFill::kSolid) fill(fill_color_);
  // A transparent border skips the stroke, leaving only what was filled.
  if (border_style_ == Outline::kTransparent) return;
  // Wider borders are always solid, as the system draws them.
  const LineStyle style = DrawnDotted(border_style_) && border_width_ == 1 ? LineStyle::kDot : LineStyle::kSolid;
  if (round)
    p.StrokeEllipse(box, ResolveColor(border_color_), border_width_, style);
  else
    p.StrokeRect(box, ResolveColor(border_color_), border_width_, style);
}

void Shape::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  // Only another Shape carries these fields; for any other control, just the base properties are
  // copied.
  if (auto* o = dynamic_cast<const Shape*>(&other)) {
    shape_ = o->shape_;
    border_color_ = o->border_color_;
    border_width_ = o->border_width_;
    border_style_ = o->border_style_;
    back_style_ = o->back_style_;
    back_color_ = o->back_color_;
    fill_style_ = o->fill_style_;
    fill_color_ = o->fill_color_;
  }
}

}  // namespace xpexam::forms
