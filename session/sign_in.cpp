// The simulated sign-in.
#include "session/sign_in.h"

#include "desktop/desktop_window.h"
#include "desktop/session_plan.h"
#include "forms/backend.h"
#include "forms/msgbox.h"
#include "frame/candidate.h"
#include "frame/data_picture.h"
#include "frame/installation.h"
#include "frame/link_cursor.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "session/question_bar.h"
#include "session/hooks.h"
#include "session/session_exit.h"

namespace xpexam::session {

using frame::DataPicture;
using frame::DataPictureOrNone;
using platform::Try;
using platform::TryEach;
using namespace frame;

namespace {

// The back colour of both sign-in pages.
constexpr forms::Color kPageColor = 0x00FEF9F6;

}  // namespace

// Trims the input, pads it with "00" and keeps the last two characters: "5" gives "05", "" gives
// "00" and "123" gives "23".
std::string SeatNumber(const std::string& typed) { return platform::Right("00" + platform::Trim(typed), 2); }

// Input shorter than 18 characters is filled on the left with the tail of kSampleIdCard. Longer
// input keeps only its last 18 characters.
std::string IdCardNumber(const std::string& typed) {
  return platform::Right(std::string(kSampleIdCard) + platform::Trim(typed), 18);
}

FrmLogon::FrmLogon() : FrmLogonControls(static_cast<forms::Form&>(*this)) {
  SetBorderStyle(forms::WindowBorder::kNone);
  SetWindowState(forms::WindowSize::kMaximized);
  SetBackColor(0x00808040);
  for (forms::PictureBox* page : {&Picture1, &Picture2}) {
    page->SetBorderStyle(forms::BoxBorder::kNone);
    page->SetBackColor(kPageColor);
    page->Move(0, 0, 12000, 9000);
  }
  const forms::Font font{"宋体", 12, true};
  TxtZwh.SetFont(font);
  // Three characters may be typed, but SeatNumber keeps only the last two.
  TxtZwh.SetMaxLength(3);
  TxtZwh.SetText("18");
  // The sizes set here are the 96 dpi bases that Form_Load multiplies by the installation's scale.
  TxtZwh.Move(0, 0, 1200, 360);
  TxtSFZ.SetFont(font);
  TxtSFZ.SetMaxLength(18);
  TxtSFZ.SetText(kSampleIdCard);
  TxtSFZ.Move(0, 0, 2880, 360);
  for (forms::Label* area : {&CmdLog, &CmdExit}) {
    area->SetBackStyle(forms::Background::kTransparent);
    area->Move(0, 0, 1335, 495);
    area->SetMousePointer(forms::PointerStyle::kCustom);
  }
  for (forms::Label* l : {&LblName, &LblZwh, &LblCC, &LblKm, &LblSfz, &LblDah, &LblDate}) {
    l->SetBackStyle(forms::Background::kTransparent);
    l->SetAutoSize(true);
    l->SetFont(font);
  }
  P2.SetBorderStyle(forms::BoxBorder::kNone);
  P2.Move(0, 0, 10335, 180);
  LJD.SetBackColor(0x00FF0000);
  LJD.Move(0, 0, 255, 375);
  TxtSFZ.KeyPress = [this](int& k) { TxtSFZ_KeyPress(k); };
  CmdLog.Click = [this] { CmdLog_Click(); };
  CmdExit.Click = [this] { CmdExit_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
}

void FrmLogon::Form_Load() {
  const frame::Installation& inst = frame::installation();
  Try([&] { SetIcon(DataPicture("l62011")); });
  // Sizes and fonts scale with the places, so the boxes and lines keep their 96 dpi spacing.
  auto scaled = [&](forms::Control& c, double left, double top) {
    // Scales the control's current size as well as its place, so each control must pass through
    // this only once.
    c.Move(left * inst.scaleX(), top * inst.scaleY(), c.Width() * inst.scaleX(), c.Height() * inst.scaleY());
  };
  scaled(TxtZwh, 5070, 4440);
  scaled(TxtSFZ, 5070, 4905);
  scaled(CmdLog, 4275, 5640);
  scaled(CmdExit, 6660, 5640);
  forms::TextControl* const texts[] = {&TxtZwh, &TxtSFZ, &LblName, &LblZwh, &LblCC, &LblKm, &LblSfz, &LblDah, &LblDate};
  // Every font is scaled by the horizontal factor alone.
  for (forms::TextControl* t : texts) t->SetFontSize(12 * inst.scaleX());
  TryEach([&] { CmdLog.SetMouseIcon(frame::LinkCursor()); },
          [&] { CmdExit.SetMouseIcon(frame::LinkCursor()); });
  struct Place {
    forms::Label* label;
    double left, top;
  };
  const Place places[] = {{&LblName, 4080, 2610}, {&LblZwh, 4080, 2940}, {&LblCC, 4080, 3300},
                          {&LblKm, 2505, 4215},   {&LblSfz, 2505, 4590}, {&LblDah, 2505, 4950},
                          {&LblDate, 2505, 5250}};
  // Only the label's place is scaled here, because AutoSize sizes it from its scaled font.
  for (const Place& p : places) p.label->Move(p.left * inst.scaleX(), p.top * inst.scaleY());
  scaled(P2, 1110, 7980);
  scaled(LJD, 0, 0);
  if (auto picture = DataPictureOrNone("9l0056")) Picture1.SetPicture(picture);
  if (auto picture = DataPictureOrNone("9l0057")) Picture2.SetPicture(picture);
  desktop::ReopenTextFile();
  Try([] { desktop::ReopenSlotFiles(); });
}

void FrmLogon::Timer1_Timer() {
  Picture1.Move(0, 0);
  Picture2.Move(0, 0);
  Picture1.SetVisible(true);
  Picture2.SetVisible(false);
  // Disabling itself makes this a one-tick reset to the first page.
  Timer1.SetEnabled(false);
}

void FrmLogon::TxtSFZ_KeyPress(int& key_ascii) {
  const bool digit = key_ascii >= '0' && key_ascii <= '9';
  // X is accepted only as the 18th character, once 17 are typed. Backspace passes through, and
  // setting any other key to 0 cancels it.
  const bool check_letter = (key_ascii == 'X' || key_ascii == 'x') && platform::Len(TxtSFZ.Text()) >= 17;
  if (!digit && !check_letter && key_ascii != forms::kKeyBack) key_ascii = 0;
}

void FrmLogon::CmdLog_Click() {
  // This reference is read after the edits below, so the labels show the stored, normalised
  // values.
  const frame::Candidate& candidate = frame::candidate();
  editSessionExit().KeepBarOpen();
  frame::editCandidate().SetSeatNo(SeatNumber(TxtZwh.Text()));
  frame::editCandidate().SetSittingNo("18");
  frame::editCandidate().SetIdCardNo(IdCardNumber(TxtSFZ.Text()));
  frame::editCandidate().SetArchiveNo("888888");
  LblName.SetCaption(candidate.name());
  LblZwh.SetCaption(candidate.seatNo());
  LblCC.SetCaption(candidate.sittingNo());
  LblKm.SetCaption(installation().moduleName());
  LblSfz.SetCaption(candidate.idCardNo());
  LblDah.SetCaption(candidate.archiveNo());
  LblDate.SetCaption(platform::FormatChineseDate(platform::Now()));
  Picture1.SetVisible(false);
  Picture2.SetVisible(true);
  // Moves to the second page and starts the progress bar that ends the sign-in.
  Timer2.SetEnabled(true);
}

void FrmLogon::Timer2_Timer() {
  // At scale 1, LJD starts 255 wide and grows by 1500 each tick. After 6 ticks it is 9255, which
  // is not past P2's 10335, so it returns; the 7th tick makes 10755 and the sign-in finishes.
  LJD.SetWidth(LJD.Width() + 1500 * installation().scaleX());
  if (LJD.Width() <= P2.Width()) return;
  Unload();
  // The exam start time is noted before the cursor goes to question 1, which the bar reads at its
  // next tick.
  desktop::NoteExamStarted(platform::FormatDateTime(platform::Now()));
  desktop::editCursor().GoToQuestion(1);
  FrmTm::Get().ReadQuestionAtNextTick();
  desktop::FrmMain::Get().Show();
  FrmTm::Get().Show();
}

void FrmLogon::CloseRequested() {
  // Exiting is offered only while the first page is showing, so a close during the progress page
  // is ignored.
  if (Picture1.Visible() && !Picture2.Visible()) CmdExit_Click();
}

void FrmLogon::CmdExit_Click() {
  // The default button is the second one, so pressing Enter does not exit.
  const int answer = forms::MsgBox("确实要退出考试系统吗？", forms::kYesNo + forms::kQuestion + forms::kDefaultButton2, installation().settings(frame::setting::kBrand) + "Quellix");
  if (answer != forms::kYes) return;
  Unload();
  // kNone is passed because no home panel is to be shown after the sign-in is abandoned.
  gSessionHooks.onSessionEnded(desktop::HomePanel::kNone);
}

}  // namespace xpexam::session
