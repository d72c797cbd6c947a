// Closing the host window is the request to leave the program: the program's hook routes it;
// without one the window on top takes it as its close box (QueryUnload with the control menu's
// mode) and may refuse it, a borderless window stays. The program goes on unless its last
// window unloads.
#include <gtest/gtest.h>

#include <deque>

#include "forms/app.h"
#include "forms/form.h"
#include "forms/text_box.h"
#include "platform/clock.h"
#include "tests/forms/forms_test_util.h"

namespace xpexam::forms {
namespace {

using testing::EventLog;
using Lines = std::vector<std::string>;
EventLog* g_log = nullptr;

// A host that delivers a fixed list of events, then no more.
class ScriptedHost : public Backend {
 public:
  explicit ScriptedHost(std::deque<InputEvent> events) : events_(std::move(events)) {}
  int ScreenWidth() const override { return 800; }
  int ScreenHeight() const override { return 600; }
  int64_t NowMs() override { return 0; }
  Wait WaitEvent(int64_t, InputEvent& out) override {
    if (events_.empty()) return Wait::kExhausted;
    out = std::move(events_.front());
    events_.pop_front();
    return Wait::kEvent;
  }
  void Present(const Canvas&) override {}
  void SetPointer(int, const PicturePtr&) override {}

 private:
  std::deque<InputEvent> events_;
};

template <class T>
class Closable : public FormOf<T> {
 public:
  static inline bool refuse = false;

 protected:
  void Form_QueryUnload(int& cancel, int mode) override {
    (*g_log)(this->Name() + " QueryUnload " + std::to_string(mode));
    cancel = refuse;
  }
  void Form_Unload(int&) override { (*g_log)(this->Name() + " Unload"); }
};
class FrmFirst : public Closable<FrmFirst> {};
class FrmSecond : public Closable<FrmSecond> {};
class FrmBare : public Closable<FrmBare> {
 public:
  FrmBare() { SetBorderStyle(forms::WindowBorder::kNone); }
};

// Logs the keys that reach it, and those of its text box.
class FrmKeys : public FormOf<FrmKeys> {
 public:
  FrmKeys() {
    Text1.KeyDown = [](int& key, int shift) { Log("Text1 KeyDown", key, shift); };
    Text1.KeyUp = [](int& key, int shift) { Log("Text1 KeyUp", key, shift); };
  }
  TextBox Text1{*this, "Text1"};

 protected:
  void Form_KeyDown(int& key, int shift) override { Log("FrmKeys KeyDown", key, shift); }
  void Form_KeyUp(int& key, int shift) override { Log("FrmKeys KeyUp", key, shift); }

 private:
  static void Log(const std::string& what, int key, int shift) {
    (*g_log)(what + " " + std::to_string(key) + " " + std::to_string(shift));
  }
};

class CloseRequestTest : public ::testing::Test {
 protected:
  CloseRequestTest() {
    g_log = &log_;
    ResetRuntime();
  }
  ~CloseRequestTest() override {
    ResetRuntime();
    InstallBackend(nullptr);
    platform::SetClockSource({});
    g_log = nullptr;
  }
  EventLog log_;
};

TEST_F(CloseRequestTest, TheWindowOnTopOrTheHookDecides) {
  enum Second { kNone, kShown, kModal, kBorderless };
  struct Case {
    const char* name;
    Second second;
    bool first_refuses, hook;
    Lines expected;
    bool first_loaded, second_loaded;
  };
  const Case cases[] = {
      {"the only window unloads and the program ends", kNone, false, false,
       {"FrmFirst QueryUnload 0", "FrmFirst Unload"}, false, false},
      {"a refusing window stays and the program goes on", kNone, true, false,
       {"FrmFirst QueryUnload 0", "next event"}, true, false},
      {"only the active one of two windows is asked", kShown, true, false,
       {"FrmSecond QueryUnload 0", "FrmSecond Unload", "next event"}, true, false},
      {"a modal window on top is asked, not the one that opened it", kModal, false, false,
       {"FrmSecond QueryUnload 0", "FrmSecond Unload", "next event"}, true, false},
      {"a borderless window on top has no close box and stays", kBorderless, false, false,
       {"next event"}, true, true},
      {"the program's hook takes it and no window is asked", kShown, false, true,
       {"hook FrmSecond", "next event"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRuntime();
    log_.Clear();
    FrmFirst::refuse = c.first_refuses;
    InputEvent quit, probe;
    quit.type = EventType::kQuit;
    probe.type = EventType::kCall;
    probe.call = [] { (*g_log)("next event"); };
    InstallBackend(std::make_unique<ScriptedHost>(std::deque<InputEvent>{quit, probe}));
    if (c.hook) SetCloseRequestHook([] { (*g_log)("hook " + TopWindow()->Name()); });
    FrmFirst::Get().Show();
    if (c.second == kShown) FrmSecond::Get().Show();
    if (c.second == kBorderless) FrmBare::Get().Show();
    if (c.second == kModal) FrmSecond::Get().ShowModal();
    forms::Run();
    EXPECT_EQ(log_.lines, c.expected);
    EXPECT_EQ(FrmFirst::IsLoaded(), c.first_loaded);
    EXPECT_EQ(FrmSecond::IsLoaded() || FrmBare::IsLoaded(), c.second_loaded);
  }
}

// A key the program presses itself (Alt+F4, which a window manager takes and turns into the
// close) goes down and up where the keyboard's would: to the window, or to its control that has
// the focus.
TEST_F(CloseRequestTest, AKeyPressedFromTheHookGoesWhereTheKeyboardsWould) {
  for (const bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "the text box has the focus" : "the window has it");
    Lines got[2];
    for (const bool from_hook : {false, true}) {
      ResetRuntime();
      log_.Clear();
      std::deque<InputEvent> events;
      if (from_hook) {
        InputEvent quit;
        quit.type = EventType::kQuit;
        events.push_back(quit);
      } else {
        for (const EventType type : {EventType::kKeyDown, EventType::kKeyUp}) {
          InputEvent key;
          key.type = type;
          key.key = kKeyF4;
          key.shift = kAltMask;
          events.push_back(key);
        }
      }
      InstallBackend(std::make_unique<ScriptedHost>(events));
      SetCloseRequestHook([] { PressKey(kKeyF4, kAltMask); });
      FrmKeys& form = FrmKeys::Get();
      form.Text1.SetVisible(focused);
      form.Show();
      if (focused) form.Text1.SetFocus();
      forms::Run();
      got[from_hook] = log_.lines;
    }
    const std::string taker = focused ? "Text1" : "FrmKeys";
    EXPECT_EQ(got[0], (Lines{taker + " KeyDown 115 4", taker + " KeyUp 115 4"}));
    EXPECT_EQ(got[1], got[0]);
  }
}

}  // namespace
}  // namespace xpexam::forms
