#pragma once
// Context menus: the popup menu file of the program folder (frame::PopupMenuFile) and the popup built
// from one of its blocks. The desktop's popup and the demonstration's drawn menu both read the
// file, its blocks, their entries and the step code's digits here.
//
// The file holds 3 x 9 blocks of 15 lines: popup type 1 (menus 1 to 9), then types 2 and 3.
// A context-menu step TMGI (T = 3, 4, 5 for popup types 1, 2, 3) opens block M of its type
// and is answered by item I of the group whose digit is G. Block lines:
//   2, 5, 8, 11, 13   caption of cascade 1 to 5, "0" when absent (group digits 1, 3, 5, 7, 8)
//   3, 6, 9, 12, 14   items of those cascades
//   4, 7, 10, 15      items of plain group 1 to 4, "0" when absent (group digits 2, 4, 6, 9)
// An items line is captions separated by "|", at most ten; a caption "-" is a separator,
// which counts as an item but cannot be chosen. Item numbers count from 0.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/key_map.h"
#include "frame/files.h"

namespace xpexam::desktop {

inline constexpr int kPopupBlockLines = 15;
inline constexpr int kPopupMaxItems = 10;

// Popup type 1, 2 or 3 of a step code value (thousands digit 3, 4 or 5); 0 otherwise.
int PopupType(int step_code);
// The popup type the demonstration draws for a right-click step (a code beginning "3" or "4"):
// type 1 where PopupType says so, else type 2, also for a code that does not read as four
// digits and opens no popup on the desktop.
int DrawnPopupType(int step_code);
// The block of popup type t and menu m starts after this file line: the block is the 15
// lines after it (the block of type 1 and menu 2 is lines 16 to 30).
int32_t PopupBlockStart(int popup_type, int menu);

// The entries of a popup in their fixed order, with their block lines (counted from 1) and
// their place among the cascades (1 to 5) or among the plain groups (1 to 4).
struct PopupEntryLines {
  int group_digit;
  int caption_line;  // 0 for a plain group
  int items_line;
  int ordinal;
  constexpr bool cascade() const { return caption_line != 0; }
};
inline constexpr int kPopupCascades = 5;
inline constexpr int kPopupPlainGroups = 4;
inline constexpr PopupEntryLines kPopupEntries[] = {
    {1, 2, 3, 1}, {2, 0, 4, 1},   {3, 5, 6, 2},   {4, 0, 7, 2},  {5, 8, 9, 3},
    {6, 0, 10, 3}, {7, 11, 12, 4}, {8, 13, 14, 5}, {9, 0, 15, 4},
};
// The entry of a group digit; nullptr for a digit no entry has (0).
constexpr const PopupEntryLines* PopupEntryOf(int group_digit) {
  for (const PopupEntryLines& e : kPopupEntries)
    if (e.group_digit == group_digit) return &e;
  return nullptr;
}
// The group digit of cascade or plain group `ordinal`; 0 for an ordinal out of range.
constexpr int PopupGroupDigit(bool cascade, int ordinal) {
  for (const PopupEntryLines& e : kPopupEntries)
    if (e.cascade() == cascade && e.ordinal == ordinal) return e.group_digit;
  return 0;
}
// The group digit and the item digit of a step code's text (TMGI), as the demonstration reads
// them: the third character as a digit, else 0; the fourth character's offset from "0", -1
// for a shorter code.
int PopupGroupDigit(std::string_view code);
int PopupItemDigit(std::string_view code);
// A group whose items show directly in the popup (2, 4, 6, 9), not in a cascade's submenu.
constexpr bool IsPlainPopupGroup(int group_digit) {
  const PopupEntryLines* e = PopupEntryOf(group_digit);
  return e && !e->cascade();
}

// A cascade's caption line or a plain group's items line that is exactly "0": the entry is
// absent. A cascade's items line is never read as absent.
bool PopupLineAbsent(std::string_view line);

struct PopupItem {
  std::string caption;
  bool expected = false;  // choosing it answers the step
  bool IsSeparator() const { return caption == "-"; }
  friend bool operator==(const PopupItem&, const PopupItem&) = default;
};

// The items of an items line, none marked expected: the captions between the "|", at most ten
// (the rest are dropped). A line without "|" is one item, an empty line one empty item, and a
// "|" at the end adds an empty item. The desktop's popup and the demonstration's drawn menu
// both read their lines here.
std::vector<PopupItem> PopupLineItems(std::string_view line);

// The 15 lines of a block, decoded; lines past the end of the file are empty. nullopt when
// the file cannot be read. The file is read afresh at every call: the installation's popup
// menu file (frame::PopupMenuFile), or the file at `path`.
using PopupBlock = std::array<std::string, kPopupBlockLines>;
std::optional<PopupBlock> ReadPopupBlock(int popup_type, int menu);
std::optional<PopupBlock> ReadPopupBlock(const std::string& path, int popup_type, int menu);

// The items of the cascade with `group_digit`, as its submenu shows them, whether its caption
// line says it is there or not; one empty item for a digit that names no cascade.
std::vector<PopupItem> CascadeItems(const PopupBlock& block, int group_digit);

// One entry of the popup, in the fixed order: a cascade shows its items in a submenu under
// its caption, a plain group shows them directly in the popup. Absent entries are left out.
struct PopupGroup {
  int group_digit = 0;  // 1 to 9: the G of the step code that names an item of this group
  bool cascade = false;
  std::string caption;  // of a cascade
  std::vector<PopupItem> items;  // index = the item number (I)
  friend bool operator==(const PopupGroup&, const PopupGroup&) = default;
};

struct PopupMenu {
  std::vector<PopupGroup> groups;
  friend bool operator==(const PopupMenu&, const PopupMenu&) = default;
};

// The popup for a block, items marked against step_code and menu.
PopupMenu BuildPopupMenu(const PopupBlock& block, int step_code, int menu);

// FillContextMenu: the popup for the step code in force (after any right-button alternative)
// and popup menu `menu`, read from the installation's popup menu file or from file `path`.
// nullopt: the file cannot be read, and no popup opens.
std::optional<PopupMenu> LoadPopupMenu(int step_code, int menu);
std::optional<PopupMenu> LoadPopupMenu(const std::string& path, int step_code, int menu);

// The item check of a click on item `index` of the group with digit `group_digit`, with the
// step code in force at the click and the menu the popup was built for. The popup type is
// not compared.
bool PopupItemMatches(int step_code, int menu, int group_digit, int index);

// Where a press on the target box opens the popup of a context-menu step. popup_x and
// popup_y are the menu bar's StepArg and PopupY (design twips): with popup_y 0 a right press
// opens it at the pointer, otherwise a left press opens it at (popup_x, popup_y).
struct PopupOpening {
  int menu = 0;  // the hundreds digit of the step code: mPopupMenuNo
  bool at_pointer = true;
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const PopupOpening&, const PopupOpening&) = default;
};
std::optional<PopupOpening> PopupOnPress(int step_code, int button, int32_t popup_x, int32_t popup_y);

}  // namespace xpexam::desktop
