// The paper panel: rows of the fixed and random papers with their history, the four views and
// the start of a paper.
#include <algorithm>
#include <iterator>
#include <string>

#include "forms/graphics.h"
#include "frame/data_picture.h"
#include "desktop/papers.h"
#include "desktop/session_plan.h"
#include "desktop/session_start.h"
#include "frame/installation.h"
#include "frame/message_box.h"
#include "frame/settings.h"
#include "home/bank_layout.h"
#include "home/home_screen.h"
#include "home/home_buttons.h"
#include "home/session_launcher.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "session/paper_records.h"
#include "session/record_files.h"
#include "session/record_save_notice.h"

namespace xpexam::home {
namespace {

using frame::DataPicture;
using frame::DataPictureOrNone;
using frame::ScaleX;
using frame::ScaleY;
using platform::TryReport;

// The numerals one to ten that title a paper by its place in its view; a mock paper past the
// tenth has none.
constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
static_assert(desktop::kRandomPapers.Count() <= std::ssize(kNumerals), "a numeral for every random paper");

// The k-th numeral; "" past the last.
std::string Numeral(int k) { return k >= 1 && k <= std::ssize(kNumerals) ? kNumerals[k - 1] : ""; }

// The rows of a view, two papers a row (the paper number's parity picks the column), each view
// from the top row.
constexpr int kPapersPerRow = 2;
constexpr int kFirstRowTop = 120, kRowPitch = 1350, kRowHeight = 1200;  // design twips
static_assert(kFirstRowTop + (desktop::kRandomPapers.Count() - 1) / kPapersPerRow * kRowPitch + kRowHeight <=
                  FrmFengmianControls::kPanelHeight,
              "the random papers' rows fit the panel");

int SprintRule(int papers) {
  if (papers >= 4 && papers <= 7) return 1;
  if (papers >= 8 && papers <= 11) return 3;
  if (papers >= 12 && papers <= 15) return 5;
  return 7;
}

// The score caption and its gap: four blanks, as wide as four digits, before "分".
constexpr const char* kScoreWords = "最好成绩：";
constexpr const char* kScoreGap = "    ";

// Where a caption's first `text` ends, in twips from the caption's left.
double TextEnd(const forms::Label& caption, const std::string& text) {
  forms::TextStyle style;
  style.font = caption.GetFont();
  return forms::PixelsToTwips(forms::MeasureText(text, style).width);
}

// The score stands at its place when it fits before "分"; a wider one (12.5, 97.5, 100) ends
// where the gap ends, never left of the gap's start.
void PlaceScore(forms::Label& score, const forms::Label& caption) {
  const double gap_start = caption.Left() + TextEnd(caption, kScoreWords);
  const double gap_end = caption.Left() + TextEnd(caption, std::string(kScoreWords) + kScoreGap);
  score.SetLeft(std::max(gap_start, std::min(score.Left(), gap_end - score.Width())));
}

// A paper's exam: its questions all start unfinished.
desktop::SessionRequest PaperRequest(desktop::SessionKind kind, int paper) {
  desktop::SessionRequest request;
  request.kind = kind;
  request.list = static_cast<int16_t>(paper);
  request.questionCount = desktop::kPaperQuestions;
  request.marksPastEnd = "F";
  request.tag = kClickTag;
  return request;
}

}  // namespace

void FrmFengmian::CountRandomPapers() {
  mRandomPaperCount = 0;
  TryReport(kBuildTag, [&] {
    const std::vector<std::string> lines = session::ReadRandomPaperList();
    while (mRandomPaperCount < static_cast<int>(lines.size()) && !platform::Trim(lines[mRandomPaperCount]).empty())
      ++mRandomPaperCount;
  });
}

void FrmFengmian::LayOutPaperPanel() {
  PicKaCHLeft.Move(PicUnitLeft.Left(), PicUnitLeft.Top());
  PicKaCHLeft.SetPicture(PicUnitLeft.Picture());
  for (int i = button::kPaperViews.first; i <= button::kPaperViews.last; ++i)
    ClickBotn[i].Move(ScaleX(15), ScaleY(15 + (i - button::kPaperViews.first) * 750), ScaleX(2700), ScaleY(750));
  mLastSprintPaper = SprintRule(frame::installation().paperCount());
  // Each group starts again at the top row: only one group shows at a time.
  for (int i = desktop::kAllPapers.first; i <= desktop::kAllPapers.last; ++i) {
    std::string title;
    forms::Color colour = 0x333333;
    int place = 0;
    if (i <= mLastSprintPaper) {
      title = "冲刺试卷" + Numeral(i + 1), colour = 0xE97F0C, place = i;
    } else if (!desktop::IsRandomPaper(i)) {
      title = "模拟试卷" + Numeral(i - mLastSprintPaper), place = i - mLastSprintPaper - 1;
    } else {
      title = "随机试卷" + Numeral(desktop::RandomPaperPlace(i)), place = i - desktop::kRandomPapers.first;
    }
    LblShiJuanBiao[i].SetCaption(title);
    LblShiJuanBiao[i].SetForeColor(colour);
    ImgShiJuan[i].SetVisible(i <= mLastSprintPaper);
    LblShiJuanDel[i].SetCaption(desktop::IsRandomPaper(i) ? "删除试卷" : "");
    ImgShiJuan[i].SetTop(ScaleY(kFirstRowTop + (place / kPapersPerRow) * kRowPitch));
  }
  mPaperHistory = session::PaperHistory();
  TryReport(kBuildTag, [&] { mPaperHistory.ReadOver(); });
  for (int i = desktop::kAllPapers.first; i <= desktop::kAllPapers.last; ++i) {
    forms::Image& row = ImgShiJuan[i];
    row.Move(ScaleX(2880 + (i % kPapersPerRow) * 4560), row.Top(), ScaleX(4410), ScaleY(kRowHeight));
    if (auto picture = DataPictureOrNone("l20065", kBuildTag)) row.SetPicture(picture);
    struct Place { forms::Label& label; int left, top; };
    for (const Place& p : {Place{LblShiJuanBiao[i], 120, 210}, Place{LblShiJuanTime[i], 120, 555},
                           Place{LblShiJuanSSSS[i], 120, 870}, Place{LblShiJuanScore[i], 1140, 870},
                           Place{LblShiJuanCCC[i], 1800, 870}, Place{LblShiJuanCuoTi[i], 2520, 870},
                           Place{LblShiJuanDel[i], 1800, 225}}) {
      p.label.SetBackStyle(forms::Background::kTransparent);
      p.label.SetAutoSize(true);
      p.label.SetFontSize(ScaleX(p.left == 120 && p.top == 210 ? 10 : 9));
      p.label.Move(row.Left() + ScaleX(p.left), row.Top() + ScaleY(p.top));
    }
    LblShiJuanBiao[i].SetFontBold(true);
    for (forms::Label* l : {&LblShiJuanTime[i], &LblShiJuanSSSS[i], &LblShiJuanCuoTi[i]}) l->SetForeColor(0x666666);
    LblShiJuanSSSS[i].SetCaption(std::string(kScoreWords) + kScoreGap + "分");
    LblShiJuanScore[i].SetFontBold(true);
    LblShiJuanScore[i].SetForeColor(0xE97F0C);
    LblShiJuanScore[i].SetAlignment(forms::TextAlign::kCenter);
    LblShiJuanScore[i].SetCaption("");
    LblShiJuanCCC[i].SetCaption("错题复习");
    LblShiJuanCCC[i].SetForeColor(0xE0);
    LblShiJuanDel[i].SetForeColor(0xE97F0C);
    for (forms::Label* l : {&LblShiJuanCCC[i], &LblShiJuanDel[i]})
      TryReport(kBuildTag, [&] {
        l->SetMousePointer(forms::PointerStyle::kCustom);
        l->SetMouseIcon(DataPicture("9l0015"));
      });
    ClickBotn[button::kPapers.first + i].Move(row.Left() + ScaleX(3000), row.Top() + ScaleY(630), ScaleX(1275), ScaleY(450));
    const std::string wrong = session::ReadPaperWrong(i);
    LblShiJuanCuoTi[i].SetCaption("(" + std::to_string(platform::Len(wrong) / 4) + ")");
    LblShiJuanTime[i].SetCaption("最后考试时间：" + platform::Left(mPaperHistory.Time(i), 16));
    LblShiJuanScore[i].SetCaption(mPaperHistory.Best(i));
    PlaceScore(LblShiJuanScore[i], LblShiJuanSSSS[i]);
  }
  ImgSuiJi.Move(ScaleX(2730), ScaleY(90));
  if (auto picture = DataPictureOrNone("l20066", kBuildTag)) ImgSuiJi.SetPicture(picture);
  ImgSuiJi.SetVisible(false);
  ClickBotn[button::kNewRandomPaper].SetVisible(ImgSuiJi.Visible());
  LblNoHis.SetCaption("您还没有练习过随机试卷！");
  LblNoHis.SetBackStyle(forms::Background::kTransparent);
  LblNoHis.SetAutoSize(true);
  LblNoHis.SetForeColor(0x404040);
  LblNoHis.Move(ScaleX(4680), ScaleY(2160));
  LblNoHis.SetFontSize(ScaleX(20));
  LblNoHis.SetVisible(false);
  ClickBotn_Click(button::kSprintView);
}

void FrmFengmian::ShowPaperView(int index) {
  LblNoHis.SetVisible(false);
  for (int i = button::kPaperViews.first; i <= button::kPaperViews.last; ++i) ClickBotn[i].SetEnabled(true);
  ClickBotn[index].SetEnabled(false);
  int first = 0, last = -1;  // rows shown
  const char* face = nullptr;
  // A bank with fewer fixed papers than sprint rows shows only the papers it holds.
  if (index == button::kSprintView)
    first = desktop::kFixedPapers.first, last = std::min(mLastSprintPaper, frame::installation().paperCount() - 1), face = "l20047";
  if (index == button::kMockView) first = mLastSprintPaper + 1, last = frame::installation().paperCount() - 1, face = "l20048";
  if (index == button::kRandomView)
    first = desktop::kRandomPapers.first, last = desktop::RandomPaperAt(mRandomPaperCount), face = "l20048";
  for (int i = desktop::kAllPapers.first; i <= desktop::kAllPapers.last; ++i) {
    const bool shown = i >= first && i <= last;
    ImgShiJuan[i].SetVisible(shown);
    if (shown) TryReport(kClickTag, [&] { ClickBotn[button::kPapers.first + i].SetPicture(DataPicture(face)); });
  }
  ImgSuiJi.SetVisible(index == button::kNewRandomView);
  if (index == button::kRandomView && mRandomPaperCount == 0) LblNoHis.SetVisible(true);
  ClickBotn[button::kNewRandomPaper].SetVisible(ImgSuiJi.Visible());
  for (int i = desktop::kAllPapers.first; i <= desktop::kAllPapers.last; ++i) {
    const bool shown = ImgShiJuan[i].Visible();
    for (forms::Label* l : {&LblShiJuanBiao[i], &LblShiJuanTime[i], &LblShiJuanSSSS[i], &LblShiJuanScore[i],
                            &LblShiJuanCCC[i], &LblShiJuanCuoTi[i], &LblShiJuanDel[i]})
      l->SetVisible(shown);
    ClickBotn[button::kPapers.first + i].SetVisible(shown);
  }
}

void FrmFengmian::ChoosePaperView() {
  // The sprint papers until every one has a best score of 75 or more.
  for (int p = desktop::kFixedPapers.first; p <= mLastSprintPaper; ++p) {
    const double best = platform::Val(mPaperHistory.Best(p));
    if (best < 75) {
      ClickBotn_Click(button::kSprintView);
      return;
    }
  }
  ClickBotn_Click(button::kMockView);
}

void FrmFengmian::StartPaper(int index) {
  const frame::Installation& inst = frame::installation();
  const int p = index - button::kPapers.first;
  const bool random = desktop::IsRandomPaper(p);
  // Only a paper the bank or the random paper list holds: any other line is no paper.
  if (random ? desktop::RandomPaperPlace(p) > mRandomPaperCount : p >= inst.paperCount()) return;
  desktop::SessionRequest request = PaperRequest(random ? desktop::SessionKind::kRandomPaper : desktop::SessionKind::kFixedPaper, p);
  TryReport(kClickTag, [&] { request.codes = session::ReadPaperCodes(p); });
  desktop::BeginSession(request);
  ShowSession();
}

void FrmFengmian::NewRandomPaper() {
  const frame::Installation& inst = frame::installation();
  PicAd.SetVisible(true);
  // A bank with fewer than 40 questions could never complete a paper: nothing is drawn, and the
  // learner is told why.
  long total = 0;
  for (int u = 0; u < inst.unitCount() && u <= 40; ++u) total += platform::CLng(platform::Val(inst.unitTable(u, 2)));
  if (inst.unitCount() <= 0 || total < desktop::kPaperQuestions) {
    frame::AskInMessageBox(kClickTag, "随机试卷", frame::kNoticeIcon, "\r\n\r\n本题库的题目不足40道，\r\n不能生成随机试卷。");
    return;
  }
  platform::Randomize(static_cast<uint64_t>(platform::TickCount()));
  std::string list;
  while (platform::Len(list) < 4 * desktop::kPaperQuestions) {
    // Only units the table holds, as counted above.
    const long u = static_cast<long>(platform::Rnd() * 1000) % std::min<long>(inst.unitCount(), 41);
    const long count = platform::CLng(platform::Val(inst.unitTable(u, 2)));
    if (count <= 0) continue;  // a unit without questions is drawn again
    const long q = static_cast<long>(platform::Rnd() * 1000) % count + 1;
    const std::string code = platform::ZeroPad(u, 2) + platform::ZeroPad(q, 2);
    if (session::FindInKeyed(session::KeyedCopy(list), code) == 0) list += code;
  }
  desktop::SessionRequest request = PaperRequest(desktop::SessionKind::kRandomPaper, desktop::kNewestRandomPaper);
  request.codes = list;
  request.beforeOpening = [&] { RecordNewRandomPaper(list); };
  desktop::BeginSession(request);
  ShowSession();
}

// The new paper goes first in the random paper list with an empty history and no wrong
// answers; the older papers' records move down one place.
void FrmFengmian::RecordNewRandomPaper(const std::string& list) {
  const platform::WriteFailureWatch writes;
  session::AddRandomPaper({.codes = list, .time = platform::FormatDateTime(platform::Now()),
                           .listedBefore = mRandomPaperCount, .tag = kClickTag});
  // The paper is drawn and starts all the same; only its place in the list is lost.
  session::TellIfNotSaved(writes.firstError(), kClickTag, session::kChangeNotSaved);
}

}  // namespace xpexam::home
