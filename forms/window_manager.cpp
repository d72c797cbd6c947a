// The window manager: z-order with a topmost band, activation, modal windows, keyboard focus,
// mouse capture, hit-testing and the routing of every input event.
#include <algorithm>
#include <cstdlib>

#include "forms/draw.h"
#include "forms/runtime.h"
#include "platform/strings.h"

namespace xpexam::forms {

namespace {

// A second left press on the same target counts as a double-click only within this many
// milliseconds and within kDoubleClickSlop pixels on each axis of the first press.
constexpr int64_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;  // pixels either way
// As XP's defaults: a tip shows after half a second of rest, goes after five seconds, and a
// neighbour's tip follows one that was up after a fifth of the delay.
constexpr int kTipDelayMs = 500;
constexpr int kTipShowMs = 5000;
constexpr int kTipReshowMs = 100;
// The tip's box: its text inset and its place under the pointer.
constexpr int kTipPadX = 8;
constexpr int kTipPadY = 4;
constexpr int kTipBelowPointer = 21;

// x within c's ancestry (c itself included).
bool Within(const Control* x, const Control* c) {
  // Walks up through containers while they are controls. The dynamic_cast yields null at the form,
  // which ends the loop.
  for (; x; x = dynamic_cast<const Control*>(&x->GetContainer()))
    if (x == c) return true;
  return false;
}

Control* ParentControl(const Control* c) { return dynamic_cast<Control*>(&c->GetContainer()); }

// A control is usable when it is effectively visible and neither it nor any control above it is
// disabled. The form's own Enabled is checked separately, by InputAllowed.
bool Usable(const Control* c) {
  if (!c->EffectivelyVisible()) return false;
  for (const Control* x = c; x; x = ParentControl(x))
    if (!x->Enabled()) return false;
  return true;
}

Point Origin(const Target& t) {
  // Mouse coordinates are relative to a control's screen rectangle, or to a form's client area
  // when the target is the form.
  Rect r = t.control ? t.control->ScreenRect() : t.form->ClientScreenRect();
  return {r.x, r.y};
}

enum MouseKind { kMove, kDown, kUp };

}  // namespace

WindowManager& Wm() {
  // Created on first use and never deleted, so the reference stays valid for the rest of the
  // program.
  static auto* wm = new WindowManager;
  return *wm;
}

// ---- Z-order and activation -------------------------------------------------------------------

std::vector<Form*> WindowManager::Stacking() const {
  // Bottom to top: ordinary forms in forms_ order, then every topmost form above them all, so
  // raising an ordinary form never covers a topmost one.
  std::vector<Form*> out;
  for (Form* f : forms_)
    if (!f->TopMost()) out.push_back(f);
  for (Form* f : forms_)
    if (f->TopMost()) out.push_back(f);
  return out;
}

void WindowManager::AddForm(Form* f) { forms_.push_back(f); }

void WindowManager::RemoveForm(Form* f) { std::erase(forms_, f); }

// Moves a listed form to the end (top) or the front (bottom) of forms_; unlisted forms are
// ignored. Stacking still keeps topmost forms above the rest.
void WindowManager::Raise(Form* f, bool top) {
  if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) return;
  std::erase(forms_, f);
  if (top)
    forms_.push_back(f);
  else
    forms_.insert(forms_.begin(), f);
  detail::Invalidate();
}

void WindowManager::Shown(Form* f) {
  Raise(f, true);
  // A form shown while another modal form is up is raised but not activated, and a minimized form
  // is not activated either.
  if (f->WindowState() != WindowSize::kMinimized && (modal_.empty() || modal_.back() == f)) Activate(f);
}

void WindowManager::KeyTakerGone(const Form* f) {
  // Marks that the form taking the current key has gone, so Key and Text keep the rest of that key
  // from reaching the next window.
  if (f != key_taker_) return;
  key_taker_ = nullptr;
  key_taker_gone_ = true;
}

void WindowManager::Hidden(Form* f) {
  KeyTakerGone(f);
  if (capture_.form == f) capture_ = {};
  if (pressed_.form == f) pressed_ = {};
  // Capture, press and hover held in the hidden form are dropped before activation moves on.
  if (hover_ && &hover_->Parent() == f) HideTip(), hover_ = nullptr;
  if (active_ == f) {
    active_ = nullptr;
    // active_ is cleared before Deactivate runs, so the following Activate sees no old form and
    // does not deactivate it a second time.
    detail::Invoke([f] { f->Form_Deactivate(); });
    Activate(NextActive(f));
  }
}

Form* WindowManager::NextActive(Form* except) const {
  auto candidate = [except](Form* f) {
    return f != except && f->Loaded() && f->Visible() && f->WindowState() != WindowSize::kMinimized;
  };
  // While a modal form is up, only it may become active; if it cannot, nothing is active.
  if (!modal_.empty()) return candidate(modal_.back()) ? modal_.back() : nullptr;
  auto order = Stacking();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (candidate(*it)) return *it;
  return nullptr;
}

void WindowManager::Activate(Form* f) {
  if (f == active_) return;
  Form* old = active_;
  active_ = f;
  // The old form loses focus and deactivates first. Handlers run here can change active_, which
  // the checks below detect.
  if (old && old->Loaded()) {
    if (Control* c = old->focus_; c && Usable(c)) {
      detail::Raise(c->LostFocus);
      detail::Invoke([c] { c->OnFocus(false); });
    }
    detail::Invoke([old] { old->Form_Deactivate(); });
  }
  // If a handler activated another form meanwhile, that choice stands and this call stops.
  if (!f || active_ != f) return;
  Raise(f, true);
  detail::Invoke([f] { f->Form_Activate(); });
  if (active_ != f) return;
  Control* c = f->focus_;
  // Without a usable remembered focus, the first control in AllControls order that can focus and
  // is a tab stop takes focus; if there is none, focus stays empty.
  if (!c || !Usable(c)) {
    c = nullptr;
    for (Control* x : f->AllControls())
      if (x->CanFocus() && x->TabStop() && Usable(x)) {
        c = x;
        break;
      }
    f->focus_ = c;
  }
  if (c) {
    detail::Raise(c->GotFocus);
    detail::Invoke([c] { c->OnFocus(true); });
  }
}

void WindowManager::PopModal(Form* f) {
  std::erase(modal_, f);
  if (Ended()) return;
  // Reactivates only when nothing usable is active now; nothing happens once Ended() is true.
  if (!active_ || !active_->Visible() || !active_->Loaded()) Activate(NextActive(nullptr));
}

bool WindowManager::InputAllowed(const Form* f) const {
  return f && f->Loaded() && f->Visible() && f->Enabled() && f->WindowState() != WindowSize::kMinimized &&
         (modal_.empty() || modal_.back() == f);
}

void WindowManager::SetFocus(Control* c) {
  Form* f = &c->Parent();
  // Focusing a control in an inactive form records it and activates the form, and Activate raises
  // GotFocus.
  if (f != active_) {
    f->focus_ = c;
    Activate(f);
    return;
  }
  Control* old = f->focus_;
  if (old == c) return;
  f->focus_ = c;
  if (old && Usable(old)) {
    detail::Raise(old->LostFocus);
    detail::Invoke([old] { old->OnFocus(false); });
  }
  // A LostFocus handler may move focus elsewhere, so GotFocus is raised only if c still holds it.
  if (f->focus_ == c) {
    detail::Raise(c->GotFocus);
    detail::Invoke([c] { c->OnFocus(true); });
  }
}

void WindowManager::ControlGone(Control* c, bool destroyed) {
  Form* f = &c->Parent();
  // Focus on the removed control or anything inside it is dropped. LostFocus is raised only when
  // the control is not destroyed and its form is active.
  if (Control* focus = f->focus_; focus && Within(focus, c)) {
    f->focus_ = nullptr;
    if (!destroyed && f == active_) {
      detail::Raise(focus->LostFocus);
      detail::Invoke([focus] { focus->OnFocus(false); });
    }
  }
  auto clear = [c](Target& t) {
    // Targets at or inside c are cleared, so later events never reach it.
    if (t.control && Within(t.control, c)) t = {};
  };
  clear(capture_);
  clear(pressed_);
  clear(last_press_target_);
  if (hover_ && Within(hover_, c)) {
    HideTip();
    hover_ = nullptr;
  }
}

void WindowManager::FormGone(Form* f) {
  KeyTakerGone(f);
  std::erase(modal_, f);
  auto clear = [f](Target& t) {
    if (t.form == f) t = {};
  };
  clear(capture_);
  clear(pressed_);
  clear(last_press_target_);
  if (close_pressed_ == f) close_pressed_ = nullptr;
  if (hover_ && &hover_->Parent() == f) {
    HideTip();
    hover_ = nullptr;
  }
  // The form leaves the z-order before a successor is chosen, and NextActive also excludes it.
  RemoveForm(f);
  if (active_ == f) {
    active_ = nullptr;
    Activate(NextActive(f));
  }
}

void WindowManager::PopGrab(InputGrab* g) {
  std::erase(grabs_, g);
  // A key still held when the grab ends is marked consumed, so its release does not reach the
  // window underneath.
  if (grab_key_ != 0) consumed_key_ = grab_key_, pressed_key_ = 0;
  grab_key_ = 0;
  // Buttons still held when a menu or a drag ends are released into nothing.
  swallowed_ |= buttons_;
  // Capture and press are dropped, so the next release clicks nothing.
  capture_ = {};
  pressed_ = {};
  detail::Invalidate();
}

// ---- Hit-testing ------------------------------------------------------------------------------

Form* WindowManager::FormAt(Point p) const {
  // Walks Stacking from the top and returns the first loaded, visible, non-minimized form that
  // contains p.
  auto order = Stacking();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Form* f = *it;
    if (f->Loaded() && f->Visible() && f->WindowState() != WindowSize::kMinimized && f->ScreenRectPx().Contains(p.x, p.y)) return f;
  }
  return nullptr;
}

namespace {
Control* HitIn(const Container& container, Point p) {
  const auto& kids = container.Children();
  // Windowed children are tried before lightweight ones, each from the last child to the first. A
  // windowed control therefore covers its lightweight siblings whatever their order.
  for (int windowed = 1; windowed >= 0; --windowed) {
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Control* c = *it;
      if (c->Windowed() != (windowed == 1) || !c->Visible()) continue;
      if (!c->TakesMouse()) continue;
      Rect r = c->ScreenRect();
      if (r.Empty() || !r.Contains(p.x, p.y)) continue;
      // The search descends into a container only when p is in its client area. A hit on its
      // frame, or on none of its children, returns the container itself.
      if (auto* sub = dynamic_cast<const Container*>(c)) {
        if (sub->ClientScreenRect().Contains(p.x, p.y))
          if (Control* inner = HitIn(*sub, p)) return inner;
      }
      return c;
    }
  }
  return nullptr;
}
}  // namespace

Control* WindowManager::ControlAt(Form* f, Point p) const {
  // Points outside the client area, such as the title bar or border, hit no control.
  if (!f || !f->ClientScreenRect().Contains(p.x, p.y)) return nullptr;
  return HitIn(*f, p);
}

Target WindowManager::TargetAt(Point p) const {
  Form* f = FormAt(p);
  if (!f) return {};
  Control* c = ControlAt(f, p);
  // A disabled control hands its input to its container.
  std::vector<Control*> chain;
  for (Control* x = c; x; x = ParentControl(x)) chain.push_back(x);
  // Walks from the outermost control inward. The first disabled one passes the input to its parent
  // control, or to the form when it is outermost and ParentControl gives null.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!(*it)->Enabled()) return {f, ParentControl(*it)};
  return {f, c};
}

WindowHandle WindowManager::WindowAt(Point p) const {
  Form* f = FormAt(p);
  if (!f) return nullptr;
  std::vector<Control*> chain;
  for (Control* x = ControlAt(f, p); x; x = ParentControl(x)) chain.push_back(x);
  // Starts with the form's handle and moves in to each enabled windowed control on the chain,
  // stopping at the first disabled one.
  WindowHandle handle = f->hWnd();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!(*it)->Windowed()) continue;
    if (!(*it)->Enabled()) break;
    handle = (*it)->hWnd();
  }
  return handle;
}

std::pair<int, PicturePtr> WindowManager::PointerShape() const {
  // While a menu or drag grab is active, the default pointer applies.
  if (!grabs_.empty()) return {0, nullptr};
  Target t = capture_ ? capture_ : TargetAt(pointer_);
  if (!t || !InputAllowed(t.form)) return {0, nullptr};
  // The nearest control with its own pointer wins. A windowed control without one ends the search
  // with its default shape, so lightweight controls inside it show that shape.
  for (Control* c = t.control; c; c = ParentControl(c)) {
    if (c->MousePointer() != PointerStyle::kDefault) return {static_cast<int>(c->MousePointer()), c->MouseIcon()};
    if (c->Windowed()) return {c->DefaultPointerShape(), nullptr};
  }
  return {static_cast<int>(t.form->MousePointer()), t.form->MouseIcon()};
}

// ---- Tooltips -----------------------------------------------------------------------------------

std::optional<WindowManager::Tip> WindowManager::Tooltip() const {
  // Nothing is shown unless a tip is up, a control is hovered and it has tip text.
  if (!tip_shown_ || !hover_ || hover_->ToolTipText().empty()) return std::nullopt;
  Tip tip{hover_->ToolTipText(), tip_at_, Rect{}, -1};
  const int screen_w = CurrentBackend().ScreenWidth(), screen_h = CurrentBackend().ScreenHeight();
  // A tip wider than the screen wraps at the screen's width.
  TextSize size = MeasureText(tip.text, TextStyle{});
  // For example, a screen 800 wide with text 900 wide wraps at 792.
  if (size.width + kTipPadX > screen_w) {
    tip.wrap = std::max(1, screen_w - kTipPadX);
    size = MeasureText(tip.text, TextStyle{}, tip.wrap);
  }
  Rect& box = tip.box;
  // The box goes kTipBelowPointer pixels below the pointer and is pushed left to fit the screen.
  // If it runs off the bottom, it moves above the pointer with a 2-pixel gap, and never above 0.
  box = {tip_at_.x, tip_at_.y + kTipBelowPointer, size.width + kTipPadX, size.height + kTipPadY};
  box.x = std::max(0, std::min(box.x, screen_w - box.w));
  if (box.y + box.h > screen_h) box.y = tip_at_.y - box.h - 2;
  box.y = std::max(0, box.y);
  return tip;
}

void WindowManager::HideTip() {
  if (tip_shown_) detail::Invalidate();
  tip_shown_ = false;
  // tip_spent_ keeps the same hover from arming the tip again until the pointer moves to another
  // control.
  tip_spent_ = true;
  tip_timer_.enabled = false;
}

void WindowManager::ArmTip(int delay_ms) {
  // The timer is registered once; later calls only rearm it.
  if (!tip_registered_) {
    detail::RegisterTimer(&tip_timer_);
    tip_registered_ = true;
  }
  // One timer serves both phases: its first fire shows the tip and rearms for kTipShowMs, and its
  // second hides it.
  tip_timer_.fire = [this] {
    if (tip_shown_) {
      HideTip();
      return;
    }
    // No text yet: one set later shows after the next rest.
    tip_timer_.enabled = false;
    if (!hover_ || hover_->ToolTipText().empty()) return;
    tip_shown_ = true;
    tip_at_ = pointer_;
    detail::Invalidate();
    tip_timer_.interval = kTipShowMs;
    tip_timer_.enabled = true;
    detail::ArmTimer(tip_timer_);
  };
  tip_timer_.interval = delay_ms;
  tip_timer_.enabled = true;
  detail::ArmTimer(tip_timer_);
}

void WindowManager::UpdateHover(const Target& t) {
  if (t.control == hover_) {
    // The delay counts from the last move: the tip waits for the pointer to rest.
    if (hover_ && !tip_shown_ && !tip_spent_) ArmTip(tip_timer_.interval);
    return;
  }
  const bool was_shown = tip_shown_;
  HideTip();
  // Both the old and the new control repaint if they draw a hover state.
  for (const Control* c : {hover_, t.control})
    if (c && c->DrawsHover()) c->Invalidate();
  hover_ = t.control;
  tip_spent_ = false;
  // Armed whatever the text: a handler of this very move may be the one that sets it.
  if (hover_) ArmTip(was_shown ? kTipReshowMs : kTipDelayMs);
}

// A text change while the tip is shown repaints it, or hides it when the text is emptied. While
// waiting with no timer running, the change starts the delay.
void WindowManager::ToolTipChanged(Control* c) {
  if (c != hover_) return;
  if (tip_shown_) {
    if (c->ToolTipText().empty()) HideTip();
    detail::Invalidate();
  } else if (!tip_spent_ && !tip_timer_.enabled) {
    ArmTip(kTipDelayMs);
  }
}

// ---- Input routing ------------------------------------------------------------------------------

void WindowManager::Dispatch(const InputEvent& e) {
  const bool mouse = e.type == EventType::kMouseMove || e.type == EventType::kMouseDown ||
                     e.type == EventType::kMouseUp || e.type == EventType::kMouseWheel;
  if (mouse) {
    // Only a menu or drag in progress may draw where the pointer is.
    if (pointer_ != Point{e.x, e.y} && !grabs_.empty()) detail::Invalidate();
    pointer_ = {e.x, e.y};
    // A press marks the mouse as the last input, and any key press marks the keyboard.
    if (e.type == EventType::kMouseDown) buttons_ |= e.button, keyboard_last_ = false;
    if (e.type == EventType::kMouseUp) buttons_ &= ~e.button;
  }
  if (e.type == EventType::kKeyDown) keyboard_last_ = true;
  if (!grabs_.empty()) {
    // The last key pressed during a grab is remembered so PopGrab can swallow its release.
    if (e.type == EventType::kKeyDown) grab_key_ = e.key;
    if (e.type == EventType::kKeyUp && e.key == grab_key_) grab_key_ = 0;
    // During a grab, every event goes only to the newest grab.
    grabs_.back()->Handle(e);
    if (mouse) TrackCloseBoxFace();
    return;
  }
  switch (e.type) {
    case EventType::kMouseMove:
      MouseMove(e);
      break;
    case EventType::kMouseDown:
      MouseDown(e);
      break;
    case EventType::kMouseUp:
      MouseUp(e);
      break;
    case EventType::kMouseWheel:
      MouseWheel(e);
      break;
    case EventType::kKeyDown:
    case EventType::kKeyUp:
      Key(e);
      break;
    case EventType::kText:
      Text(e);
      break;
    // The event loop takes these itself.
    case EventType::kQuit:
    case EventType::kHostMinimized:
    case EventType::kHostRestored:
    case EventType::kScreenSize:
    case EventType::kCall:
      break;
  }
  // After each mouse event the close box face is checked again, since the pointer or buttons may
  // have changed it.
  if (mouse) TrackCloseBoxFace();
}

Form* WindowManager::CloseBoxUnderPointer() const {
  Form* f = FormAt(pointer_);
  // Borderless forms and forms not taking input have no live close box. The test is made in
  // form-relative pixels.
  if (!f || f->BorderStyle() == WindowBorder::kNone || !InputAllowed(f)) return nullptr;
  const Rect r = f->ScreenRectPx();
  return CloseBoxRect(r.w).Contains(pointer_.x - r.x, pointer_.y - r.y) ? f : nullptr;
}

ButtonFace WindowManager::CloseBoxFace(const Form* f) const {
  if (!grabs_.empty()) return ButtonFace::kNormal;
  const Form* under = CloseBoxUnderPointer();
  // Held down it looks pressed while the pointer is on it, as it was before leaving it.
  if (close_pressed_) return close_pressed_ == f && under == f ? ButtonFace::kPressed : ButtonFace::kNormal;
  // The close box is hot only while no button is held, so dragging over it from elsewhere does not
  // light it.
  return under == f && buttons_ == 0 ? ButtonFace::kHot : ButtonFace::kNormal;
}

void WindowManager::TrackCloseBoxFace() {
  Form* f = close_pressed_ ? close_pressed_ : CloseBoxUnderPointer();
  Rect at;
  ButtonFace face = ButtonFace::kNormal;
  if (f && f->Loaded() && (face = CloseBoxFace(f)) != ButtonFace::kNormal) {
    const Rect r = f->ScreenRectPx();
    const Rect box = CloseBoxRect(r.w);
    at = {r.x + box.x, r.y + box.y, box.w, box.h};
  }
  // Only a change of face or place repaints, covering both the old rectangle and the new one.
  if (at == close_face_at_ && face == close_face_) return;
  detail::Invalidate(close_face_at_);
  detail::Invalidate(at);
  close_face_at_ = at;
  close_face_ = face;
}

void WindowManager::DeliverMouse(const Target& t, int kind, int button, int shift) {
  const Point o = Origin(t);
  const int px = pointer_.x - o.x, py = pointer_.y - o.y;
  // Raised events get twips, while the control and form handlers below get pixels; both are
  // relative to Origin.
  const double x = PixelsToTwips(px), y = PixelsToTwips(py);
  if (Control* c = t.control) {
    // Standard events are raised before the control's own handling, and only by controls that
    // raise them.
    if (c->RaisesStandardEvents()) {
      const auto& handler = kind == kMove ? c->MouseMove : kind == kDown ? c->MouseDown : c->MouseUp;
      detail::Raise(handler, button, shift, x, y);
    }
    detail::Invoke([&] {
      if (kind == kMove) c->OnMouseMove(button, shift, px, py);
      if (kind == kDown) c->OnMouseDown(button, shift, px, py);
      if (kind == kUp) c->OnMouseUp(button, shift, px, py);
    });
    return;
  }
  Form* f = t.form;
  detail::Invoke([&] {
    if (kind == kMove) f->Form_MouseMove(button, shift, x, y);
    if (kind == kDown) f->Form_MouseDown(button, shift, x, y);
    if (kind == kUp) f->Form_MouseUp(button, shift, x, y);
  });
}

void WindowManager::MouseMove(const InputEvent& e) {
  if (capture_) {
    HideTip();
    // While captured, moves go to the capture target with the held buttons, and no tip shows.
    DeliverMouse(capture_, kMove, buttons_, e.shift);
    return;
  }
  Target t = TargetAt(pointer_);
  if (!t || !InputAllowed(t.form) || NonClient(t)) {
    UpdateHover({});
    return;
  }
  // A move with buttons held clears the hover so no tip shows during a drag, but the move still
  // reaches the target.
  UpdateHover(buttons_ ? Target{} : t);
  DeliverMouse(t, kMove, buttons_, e.shift);
}

void WindowManager::MouseDown(const InputEvent& e) {
  // A button whose press was swallowed stays swallowed until its release, which MouseUp consumes.
  if (swallowed_ & e.button) return;
  if (capture_) {
    DeliverMouse(capture_, kDown, e.button, e.shift);
    return;
  }
  Target t = TargetAt(pointer_);
  if (!t || !InputAllowed(t.form)) {
    // A press on nothing, or on a form not taking input, is swallowed along with its release.
    swallowed_ |= e.button;
    return;
  }
  HideTip();
  // Activation handlers may disable, hide or unload the form, or open a modal one, hence the
  // second check.
  if (active_ != t.form) Activate(t.form);
  if (!InputAllowed(t.form)) {
    swallowed_ |= e.button;
    return;
  }
  if (NonClient(t)) {
    // The title bar drags the window; the close box asks it to close.
    const Rect r = t.form->ScreenRectPx();
    const int x = pointer_.x - r.x, y = pointer_.y - r.y;
    if (e.button == kLeftButton && CloseBoxRect(r.w).Contains(x, y)) {
      // It closes on the release over it, as a button does.
      swallowed_ |= e.button;
      close_pressed_ = t.form;
    } else if (e.button == kLeftButton && y < t.form->NonClient().top) {
      // DragWindow runs its own loop until the drag ends.
      t.form->DragWindow();
    } else {
      // Other presses on the frame are swallowed.
      swallowed_ |= e.button;
    }
    return;
  }
  // The press focuses a focusable control before any mouse event reaches it.
  if (t.control && t.control->CanFocus() && Usable(t.control)) SetFocus(t.control);
  const int64_t now = detail::Now();
  const bool dbl = e.button == kLeftButton && now - last_press_time_ <= kDoubleClickMs &&
                   std::abs(pointer_.x - last_press_at_.x) <= kDoubleClickSlop &&
                   std::abs(pointer_.y - last_press_at_.y) <= kDoubleClickSlop && last_press_target_ == t;
  // The pressed target captures the mouse until every button is up.
  capture_ = t;
  if (e.button == kLeftButton) pressed_ = t;
  if (dbl) {
    // Resetting the time makes a third press start a new click rather than another double-click.
    // For this press the double-click replaces MouseDown.
    last_press_time_ = -1000000;
    // dbl_release_ keeps the following release from raising Click.
    dbl_release_ = true;
    if (Control* c = t.control) {
      if (c->RaisesStandardEvents()) detail::Raise(c->DblClick);
      const Point o = Origin(t);
      detail::Invoke([&] { c->OnDblClick(pointer_.x - o.x, pointer_.y - o.y); });
    } else {
      detail::Invoke([&] { t.form->Form_DblClick(); });
    }
    return;
  }
  if (e.button == kLeftButton) {
    last_press_time_ = now;
    last_press_at_ = pointer_;
    last_press_target_ = t;
  } else {
    // A press of any other button breaks a double-click sequence.
    last_press_time_ = -1000000;
  }
  DeliverMouse(t, kDown, e.button, e.shift);
}

void WindowManager::MouseWheel(const InputEvent& e) {
  // The control under the pointer scrolls, as long as its window takes input.
  Target t = TargetAt(pointer_);
  // Wheel input goes only to controls, never to the form itself.
  if (!t.control || !InputAllowed(t.form) || NonClient(t)) return;
  Control* c = t.control;
  detail::Invoke([&] { c->OnMouseWheel(e.wheel); });
}

void WindowManager::MouseUp(const InputEvent& e) {
  // The close box closes only if the pointer is still on it when released; the release itself is
  // consumed either way.
  if (close_pressed_ && e.button == kLeftButton) {
    Form* f = close_pressed_;
    close_pressed_ = nullptr;
    swallowed_ &= ~e.button;
    if (CloseBoxUnderPointer() == f) detail::Invoke([f] { f->CloseBoxClicked(); });
    return;
  }
  if (swallowed_ & e.button) {
    swallowed_ &= ~e.button;
    return;
  }
  const bool captured = static_cast<bool>(capture_);
  Target t = captured ? capture_ : TargetAt(pointer_);
  // Capture ends only once every button is up; Dispatch has already cleared the released button's
  // bit.
  if (buttons_ == 0) capture_ = {};
  // A captured release is delivered even outside the window or its client area.
  if (!t || (!captured && (!InputAllowed(t.form) || NonClient(t)))) return;
  DeliverMouse(t, kUp, e.button, e.shift);
  if (e.button != kLeftButton) return;
  const bool after_dbl = dbl_release_;
  dbl_release_ = false;
  // Click needs the press and release on the same target, with the pointer still over it, and not
  // the release that ends a double-click.
  const bool clicked = !after_dbl && pressed_ == t && TargetAt(pointer_) == t;
  pressed_ = {};
  if (!clicked) return;
  if (Control* c = t.control) {
    // A control that raises standard events but whose ClickOnRelease is false raises no Click
    // here.
    if (c->RaisesStandardEvents() && c->ClickOnRelease()) detail::Raise(c->Click);
  } else {
    detail::Invoke([&] { t.form->Form_Click(); });
  }
}

Control* WindowManager::NextTabStop(const Form& f, const Control* from, bool back) const {
  const auto& all = f.AllControls();
  const int n = static_cast<int>(all.size());
  const auto at_it = std::find(all.begin(), all.end(), from);
  const int at = at_it == all.end() ? -1 : static_cast<int>(at_it - all.begin());
  for (int step = 1; step <= n; ++step) {
    // The search wraps around the list. From no control, forward starts at the first and back at
    // the last. For example, with 5 controls, stepping back once from index 0 gives ((0 - 1) % 5 +
    // 5) % 5 = 4.
    const int i = at < 0 ? (back ? n - step : step - 1) : ((at + (back ? -step : step)) % n + n) % n;
    Control* x = all[i];
    if (x->CanFocus() && x->TabStop() && Usable(x)) return x;
  }
  return nullptr;
}

bool WindowManager::NonClient(const Target& t) const {
  // A form target outside the client area means the pointer is on the title bar or border.
  return !t.control && !t.form->ClientScreenRect().Contains(pointer_.x, pointer_.y);
}

Target WindowManager::KeyTarget() const {
  if (!active_ || !InputAllowed(active_)) return {};
  Control* c = active_->focus_;
  // Keys go to the active form's focused control, or to the form itself when it has no usable one.
  return {active_, c && Usable(c) ? c : nullptr};
}

void WindowManager::Key(const InputEvent& e) {
  if (e.type == EventType::kKeyUp) {
    // Releasing the pressed key ends that press's claim on its window.
    if (e.key == pressed_key_) pressed_key_ = 0, key_taker_ = nullptr;
    // The release of a key whose window went with its press (a message box it answered).
    if (consumed_key_ != 0 && e.key == consumed_key_) {
      consumed_key_ = 0;
      return;
    }
  } else {
    // A new press clears any leftover consumed key and press state.
    consumed_key_ = 0;
    pressed_key_ = 0;
    key_taker_ = nullptr;
  }
  Target t = KeyTarget();
  if (!t) return;
  HideTip();
  int code = e.key;
  Control* c = t.control;
  if (e.type == EventType::kKeyUp) {
    if (c) {
      detail::Raise(c->KeyUp, code, e.shift);
      // A code of 0 is not passed to the control's own handler.
      if (code != 0) detail::Invoke([&] { c->OnKeyUp(code, e.shift); });
    } else {
      detail::Invoke([&] { t.form->Form_KeyUp(code, e.shift); });
    }
    return;
  }
  pressed_key_ = e.key;
  key_taker_ = t.form;
  key_taker_gone_ = false;
  const bool navigation = e.key == kKeyTab || (e.key >= kKeyLeft && e.key <= kKeyDown);
  // Navigation keys, the menu key or Alt turn on the form's keyboard cues, with one repaint.
  if ((navigation || e.key == kKeyMenu || (e.shift & kAltMask)) && !t.form->keyboard_cues_) {
    t.form->keyboard_cues_ = true;
    detail::Invalidate();
  }
  // Tab without Ctrl or Alt moves focus when the form takes dialog keys and some control can take
  // focus. Otherwise Tab reaches the control as an ordinary key.
  if (e.key == kKeyTab && (e.shift & (kCtrlMask | kAltMask)) == 0 && t.form->DialogKeys()) {
    if (Control* next = NextTabStop(*t.form, c, (e.shift & kShiftMask) != 0)) {
      // The window's own key: neither the control it leaves nor the one it enters sees it.
      consumed_key_ = e.key;
      SetFocus(next);
      // OnTabbedTo runs only if focus really landed on next in a form that is still active.
      if (active_ == t.form && t.form->focus_ == next) detail::Invoke([next] { next->OnTabbedTo(); });
      return;
    }
  }
  if (c) {
    detail::Raise(c->KeyDown, code, e.shift);
    if (code != 0) detail::Invoke([&] { c->OnKeyDown(code, e.shift); });
  } else {
    detail::Invoke([&] { t.form->Form_KeyDown(code, e.shift); });
  }
  if (key_taker_gone_) {
    // The window closed by the key keeps the rest of it, as a closed message box does.
    consumed_key_ = e.key;
    return;
  }
  // Keys that type a control character; Ctrl with a letter types its control code (Ctrl+V is
  // 22), which is how a text box's KeyPress can refuse the clipboard shortcuts.
  char control = 0;
  // For example, Ctrl+V (key 'V') gives 'V' - 'A' + 1 = 22. Return, Backspace and Escape type
  // their own codes when pressed without modifiers.
  if ((e.shift & (kCtrlMask | kAltMask)) == 0 && (e.key == kKeyReturn || e.key == kKeyBack || e.key == kKeyEscape))
    control = static_cast<char>(e.key);
  else if ((e.shift & (kCtrlMask | kAltMask)) == kCtrlMask && e.key >= 'A' && e.key <= 'Z')
    control = static_cast<char>(e.key - 'A' + 1);
  if (control != 0) {
    InputEvent text;
    text.type = EventType::kText;
    text.text = std::string(1, control);
    // The control character goes through Text like typed text, so KeyPress sees it after KeyDown.
    Text(text);
  }
}

void WindowManager::Text(const InputEvent& e) {
  // Text belonging to a key whose window went with it is dropped.
  if (consumed_key_ != 0) return;
  for (const std::string& ch : platform::Chars(e.text)) {
    // The target is looked up again for each character, since a handler may move focus or close
    // the form midway.
    Target t = KeyTarget();
    if (!t) return;
    // Decode the code point of one UTF-8 character.
    int cp = static_cast<unsigned char>(ch[0]);
    if (ch.size() > 1) {
      // Keeps the lead byte's payload bits: 5 for two bytes, 4 for three, 3 for four. For example,
      // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
      cp &= 0xFF >> (ch.size() + 1);
      for (size_t i = 1; i < ch.size(); ++i) cp = cp << 6 | (static_cast<unsigned char>(ch[i]) & 0x3F);
    }
    key_taker_ = t.form;
    key_taker_gone_ = false;
    if (Control* c = t.control) {
      detail::Raise(c->KeyPress, cp);
      // As with keys, a code point of 0 skips OnChar.
      if (cp != 0) detail::Invoke([&] { c->OnChar(cp); });
    } else {
      detail::Invoke([&] { t.form->Form_KeyPress(cp); });
    }
    if (key_taker_gone_) {
      // The rest of the text and the key's release belong to the window that went.
      consumed_key_ = pressed_key_;
      return;
    }
  }
}

void WindowManager::Reset() {
  // Returns everything to its initial state, unregistering the tip timer before it is reset.
  if (tip_registered_) detail::UnregisterTimer(&tip_timer_);
  tip_registered_ = false;
  tip_timer_ = {};
  forms_.clear();
  modal_.clear();
  grabs_.clear();
  active_ = nullptr;
  pointer_ = {-1, -1};
  buttons_ = swallowed_ = 0;
  capture_ = pressed_ = last_press_target_ = {};
  dbl_release_ = false;
  // A press time far in the past, so the first press cannot pair into a double-click.
  last_press_time_ = -1000000;
  hover_ = nullptr;
  close_pressed_ = nullptr;
  close_face_at_ = {};
  close_face_ = ButtonFace::kNormal;
  tip_shown_ = tip_spent_ = false;
  keyboard_last_ = false;
  key_taker_ = nullptr;
  key_taker_gone_ = false;
  pressed_key_ = consumed_key_ = grab_key_ = 0;
}

// ---- Screen services ----------------------------------------------------------------------------

double ScreenWidth() { return PixelsToTwips(CurrentBackend().ScreenWidth()); }
double ScreenHeight() { return PixelsToTwips(CurrentBackend().ScreenHeight()); }
Point GetCursorPos() { return Wm().Pointer(); }
WindowHandle WindowFromPoint(Point p) { return Wm().WindowAt(p); }
Form* ActiveForm() { return Wm().Active(); }
Form* TopWindow() { return Wm().Top(); }

Form* WindowManager::Top() const {
  auto shown = [](Form* f) { return f && f->Loaded() && f->Visible(); };
  // While a modal form is up, it is the top window if shown, and otherwise there is none.
  if (!modal_.empty()) return shown(modal_.back()) ? modal_.back() : nullptr;
  if (shown(active_) && active_->WindowState() != WindowSize::kMinimized) return active_;
  auto order = Stacking();
  // Non-minimized forms are searched first, top down, then minimized ones.
  for (int minimised = 0; minimised <= 1; ++minimised)
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      if (shown(*it) && ((*it)->WindowState() == WindowSize::kMinimized) == (minimised == 1)) return *it;
  return nullptr;
}

bool WindowManager::OnlyMinimizedShown() const {
  bool any = false;
  for (const Form* f : forms_) {
    if (!f->Loaded() || !f->Visible()) continue;
    // True only when at least one form is shown and every shown form is minimized.
    if (f->WindowState() != WindowSize::kMinimized) return false;
    any = true;
  }
  return any;
}

bool WindowManager::AnyShownNotMinimized() const {
  return std::any_of(forms_.begin(), forms_.end(),
                     [](const Form* f) { return f->Loaded() && f->Visible() && f->WindowState() != WindowSize::kMinimized; });
}

void WindowManager::RestoreFromTaskbar() {
  // Restores the minimized shown forms bottom to top only when nothing else is shown, then
  // activates one if none is active.
  if (!OnlyMinimizedShown()) return;
  for (Form* f : Stacking())
    // A Resize handler before it may have unloaded, hidden or restored it.
    if (f->Loaded() && f->Visible() && f->WindowState() == WindowSize::kMinimized) f->SetWindowState(WindowSize::kNormal);
  if (!active_) Activate(NextActive(nullptr));
}

// ---- Window drag ----------------------------------------------------------------------------------

namespace {
class DragGrab : public InputGrab {
 public:
  DragGrab(Form& form, Point start) : form_(form), start_(start), left_(form.Left()), top_(form.Top()) {}
  bool done() const { return done_; }
  void Handle(const InputEvent& e) override {
    if (e.type == EventType::kMouseMove) {
      platform::Try([&] {
        // The form moves by the pointer's offset from the press point, converted to twips and
        // added to its starting position, inside platform::Try.
        form_.Move(left_ + PixelsToTwips(e.x - start_.x), top_ + PixelsToTwips(e.y - start_.y));
      });
    } else if (e.type == EventType::kMouseUp && e.button == kLeftButton) {
      done_ = true;
    } else if (e.type == EventType::kKeyDown && e.key == kKeyEscape) {
      // Escape puts the form back where the drag began.
      platform::Try([&] { form_.Move(left_, top_); });
      done_ = true;
    }
  }

 private:
  Form& form_;
  Point start_;
  double left_, top_;
  bool done_ = false;
};
}  // namespace

void Form::DragWindow() {
  // Dragging applies only to a loaded, visible, normal-state form with the left button held.
  if (!loaded_ || !visible_ || window_state_ != WindowSize::kNormal || !(Wm().ButtonsHeld() & kLeftButton)) return;
  Wm().ReleaseCapture();
  DragGrab grab(*this, Wm().Pointer());
  GrabScope scope(&grab);
  // A nested loop runs until the left button is released, Escape is pressed or the form unloads;
  // grab lives on this stack frame for all of that time.
  detail::Invoke([&] { detail::RunUntil([&] { return grab.done() || !loaded_; }); });
}

}  // namespace xpexam::forms
