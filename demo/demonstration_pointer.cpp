// The drawn arrow pointer and the choice of each step's target.
#include <array>
#include <optional>

#include "demo/aiming.h"
#include "demo/demonstration.h"
#include "desktop/demonstration_state.h"
#include "desktop/step_record.h"
#include "forms/graphics.h"
#include "frame/installation.h"
#include "platform/failure.h"
#include "platform/strings.h"

namespace xpexam::demo {

using platform::Try;

namespace {

// One stroke of the drawn arrow, from (x1, y1) to (x2, y2), as offsets from the pointer position
// that PlaceArrow scales by the installation's scale.
struct Segment {
  int x1, y1, x2, y2;
};
// Offsets from the pointer position in design twips; the tip is 60 to the right.
constexpr std::array<Segment, 7> kOutline{{{60, 0, 60, 240},
                                           {60, 240, 120, 180},
                                           {120, 180, 180, 300},
                                           {150, 150, 225, 285},
                                           {165, 150, 240, 150},
                                           {60, -15, 240, 165},
                                           {195, 300, 225, 270}}};
// The strokes drawn on LPoinB, inside the outline of the arrow.
constexpr std::array<Segment, 6> kFill{{{75, 15, 75, 210},
                                        {105, 45, 105, 180},
                                        {135, 75, 135, 150},
                                        {165, 105, 165, 135},
                                        {195, 120, 195, 135},
                                        {135, 165, 210, 300}}};

}  // namespace

// Redrawn from mPointerX and mPointerY on every travel tick, so the arrow follows the pointer. At
// scale 1 the outline's first stroke runs from (mPointerX + 60, mPointerY) to (mPointerX + 60,
// mPointerY + 240).
void FrmYanShi::PlaceArrow() {
  const frame::Installation& inst = frame::installation();
  auto place = [&](forms::Line& line, const Segment& s) {
    line.SetEnds(mPointerX + s.x1 * inst.scaleX(), mPointerY + s.y1 * inst.scaleY(), mPointerX + s.x2 * inst.scaleX(),
                 mPointerY + s.y2 * inst.scaleY());
  };
  for (int i = 0; i < 7; ++i) place(LPoint[i], kOutline[static_cast<size_t>(i)]);
  // Closes the arrow's tail from the end of stroke 2 to the start of stroke 6, read back from the
  // placed lines, so it has to come after the loop above.
  LPoint[7].SetEnds(LPoint[2].X2(), LPoint[2].Y2(), LPoint[6].X1(), LPoint[6].Y1());
  for (int i = 0; i < 6; ++i) place(LPoinB[i], kFill[static_cast<size_t>(i)]);
}

// Needs mTargetX and mTargetY set first; the step length and per-tick deltas it stores drive every
// later travel tick until the next aim.
void FrmYanShi::ReAim() {
  const Travel t = AimAt(mPointerX, mPointerY, mTargetX, mTargetY);
  // -1 turns off TravelOrLeave's three-second drift limit; only ActOnArrival's no-action branch
  // starts it at 0.
  mDriftTicks = -1;
  mStepLength = t.step_length;
  mDeltaX = t.delta_x;
  mDeltaY = t.delta_y;
}

bool FrmYanShi::PointerArrived() const {
  return Arrived(mPointerX, mPointerY, mTargetX, mTargetY, mStepLength, frame::installation().scaleX());
}

void FrmYanShi::FlashAtPointer() {
  // Centres the flash frame 180 twips up and left of the pointer; Timer5 then shows it on its even
  // ticks and hides it for good at its third.
  Shape5.Move(mPointerX - 180, mPointerY - 180);
  Timer5.SetEnabled(true);
}

// Starts at the centre of the whole list and narrows to the expected entry's row only when that
// index lies within the list and its row box can be had.
void FrmYanShi::AimAtListEntry(const desktop::StepRecord& rec) {
  mTargetX = CentreOf(LstLA.Left(), LstLA.Width());
  mTargetY = CentreOf(LstLA.Top(), LstLA.Height());
  Try([&] {
    const int expected = rec.AnswerLine().Number();
    if (expected < 0 || expected >= LstLA.ListCount()) return;
    // Scrolled into view first, as a learner scrolls to an entry below the last row shown.
    if (!LstLA.ItemBox(expected)) LstLA.SetTopIndex(expected);
    if (const std::optional<forms::Rect> row = LstLA.ItemBox(expected)) {
      // The row box is in pixels. At 15 twips a pixel, a row at y 32 lies LstLA.Top() + 480 twips
      // down.
      const double twips = forms::TwipsPerPixel();
      mTargetX = CentreOf(LstLA.Left() + row->x * twips, row->w * twips);
      mTargetY = CentreOf(LstLA.Top() + row->y * twips, row->h * twips);
    }
  });
}

void FrmYanShi::AimAtStepTarget() {
  if (!desktop::demonstration().running()) return;
  const desktop::StepRecord rec = step_;
  using A = desktop::DemoAction;
  const A action = desktop::ClassifyDemoStep(rec.StepCode());
  // Places come from 16-bit record numbers times the scale: their centres fit 32 bits.
  auto aim_centre = [&](const forms::Control& c) {
    mTargetX = CentreOf(c.Left(), c.Width());
    mTargetY = CentreOf(c.Top(), c.Height());
  };
  // A pending tab choice wins over the action; a tab target outside LblXXK fails inside Try and
  // keeps the previous target.
  if (rec.TabChoicePending()) {
    Try([&] { aim_centre(LblXXK[tab_strip_.TabTarget()]); });
  } else {
    switch (action) {
      case A::kClick:
      case A::kDoubleClick:
      case A::kRightClick:
      case A::kRightPopup:
      case A::kLeftPopup:
      case A::kPress:
      case A::kFinal: aim_centre(Label1); break;
      case A::kRubberBand:
      case A::kDrag: aim_centre(Label4); break;
      case A::kTyping:
        // Aims 300 twips into Text1 from its left edge, with no width to centre across.
        mTargetX = CentreOf(Text1.Left() + 300, 0);
        mTargetY = CentreOf(Text1.Top(), Text1.Height());
        break;
      case A::kHandleDrag: aim_centre(Image5); break;
      case A::kListChoice: AimAtListEntry(rec); break;
      case A::kLocationChoice:
        mTargetX = LocationView().DropArrowX();
        mTargetY = CentreOf(PicList.Top(), PicList.Height());
        break;
      case A::kMenuBar: Try([&] { aim_centre(LMainMenu[rec.MenuTargetMenu()]); }); break;
      // The target is the pointer itself, so there is no travel. The step advances at once, and
      // the return skips the aim and the engine timer.
      case A::kKey:
        mTargetX = mPointerX;
        mTargetY = mPointerY;
        AdvanceStep();
        return;
      // No target is chosen: the previous mTargetX and mTargetY stand.
      case A::kUnaimedClick:
      case A::kNone: break;
    }
  }
  if (desktop::CompletesOn(rec.CodeFamily(), desktop::CompletingEvent::kAutomatic)) Try([&] { AdvanceStep(); });
  Try([&] { ReAim(); });
  // From here Timer2's EngineTick moves the pointer along the aimed travel.
  Timer2.SetEnabled(true);
}

}  // namespace xpexam::demo
