// SDL's input events as the runtime receives them: virtual-key codes, buttons, the modifier
// state that mouse events inherit from the keys, typed text and the close request.
#include "forms/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace xpexam::forms {
namespace {

// Builds a key event from a zeroed SDL_Event, so the fields not set here, such as repeat, are
// zero.
SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode code, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  return e;
}
// Press and release of the same key; the tables pass as mod the modifier state as it stands after
// the key, as the Shift-up rows leave Shift out.
SDL_Event Down(SDL_Keycode sym, SDL_Scancode code, Uint16 mod = 0) { return Key(SDL_KEYDOWN, sym, code, mod); }
SDL_Event Up(SDL_Keycode sym, SDL_Scancode code, Uint16 mod = 0) { return Key(SDL_KEYUP, sym, code, mod); }
// A mouse button event; x and y are window pixels and may lie outside the screen, which the
// translator clamps.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
// Motion carries no modifier state of its own; the translator supplies the state the last key
// event left.
SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// One notch count on the vertical axis; a flipped device reports its direction separately and the
// translator negates the count for it, so flipped 1 reads -1.
SDL_Event Wheel(int notches, int x, int y, bool flipped = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  return e;
}
SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most size - 1 bytes; the zeroed event keeps the last byte as the terminator.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}
// An event of the host window; only its kind is set.
SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

// Renders a translated event as the short string the tables compare against; '-' means Translate
// returned nothing, so the SDL event was dropped.
std::string Describe(const std::optional<InputEvent>& e) {
  if (!e) return "-";
  auto n = [](int v) { return std::to_string(v); };
  switch (e->type) {
    case EventType::kMouseMove: return "Move " + n(e->x) + "," + n(e->y) + " " + n(e->shift);
    case EventType::kMouseDown: return "Press " + n(e->button) + " " + n(e->x) + "," + n(e->y) + " " + n(e->shift);
    case EventType::kMouseUp: return "Release " + n(e->button) + " " + n(e->x) + "," + n(e->y) + " " + n(e->shift);
    case EventType::kMouseWheel: return "Wheel " + n(e->wheel) + " " + n(e->x) + "," + n(e->y) + " " + n(e->shift);
    case EventType::kKeyDown: return "KeyDown " + n(e->key) + " " + n(e->shift);
    case EventType::kKeyUp: return "KeyUp " + n(e->key) + " " + n(e->shift);
    case EventType::kText: return "Text " + e->text;
    case EventType::kQuit: return "Quit";
    case EventType::kHostMinimized: return "HostMinimized";
    case EventType::kHostRestored: return "HostRestored";
    case EventType::kScreenSize: return "Screen " + n(e->x) + "x" + n(e->y);
    case EventType::kCall: return "Call";
  }
  // Reached only for an event type outside the switch.
  return "?";
}

// One row of a table: a label for the failure message, the SDL event fed in and the expected
// Describe string.
struct Step {
  const char* what;
  SDL_Event event;
  const char* expected;
};

// Each table runs through one translator: the modifier state carries from row to row.
void Check(std::initializer_list<Step> steps) {
  // The screen is 640 x 480, so positions are clamped to 0..639 and 0..479.
  SdlInput input;
  input.SetScreen(640, 480);
  for (const Step& s : steps) EXPECT_EQ(Describe(input.Translate(s.event)), s.expected) << s.what;
}

// Letters and digits take the layout's character when it is Latin ('q' on the A key is 81),
// otherwise the key's place (a Cyrillic letter on Q is 81); a digit key typing a symbol keeps its
// digit code; keypad keys follow Num Lock (keypad 7 is 103 with it, Home's 36 without); a key with
// no code yields no event.
TEST(SdlInput, KeysBecomeWindowsVirtualKeys) {
  Check({
      {"letter", Down('a', SDL_SCANCODE_A), "KeyDown 65 0"},
      {"letter of another layout", Down('q', SDL_SCANCODE_A), "KeyDown 81 0"},
      {"letter of another script", Down(0x439, SDL_SCANCODE_Q), "KeyDown 81 0"},
      {"digit", Down('7', SDL_SCANCODE_7), "KeyDown 55 0"},
      {"digit key that types a symbol", Down('&', SDL_SCANCODE_1), "KeyDown 49 0"},
      {"slash", Down('/', SDL_SCANCODE_SLASH), "KeyDown 191 0"},
      {"full stop", Down('.', SDL_SCANCODE_PERIOD), "KeyDown 190 0"},
      {"F1", Down(SDLK_F1, SDL_SCANCODE_F1), "KeyDown 112 0"},
      {"F10", Down(SDLK_F10, SDL_SCANCODE_F10), "KeyDown 121 0"},
      {"F12", Down(SDLK_F12, SDL_SCANCODE_F12), "KeyDown 123 0"},
      {"Enter", Down(SDLK_RETURN, SDL_SCANCODE_RETURN), "KeyDown 13 0"},
      {"keypad Enter", Down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), "KeyDown 13 0"},
      {"Esc", Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), "KeyDown 27 0"},
      {"Space", Down(SDLK_SPACE, SDL_SCANCODE_SPACE), "KeyDown 32 0"},
      {"Tab", Down(SDLK_TAB, SDL_SCANCODE_TAB), "KeyDown 9 0"},
      {"Backspace", Down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), "KeyDown 8 0"},
      {"Delete", Down(SDLK_DELETE, SDL_SCANCODE_DELETE), "KeyDown 46 0"},
      {"arrow", Down(SDLK_UP, SDL_SCANCODE_UP), "KeyDown 38 0"},
      {"keypad 7 with Num Lock", Down(SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM), "KeyDown 103 0"},
      {"keypad 7 without", Down(SDLK_KP_7, SDL_SCANCODE_KP_7), "KeyDown 36 0"},
      {"keypad point without", Down(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD), "KeyDown 46 0"},
      {"keypad slash", Down(SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE), "KeyDown 111 0"},
      {"Windows key", Down(SDLK_LGUI, SDL_SCANCODE_LGUI), "KeyDown 91 0"},
      {"unknown key", Down(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), "-"},
      {"release", Up('a', SDL_SCANCODE_A), "KeyUp 65 0"},
  });
}

// Every key the real keyboard can send, with the Windows virtual-key code the step records name
// it by. A key that arrives as another (End as Home, a keypad key as its digit without Num
// Lock) makes a learner's correct key fail its step.
TEST(SdlInput, EveryKeyOfTheKeyboardArrivesAsItsVirtualKey) {
  // A key as SDL reports it and the virtual-key code it must become; 0 means the key yields
  // nothing.
  struct Row {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode code;
    Uint16 mod;
    int vk;
  };
  // Rows cover Latin letters and digits, named keys, punctuation, function keys up to F24, the
  // keypad with and without Num Lock, and keys of non-Latin layouts matched by scancode; the Shift
  // and Num Lock rows show that those modifiers leave the code unchanged outside the keypad.
  const Row rows[] = {
      // Letters and digits by the layout's character.
      {"A", 'a', SDL_SCANCODE_A, 0, 65},
      {"M", 'm', SDL_SCANCODE_M, 0, 77},
      {"Z", 'z', SDL_SCANCODE_Z, 0, 90},
      {"Z with Shift", 'z', SDL_SCANCODE_Z, KMOD_LSHIFT, 90},
      {"0", '0', SDL_SCANCODE_0, 0, 48},
      {"5", '5', SDL_SCANCODE_5, 0, 53},
      {"9", '9', SDL_SCANCODE_9, 0, 57},
      // Named keys.
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, 8},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, 9},
      {"Clear", SDLK_CLEAR, SDL_SCANCODE_CLEAR, 0, 12},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 13},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, 13},
      {"Return", SDLK_RETURN2, SDL_SCANCODE_RETURN2, 0, 13},
      {"left Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 16},
      {"right Shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, 16},
      {"left Ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL, 17},
      {"right Ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL, 17},
      {"left Alt", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, 18},
      {"right Alt", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_RALT, 18},
      {"mode switch", SDLK_MODE, SDL_SCANCODE_MODE, 0, 18},
      {"Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, 19},
      {"Caps Lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0, 20},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, 27},
      {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, 32},
      {"Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, 33},
      {"Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, 34},
      {"End", SDLK_END, SDL_SCANCODE_END, 0, 35},
      {"End with Shift", SDLK_END, SDL_SCANCODE_END, KMOD_LSHIFT, 35},
      {"End with Num Lock", SDLK_END, SDL_SCANCODE_END, KMOD_NUM, 35},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, 0, 36},
      {"Home with Num Lock", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NUM, 36},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, 37},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, 0, 38},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, 39},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, 40},
      {"Print Screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0, 44},
      {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, 45},
      {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, 46},
      {"Delete with Num Lock", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NUM, 46},
      {"left Windows key", SDLK_LGUI, SDL_SCANCODE_LGUI, 0, 91},
      {"right Windows key", SDLK_RGUI, SDL_SCANCODE_RGUI, 0, 92},
      {"context menu key", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0, 93},
      {"menu key", SDLK_MENU, SDL_SCANCODE_MENU, 0, 93},
      {"keypad *", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 0, 106},
      {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0, 107},
      {"keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0, 109},
      {"keypad /", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KMOD_NUM, 111},
      {"Num Lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0, 144},
      {"Scroll Lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 0, 145},
      // Punctuation by the layout's character.
      {";", ';', SDL_SCANCODE_SEMICOLON, 0, 186},
      {"=", '=', SDL_SCANCODE_EQUALS, 0, 187},
      {",", ',', SDL_SCANCODE_COMMA, 0, 188},
      {"-", '-', SDL_SCANCODE_MINUS, 0, 189},
      {".", '.', SDL_SCANCODE_PERIOD, 0, 190},
      {"/", '/', SDL_SCANCODE_SLASH, 0, 191},
      {"`", '`', SDL_SCANCODE_GRAVE, 0, 192},
      {"[", '[', SDL_SCANCODE_LEFTBRACKET, 0, 219},
      {"\\", '\\', SDL_SCANCODE_BACKSLASH, 0, 220},
      {"]", ']', SDL_SCANCODE_RIGHTBRACKET, 0, 221},
      {"'", '\'', SDL_SCANCODE_APOSTROPHE, 0, 222},
      // Function keys.
      {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, 112},
      {"F2", SDLK_F2, SDL_SCANCODE_F2, 0, 113},
      {"F4", SDLK_F4, SDL_SCANCODE_F4, 0, 115},
      {"F5", SDLK_F5, SDL_SCANCODE_F5, 0, 116},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, 121},
      {"F11", SDLK_F11, SDL_SCANCODE_F11, 0, 122},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, 123},
      {"F13", SDLK_F13, SDL_SCANCODE_F13, 0, 124},
      {"F24", SDLK_F24, SDL_SCANCODE_F24, 0, 135},
      // The keypad with Num Lock: its digits and point.
      {"keypad 0 with Num Lock", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM, 96},
      {"keypad 1 with Num Lock", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM, 97},
      {"keypad 2 with Num Lock", SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NUM, 98},
      {"keypad 3 with Num Lock", SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NUM, 99},
      {"keypad 4 with Num Lock", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM, 100},
      {"keypad 5 with Num Lock", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM, 101},
      {"keypad 6 with Num Lock", SDLK_KP_6, SDL_SCANCODE_KP_6, KMOD_NUM, 102},
      {"keypad 7 with Num Lock", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, 103},
      {"keypad 8 with Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, 104},
      {"keypad 9 with Num Lock", SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NUM, 105},
      {"keypad point with Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 110},
      // ... and without it, the keys printed under them.
      {"keypad 0 (Insert)", SDLK_KP_0, SDL_SCANCODE_KP_0, 0, 45},
      {"keypad 1 (End)", SDLK_KP_1, SDL_SCANCODE_KP_1, 0, 35},
      {"keypad 2 (Down)", SDLK_KP_2, SDL_SCANCODE_KP_2, 0, 40},
      {"keypad 3 (Page Down)", SDLK_KP_3, SDL_SCANCODE_KP_3, 0, 34},
      {"keypad 4 (Left)", SDLK_KP_4, SDL_SCANCODE_KP_4, 0, 37},
      {"keypad 5 (Clear)", SDLK_KP_5, SDL_SCANCODE_KP_5, 0, 12},
      {"keypad 6 (Right)", SDLK_KP_6, SDL_SCANCODE_KP_6, 0, 39},
      {"keypad 7 (Home)", SDLK_KP_7, SDL_SCANCODE_KP_7, 0, 36},
      {"keypad 8 (Up)", SDLK_KP_8, SDL_SCANCODE_KP_8, 0, 38},
      {"keypad 9 (Page Up)", SDLK_KP_9, SDL_SCANCODE_KP_9, 0, 33},
      {"keypad point (Delete)", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, 46},
      {"keypad 1 (End) with Shift", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_LSHIFT, 35},
      // Keys of a layout without Latin characters: by their place on the keyboard.
      {"A of another script", 0x444, SDL_SCANCODE_A, 0, 65},
      {"Z of another script", 0x44F, SDL_SCANCODE_Z, 0, 90},
      {"1 of another script", 0x2116, SDL_SCANCODE_1, 0, 49},
      {"9 of another script", 0xE7, SDL_SCANCODE_9, 0, 57},
      {"0 of another script", 0xE0, SDL_SCANCODE_0, 0, 48},
      {"; of another script", 0x436, SDL_SCANCODE_SEMICOLON, 0, 186},
      {"= of another script", 0x301, SDL_SCANCODE_EQUALS, 0, 187},
      {", of another script", 0x431, SDL_SCANCODE_COMMA, 0, 188},
      {"- of another script", 0xDF, SDL_SCANCODE_MINUS, 0, 189},
      {". of another script", 0x44E, SDL_SCANCODE_PERIOD, 0, 190},
      {"/ of another script", 0xE9, SDL_SCANCODE_SLASH, 0, 191},
      {"` of another script", 0x451, SDL_SCANCODE_GRAVE, 0, 192},
      {"[ of another script", 0x445, SDL_SCANCODE_LEFTBRACKET, 0, 219},
      {"\\ of another script", 0xF9, SDL_SCANCODE_BACKSLASH, 0, 220},
      {"] of another script", 0x44A, SDL_SCANCODE_RIGHTBRACKET, 0, 221},
      {"' of another script", 0x44D, SDL_SCANCODE_APOSTROPHE, 0, 222},
      {"key between Shift and Z", 0xAB, SDL_SCANCODE_NONUSBACKSLASH, 0, 226},
      {"a key of no kind", 0x40000123, SDL_SCANCODE_INTERNATIONAL1, 0, 0},
  };
  // Each row is checked twice: VirtualKeyOf on the keysym alone, then a press and release through
  // a translator.
  for (const Row& r : rows) {
    SDL_Keysym key{};
    key.sym = r.sym;
    key.scancode = r.code;
    key.mod = r.mod;
    EXPECT_EQ(VirtualKeyOf(key), r.vk) << r.name << " arrives as another key";
    // Pressed and released as the same key, with the modifiers the key leaves.
    SdlInput input;
    // The expected mask comes from the row's own SDL modifiers, e.g. KMOD_LSHIFT gives 1, while
    // KMOD_NUM alone gives 0.
    const std::string shift = std::to_string(ShiftStateOf(r.mod));
    // A row with vk 0 expects no event on either press or release.
    const std::string down = r.vk ? "KeyDown " + std::to_string(r.vk) + " " + shift : "-";
    const std::string up = r.vk ? "KeyUp " + std::to_string(r.vk) + " " + shift : "-";
    EXPECT_EQ(Describe(input.Translate(Down(r.sym, r.code, r.mod))), down) << r.name;
    // The release carries the same code and mask as the press, since the row's mod is passed
    // unchanged.
    EXPECT_EQ(Describe(input.Translate(Up(r.sym, r.code, r.mod))), up) << r.name;
  }
}

// Trace: Shift down gives 1; the mouse press, which has no modifiers of its own, takes that 1;
// right Ctrl with Shift still held gives 1 | 2 = 3; Shift up leaving only right Ctrl gives 2, and
// so does the next release; Ctrl up gives 0. Alt is 4, and AltGr (right Alt) counts as Alt.
TEST(SdlInput, ModifiersCarryTheStateAfterTheKeyAndReachMouseEvents) {
  Check({
      {"Shift down", Down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), "KeyDown 16 1"},
      {"press with Shift", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), "Press 1 10,20 1"},
      {"right Ctrl down", Down(SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_LSHIFT | KMOD_RCTRL), "KeyDown 17 3"},
      {"Shift up", Up(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_RCTRL), "KeyUp 16 2"},
      {"release with Ctrl", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), "Release 1 10,20 2"},
      {"Ctrl up", Up(SDLK_RCTRL, SDL_SCANCODE_RCTRL), "KeyUp 17 0"},
      {"Alt down", Down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), "KeyDown 18 4"},
      {"F4 with Alt", Down(SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT), "KeyDown 115 4"},
      {"Alt up", Up(SDLK_LALT, SDL_SCANCODE_LALT), "KeyUp 18 0"},
      {"AltGr", Down(SDLK_RALT, SDL_SCANCODE_RALT, KMOD_RALT), "KeyDown 18 4"},
  });
}

// Left, right and middle buttons are 1, 2 and 4, and a side button gives nothing; motion and
// release outside 640 x 480 clamp to the edge (700,-3 to 639,0; -40,900 to 0,479); a flipped
// wheel's count is negated and a wheel event with no vertical notches is dropped.
TEST(SdlInput, ButtonsAndPointerPositions) {
  Check({
      {"right press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6), "Press 2 5,6 0"},
      {"middle release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 5, 6), "Release 4 5,6 0"},
      {"side button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 6), "-"},
      {"move", Motion(639, 479), "Move 639,479 0"},
      {"drag beyond the window", Motion(700, -3), "Move 639,0 0"},
      {"release beyond it", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -40, 900), "Release 1 0,479 0"},
      {"wheel away from the user", Wheel(2, 7, 8), "Wheel 2 7,8 0"},
      {"wheel of a flipped device", Wheel(1, 7, 8, true), "Wheel -1 7,8 0"},
      {"sideways only", Wheel(0, 7, 8), "-"},
  });
}

// Text passes through except while Alt alone is held, since Alt with a letter is a shortcut, not
// typing; Ctrl and Alt together count as AltGr, which types. Closing the host window gives Quit,
// and other window events are dropped.
TEST(SdlInput, TextAndCloseRequests) {
  Check({
      {"Chinese from an input method", Text("中文"), "Text 中文"},
      {"AltGr types", Text("@"), "Text @"},
      {"Alt down", Down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), "KeyDown 18 4"},
      {"Alt with a letter is no typing", Text("f"), "-"},
      {"Ctrl+Alt down", Down(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LALT | KMOD_LCTRL), "KeyDown 17 6"},
      {"Ctrl+Alt is AltGr and types", Text("€"), "Text €"},
      {"close the host window", Window(SDL_WINDOWEVENT_CLOSE), "Quit"},
      {"other window events", Window(SDL_WINDOWEVENT_FOCUS_LOST), "-"},
  });
}

// SDL reports "restored" also when a maximised window goes back to its size, and a maximised
// window comes back from its icon as "maximized": only a change of the icon state counts.
TEST(SdlInput, TheHostWindowGoesToItsIconAndComesBackOncePerChange) {
  // The translator remembers whether the host is iconified and reports only changes of that state:
  // maximise and un-maximise before any icon give nothing, a second minimise or restore gives
  // nothing, and coming back maximised from the icon counts as the return.
  Check({
      {"maximised, then back to its size", Window(SDL_WINDOWEVENT_MAXIMIZED), "-"},
      {"un-maximised is no return", Window(SDL_WINDOWEVENT_RESTORED), "-"},
      {"iconified", Window(SDL_WINDOWEVENT_MINIMIZED), "HostMinimized"},
      {"hidden with it", Window(SDL_WINDOWEVENT_HIDDEN), "-"},
      {"iconified again", Window(SDL_WINDOWEVENT_MINIMIZED), "-"},
      {"back from the icon", Window(SDL_WINDOWEVENT_RESTORED), "HostRestored"},
      {"told twice", Window(SDL_WINDOWEVENT_RESTORED), "-"},
      {"iconified once more", Window(SDL_WINDOWEVENT_MINIMIZED), "HostMinimized"},
      {"back maximised", Window(SDL_WINDOWEVENT_MAXIMIZED), "HostRestored"},
  });
}

// With no window manager the asked-for icon never comes: the next press on the window that
// stayed up stands for the taskbar's click and brings the windows back; it reaches no window.
TEST(SdlInput, APressOnAHostNoOneIconifiedBringsTheWindowsBack) {
  // IconifyAsked marks that the windows asked to go to an icon. Motion still passes, but the next
  // press, with no minimise event having come, becomes HostRestored and its release is swallowed;
  // after that, presses and releases pass as usual.
  SdlInput input;
  input.SetScreen(640, 480);
  input.IconifyAsked();
  EXPECT_EQ(Describe(input.Translate(Motion(5, 6))), "Move 5,6 0");
  EXPECT_EQ(Describe(input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6))), "HostRestored");
  EXPECT_EQ(Describe(input.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 6))), "-");
  EXPECT_EQ(Describe(input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6))), "Press 1 5,6 0");
  EXPECT_EQ(Describe(input.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 6))), "Release 1 5,6 0");

  // A window manager that iconifies it: presses after its return are presses.
  input.IconifyAsked();
  // When the minimise event does come, the return comes by the restore event, and the press after
  // it is an ordinary press.
  EXPECT_EQ(Describe(input.Translate(Window(SDL_WINDOWEVENT_MINIMIZED))), "HostMinimized");
  EXPECT_EQ(Describe(input.Translate(Window(SDL_WINDOWEVENT_RESTORED))), "HostRestored");
  EXPECT_EQ(Describe(input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6))), "Press 1 5,6 0");
}

}  // namespace
}  // namespace xpexam::forms
