/*
 * Builds the About box: a borderless, top-most dialog that shows the brand and product name, the
 * module title, the bank version, the program folder as a link and the company line. The
 * constructor styles the labels and wires the clicks. Form_Load places everything in scaled units
 * after the dialog frame is set up. ShowWithVersion writes its own line into label 0 and then
 * shows the box modally.
 */
#include "home/about_window.h"

#include "frame/data_picture.h"
#include "frame/dialog_frame.h"
#include "frame/installation.h"
#include "frame/link_cursor.h"
#include "frame/settings.h"
#include "platform/failure.h"
#include "platform/shell.h"

namespace xpexam::home {

using namespace frame;  // the installation, its pictures and captions

using platform::Try;

// Example: bank version "3.2" gives "题库版本：V3.2"; an empty version still keeps the prefix.
std::string BankVersionLine() { return "题库版本：V" + installation().bankVersion(); }

FrmAbout::FrmAbout() : FrmAboutControls(static_cast<forms::Form&>(*this)) {
  SetBorderStyle(forms::WindowBorder::kNone);
  SetStartUpPosition(forms::StartPosition::kCenterScreen);
  for (int i : Label1.Indexes()) {
    Label1[i].SetBackStyle(forms::Background::kTransparent);
    // Label 3 is the word-wrapped folder link, so it keeps the fixed size that Form_Load gives it
    // and long paths wrap inside it.
    Label1[i].SetAutoSize(i != 3);
  }
  Label1[2].SetForeColor(0x00FFFFFF);
  Label1[1].SetForeColor(0x00E97F0C);
  Label1[4].SetForeColor(0x000000FF);
  Label1[4].SetFontBold(true);
  Label1[3].SetWordWrap(true);
  Label1[3].SetMousePointer(forms::PointerStyle::kCustom);
  // Try lets the box build even when the link cursor cannot be loaded.
  Try([&] { Label1[3].SetMouseIcon(LinkCursor()); });
  Line1[4].SetBorderColor(0x00808080);
  Line1[3].SetBorderColor(0x00FFFFFF);
  lblMove.SetBackStyle(forms::Background::kTransparent);
  Label1.Click = [this](int index) { Label1_Click(index); };
  // The index is ignored, so both click pictures (the close mark and the button) unload the box.
  LblClick.Click = [this](int) { Unload(); };
  lblMove.MouseDown = [this](int button, int shift, double x, double y) { lblMove_MouseDown(button, shift, x, y); };
}

void FrmAbout::ShowWithVersion(const std::string& version_line) {
  Label1[0].SetCaption(version_line);
  ShowModal();
}

void FrmAbout::Form_Load() {
  const frame::Installation& inst = frame::installation();
  frame::SetUpDialogFrame(*this, ImgLogo1, 6300, 4200, "l20070");
  SetTopMost(true);
  Label1[1].SetCaption(inst.settings(frame::setting::kBrand) + inst.settings(frame::setting::kProductName));
  // The same name appears twice: label 2 in white in the top strip and label 1 lower down.
  Label1[2].SetCaption(Label1[1].Caption());
  lblMove.Move(0, 0, ScaleX(5580), ScaleY(540));
  // The close picture is placed from the right edge, so it follows whatever width SetUpDialogFrame
  // gave the box.
  LblClick[0].Move(Width() - ScaleX(420), ScaleY(90), ScaleX(330), ScaleY(330));
  LblClick[1].Move(ScaleX(4680), ScaleY(3480), ScaleX(1350), ScaleY(450));
  if (auto picture = DataPictureOrNone("l20003")) LblClick[0].SetPicture(picture);
  if (auto picture = DataPictureOrNone("l20001")) LblClick[1].SetPicture(picture);
  Label1[2].Move(ScaleX(600), ScaleY(180));
  Label1[2].SetFontSize(10 * inst.scaleX());
  Label1[1].Move(ScaleX(480), ScaleY(720));
  Label1[1].SetFontSize(10 * inst.scaleX());

  // Labels 4, 0, 3 and 6 take label 1's left edge, so moving label 1 moves the whole column.
  Label1[4].Move(Label1[1].Left(), ScaleY(1080));
  Label1[4].SetFontSize(12 * inst.scaleX());
  Label1[4].SetCaption("── " + inst.moduleTitle());
  Label1[0].Move(Label1[1].Left(), ScaleY(1500));
  Label1[0].SetFontSize(10 * inst.scaleX());
  Label1[0].SetCaption(BankVersionLine());
  Label1[3].Move(Label1[1].Left(), ScaleY(1800), ScaleX(5490), ScaleY(540));
  Label1[3].SetFontSize(10 * inst.scaleX());
  Label1[3].SetCaption("系统工作目录: " + inst.appPath());
  Label1[6].Move(Label1[1].Left(), ScaleY(3600));
  Label1[6].SetFontSize(10 * inst.scaleX());
  Label1[6].SetCaption(inst.settings(frame::setting::kCompany));

  Line1[4].SetEnds(ScaleX(360), ScaleY(2385), ScaleX(5760), ScaleY(2385));
  Line1[3].SetEnds(Line1[4].X1() + ScaleX(15), Line1[4].Y1() + ScaleY(15), Line1[4].X2() + ScaleX(15),
                   Line1[4].Y1() + ScaleY(15));
}

// Only label 3, the folder path, reacts to a click; the other labels do nothing.
void FrmAbout::Label1_Click(int index) {
  // The box stays open whether or not the folder opens.
  if (index == 3) platform::ShellOpen(installation().appPath());
}

void FrmAbout::lblMove_MouseDown(int button, int, double, double) {
  // Only the left button drags the borderless box by its top strip.
  if (button == forms::kLeftButton) DragWindow();
}

}  // namespace xpexam::home
