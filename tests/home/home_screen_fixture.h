#pragma once
// The home screen on a scratch installation of four units (2, 2, 2 and 5 questions, unit 3 with
// its own step and index files), and the paper panel's eight fixed papers on top of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/pictures.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "frame/message_box.h"
#include "session/session_exit.h"
#include "session/sign_in.h"
#include "home/home_screen.h"
#include "desktop/session_files.h"
#include "platform/codepage.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/frame/message_box_access.h"
#include "tests/home/home_access.h"
#include "tests/support/installation.h"
#include "tests/support/file_names.h"

namespace xpexam::home::testing {

using desktop::testing::DesktopTest;
using desktop::testing::StepLine;

class HomeScreenTest : public DesktopTest {
 protected:
  HomeScreenTest() {
    frame::editInstallation().SetProductNo(5);
    Write(InstallName(frame::BankModuleFile()), {"5"});
    // Four units of 2, 2, 2 and 5 questions.
    Write(InstallName(frame::BankLayoutFile()), {"0104", "02020205"});
    Write(InstallName(frame::UnitProgressFile()), {"TT", "FF", "TF", "TTFTF"});
    for (int u = 0; u < 4; ++u) frame::editInstallation().SetUnitTable(u, 1, "单元" + std::to_string(u));
    // Unit 3's own files: questions of 1, 2, 1, 1 and 2 records.
    Write(InstallName(frame::SlotStepFile(23)), {StepLine({{8, "9999"}, {12, "q1"}}), StepLine({{8, "0001"}, {12, "q2"}}),
                              StepLine({{8, "9999"}, {12, "q2"}}), StepLine({{8, "9999"}, {12, "q3"}}),
                              StepLine({{8, "9999"}, {12, "q4"}}), StepLine({{8, "0001"}, {12, "q5"}}),
                              StepLine({{8, "9999"}, {12, "q5"}})});
    Write(InstallName(frame::SlotIndexFile(23)), {"030101第一题", "030202第二题|两行", "030301第三题", "030401第四题", "030502第五题"});
    for (int i = 0; i <= 99; ++i) Picture("l200" + platform::ZeroPad(i, 2));
  }
  FrmFengmian& Home() { return FrmFengmian::Get(); }
  std::string Bytes(const std::string& name) { return platform::ReadFileBytes(dir_ / name).value_or("<missing>"); }
  std::string GbkFile(const std::vector<std::string>& lines) {
    Write("expected.txt", lines);
    return Bytes("expected.txt");
  }
  // Presses a button and returns the prompt of the message box it showed ("" for none), which
  // is answered with answer (1 the first button).
  std::string Press(int index, int answer = 0) {
    std::string prompt;
    in_.Call([&] {
      if (!frame::FrmQOMSGBOX::IsLoaded()) return;
      prompt = Ui(frame::FrmQOMSGBOX::Get()).LblPrompt.Caption();
      Ui(frame::FrmQOMSGBOX::Get()).LblClick.Click(answer);
    });
    Act(Home()).ClickBotn_Click(index);
    return prompt;
  }
  std::string Start() { return Press(20); }
  // Every session ends by unloading the bar, so the next one loads it afresh.
  void EndBarSession() {
    if (!session::FrmTm::IsLoaded()) return;
    session::editSessionExit().AllowBarClose();
    session::FrmTm::Get().Unload();
    session::editSessionExit().KeepBarOpen();
  }
};

class PaperPanelTest : public HomeScreenTest {
 protected:
  PaperPanelTest() {
    // Eight fixed papers: sprint papers 0 to 3, mock papers 4 to 7; paper p's codes on line p + 3.
    std::vector<std::string> layout = {"0804", "02020205"};
    for (int p = 0; p < 8; ++p) layout.push_back(p == 5 ? "0301030203030304" : "0301");
    Write(InstallName(frame::BankLayoutFile()), layout);
  }
  std::vector<int> ShownRows() {
    std::vector<int> rows;
    for (int i = 0; i <= 29; ++i)
      if (Ui(Home()).ImgShiJuan[i].Visible()) rows.push_back(i);
    return rows;
  }
};

}  // namespace xpexam::home::testing
