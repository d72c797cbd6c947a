#pragma once
// Stands in for the desktop's handler while it lives: notes each target handed over and keeps
// what became of it for the test to settle, so that no program runs and nobody waits for one.
#include <memory>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace xpexam::testing {

class ShellStandIn {
 public:
  ShellStandIn() {
    platform::SetShellStandIn([this](const std::string& target) -> std::shared_ptr<platform::ShellOpening> {
      targets_.push_back(target);
      if (!starts_) return nullptr;
      openings_.push_back(std::make_shared<platform::ShellOpening>());
      return openings_.back();
    });
  }
  ~ShellStandIn() { platform::SetShellStandIn(nullptr); }
  ShellStandIn(const ShellStandIn&) = delete;
  ShellStandIn& operator=(const ShellStandIn&) = delete;

  // Whether a handler can be started at all; when not, the targets are still noted.
  void SetStarts(bool starts) { starts_ = starts; }
  // The targets handed over so far, in order.
  const std::vector<std::string>& targets() const { return targets_; }
  // What became of the handlers started so far, in order; each runs until settled.
  const std::vector<std::shared_ptr<platform::ShellOpening>>& openings() const { return openings_; }

 private:
  bool starts_ = true;
  std::vector<std::string> targets_;
  std::vector<std::shared_ptr<platform::ShellOpening>> openings_;
};

}  // namespace xpexam::testing
