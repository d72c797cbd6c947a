/*
 * Declares the check box control: a windowed, focusable control with a caption and a three-state
 * Value. Its private Toggle routes user toggles through SetValue, so Click always comes from the
 * value change itself.
 */
#pragma once
// The check box: a box and a caption, unchecked, checked or greyed; Click is raised whenever
// Value changes, by the user or by code.
#include <string>

#include "forms/text_control.h"

namespace xpexam::forms {

class CheckBox : public TextControl {
 public:
  CheckBox(Container& container, std::string name, int index = -1);
  std::string TypeName() const override { return "CheckBox"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  CheckState Value() const { return value_; }
  void SetValue(CheckState value);

  bool Windowed() const override { return true; }
  bool CanFocus() const override { return true; }
  bool DrawsHover() const override { return true; }
  void CopyFrom(const Control& other) override;

 protected:
  // Returns false so a release is not handled as a click; Click comes from SetValue when Toggle
  // runs.
  bool ClickOnRelease() const override { return false; }
  void Paint(Painter& p, const Rect& r) override;
  void OnMouseDown(int button, int shift, int x, int y) override;
  void OnMouseUp(int button, int shift, int x, int y) override;
  void OnDblClick(int x, int y) override;
  void OnKeyDown(int key_code, int shift) override;
  void OnFocus(bool got) override;
  std::string DumpFields() const override;

 private:
  // Checked goes to unchecked; unchecked and greyed both go to checked.
  void Toggle() { SetValue(value_ == CheckState::kChecked ? CheckState::kUnchecked : CheckState::kChecked); }

  std::string caption_;
  CheckState value_ = CheckState::kUnchecked;
  // Set by a left press or the second press of a double-click, cleared by a left release; it
  // selects the pressed face.
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace xpexam::forms
