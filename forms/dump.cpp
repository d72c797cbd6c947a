/*
 * Writes the scenario runner's text dump of every loaded window in the order LoadedForms gives,
 * each followed by its controls, listed timers, then input grabs and the tooltip. DumpScreen and
 * DumpState share DumpWindows: DumpState first writes one "Input" line (pointer, shape, active
 * window, focus, hover, stacking order) and turns on StateFields, which appends z-order, pointer,
 * tab stop, tooltip, colours, font and scroll positions. Each control's base line comes from
 * DumpControlLine, which is itself extended by the control's own DumpFields.
 */
#include "forms/dump.h"

#include <algorithm>
#include <cstdio>

#include "forms/app.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/text_box.h"
#include "forms/text_control.h"
#include "forms/pictures.h"
#include "forms/runtime.h"
#include "forms/timer.h"

namespace xpexam::forms {

// Only backslash, double quote, CR, LF and tab are escaped; every other byte, including other
// control characters and UTF-8 sequences, is copied as is, so a"b becomes "a\"b".
std::string DumpQuote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// The rectangle is in screen pixels; the control's own fields follow after one space only when
// non-empty, so a line never ends in a space.
std::string DumpControlLine(const Control& c) {
  Rect r = c.ScreenRect();
  std::string line = c.TypeName() + " " + c.DisplayName() + " visible=" + (c.Visible() ? "1" : "0") +
                     " enabled=" + (c.Enabled() ? "1" : "0") + " x=" + std::to_string(r.x) +
                     " y=" + std::to_string(r.y) + " w=" + std::to_string(r.w) + " h=" + std::to_string(r.h);
  std::string fields = c.DumpFields();
  return fields.empty() ? line : line + " " + fields;
}

namespace {

// Eight upper-case hex digits, zero padded: 0xFF gives "000000FF".
std::string Hex(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(c));
  return buf;
}

// %g keeps at most six significant digits and drops trailing zeros: 8.25 gives "8.25", 10.0 gives
// "10".
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A null control prints "-"; otherwise the parent's Name, a dot and the control's display name.
std::string PathOf(const Control* c) { return c ? c->Parent().Name() + "." + c->DisplayName() : "-"; }

// What the plain dump leaves out of a control and a learner can still tell apart.
std::string StateFields(const Control& c) {
  // z is the control's index among its container's children, so the third child gives z=2.
  const auto& siblings = c.GetContainer().Children();
  std::string s = " z=" + std::to_string(std::find(siblings.begin(), siblings.end(), &c) - siblings.begin()) +
                  " pointer=" + std::to_string(static_cast<int>(c.MousePointer()));
  if (c.MouseIcon()) s += " icon=" + DumpQuote(PictureId(c.MouseIcon()));
  // Controls that cannot take focus print no tabstop field at all.
  if (c.CanFocus()) s += std::string(" tabstop=") + (c.TabStop() ? "1" : "0");
  if (!c.ToolTipText().empty()) s += " tip=" + DumpQuote(c.ToolTipText());
  // The font is one quoted text: name, size and any flags, such as "Tahoma 8 bold".
  if (auto* t = dynamic_cast<const TextControl*>(&c)) {
    const Font& f = t->GetFont();
    s += " fore=" + Hex(t->ForeColor()) + " back=" + Hex(t->BackColor()) + " font=" +
         DumpQuote(f.name + " " + Number(f.size) + (f.bold ? " bold" : "") + (f.italic ? " italic" : "") +
                   (f.underline ? " underline" : ""));
  }
  // Selection prints as start+length: a caret at 3 with two characters selected gives sel=3+2.
  if (auto* b = dynamic_cast<const TextBox*>(&c))
    s += " sel=" + std::to_string(b->SelStart()) + "+" + std::to_string(b->SelLength()) +
         " top=" + std::to_string(b->TopLine()) + " scrollx=" + std::to_string(b->ScrollX());
  if (auto* l = dynamic_cast<const ListBox*>(&c)) s += " top=" + std::to_string(l->TopIndex());
  // A label's frame line shows only where one is drawn (the mini bar's restore label on hover).
  if (auto* l = dynamic_cast<const Label*>(&c); l && l->BorderStyle() != BoxBorder::kNone) s += " border=1";
  return s;
}

// Walks the whole form's control list for every container level and keeps only those directly
// inside this one, so controls appear in creation order. It descends, two spaces deeper, only into
// containers whose DumpChildren() is true.
void DumpChildren(std::ostream& out, const Container& container, const std::string& indent, bool state) {
  // Creation order, containers' children under their container.
  for (Control* c : container.OwnerForm().AllControls()) {
    if (&c->GetContainer() != &container) continue;
    out << indent << DumpControlLine(*c) << (state ? StateFields(*c) : "") << "\n";
    if (auto* sub = dynamic_cast<const Container*>(c); sub && c->DumpChildren())
      DumpChildren(out, *sub, indent + "  ", state);
  }
}

void DumpWindows(std::ostream& out, bool state) {
  if (HostMinimized()) out << "Host minimized=1\n";
  for (Form* f : LoadedForms()) {
    // The form's geometry is kept in twips and converted here so window lines use the same pixel
    // units as control lines.
    Rect outer{TwipsToPixels(f->Left()), TwipsToPixels(f->Top()), TwipsToPixels(f->Width()), TwipsToPixels(f->Height())};
    out << "Window " << f->Name() << " visible=" << (f->Visible() ? 1 : 0) << " x=" << outer.x << " y=" << outer.y
        << " w=" << outer.w << " h=" << outer.h << " caption=" << DumpQuote(f->Caption())
        << " picture=" << DumpQuote(PictureId(f->Picture()));
    // A minimised window says so; the lines of the others stay as they always were.
    if (f->WindowState() == WindowSize::kMinimized) out << " state=1";
    if (state)
      out << " enabled=" << (f->Enabled() ? 1 : 0) << " back=" << Hex(f->BackColor())
          << " pointer=" << static_cast<int>(f->MousePointer()) << " focus=" << PathOf(f->ActiveControl());
    out << "\n";
    DumpChildren(out, *f, "  ", state);
    // Unlisted timers are skipped; an indexed timer prints its index in parentheses, such as
    // "Tmr(2)".
    for (Timer* t : f->Timers())
      if (t->Listed())
        out << "  Timer " << (t->Index() >= 0 ? t->Name() + "(" + std::to_string(t->Index()) + ")" : t->Name())
            << " enabled=" << (t->Enabled() ? 1 : 0) << " interval=" << t->Interval() << "\n";
  }
  // Grabs appear only in the state dump, after all windows; the tooltip line appears in both
  // dumps.
  if (state)
    for (const InputGrab* g : Wm().Grabs()) out << g->DumpText();
  if (auto tip = Wm().Tooltip())
    out << "Tooltip x=" << tip->box.x << " y=" << tip->box.y << " w=" << tip->box.w << " h=" << tip->box.h
        << " text=" << DumpQuote(tip->text) << "\n";
}

}  // namespace

void DumpScreen(std::ostream& out) { DumpWindows(out, false); }

// The order field lists only visible forms, in the window manager's stacking order, comma
// separated and quoted.
void DumpState(std::ostream& out) {
  const WindowManager& wm = Wm();
  const auto [shape, icon] = wm.PointerShape();
  out << "Input pointer=" << wm.Pointer().x << "," << wm.Pointer().y << " shape=" << shape;
  if (icon) out << " icon=" << DumpQuote(PictureId(icon));
  out << " active=" << (wm.Active() ? wm.Active()->Name() : "-")
      << " focus=" << PathOf(wm.Active() ? wm.Active()->ActiveControl() : nullptr) << " hover=" << PathOf(wm.Hovered())
      << " order=";
  std::string order;
  for (Form* f : wm.Stacking())
    if (f->Visible()) order += (order.empty() ? "" : ",") + f->Name();
  out << DumpQuote(order) << "\n";
  DumpWindows(out, true);
}

}  // namespace xpexam::forms
