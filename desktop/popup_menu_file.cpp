/*
 * Reads one 15-line block of the popup menu file and turns it into a popup whose items are marked
 * against a step code. LoadPopupMenu chains ReadPopupBlock, which finds the block from the popup
 * type and menu and decodes its lines from GBK, with BuildPopupMenu. BuildPopupMenu walks
 * kPopupEntries in their fixed order and uses PopupItemMatches for each item. PopupOnPress decides
 * on its own whether a press opens the popup and where.
 */
#include "desktop/popup_menu_file.h"

#include "platform/codepage.h"
#include "platform/strings.h"
#include "platform/textfile.h"

namespace xpexam::desktop {

int PopupType(int step_code) {
  switch (step_code / 1000) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return 0;
  }
}

int DrawnPopupType(int step_code) { return PopupType(step_code) == 1 ? 1 : 2; }

int32_t PopupBlockStart(int popup_type, int menu) { return (menu - 1) * 15 + popup_type * 135 - 135; }

bool PopupLineAbsent(std::string_view line) { return line == "0"; }

int PopupGroupDigit(std::string_view code) {
  return code.size() >= 3 && code[2] >= '0' && code[2] <= '9' ? code[2] - '0' : 0;
}

int PopupItemDigit(std::string_view code) { return code.size() >= 4 ? code[3] - '0' : -1; }

std::vector<PopupItem> PopupLineItems(std::string_view line) {
  std::vector<std::string> pieces = platform::Split(line, "|");
  // Captions past the tenth are dropped before the items are built.
  if (pieces.size() > kPopupMaxItems) pieces.resize(kPopupMaxItems);
  std::vector<PopupItem> items;
  items.reserve(pieces.size());
  for (auto& caption : pieces) items.push_back({std::move(caption), false});
  return items;
}

std::optional<PopupBlock> ReadPopupBlock(int popup_type, int menu) {
  return ReadPopupBlock(frame::PopupMenuFile(), popup_type, menu);
}

std::optional<PopupBlock> ReadPopupBlock(const std::string& path, int popup_type, int menu) {
  platform::LineReader reader;
  if (!platform::FileExists(path) || !reader.Open(path)) return std::nullopt;
  const int32_t start = PopupBlockStart(popup_type, menu);
  PopupBlock block;
  int stored = 0;
  std::string raw;
  // n counts file lines from 1 and only lines after `start` are kept. The loop stops after 15
  // lines or at the end of the file, so a short file leaves the remaining lines empty.
  for (int32_t n = 1; stored < kPopupBlockLines && reader.NextRaw(raw); ++n)
    if (n > start) block[static_cast<size_t>(stored++)] = platform::GbkToUtf8(raw);
  return block;
}

std::vector<PopupItem> CascadeItems(const PopupBlock& block, int group_digit) {
  const PopupEntryLines* e = PopupEntryOf(group_digit);
  // A digit with no entry, or a plain group's digit, reads the empty line, which gives one empty
  // item.
  return PopupLineItems(e && e->cascade() ? std::string_view(block[static_cast<size_t>(e->items_line - 1)]) : "");
}

PopupMenu BuildPopupMenu(const PopupBlock& block, int step_code, int menu) {
  PopupMenu popup;
  for (const auto& e : kPopupEntries) {
    PopupGroup group{e.group_digit, e.cascade(), {}, {}};
    if (group.cascade) {
      group.caption = block[static_cast<size_t>(e.caption_line - 1)];
      // A cascade is left out only when its caption is "0"; its items line is taken as it stands.
      if (PopupLineAbsent(group.caption)) continue;
    } else if (PopupLineAbsent(block[static_cast<size_t>(e.items_line - 1)])) {
      continue;
    }
    group.items = PopupLineItems(block[static_cast<size_t>(e.items_line - 1)]);
    for (size_t index = 0; index < group.items.size(); ++index) {
      PopupItem& item = group.items[index];
      // A separator is never marked expected, even when its index matches the step code.
      item.expected = !item.IsSeparator() && PopupItemMatches(step_code, menu, e.group_digit, static_cast<int>(index));
    }
    popup.groups.push_back(std::move(group));
  }
  return popup;
}

std::optional<PopupMenu> LoadPopupMenu(int step_code, int menu) {
  return LoadPopupMenu(frame::PopupMenuFile(), step_code, menu);
}

std::optional<PopupMenu> LoadPopupMenu(const std::string& path, int step_code, int menu) {
  auto block = ReadPopupBlock(path, PopupType(step_code), menu);
  if (!block) return std::nullopt;
  return BuildPopupMenu(*block, step_code, menu);
}

bool PopupItemMatches(int step_code, int menu, int group_digit, int index) {
  // The step code's digits are read from the right: step 3124 expects item 4 of the group with
  // digit 2 in menu 1.
  return step_code % 10 == index && (step_code / 100) % 10 == menu && (step_code / 10) % 10 == group_digit;
}

std::optional<PopupOpening> PopupOnPress(int step_code, int button, int32_t popup_x, int32_t popup_y) {
  if (PopupType(step_code) == 0) return std::nullopt;
  int menu = (step_code / 100) % 10;
  // The two cases are exclusive: a right press opens the popup only when popup_y is 0, and a left
  // press only when it is not. Any other press opens nothing.
  if (button == kRightButton && popup_y == 0) return PopupOpening{menu, true, 0, 0};
  if (button == kLeftButton && popup_y != 0) return PopupOpening{menu, false, popup_x, popup_y};
  return std::nullopt;
}

}  // namespace xpexam::desktop
