#pragma once
// The home screen's image buttons (ClickBotn) by what they do, 0 to the last paper's start
// button. The panel a button lies on follows from its range; kUnused are never shown.
#include <string>
#include <string_view>

#include "desktop/papers.h"
#include "desktop/session_kind.h"
#include "platform/strings.h"

namespace xpexam::home {

// Error-report tags of the home screen's build and of its buttons' clicks.
inline constexpr std::string_view kBuildTag = "fengmaincsh";
inline constexpr std::string_view kClickTag = "clickbotn";

// The picture of image button index in the data folder.
inline std::string ButtonFace(int index) { return "l200" + platform::ZeroPad(index, 2); }
// The face of a filter button that is on: 50 numbers after its own.
inline std::string ChosenButtonFace(int index) { return ButtonFace(index + 50); }

}  // namespace xpexam::home

namespace xpexam::home::button {

// A run of button numbers, both ends included.
struct Range {
  int first, last;
  constexpr bool Holds(int index) const { return index >= first && index <= last; }
};

// The home view, under the panels.
inline constexpr int kMinimize = 2;
inline constexpr int kExit = 3;
inline constexpr int kUnitsTile = 4;  // each tile opens the panel of the tab in the same place
inline constexpr int kPapersTile = 5;
inline constexpr int kBookmarksTile = 6;
inline constexpr int kWrongAnswersTile = 7;
inline constexpr Range kHomeTiles{kUnitsTile, kWrongAnswersTile};
inline constexpr int kUpdate = 8;
inline constexpr int kHelp = 11;
inline constexpr int kWebsite = 12;

// The tab bar over the panels; 13 and 14 are the window buttons' twins.
inline constexpr int kTabBarMinimize = 13;
inline constexpr int kTabBarExit = 14;
inline constexpr int kHomeTab = 15;
inline constexpr Range kPanelTabs{16, 19};
inline constexpr int kUnitsTab = 16;
inline constexpr int kPapersTab = 17;
inline constexpr int kBookmarksTab = 18;
inline constexpr int kWrongAnswersTab = 19;
inline constexpr Range kTabBar{13, 19};

// The tab that opens a panel a session returns to; 0, a button that does nothing, for none.
constexpr int TabOf(desktop::HomePanel panel) {
  switch (panel) {
    case desktop::HomePanel::kNone: return 0;
    case desktop::HomePanel::kUnits: return kUnitsTab;
    case desktop::HomePanel::kPapers: return kPapersTab;
    case desktop::HomePanel::kBookmarks: return kBookmarksTab;
    case desktop::HomePanel::kWrongAnswers: return kWrongAnswersTab;
  }
  return 0;
}

// The unit panel.
inline constexpr int kStartUnitPractice = 20;
inline constexpr Range kUnitFilters{37, 39};  // all, learned, not learned
inline constexpr int kFirstUnitPage = 47;     // units 1-10
inline constexpr int kSecondUnitPage = 48;    // units 11-20
inline constexpr Range kUnitPages{kFirstUnitPage, kSecondUnitPage};
inline constexpr int kAllUnits = 49;
inline constexpr Range kUnits{50, 69};  // unit index - 50
inline constexpr int kUnitsOnAPage = 10;

// The paper panel.
inline constexpr int kNewRandomPaper = 21;
inline constexpr int kSprintView = 28;     // the sprint papers
inline constexpr int kMockView = 29;       // the mock papers
inline constexpr int kNewRandomView = 30;  // the page that draws a new random paper
inline constexpr int kRandomView = 31;     // the random paper list
inline constexpr Range kPaperViews{kSprintView, kRandomView};
// A start button for every paper, paper number + kPapers.first; they are the last buttons.
inline constexpr Range kPapers{70, 70 + desktop::kAllPapers.Count() - 1};
static_assert(desktop::kAllPapers.first == 0, "paper number + kPapers.first is its start button");

// The bookmark and wrong-answer panels.
inline constexpr int kBookmarkPractice = 22;
inline constexpr int kBookmarkClear = 23;
inline constexpr int kWrongPractice = 24;
inline constexpr int kWrongClear = 25;
inline constexpr Range kBookmarkFilters{40, 41};  // not reviewed, reviewed
inline constexpr Range kWrongFilters{42, 43};

// The help panel.
inline constexpr Range kHelpTopics{32, 36};

inline constexpr Range kAll{0, kPapers.last};
// The buttons with a face file of their own (ButtonFace), from the window buttons to the unit pages.
inline constexpr Range kOwnFaces{0, kSecondUnitPage};
// Numbers no panel uses, never shown.
inline constexpr int kUnused[] = {0, 1, 9, 10, 26, 27, 44, 45, 46};

}  // namespace xpexam::home::button
