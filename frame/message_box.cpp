#include "frame/message_box.h"

#include "frame/dialog_frame.h"
#include "forms/color.h"
#include "frame/data_picture.h"
#include "frame/installation.h"
#include "platform/failure.h"
#include "platform/strings.h"

namespace xpexam::frame {

using platform::Try;

namespace {
// The answer to the box on the screen: the first button confirms. It outlives the box, which
// unloads itself before its caller reads the answer.
bool g_confirmed = false;
}  // namespace

FrmQOMSGBOX::FrmQOMSGBOX() : FrmQOMSGBOXControls(static_cast<forms::Form&>(*this)) {
  SetBorderStyle(forms::WindowBorder::kNone);
  SetStartUpPosition(forms::StartPosition::kCenterScreen);
  LblTitle.SetBackStyle(forms::Background::kTransparent);
  LblTitle.SetAutoSize(true);
  LblTitle.SetForeColor(0x00FFFFFF);
  LblTitle.SetFont(forms::Font{"宋体", 10});
  LblTitle.SetCaption("");
  LblPrompt.SetBackStyle(forms::Background::kTransparent);
  LblPrompt.SetWordWrap(true);
  LblPrompt.SetForeColor(forms::kSysButtonText);
  LblPrompt.SetFont(forms::Font{"宋体", 10});
  lblMove.SetBackStyle(forms::Background::kTransparent);
  LblClick[2].SetVisible(false);
  LblClick[0].SetCanGetFocus(true);
  LblClick[1].SetCanGetFocus(true);
  LblClick.Click = [this](int index) { LblClick_Click(index); };
  LblClick.KeyDown = [this](int index, int& key, int shift) { AnswerKey(index, key, shift); };
  lblMove.MouseDown = [this](int button, int shift, double x, double y) { lblMove_MouseDown(button, shift, x, y); };
}

void FrmQOMSGBOX::Form_Load() {
  // A missing picture leaves its place empty and the box still works.
  SetUpDialogFrame(*this, ImgLogo1, 5550, 3750, "l20069");
  SetTopMost(true);
  LblTitle.Move(ScaleX(600), ScaleY(180));
  LblTitle.SetFontSize(10 * installation().scaleX());
  LblPrompt.Move(ScaleX(1200), ScaleY(720), ScaleX(4080), ScaleY(1920));
  LblPrompt.SetFontSize(10 * installation().scaleX());
  Image1.Move(ScaleX(240), ScaleY(690));
  lblMove.Move(0, 0, ScaleX(4500), ScaleY(540));
  LblClick[0].Move(ScaleX(3960), ScaleY(2880), ScaleX(1350), ScaleY(450));
  LblClick[1].Move(ScaleX(2460), ScaleY(2880), ScaleX(1350), ScaleY(450));
  LblClick[3].Move(Width() - ScaleX(420), ScaleY(90), ScaleX(330), ScaleY(330));
  LblClick[2].Move(ScaleX(4560), ScaleY(120), ScaleX(330), ScaleY(330));
  LblClick[2].SetVisible(false);
  for (int i = 0; i <= 3; ++i)
    if (auto picture = DataPictureOrNone("l2000" + platform::Str(i))) LblClick[i].SetPicture(picture);
}

bool AskInMessageBox(std::string_view tag, const std::string& title, const char* icon, const std::string& prompt) {
  g_confirmed = false;
  FrmQOMSGBOX& box = FrmQOMSGBOX::Get();
  box.LblTitle.SetCaption(title);
  if (auto picture = DataPictureOrNone(icon, tag)) box.Image1.SetPicture(picture);
  box.LblPrompt.SetCaption(prompt);
  box.ShowModal();
  return g_confirmed;
}

void FrmQOMSGBOX::LblClick_Click(int index) {
  if (index == 1) g_confirmed = true;
  Unload();
}

// The box comes up with the focus on the confirming button, the one Enter presses; shown again
// over another window it keeps the focus where the learner left it.
void FrmQOMSGBOX::Form_Activate() {
  if (!ActiveControl()) LblClick[1].SetFocus();
}

// As in the system's own boxes, at the focused button index: Enter (the keypad's too) presses
// it, Esc presses the cancelling one, an arrow moves the focus to the other answer button (Tab
// and Shift+Tab are the runtime's, Space the button's own).
void FrmQOMSGBOX::AnswerKey(int index, int key, int shift) {
  if (shift != 0) return;
  switch (key) {
    case forms::kKeyEscape: LblClick_Click(0); break;
    case forms::kKeyReturn: LblClick_Click(index); break;
    case forms::kKeyLeft:
    case forms::kKeyRight:
    case forms::kKeyUp:
    case forms::kKeyDown: LblClick[index == 1 ? 0 : 1].SetFocus(); break;
    default: break;
  }
}

void FrmQOMSGBOX::lblMove_MouseDown(int button, int, double, double) {
  if (button == forms::kLeftButton) DragWindow();
}

}  // namespace xpexam::frame
