/*
 * Builds and runs a modal message box. MsgBox constructs a MessageBoxForm, which lays out the
 * prompt label, an optional drawn icon and a row of PushButtons from the style, then passes it to
 * LoadExtraForm, shows it modally, and reads the result before unloading it. Each button's Click
 * and every unshifted key go through Finish or Key, which record the answer and hide the form.
 * MeasureMsgBox runs the same LayOut arithmetic without building a window, so it yields the same
 * size for the same wrap width. The application title and the wrap width are function-local
 * statics shared by every box.
 */
#include "forms/msgbox.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "forms/color.h"
#include "forms/draw.h"
#include "forms/dump.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/runtime.h"

namespace xpexam::forms {

namespace {

// A function-local static, so the title exists before any box is built and is shared by
// SetAppTitle, AppTitle and every box given an empty title.
std::string& Title() {
  static std::string title;
  return title;
}

// Set by SetMsgBoxScreenWidth; 0 makes WrapScreenWidth ask the backend instead.
int& ScreenWidthShown() {
  static int pixels = 0;
  return pixels;
}

// A push button of the system's look.
class PushButton : public Control {
 public:
  // on_key receives every key other than Space that is pressed with no shift state, so arrows,
  // Enter, Esc and letters reach the owning box.
  PushButton(Container& container, std::string name, std::string caption, std::function<void(int)> on_key)
      : Control(container, std::move(name)), caption_(std::move(caption)), on_key_(std::move(on_key)) {}
  std::string TypeName() const override { return "Button"; }
  bool Windowed() const override { return true; }
  bool CanFocus() const override { return true; }
  const std::string& Caption() const { return caption_; }

 protected:
  // The face draws sunken while the left button is held with the pointer still over the button, or
  // while Space is held; the caption then shifts one pixel right and down. Access-key underlines
  // and the dotted focus rectangle appear only when the parent reports keyboard cues.
  void Paint(Painter& p, const Rect& r) override {
    p.FillRect(r, ResolveColor(kSysButtonFace));
    const bool down = (pressed_ && inside_) || space_down_;
    DrawRaisedEdge(p, r, down);
    if (focused_) p.StrokeRect(r, Rgb(0, 0, 0), 1);
    const bool cues = Parent().KeyboardCues();
    TextStyle s;
    s.color = ResolveColor(kSysButtonText);
    s.access_keys = true;
    s.access_underline = cues;
    s.single_line = true;
    TextSize size = MeasureText(caption_, s);
    const int shift = down ? 1 : 0;
    // The caption is centred: a 75x23 button with a 30x13 caption puts the text at (22, 5), or at
    // (23, 6) while down.
    p.DrawText(caption_, s, {(r.w - size.width) / 2 + shift, (r.h - size.height) / 2 + shift, size.width + 1, size.height});
    if (focused_ && cues) p.StrokeRect({4, 4, r.w - 8, r.h - 8}, Rgb(0, 0, 0), 1, LineStyle::kDot);
  }
  void OnMouseDown(int button, int, int, int) override {
    if (button != kLeftButton) return;
    pressed_ = inside_ = true;
    Invalidate();
  }
  // Coordinates are relative to the button, so inside means 0 <= x < width and 0 <= y < height; it
  // repaints only when that changes.
  void OnMouseMove(int, int, int x, int y) override {
    const Rect r = PixelRect();
    const bool inside = x >= 0 && y >= 0 && x < r.w && y < r.h;
    if (inside != inside_) Invalidate();
    inside_ = inside;
  }
  // Repaints to drop the pressed look; this method itself raises nothing.
  void OnMouseUp(int button, int, int, int) override {
    if (button != kLeftButton) return;
    pressed_ = false;
    Invalidate();
  }
  // Space presses the button while it is held and clicks it when released.
  void OnKeyDown(int key, int shift) override {
    if (key == kKeySpace) {
      // The space_down_ check ignores repeated key-downs while Space is held; Space with any shift
      // state does nothing.
      if (shift == 0 && !space_down_) space_down_ = true, Invalidate();
      return;
    }
    if (shift == 0) on_key_(key);
  }
  void OnKeyUp(int key, int) override {
    // A Space release counts only if the press was seen. Losing focus clears space_down_, so a
    // release after the focus has moved raises nothing.
    if (key != kKeySpace || !space_down_) return;
    space_down_ = false;
    Invalidate();
    detail::Raise(Click);
  }
  void OnFocus(bool got) override {
    focused_ = got;
    if (!got) space_down_ = false;
    Invalidate();
  }
  std::string DumpFields() const override { return "caption=" + DumpQuote(caption_); }

 private:
  std::string caption_;
  std::function<void(int)> on_key_;
  bool pressed_ = false, inside_ = false, focused_ = false, space_down_ = false;
};

// A dialog form holding the prompt label and one PushButton per choice. results_ runs parallel to
// buttons_, so the index of the focused button picks its answer.
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(const std::string& prompt, MsgStyle style, const std::string& title)
      : Form("MsgBox"), icon_(style.icon), default_button_(style.default_button == kDefaultButton2 ? 1 : 0) {
    SetBorderStyle(WindowBorder::kFixedDialog);
    SetCaption(title.empty() ? Title() : title);
    SetStartUpPosition(StartPosition::kCenterScreen);
    SetTopMost(true);
    const std::vector<Choice> choices = Choices(style.buttons);
    // The answer for Esc and the close box: kCancel for OK/Cancel, kOk for OK only, and 0 for
    // Yes/No, which turns both off.
    cancel_ = style.buttons == kOkCancel ? kCancel : style.buttons == kYesNo ? 0 : kOk;
    // LayOut works in client pixels. The form is moved in twips with the non-client edges added,
    // so its client area is exactly l.cw by l.ch.
    const Layout l = LayOut(prompt, icon_, static_cast<int>(choices.size()), WrapScreenWidth());
    const Edges nc = NonClient();
    Move(0, 0, PixelsToTwips(l.cw + nc.left + nc.right), PixelsToTwips(l.ch + nc.top + nc.bottom));
    prompt_.SetBackStyle(Background::kTransparent);
    prompt_.SetUseMnemonic(false);
    prompt_.SetCaption(prompt);
    prompt_.Move(PixelsToTwips(l.text_x), PixelsToTwips(l.text_y), PixelsToTwips(l.text.width + 1), PixelsToTwips(l.text.height));
    int x = l.buttons_x;
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
      // Every button forwards its unshifted keys to Key, which acts on whichever button holds the
      // focus.
      auto b = std::make_unique<PushButton>(*this, "Button" + std::to_string(i + 1), choices[i].caption,
                                            [this](int key) { Key(key); });
      // Buttons are 75x23 and step 81 pixels (a 6-pixel gap), the same figures LayOut uses for
      // buttons_w.
      b->Move(PixelsToTwips(x), PixelsToTwips(l.buttons_y), PixelsToTwips(75), PixelsToTwips(23));
      const int result = choices[i].result;
      // result is captured by value, so each button keeps its own answer.
      b->Click = [this, result] { Finish(result); };
      results_.push_back(result);
      buttons_.push_back(std::move(b));
      x += 81;
    }
  }

  int Result() const { return result_; }

  // Uses the constructor's LayOut, with the fixed-dialog border measured from the style alone, so
  // no form or backend is needed.
  static MsgBoxSize Measure(const std::string& prompt, MsgStyle style, int screen_width) {
    const Layout l = LayOut(prompt, style.icon, static_cast<int>(Choices(style.buttons).size()), screen_width);
    const Edges nc = NonClientOf(WindowBorder::kFixedDialog);
    return {l.cw + nc.left + nc.right, l.ch + nc.top + nc.bottom};
  }

 protected:
  void CloseBoxClicked() override {
    // A Yes/No box has cancel_ 0, so its close box does nothing.
    if (cancel_) Finish(cancel_);
  }
  // Keys that reach the form instead of a button take the same path as button keys.
  void Form_KeyDown(int& key, int shift) override {
    if (shift == 0) Key(key);
  }
  // Focuses the second button on the first activation only. Resetting default_button_ keeps later
  // activations from moving the focus again; index 0 is skipped.
  void Form_Activate() override {
    if (default_button_ > 0 && default_button_ < static_cast<int>(buttons_.size())) {
      platform::Try([&] { buttons_[default_button_]->SetFocus(); });
      default_button_ = 0;
    }
  }
  // Draws the icon in the 32x32 square at (11, 11) that LayOut leaves free. glyph centres a bold
  // mark vertically in that square, and dy nudges it down.
  void PaintBackground(Painter& p, const Rect&) override {
    const Rect box{11, 11, 32, 32};
    TextStyle mark;
    mark.font.name = "Times New Roman";
    mark.font.size = 18;
    mark.font.bold = true;
    mark.align = Align::kCenter;
    auto glyph = [&](const char* text, Color c, int dy) {
      mark.color = c;
      TextSize s = MeasureText(text, mark);
      p.DrawText(text, mark, {box.x, box.y + (box.h - s.height) / 2 + dy, box.w, s.height});
    };
    switch (icon_) {
      case kNoIcon: break;
      case kCritical:
        p.FillEllipse(box, Rgb(220, 30, 30));
        p.DrawLine(box.x + 10, box.y + 10, box.x + 21, box.y + 21, Rgb(255, 255, 255), 3);
        p.DrawLine(box.x + 21, box.y + 10, box.x + 10, box.y + 21, Rgb(255, 255, 255), 3);
        break;
      case kExclamation:
        // A triangle built row by row: row r is r+1 pixels wide and centred on column 16, so row
        // 29 spans 30 pixels starting at box.x+2.
        for (int row = 0; row < 30; ++row) p.FillRect({box.x + 16 - row / 2, box.y + 1 + row, row + 1, 1}, Rgb(250, 210, 30));
        glyph("!", Rgb(0, 0, 0), 3);
        break;
      case kQuestion:
        p.FillEllipse(box, Rgb(40, 90, 200));
        glyph("?", Rgb(255, 255, 255), 0);
        break;
      case kInformation:
        p.FillEllipse(box, Rgb(40, 90, 200));
        glyph("i", Rgb(255, 255, 255), 0);
        break;
    }
  }

 private:
  struct Choice {
    const char* caption;
    int result;
  };
  // Buttons in left-to-right order, each with the answer it returns. kOkOnly and any value outside
  // the enum fall through to a single OK.
  static std::vector<Choice> Choices(MsgButtons buttons) {
    switch (buttons) {
      case kOkCancel: return {{"确定", kOk}, {"取消", kCancel}};
      case kYesNo: return {{"是(&Y)", kYes}, {"否(&N)", kNo}};
      case kOkOnly: break;
    }
    return {{"确定", kOk}};
  }
  // Pixels of the client area.
  struct Layout {
    TextSize text;
    int text_x = 0, text_y = 0, buttons_x = 0, buttons_y = 0, cw = 0, ch = 0;
  };
  static Layout LayOut(const std::string& prompt, MsgIcon icon, int n, int screen_width) {
    Layout l;
    // The prompt wraps at five eighths of the screen width, so a 1024-pixel screen wraps at 640.
    l.text = MeasureText(prompt, TextStyle{}, screen_width * 5 / 8);
    l.text_x = icon ? 11 + 32 + 12 : 18;
    // With an icon, text starts at x=55 (11 margin, 32 icon, 12 gap). Text shorter than the icon
    // is centred on it: a 13-pixel line gets y = 11 + 9 = 20. Without an icon both margins are 18.
    l.text_y = icon && l.text.height < 32 ? 11 + (32 - l.text.height) / 2 : (icon ? 11 : 18);
    const int content_bottom = std::max(l.text_y + l.text.height, icon ? 11 + 32 : 0);
    // For two buttons buttons_w = 156, so cw is at least 180. A 300-pixel line beside an icon
    // gives cw = 55+300+18 = 373, buttons_x = (373-156)/2 = 108, and ch = buttons_y + 34.
    const int buttons_w = n * 75 + (n - 1) * 6;
    l.cw = std::max({l.text_x + l.text.width + 18, buttons_w + 24, 120});
    l.buttons_x = (l.cw - buttons_w) / 2;
    l.buttons_y = content_bottom + 16;
    l.ch = l.buttons_y + 23 + 11;
    return l;
  }
  // A positive SetMsgBoxScreenWidth value wins; otherwise the backend's screen width is used.
  static int WrapScreenWidth() { return ScreenWidthShown() > 0 ? ScreenWidthShown() : CurrentBackend().ScreenWidth(); }

  void Finish(int result) {
    result_ = result;
    Hide();
  }
  void Key(int key) {
    // at is the focused button, or 0 when the focus is elsewhere, so Enter with no button focused
    // chooses the first.
    auto focused = std::find_if(buttons_.begin(), buttons_.end(), [this](const auto& b) { return ActiveControl() == b.get(); });
    const int at = focused == buttons_.end() ? 0 : static_cast<int>(focused - buttons_.begin());
    const int n = static_cast<int>(buttons_.size());
    switch (key) {
      case kKeyReturn:
        Finish(results_[at]);
        break;
      case kKeyEscape:
        if (cancel_) Finish(cancel_);
        break;
      // Every arrow moves through the buttons, round from the last to the first.
      case kKeyRight:
      case kKeyDown:
      case kKeyLeft:
      case kKeyUp:
        // Forward steps to (at+1) % n; Left and Up add n-1 to step back. With two buttons and at
        // 0, Left focuses button 1.
        platform::Try([&] { buttons_[(at + (key == kKeyLeft || key == kKeyUp ? n - 1 : 1)) % n]->SetFocus(); });
        break;
      case 'Y':
        // Y and N act only when a button with that answer exists, so they do nothing in an OK or
        // OK/Cancel box.
        if (std::count(results_.begin(), results_.end(), kYes)) Finish(kYes);
        break;
      case 'N':
        if (std::count(results_.begin(), results_.end(), kNo)) Finish(kNo);
        break;
      default:
        break;
    }
  }

  MsgIcon icon_;
  int default_button_;
  int cancel_ = 0;
  int result_ = 0;
  Label prompt_{*this, "Prompt"};
  std::vector<std::unique_ptr<PushButton>> buttons_;
  std::vector<int> results_;
};

}  // namespace

void SetAppTitle(std::string title) { Title() = std::move(title); }
const std::string& AppTitle() { return Title(); }

MsgBoxSize MeasureMsgBox(const std::string& prompt, MsgStyle style, int screen_width) {
  return MessageBoxForm::Measure(prompt, style, screen_width);
}
void SetMsgBoxScreenWidth(int pixels) { ScreenWidthShown() = pixels; }

// The box is handed to LoadExtraForm before it is shown, and the raw pointer is kept for reading
// Result, which is read before Unload.
int MsgBox(const std::string& prompt, MsgStyle style, const std::string& title) {
  auto owned = std::make_unique<MessageBoxForm>(prompt, style, title);
  MessageBoxForm* box = owned.get();
  LoadExtraForm(std::move(owned));
  box->ShowModal();
  const int result = box->Result();
  box->Unload();
  return result;
}

}  // namespace xpexam::forms
