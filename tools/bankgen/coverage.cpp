/*
 * Builds a Markdown table showing which questions in the bank use each form of step code and each
 * notable mix of record fields. Rows() pairs every table row with a test: one row per code form
 * that FamilyWords names for each family in desktop::kStepCodeFamilies, checked against that
 * family's own code list, and then a fixed list of combinations. CoverageTable walks every unit
 * and question and labels each question UUQQ, from its unit index and its 1-based question index.
 * It files that label under every row that at least one of the question's records passes. Picture
 * questions and questions whose text holds '|' get two extra rows at the end.
 */
#include "tools/bankgen/coverage.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "desktop/step_family.h"

namespace xpexam::bankgen {
namespace {

// One table line's first two cells: the code form or combination as printed, and its description.
struct Row {
  std::string key, meaning;
};

using desktop::StepCodeFamily;

// The table's words for the forms of a family's codes, in the order of the family's row: the key
// and its meaning. A new family stops the build here until the generator names its codes.
std::vector<Row> FamilyWords(StepCodeFamily family) {
  using F = StepCodeFamily;
  switch (family) {
    // kNone and kFinal fall through to the same empty list, so neither family gets a row.
    case F::kNone:   // no check completes them: the sample writes none
    case F::kFinal:  // every question ends with one
      return {};
    case F::kClick: return {{"0001", "单击目标框"}};
    case F::kDoubleClick: return {{"0002", "双击目标框"}};
    case F::kRightPress: return {{"0003", "右键按下目标框"}};
    case F::kPress: return {{"9SBB", "带修饰键按下鼠标键"}};
    case F::kHover: return {{"0030", "指向目标框"}};
    case F::kKey: return {{"6SKK", "松开按键(含组合键)"}};
    // The three popup forms are paired by position with the family's first three codes in Rows, so
    // their order must follow the family's row.
    case F::kPopupMenu: return {{"3MGI", "快捷菜单类型 1"}, {"4MGI", "快捷菜单类型 2"}, {"5MGI", "快捷菜单类型 3"}};
    case F::kTypeAnswer: return {{"0020", "输入(不区分大小写)"}};
    case F::kTypePassword: return {{"0021", "密码框输入"}};
    case F::kTypeAndEnter: return {{"0022", "输入后按回车键"}};
    case F::kSelectHintText: return {{"0023", "用鼠标选定文字"}};
    case F::kTypeAndEnterPrompted: return {{"0024", "输入后按回车键(提示不同)"}};
    case F::kTypeExactCase: return {{"0025", "输入(区分大小写)"}};
    case F::kTypeThenClick: return {{"0026", "输入后单击目标框"}};
    case F::kTypeMultiLine: return {{"0027", "多行文本框输入"}};
    case F::kTypeInCell: return {{"0028", "单元格/编辑栏输入"}};
    case F::kRubberBand: return {{"004S", "框选"}};
    case F::kDrag: return {{"005S", "拖动"}};
    case F::kMenuBar: return {{"7000", "菜单栏"}};
    // Keys holding letters such as xx, nnn or NN are only printed; matching uses the family's
    // lead, never the key.
    case F::kHandleDrag: return {{"80xx", "拖动控制点(8001-8004, 8006-8009)"}};
    case F::kAutomatic: return {{"8888", "自动步骤"}};
    case F::kList: return {{"Lnnn", "列表"}};
    case F::kLocationList: return {{"K#NN", "位置列表"}};
    case F::kDemonstrationOnly: return {{"2000", "仅演示(用 P 按键完成)"}};
  }
  // Reached only for a value outside the enumerators; it adds no rows.
  return {};
}

using Test = std::function<bool(const Record&)>;

// The rows of the table, in order, with the test that puts a record in each: a row for every
// form of every family's codes as the program reads them, then the combinations.
std::vector<std::pair<Row, Test>> Rows() {
  // Each family's words are matched by index to its code forms. Forms past the last word get no
  // row, but a word without a form, or with an empty lead, stops the build with logic_error.
  std::vector<std::pair<Row, Test>> rows;
  for (StepCodeFamily family : desktop::kStepCodeFamilies) {
    const std::vector<Row> words = FamilyWords(family);
    const auto& forms = desktop::StepFamily(family).codes;
    for (size_t i = 0; i < words.size(); ++i) {
      if (i >= forms.size() || forms[i].lead.empty())
        throw std::logic_error("the coverage table names more code forms than " + words[i].key + "'s family has");
      const std::string lead(forms[i].lead);
      // A record counts under a row only if its code both classifies into this family and starts
      // with this form's lead.
      rows.emplace_back(words[i], [family, lead](const Record& r) {
        return desktop::ClassifyStepCode(r.code) == family && r.code.starts_with(lead);
      });
    }
  }
  // Combination tests read fixed positions. For example, a record whose param is "00000XA000" has
  // 'X' at index 5 and 'A' at index 6, so it counts under layout A. The P and R rows test only the
  // first character of alternative.
  const std::vector<std::pair<Row, Test>> combinations = {
      {{"P", "按键替代(86 位为 P)"}, [](const Record& r) { return r.alternative.rfind("P", 0) == 0; }},
      {{"R", "右键替代(86 位为 R)"}, [](const Record& r) { return r.alternative.rfind("R", 0) == 0; }},
      {{"S/M 指针", "指向时的标准/自定义指针"},
       [](const Record& r) { return desktop::ClassifyStepCode(r.code) == StepCodeFamily::kHover && r.pointer[0] == 'M'; }},
      {{"固定位置菜单", "左键在固定位置打开快捷菜单"},
       [](const Record& r) {
         // Counts popup steps whose param is not all zeros from index 5 on.
         return desktop::ClassifyStepCode(r.code) == StepCodeFamily::kPopupMenu && r.param.substr(5) != "00000";
       }},
      {{"11111", "显示菜单栏但无目标"}, [](const Record& r) { return r.param == "1111100000"; }},
      {{"X A", "选项卡布局 A"}, [](const Record& r) { return r.param[5] == 'X' && r.param[6] == 'A'; }},
      {{"X B", "选项卡布局 B"}, [](const Record& r) { return r.param[5] == 'X' && r.param[6] == 'B'; }},
      {{"X C", "选项卡布局 C"}, [](const Record& r) { return r.param[5] == 'X' && r.param[6] == 'C'; }},
      {{"X D", "选项卡布局 D"}, [](const Record& r) { return r.param[5] == 'X' && r.param[6] == 'D'; }},
      {{"Q", "返回区域"}, [](const Record& r) { return r.param[0] == 'Q'; }},
      {{"Label4", "第二按下区域(无 EE)"}, [](const Record& r) { return r.has_label4 && !r.ee; }},
      {{"格式", "文本框格式(字号、对齐、字形、字体、颜色)"},
       [](const Record& r) { return r.has_textbox && r.code[0] == '0' && r.param != "0000000000"; }},
      {{"提示", "工具提示"}, [](const Record& r) { return r.tooltip_line > 0; }},
  };
  // The combinations go after all family rows, so the printed table lists the code forms first.
  rows.insert(rows.end(), combinations.begin(), combinations.end());
  return rows;
}

}  // namespace

// Returns the table as Markdown text, one row per entry of Rows() plus the picture and '|' rows. A
// question is added at most once per row, because the inner loop stops at its first matching
// record.
std::string CoverageTable(Bank& bank) {
  auto rows = Rows();
  std::vector<std::vector<std::string>> hits(rows.size());
  std::vector<std::string> pictures, bars;
  for (size_t u = 0; u < bank.units().size(); ++u)
    for (size_t q = 0; q < bank.units()[u].questions.size(); ++q) {
      const Question& question = *bank.units()[u].questions[q];
      // Pads to two digits: unit 3, question index 4 gives "0305". Values of 100 or more keep all
      // their digits.
      auto two = [](size_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
      std::string code = two(u) + two(q + 1);
      // A question whose text starts with "picture" goes only to the picture row. Because of the
      // else, it is never also listed for '|'.
      if (question.text().rfind("picture", 0) == 0) pictures.push_back(code);
      else if (question.text().find('|') != std::string::npos) bars.push_back(code);
      for (size_t i = 0; i < rows.size(); ++i)
        for (const auto& r : question.records())
          if (rows[i].second(r)) {
            hits[i].push_back(code);
            break;
          }
    }
  // Prints at most six codes. With eight hits it prints the first six, then " … (8)".
  auto list = [](const std::vector<std::string>& codes) {
    std::string s;
    for (size_t i = 0; i < codes.size() && i < 6; ++i) s += (i ? ", " : "") + codes[i];
    if (codes.size() > 6) s += " … (" + std::to_string(codes.size()) + ")";
    return s;
  };
  std::string out = "| 代码或组合 | 含义 | 题目(UUQQ) |\n|---|---|---|\n";
  for (size_t i = 0; i < rows.size(); ++i)
    out += "| " + rows[i].first.key + " | " + rows[i].first.meaning + " | " + list(hits[i]) + " |\n";
  out += "| picture | 图片题 | " + list(pictures) + " |\n";
  // The pipe is escaped so the Markdown row keeps three cells.
  out += "| \\| | 题目文字换行 | " + list(bars) + " |\n";
  return out;
}

}  // namespace xpexam::bankgen
