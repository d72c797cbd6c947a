#pragma once
// The system message box: a modal window with a title, an icon, the prompt and OK, OK/Cancel or
// Yes/No buttons, clickable like any window; it returns the button chosen.
#include <string>

namespace xpexam::forms {

// Buttons, icon and default button, added together (kYesNo + kQuestion + kDefaultButton2).
enum MsgButtons : int { kOkOnly = 0, kOkCancel = 1, kYesNo = 4 };
enum MsgIcon : int { kNoIcon = 0, kCritical = 16, kQuestion = 32, kExclamation = 48, kInformation = 64 };
// The second button is the default (it has the focus, so Enter chooses it).
enum MsgDefaultButton : int { kDefaultButton1 = 0, kDefaultButton2 = 256 };
// Answers.
enum MsgAnswer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

struct MsgStyle {
  MsgButtons buttons = kOkOnly;
  MsgIcon icon = kNoIcon;
  MsgDefaultButton default_button = kDefaultButton1;

  // Implicit, so that a box with buttons only is asked for by its buttons.
  constexpr MsgStyle(MsgButtons b = kOkOnly, MsgIcon i = kNoIcon, MsgDefaultButton d = kDefaultButton1)
      : buttons(b), icon(i), default_button(d) {}
};
constexpr MsgStyle operator+(MsgStyle s, MsgIcon i) { return MsgStyle(s.buttons, i, s.default_button); }
constexpr MsgStyle operator+(MsgStyle s, MsgDefaultButton d) { return MsgStyle(s.buttons, s.icon, d); }
constexpr MsgStyle operator+(MsgButtons b, MsgIcon i) { return MsgStyle(b, i); }
constexpr MsgStyle operator+(MsgButtons b, MsgDefaultButton d) { return MsgStyle(b, kNoIcon, d); }
constexpr MsgStyle operator|(MsgStyle s, MsgIcon i) { return s + i; }
constexpr MsgStyle operator|(MsgButtons b, MsgIcon i) { return b + i; }
constexpr MsgStyle operator|(MsgStyle s, MsgDefaultButton d) { return s + d; }

// The title of message boxes given none (the application title).
void SetAppTitle(std::string title);
const std::string& AppTitle();

// The box's size in pixels, border and title bar included.
struct MsgBoxSize {
  int width = 0, height = 0;
};
// The size of the box MsgBox shows for this prompt and these buttons when its prompt wraps as
// on a screen screen_width pixels wide. Needs no backend: a program that opens its real window
// only to show one box sizes the window by it before opening it.
MsgBoxSize MeasureMsgBox(const std::string& prompt, MsgStyle style, int screen_width);
// The screen width boxes wrap their prompt for; 0 (the default) is the backend's own screen.
// A screen the size of the one box it shows wraps that box as the screen it stands for would.
void SetMsgBoxScreenWidth(int pixels);

// Shows the box modally; timers keep firing meanwhile. Tab, Shift+Tab and the arrows move the
// focus through the buttons; Enter chooses the focused button, Space presses it (the choice
// comes with the key's release), Esc and the close box cancel (OK for a box with OK only; a
// Yes/No box has no cancel).
int MsgBox(const std::string& prompt, MsgStyle style = kOkOnly, const std::string& title = "");

}  // namespace xpexam::forms
