/*
 * Turns a scenario script's text into a list of commands that later drive a HeadlessBackend.
 * ParseScript reads the script one line at a time and skips blank and comment lines. It splits
 * every other line into words and, for each recognised command, stores a closure that calls the
 * backend. Two pieces of state carry from line to line: the modifier bits held by keydown and the
 * current offset. Both are read while parsing and copied into each closure, so a later line never
 * changes an earlier command. KeyCodeOf maps the script's key names to virtual-key codes.
 */
#include "forms/script.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "forms/dump.h"
#include "forms/frame_check.h"

namespace xpexam::forms {

namespace {

// Casting to unsigned char keeps bytes above 127 a valid argument for std::tolower.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Splits on any run of whitespace, so a blank string gives an empty vector.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Succeeds only when the whole string is a number: "-12" gives -12, while "12px", "+12", "" and a
// value beyond long long all fail.
bool Integer(const std::string& s, long long& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Returns 0 for any other word, which lets press and click tell an optional button word apart from
// a modifier word.
int ButtonOf(const std::string& s) {
  const std::string w = Lower(s);
  return w == "left" ? kLeftButton : w == "right" ? kRightButton : w == "middle" ? kMiddleButton : 0;
}

// -1 when not a modifier list.
int ModsOf(const std::string& s) {
  // Walks the +-joined parts: "Ctrl+Shift" sets both bits, "ctrl+" fails at the empty tail, and
  // "+ctrl" fails because its first part is empty.
  int mods = 0;
  std::string rest = Lower(s);
  while (!rest.empty()) {
    const auto plus = rest.find('+');
    const std::string part = rest.substr(0, plus);
    if (part == "shift")
      mods |= kShiftMask;
    else if (part == "ctrl")
      mods |= kCtrlMask;
    else if (part == "alt")
      mods |= kAltMask;
    else
      return -1;
    if (plus == std::string::npos) break;
    rest = rest.substr(plus + 1);
    if (rest.empty()) return -1;
  }
  // An empty string never enters the loop, so it is rejected here rather than read as no
  // modifiers.
  return s.empty() ? -1 : mods;
}

// The mask bit a modifier key holds down; 0 for any other key.
int ModifierBitOf(int key) {
  return key == kKeyShift ? kShiftMask : key == kKeyControl ? kCtrlMask : key == kKeyMenu ? kAltMask : 0;
}

// Absolute paths, empty paths and any path with no base stay as they are; otherwise one slash
// joins them, so base "out" or "out/" with "a.png" gives "out/a.png".
std::string Absolute(const std::string& base, const std::string& path) {
  if (path.empty() || path[0] == '/' || base.empty()) return path;
  return base + (base.back() == '/' ? "" : "/") + path;
}

}  // namespace

// Tries in turn a single digit, a whole number, a table name, F1 to F12, then a letter; "7" gives
// the code of '7', "65" gives 65, and "F5" gives kKeyF1 + 4.
int KeyCodeOf(const std::string& name) {
  // A single digit is that digit's key; longer numbers are virtual-key codes.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return name[0];
  long long number = 0;
  // A number outside 1..255 returns 0 at once and is never tried as a name.
  if (Integer(name, number)) return number > 0 && number < 256 ? static_cast<int>(number) : 0;
  const std::string w = Lower(name);
  static const std::pair<const char*, int> kNamed[] = {
      {"enter", kKeyReturn}, {"esc", kKeyEscape},  {"space", kKeySpace}, {"tab", kKeyTab},
      {"backspace", kKeyBack}, {"delete", kKeyDelete}, {"left", kKeyLeft}, {"right", kKeyRight},
      {"up", kKeyUp},        {"down", kKeyDown},   {"shift", kKeyShift}, {"ctrl", kKeyControl},
      {"alt", kKeyMenu},
  };
  for (auto [n, code] : kNamed)
    if (w == n) return code;
  if (w.size() >= 2 && w[0] == 'f' && Integer(w.substr(1), number) && number >= 1 && number <= 12)
    return kKeyF1 + static_cast<int>(number) - 1;
  // A letter maps to its uppercase character code: "q" gives 'Q'.
  if (w.size() == 1 && w[0] >= 'a' && w[0] <= 'z') return w[0] - 'a' + 'A';
  if (w.size() == 1 && w[0] >= '0' && w[0] <= '9') return w[0];
  return 0;
}

// Commands are appended as lines parse, so after an error the vector still holds those of the
// earlier lines. Line numbers count from 1 and include blank and comment lines.
std::optional<ScriptError> ParseScript(const std::string& text, const ScriptOptions& options,
                                       std::vector<ScriptCommand>& commands) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  // Modifier keys put down by keydown stay held until their keyup: every input in between
  // carries them, so that a chord can be played in either order.
  int held = 0;
  // After `offset DX DY [X Y W H]`, the places the script names (inside the rectangle, when it
  // gives one) are where they were before a window there was moved by DX, DY.
  struct Offset {
    long long dx = 0, dy = 0;
    bool inside_only = false;
    long long x = 0, y = 0, w = 0, h = 0;
  } offset;
  while (std::getline(in, raw)) {
    ++number;
    // Dropping a trailing carriage return makes CRLF scripts parse like LF ones.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const auto first = raw.find_first_not_of(" \t");
    // Leading blanks are skipped before the # test, so an indented # line is a comment too.
    if (first == std::string::npos || raw[first] == '#') continue;
    const std::string line = raw.substr(first);
    auto fail = [number](std::string message) { return ScriptError{number, std::move(message)}; };
    // type keeps the rest of its line as it is.
    if (Lower(line.substr(0, 5)) == "type " || Lower(line) == "type") {
      // Only the one space after "type" is removed: "type  a" types " a".
      std::string typed = line.size() > 5 ? line.substr(5) : "";
      commands.push_back({number, [typed](HeadlessBackend& b) { b.Type(typed); }});
      continue;
    }
    if (Lower(line.substr(0, 11)) == "checkpoint " || Lower(line) == "checkpoint") {
      std::string label = line.size() > 11 ? line.substr(11) : "";
      if (auto hash = label.find(" #"); hash != std::string::npos) label.resize(hash);
      while (!label.empty() && (label.back() == ' ' || label.back() == '\t')) label.pop_back();
      // A bare "checkpoint", or one whose label is only blanks or a comment, is an error.
      if (label.empty()) return fail("checkpoint needs a label");
      // Capturing options copies the struct, but the streams and flag it points to must outlive
      // the queued commands.
      commands.push_back({number, [label, options, number](HeadlessBackend& b) {
                            b.Call([label, options, number] {
                              CheckFrameNow();
                              if (options.checkpoint) options.checkpoint(number, label);
                            });
                          }});
      continue;
    }
    std::string code = line;
    if (auto hash = code.find(" #"); hash != std::string::npos) code.resize(hash);
    std::vector<std::string> w = Words(code);
    // w is never empty: the line starts with a character that is neither a blank nor #, and
    // cutting at " #" keeps that character.
    const std::string cmd = Lower(w[0]);
    // Reads X Y from words 1 and 2 and applies the offset. After "offset 10 -5", "move 100 100"
    // goes to 110,95; with a rectangle, only points inside it are shifted, and its right and
    // bottom edges count as outside.
    auto coords = [&](int& x, int& y) -> bool {
      long long lx = 0, ly = 0;
      if (w.size() < 3 || !Integer(w[1], lx) || !Integer(w[2], ly)) return false;
      if (!offset.inside_only ||
          (lx >= offset.x && lx < offset.x + offset.w && ly >= offset.y && ly < offset.y + offset.h)) {
        lx += offset.dx;
        ly += offset.dy;
      }
      x = static_cast<int>(lx);
      y = static_cast<int>(ly);
      return true;
    };
    if (cmd == "offset") {
      Offset o;
      const bool rect = w.size() == 7;
      if ((w.size() != 3 && !rect) || !Integer(w[1], o.dx) || !Integer(w[2], o.dy) ||
          (rect && (!Integer(w[3], o.x) || !Integer(w[4], o.y) || !Integer(w[5], o.w) || !Integer(w[6], o.h))))
        return fail("offset needs DX DY, and may add X Y W H");
      o.inside_only = rect;
      // A later offset replaces the earlier one whole, so "offset 0 0" ends the shift. It affects
      // only the lines after it.
      offset = o;
    } else if (cmd == "wait") {
      long long ms = 0;
      if (w.size() != 2 || !Integer(w[1], ms) || ms < 0) return fail("wait needs a number of milliseconds");
      commands.push_back({number, [ms](HeadlessBackend& b) { b.Wait(ms); }});
    } else if (cmd == "move") {
      int x, y;
      if (w.size() != 3 || !coords(x, y)) return fail("move needs X Y");
      // held is copied now, so the move carries the modifiers held at this line of the script.
      commands.push_back({number, [x, y, held](HeadlessBackend& b) { b.Move(x, y, held); }});
    } else if (cmd == "press" || cmd == "release" || cmd == "click" || cmd == "dblclick") {
      int x, y;
      if (!coords(x, y)) return fail(cmd + " needs X Y");
      int button = kLeftButton, mods = 0;
      size_t i = 3;
      // An optional button word comes first, then optional modifiers. dblclick takes no modifiers,
      // so "dblclick 5 5 left ctrl" fails with too many arguments, yet held modifiers still reach
      // it below.
      if (i < w.size() && ButtonOf(w[i])) button = ButtonOf(w[i++]);
      if (i < w.size() && cmd != "dblclick") {
        mods = ModsOf(w[i++]);
        if (mods < 0) return fail("unknown button or modifiers: " + w[i - 1]);
      }
      if (i < w.size()) return fail("too many arguments");
      mods |= held;
      commands.push_back({number, [cmd, x, y, button, mods](HeadlessBackend& b) {
                            if (cmd == "press") b.Press(x, y, button, mods);
                            if (cmd == "release") b.Release(x, y, button, mods);
                            if (cmd == "click") b.Click(x, y, button, mods);
                            if (cmd == "dblclick") b.DblClick(x, y, button, mods);
                          }});
    } else if (cmd == "wheel") {
      int x, y;
      long long notches = 0;
      // Notches are limited to -100..100 before the narrowing cast.
      if (w.size() != 4 || !coords(x, y) || !Integer(w[3], notches) || notches < -100 || notches > 100)
        return fail("wheel needs X Y NOTCHES");
      commands.push_back({number, [x, y, notches, held](HeadlessBackend& b) {
                            b.Wheel(x, y, static_cast<int>(notches), held);
                          }});
    } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
      if (w.size() < 2 || w.size() > 3) return fail(cmd + " needs a key name");
      const int key = KeyCodeOf(w[1]);
      if (!key) return fail("unknown key: " + w[1]);
      int mods = w.size() == 3 ? ModsOf(w[2]) : 0;
      if (mods < 0) return fail("unknown modifiers: " + w[2]);
      // A modifier's own event carries the state after it, as a keyboard reports it.
      const int bit = ModifierBitOf(key);
      // After "keydown shift", every later input carries shift until "keyup shift" clears it.
      if (cmd == "keydown" && bit) held |= bit;
      if (cmd == "keyup" && bit) held &= ~bit;
      mods |= held;
      if (cmd == "keydown" || cmd == "keyup") {
        commands.push_back({number, [cmd, key, mods](HeadlessBackend& b) {
                              if (cmd == "keydown") b.KeyDown(key, mods);
                              if (cmd == "keyup") b.KeyUp(key, mods);
                            }});
        continue;
      }
      // A bare modifier key goes down with its own bit set and up with it cleared.
      if (bit) {
        commands.push_back({number, [key, bit, mods](HeadlessBackend& b) {
                              b.KeyDown(key, mods | bit);
                              b.KeyUp(key, mods & ~bit);
                            }});
        continue;
      }
      // The modifier keys not held already go down before the key and up after it.
      const int pressed = mods & ~held;
      commands.push_back({number, [key, mods, pressed](HeadlessBackend& b) {
                            const int keys[] = {kKeyShift, kKeyControl, kKeyMenu};
                            int state = mods & ~pressed;
                            // The loops take bit i of the masks as keys[i]. The keys go down
                            // shift, ctrl, alt and come up in reverse, and each event carries the
                            // state reached so far.
                            for (int i = 0; i < 3; ++i)
                              if (pressed & (1 << i)) b.KeyDown(keys[i], state |= 1 << i);
                            b.Key(key, mods);
                            for (int i = 2; i >= 0; --i)
                              if (pressed & (1 << i)) b.KeyUp(keys[i], state &= ~(1 << i));
                          }});
    } else if (cmd == "shot") {
      // The trailing word must be exactly "pointer", in lowercase.
      const bool with_pointer = w.size() == 3 && w[2] == "pointer";
      if (w.size() != 2 && !with_pointer) return fail("shot needs a file name (and may end in pointer)");
      // Relative paths are resolved against base_dir now, while the script is parsed.
      const std::string path = Absolute(options.base_dir, w[1]);
      commands.push_back({number, [path, options, number, with_pointer](HeadlessBackend& b) {
                            b.Call([path, options, number, with_pointer] {
                              CheckFrameNow();
                              if (with_pointer ? ComposeScreenWithPointer()->SavePng(path) : ComposeScreen().SavePng(path))
                                return;
                              // A failed write is reported only through the optional stream and
                              // flag; the script itself goes on.
                              if (options.err) *options.err << "script line " << number << ": cannot write " << path << "\n";
                              if (options.failed) *options.failed = true;
                            });
                          }});
    } else if (cmd == "screen") {
      // The real window resized (or maximised) to W x H pixels.
      long long sw = 0, sh = 0;
      // Accepts "1024x768" or "1024X768"; each side must lie in 1..16384.
      const auto x = w.size() == 2 ? Lower(w[1]).find('x') : std::string::npos;
      if (x == std::string::npos || !Integer(w[1].substr(0, x), sw) || !Integer(w[1].substr(x + 1), sh) || sw <= 0 ||
          sh <= 0 || sw > 16384 || sh > 16384)
        return fail("screen needs WxH pixels");
      commands.push_back({number, [sw, sh](HeadlessBackend& b) {
                            b.ResizeScreen(static_cast<int>(sw), static_cast<int>(sh));
                          }});
    } else if (cmd == "close") {
      if (w.size() != 1) return fail("close takes no arguments");
      commands.push_back({number, [](HeadlessBackend& b) { b.Close(); }});
    } else if (cmd == "minimize") {
      if (w.size() != 1) return fail("minimize takes no arguments");
      commands.push_back({number, [](HeadlessBackend& b) { b.Minimize(); }});
    } else if (cmd == "restore") {
      if (w.size() != 1) return fail("restore takes no arguments");
      commands.push_back({number, [](HeadlessBackend& b) { b.Restore(); }});
    } else if (cmd == "dump") {
      if (w.size() != 1) return fail("dump takes no arguments");
      commands.push_back({number, [options](HeadlessBackend& b) {
                            b.Call([options] {
                              CheckFrameNow();
                              if (options.out) DumpScreen(*options.out);
                            });
                          }});
    } else {
      // Any other first word stops parsing at this line.
      return fail("unknown command: " + w[0]);
    }
  }
  // Reached only when every line has parsed.
  return std::nullopt;
}

}  // namespace xpexam::forms
