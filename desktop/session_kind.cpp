/*
 * Maps each session kind to its row of facts. FindKindRow's switch returns one KindRow for every
 * enumerator, built from two own-slot rules (fixed papers from kFixedPaperSlots, units from
 * kUnitSlots) and the assembled slot. A value outside the enumeration falls out of the switch and
 * gets nothing. KindRowOf turns that nothing into a fixed fallback row, so callers such as IsExam
 * always receive a row.
 */
#include "desktop/session_kind.h"

namespace xpexam::desktop {

std::optional<KindRow> FindKindRow(SessionKind kind) {
  using K = SessionKind;
  using L = KeptList;
  using E = ExamPaper;
  using T = TitleStyle;
  using P = HomePanel;
  using R = EndRecords;
  // The slot rules: a slot of its own from the range's first slot on, or the assembled slot.
  constexpr SlotRule kPapers = SlotRule::Own(kFixedPaperSlots, kFixedPaperSlotCount);
  // Through SlotOf, unit u gets slot kUnitSlots + u: unit 3 is slot 23, and units 0 to 19 cover
  // slots 20 to 39.
  constexpr SlotRule kUnits = SlotRule::Own(kUnitSlots, kUnitSlotCount);
  // SlotOf on this rule ignores the paper or unit and always yields kAssembledSlot (19).
  constexpr SlotRule kAsm = SlotRule::Assembled();
  // The bookmark kinds review the bookmark list itself, so their end never adds to it.
  switch (kind) {
    //                                            slot     keeps      exam        title             returns to        end writes                   appends
    case K::kFixedPaper:           return KindRow{kPapers, L::kPaper, E::kFixed,  T::kFixedPaper,   P::kNone,         R::kNothing,                 true};
    case K::kPaperWrong:           return KindRow{kAsm,    L::kPaper, E::kNone,   T::kPaperWrong,   P::kNone,         R::kPaperWrongQuestion,      true};
    case K::kUnitDone:             return KindRow{kAsm,    L::kUnit,  E::kNone,   T::kUnitDone,     P::kUnits,        R::kNothing,                 true};
    case K::kUnitNotDone:          return KindRow{kAsm,    L::kUnit,  E::kNone,   T::kUnitNotDone,  P::kUnits,        R::kUnitProgressUndone,      true};
    case K::kRandomPaper:          return KindRow{kAsm,    L::kPaper, E::kRandom, T::kRandomPaper,  P::kNone,         R::kNothing,                 true};
    // Both of these kinds write the bookmark review flags at the end, while the reviewed-only kind
    // below writes nothing.
    case K::kBookmarksAll:         return KindRow{kAsm,    L::kNone,  E::kNone,   T::kBookmarks,    P::kBookmarks,    R::kBookmarkFlags,           false};
    case K::kBookmarksNotReviewed: return KindRow{kAsm,    L::kNone,  E::kNone,   T::kBookmarks,    P::kBookmarks,    R::kBookmarkFlags,           false};
    case K::kBookmarksReviewed:    return KindRow{kAsm,    L::kNone,  E::kNone,   T::kBookmarks,    P::kBookmarks,    R::kNothing,                 false};
    // Unlike the bookmark kinds, the wrong-answer kinds still append the session's bookmarks.
    case K::kWrongAll:             return KindRow{kAsm,    L::kNone,  E::kNone,   T::kWrongAnswers, P::kWrongAnswers, R::kWrongFlags,              true};
    case K::kWrongNotReviewed:     return KindRow{kAsm,    L::kNone,  E::kNone,   T::kWrongAnswers, P::kWrongAnswers, R::kWrongFlags,              true};
    case K::kWrongReviewed:        return KindRow{kAsm,    L::kNone,  E::kNone,   T::kWrongAnswers, P::kWrongAnswers, R::kNothing,                 true};
    case K::kUnitAll:              return KindRow{kUnits,  L::kUnit,  E::kNone,   T::kWholeUnit,    P::kUnits,        R::kUnitProgressWhole,       true};
  }
  // Reached only for a value outside the enumeration, since every enumerator returns from the
  // switch above.
  return std::nullopt;
}

KindRow KindRowOf(SessionKind kind) {
  // The fallback row: the assembled slot, no kept list, no exam, the bar's title kept, no home
  // panel, nothing written at the end except the appended bookmarks.
  constexpr KindRow kOutside{SlotRule::Assembled(), KeptList::kNone,      ExamPaper::kNone, TitleStyle::kKept,
                             HomePanel::kNone,       EndRecords::kNothing, true};
  return FindKindRow(kind).value_or(kOutside);
}

}  // namespace xpexam::desktop
