// The help panel: five topic buttons and the topic page.
#include <string>

#include "frame/data_picture.h"
#include "frame/installation.h"
#include "home/home_screen.h"
#include "home/home_buttons.h"

namespace xpexam::home {
namespace {

using frame::ScaleX;
using frame::ScaleY;
using platform::TryReport;

// Indexed by topic, 0 to 4, in the order of the help topic buttons.
const char* const kTopicTitles[] = {"软件介绍", "备考指南", "考试大纲", "答题技巧", "常见问题"};

}  // namespace

void FrmFengmian::LayOutHelp() {
  // The help panel copies the unit panel's left picture and position, so LayOutUnitPanel must run
  // first.
  PicHelpLeft.Move(PicUnitLeft.Left(), PicUnitLeft.Top());
  PicHelpLeft.SetPicture(PicUnitLeft.Picture());
  // The buttons stack 750 apart: the third topic's button sits at 15 + 2 * 750 = 1515.
  for (int i = button::kHelpTopics.first; i <= button::kHelpTopics.last; ++i)
    ClickBotn[i].Move(ScaleX(15), ScaleY(15 + (i - button::kHelpTopics.first) * 750), ScaleX(2700), ScaleY(750));
  WebHelpCON.Move(ScaleX(2880), ScaleY(870), ScaleX(9090), ScaleY(5880));
  LlbHelpCAP.SetCaption("");
  LlbHelpCAP.SetBackStyle(forms::Background::kTransparent);
  LlbHelpCAP.SetAutoSize(true);
  LlbHelpCAP.SetAlignment(forms::TextAlign::kCenter);
  LlbHelpCAP.SetFontBold(true);
  LlbHelpCAP.SetForeColor(0x00E97F0C);
  LlbHelpCAP.Move(ScaleX(6960), ScaleY(240));
  LlbHelpCAP.SetFontSize(20 * frame::installation().scaleX());
}

void FrmFengmian::ShowHelpTopic(int index) {
  for (int i = button::kHelpTopics.first; i <= button::kHelpTopics.last; ++i) ClickBotn[i].SetEnabled(true);
  const int topic = index - button::kHelpTopics.first;
  // Topic pages are files in the data folder: topic 3 opens dataPath + "l38183.mxy".
  const std::string page = frame::installation().dataPath() + "l3818" + std::to_string(topic) + ".mxy";
  LlbHelpCAP.SetCaption(kTopicTitles[topic]);
  // Every button is enabled first and then the chosen one is disabled, which marks the topic being
  // shown.
  ClickBotn[index].SetEnabled(false);
  // A missing page shows an empty page.
  TryReport(kClickTag, [&] { WebHelpCON.Navigate(page); });
}

}  // namespace xpexam::home
