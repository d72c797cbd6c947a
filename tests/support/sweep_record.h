#pragma once
// The sample sweep's record of one question played one way at one dpi: at each checkpoint (a
// demonstration's tick, a step on the desktop) what changed since the one before, as a journey
// records it: every window and control, the screen's hash, the files the program wrote.
//
// The approved copy (tests/sweep/<dpi>dpi.approved, a section "== <code> <test>" a record) keeps
// one line a checkpoint, its label and a hash of what it recorded: the text of a whole sample is
// rebuilt from the approved commit when wanted (tools/scripts/sweep_approved.sh). The text of
// each run goes to the build folder (sweep/<dpi>dpi/<code>-<test>.txt), and that of the last run
// that agreed with the approved copy stays beside it (.matched.txt), so that a difference found
// later names its first differing lines on both sides without a rebuild.
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/script/journey.h"

namespace xpexam::testing {

struct SweepRecordName {
  std::string code;
  int unit = 0;    // as the bar counts them, from 1
  int number = 0;  // within the unit, from 1
  int dpi = 96;
  std::string test;  // "demo" or "desktop"

  // "96dpi/0004-demo", the record's name in the build folder and to the scripts.
  std::string Path() const;
};

class SweepRecord {
 public:
  SweepRecord(SweepRecordName name, const std::string& program_dir, const std::string& config_dir);
  // What the learner sees now and the files, as checkpoint `label` ("tick 12", "step 3").
  void Checkpoint(const std::string& label);
  // Writes the record to the build folder and compares it with the approved copy: "" when
  // they agree, else the question, the checkpoint and the first differing lines.
  std::string Compare() const;

 private:
  SweepRecordName name_;
  std::ostringstream text_;
  std::unique_ptr<script::JourneyRecorder> recorder_;
  // Each checkpoint's label and what it recorded, the line "== N label" left out.
  std::vector<std::pair<std::string, std::string>> checkpoints_;
  size_t written_ = 0;
};

// One line a checkpoint: its label and a hash of what it recorded.
std::vector<std::string> SweepHashLines(const std::vector<std::pair<std::string, std::string>>& checkpoints);
// The checkpoints of a record's text as its .txt file holds it.
std::vector<std::pair<std::string, std::string>> SweepCheckpoints(const std::string& text);

}  // namespace xpexam::testing
