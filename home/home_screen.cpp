/*
 * Builds and lays out the home window. The constructor sets a 12000 by 9000 twip design layout and
 * creates every image button on the panel its number range picks. Form_Load rescales that layout
 * to the screen and stacks the five hidden panels on one rectangle. It then reads the banner file
 * and hands over to BuildHomeScreen. After a session, TimFH presses the return panel's tab once,
 * and the footer and link labels open the settings' addresses or the about box.
 */
#include "home/home_screen.h"

#include "forms/color.h"
#include "forms/graphics.h"
#include "forms/pictures.h"
#include "frame/data_picture.h"
#include "frame/files.h"
#include "frame/installation.h"
#include "frame/link_cursor.h"
#include "frame/settings.h"
#include "home/frame_dialogs.h"
#include "home/home_buttons.h"
#include "platform/failure.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "session/session_exit.h"

namespace xpexam::home {
namespace {

using frame::ScaleX;
using frame::ScaleY;
using platform::TryReport;

constexpr std::string_view kLoadTag = "fmload";

// A colour of the banner file: a plain &H00BBGGRR value.
forms::Color BannerColor(const std::string& line) {
  // A colour outside 0 to 0xFFFFFF fails with error 380, so the TryReport around the caller
  // reports it and the label keeps its previous colour.
  const int32_t value = platform::CLng(platform::Val(line));
  if (value < 0 || value > 0xFFFFFF) platform::Fail(380, "Invalid property value");
  return static_cast<forms::Color>(value);
}

}  // namespace

FrmFengmian::FrmFengmian() : FrmFengmianControls(static_cast<forms::Form&>(*this)) {
  SetBorderStyle(forms::WindowBorder::kNone);
  SetStartUpPosition(forms::StartPosition::kCenterScreen);
  // Design-size twips; Form_Load resizes with ScaleX and ScaleY once the scale is known.
  Move(0, 0, 12000, 9000);
  for (int i : LblInfo.Indexes()) {
    LblInfo[i].SetBackStyle(forms::Background::kTransparent);
    // Only footer labels 0 to 3 size to their text; link labels 17 to 21 keep their set size.
    LblInfo[i].SetAutoSize(i <= 3);
    // The links show the pointing hand; footer label 2 is plain text.
    if (i != 2) {
      LblInfo[i].SetMousePointer(forms::PointerStyle::kCustom);
      LblInfo[i].SetMouseIcon(frame::LinkCursor());
    }
  }
  PicAd.SetBorderStyle(forms::BoxBorder::kNone);
  PicAd.SetBackColor(forms::Rgb(255, 255, 255));
  LblAD.SetBackStyle(forms::Background::kTransparent);
  LblAD.SetAutoSize(true);
  LblAD.SetFontName("宋体");
  LblInfo.Click = [this](int index) { LblInfo_Click(index); };
  LblAD.Click = [this] { LblAD_Click(); };
  LblShiJuanCCC.Click = [this](int index) { LblShiJuanCCC_Click(index); };
  LblShiJuanDel.Click = [this](int index) { LblShiJuanDel_Click(index); };
  picShouYe.Move(0, 0, 12000, 3000);
  PicTOP.Move(0, 0, 12000, 1650);
  lblMove.SetBackStyle(forms::Background::kTransparent);
  LblCaption.SetBackStyle(forms::Background::kTransparent);
  LblCaption.SetAutoSize(true);
  for (int i : LblUnitDQCAP.Indexes()) {
    LblUnitDQCAP[i].SetBackStyle(forms::Background::kTransparent);
    LblUnitDQCAP[i].SetAutoSize(true);
  }
  LblUnitDQCAP[0].SetCaption("学习进度信息");
  // The bars are plain colour blocks stretched to their counts.
  ImgUnitD.SetStretch(true);
  ImgUnitC.SetStretch(true);
  ImgUnitD.SetPicture(forms::Picture::Solid(4, 4, forms::Rgb(70, 160, 70)));
  ImgUnitC.SetPicture(forms::Picture::Solid(4, 4, forms::Rgb(240, 140, 40)));
  PicUnitLeft.Move(0, 0, 2730, 6870);
  // Each button's parent is fixed when it is added, so ButtonContainer must place every number in
  // 0 to kPapers.last.
  for (int i = button::kAll.first; i <= button::kAll.last; ++i) ClickBotn.Add(ButtonContainer(i), i);
  ClickBotn.Click = [this](int index) { ClickBotn_Click(index); };
  // Hidden after creation because these numbers lie inside kAll but no panel uses them.
  for (int i : button::kUnused) ClickBotn[i].SetVisible(false);
  TimFH.Tick = [this] { TimFH_Timer(); };
  TimLink.Tick = [this] { TimLink_Timer(); };
  // The caption-less window is dragged by its title strip and its top picture.
  lblMove.MouseDown = [this](int button, int, double, double) {
    if (button == forms::kLeftButton) DragWindow();
  };
  picShouYe.MouseDown = [this](int button, int, double, double) {
    if (button == forms::kLeftButton) DragWindow();
  };
  // The tab bar, the panels and the banner cover the home view's buttons.
  for (forms::PictureBox* cover : {&PicTOP, &PicTiKu, &PicKaCH, &PicBiaoZhi, &PicCuoTi, &PicHelp, &PicAd})
    cover->ZOrder(0);
}

forms::Container& FrmFengmian::ButtonContainer(int index) {
  using namespace button;
  // The ranges are tried in order and the first match wins. For example, 75 falls in kPapers and
  // goes on PicKaCH, while 8 matches nothing and stays on the form.
  if (kTabBar.Holds(index)) return PicTOP;
  if (index == kStartUnitPractice || kUnitFilters.Holds(index) || kUnitPages.Holds(index) || index == kAllUnits ||
      kUnits.Holds(index))
    return PicTiKu;
  if (index == kNewRandomPaper || kPaperViews.Holds(index) || kPapers.Holds(index)) return PicKaCH;
  if (index == kBookmarkPractice || index == kBookmarkClear || kBookmarkFilters.Holds(index)) return PicBiaoZhi;
  if (index == kWrongPractice || index == kWrongClear || kWrongFilters.Holds(index)) return PicCuoTi;
  if (kHelpTopics.Holds(index)) return PicHelp;
  return *this;
}

void FrmFengmian::Form_Load() {
  // The scale is the screen's twips per pixel over 15, so it is 1 at 15 twips a pixel. It must be
  // set before the ScaleX and ScaleY calls below.
  frame::editInstallation().SetScaleX(forms::TwipsPerPixel() / 15);
  frame::editInstallation().SetScaleY(forms::TwipsPerPixel() / 15);
  SetWidth(ScaleX(12000));
  SetHeight(ScaleY(9000));
  TryReport(kLoadTag, [this] { SetIcon(frame::DataPicture("l62011")); });
  TryReport(kLoadTag, [this] { SetPicture(frame::DataPicture("l20060")); });
  picShouYe.Move(0, 0, ScaleX(12000), ScaleY(3000));
  if (auto picture = frame::DataPictureOrNone("l20051", kLoadTag)) picShouYe.SetPicture(picture);
  PicTOP.Move(0, 0, ScaleX(12000), ScaleY(1650));
  if (auto picture = frame::DataPictureOrNone("l20052", kLoadTag)) PicTOP.SetPicture(picture);
  // The tab bar and all panels start hidden, so the home view shows first.
  PicTOP.SetVisible(false);
  lblMove.Move(0, 0, ScaleX(10455), ScaleY(675));
  PicTiKu.Move(0, ScaleY(1650), ScaleX(12000), ScaleY(kPanelHeight));
  if (auto picture = frame::DataPictureOrNone("l20053", kLoadTag)) PicTiKu.SetPicture(picture);
  PicTiKu.SetVisible(false);
  // These four panels copy PicTiKu's rectangle and picture, so PicTiKu must be placed and given
  // its picture first.
  for (forms::PictureBox* panel : {&PicKaCH, &PicBiaoZhi, &PicCuoTi, &PicHelp}) {
    panel->Move(PicTiKu.Left(), PicTiKu.Top(), PicTiKu.Width(), PicTiKu.Height());
    panel->SetPicture(PicTiKu.Picture());
    panel->SetVisible(false);
  }
  LoadBanner();
  BuildHomeScreen();
}

void FrmFengmian::LoadBanner() {
  // Lines 1 to 3 of the banner file: text, colour, link; each optional.
  auto read = platform::ReadHeadLines(frame::BannerFile(), 3);
  // A missing file is only reported; loading goes on with three empty lines.
  if (!read) platform::ReportFailure(kLoadTag, platform::kErrFileNotFound, "File not found");
  std::vector<std::string> lines = read.value_or(std::vector<std::string>{});
  // Padding to three lines makes lines[0] to lines[2] valid even for a short or missing file, so
  // the link and text may be empty.
  lines.resize(3);
  mBannerLink = lines[2];

  PicAd.Move(ScaleX(3000), ScaleY(8100));
  LblAD.Move(0, 0);
  LblAD.SetMousePointer(forms::PointerStyle::kCustom);
  if (auto picture = frame::DataPictureOrNone("9l0015", kLoadTag)) LblAD.SetMouseIcon(picture);
  LblAD.SetFontSize(ScaleX(10));
  // Each "◎" in the banner text becomes a line break.
  LblAD.SetCaption(platform::Replace(platform::Trim(lines[0]), "◎", "\r\n"));
  TryReport(kLoadTag, [&] { LblAD.SetForeColor(BannerColor(lines[1])); });
  // The strip takes the auto-sized label's size, so the font size and caption must be set before
  // this.
  PicAd.Move(PicAd.Left(), PicAd.Top(), LblAD.Width(), LblAD.Height());
  PicAd.SetVisible(false);
}

void FrmFengmian::TimFH_Timer() {
  // With no panel to return to, TabOf gives 0, one of the hidden kUnused buttons. Disabling the
  // timer afterwards makes it fire only once.
  ClickBotn_Click(button::TabOf(session::sessionExit().returnPanel()));
  TimFH.SetEnabled(false);
}

void FrmFengmian::LblAD_Click() {
  // The shell's answer is not examined: a banner that opens nothing does nothing. The link
  // comes from the server, so only a web address is opened.
  if (platform::IsWebLink(mBannerLink)) platform::ShellOpen(mBannerLink);
}

std::string InfoLink(int index) {
  // The settings entry of each link kind and its built-in address: web sites 1 and 2, support
  // chats 1 and 2.
  struct Link {
    long entry;
    const char* built_in;
  };
  static constexpr Link kWebSite{frame::setting::kWebLink, "https://www.example.com/"};
  static constexpr Link kSecondWebSite{frame::setting::kSecondWebLink, "https://www.example.com/help/"};
  static constexpr Link kChat{frame::setting::kChatLink, "https://www.example.com/support/1"};
  static constexpr Link kSecondChat{frame::setting::kSecondChatLink, "https://www.example.com/support/2"};
  const Link* link = nullptr;
  // Labels 1 and 17 share a link. Any index not listed here, such as 2, leaves link null and
  // returns "".
  if (index == 1 || index == 17) link = &kWebSite;
  if (index == 18) link = &kSecondWebSite;
  if (index == 3 || index == 20) link = &kChat;
  if (index == 19) link = &kSecondChat;
  if (!link) return "";
  // When the switch entry starts with "2099", the built-in address is used instead of the settings
  // entry.
  if (platform::Left(platform::Trim(frame::installation().settings(frame::setting::kLinkSwitch)), 4) == "2099")
    return link->built_in;
  return frame::installation().settings(link->entry);
}

void FrmFengmian::LblInfo_Click(int index) {
  // Labels 0 and 21 open the about box with label 0's caption instead of a link.
  if (index == 0 || index == 21) {
    ShowAboutBox(LblInfo[0].Caption());
    return;
  }
  const std::string link = InfoLink(index);
  // An empty link, from a label without one or an empty settings entry, opens nothing.
  if (!link.empty()) OpenLink(link, "lblinfo");
}

}  // namespace xpexam::home
