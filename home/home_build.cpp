// The home-screen builder: what it takes from the installed bank and the learner's records.
#include "desktop/answer_input_method.h"
#include "forms/app.h"
#include "forms/color.h"
#include "frame/files.h"
#include "frame/installation.h"
#include "frame/settings.h"
#include "frame/start_window.h"
#include "home/bank_layout.h"
#include "home/home_buttons.h"
#include "home/home_screen.h"
#include "home/head_lines.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "session/record_files.h"

namespace xpexam::home {

void FrmFengmian::BuildHomeScreen() {
  const frame::Installation& inst = frame::installation();
  using platform::TryReport;
  constexpr std::string_view kTag = "fengmaincsh";

  // Bank version: the update list's line 1; footer label 0 shows it as stored.
  std::string version_line;
  TryReport(kTag, [&] { version_line = FirstLine(frame::BankVersionFile()); });
  // An unreadable update list leaves the version empty instead of stopping the build.
  frame::editInstallation().SetBankVersion(platform::Trim(version_line));

  // A bank of another module: the program ends here, saving nothing.
  std::string module_line;
  TryReport(kTag, [&] { module_line = FirstLine(frame::BankModuleFile()); });
  bool other_module = false;
  // The module file's first line is read as a number and compared with productNo; any mismatch
  // ends the program.
  other_module = platform::Val(module_line) != inst.productNo();
  if (other_module) forms::End();

  LblInfo[1].SetCaption("官方网站：" + inst.settings(frame::setting::kWebHost));
  LblInfo[2].SetCaption("客服电话：" + inst.settings(frame::setting::kSupportPhone));
  LblInfo[3].SetCaption("客服QQ：" + inst.settings(frame::setting::kSupportChat));

  bool ime_switch = false;
  TryReport(kTag, [&] { ime_switch = session::ReadImeSwitch(); });
  // If the switch cannot be read, input-method switching stays off.
  desktop::editAnswerInputMethod().SetSwitching(ime_switch);

  SetCaption(frame::kProgramCaption);
  LblCaption.Move(frame::ScaleX(240), frame::ScaleY(120));
  LblCaption.SetFontSize(frame::ScaleX(10));
  LblInfo[0].SetCaption("题库版本：V" + version_line);
  LblCaption.SetCaption(inst.moduleTitle());

  for (int k = 0; k <= 3; ++k) {
    LblInfo[k].SetTop(frame::ScaleY(8670));
    LblInfo[k].SetFontSize(frame::ScaleX(9));
    TryReport(kTag, [&] {
      // A colour setting that cannot be converted is reported, and the label keeps its colour.
      LblInfo[k].SetForeColor(static_cast<forms::Color>(platform::CLng(platform::Val(inst.settings(frame::setting::kFooterColour)))));
    });
    // Footer labels 0 to 3 take their left positions from four consecutive settings entries that
    // start at kFooterLeft.
    LblInfo[k].SetLeft(frame::ScaleX(platform::Val(inst.settings(frame::setting::kFooterLeft + k))));
  }

  // The order matters. The bank layout sets unitCount before the buttons and the progress use it.
  // NormaliseUnitProgress fills unitTable before the unit panel reads it. Each panel is laid out
  // before a click picks its starting view.
  ReadBankLayout();
  CountRandomPapers();
  LayOutButtons();
  NormaliseUnitProgress();
  LayOutUnitPanel();
  // These clicks choose each panel's starting view: all units here, then the sprint paper view and
  // the first help topic.
  ClickBotn_Click(button::kAllUnits);
  LayOutPaperPanel();
  ClickBotn_Click(button::kSprintView);
  LayOutRecordPanels();
  LayOutHelp();
  ClickBotn_Click(button::kHelpTopics.first);
}

}  // namespace xpexam::home
