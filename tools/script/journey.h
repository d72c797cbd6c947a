#pragma once
// A journey's record: at each checkpoint of a script, what changed since the checkpoint before
// in everything a learner can see or keep: the windows and controls (forms::DumpState), the
// screen's pixels with the pointer (a hash; the picture is saved when asked), every file the
// program wrote in its folder and its settings store, and the requests the servers got (sorted within a checkpoint).
// The first checkpoint lists everything. Paths of the run's own folders and the server's address
// are written as <program>, <config>, <work> and <server>, and the system's version in an error
// report or the log as <os>, so that a record reads the same on any machine.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace xpexam::script {

struct JourneyOptions {
  std::string program_dir;
  // The settings store's folder (XDG_CONFIG_HOME), listed as <config>; may be empty.
  std::string config_dir;
  // What the runner's server saw since it was last asked, one line each; may be empty.
  std::function<std::vector<std::string>()> take_requests;
  std::string server_url;
  // The runner's own working folder, listed as <work>; may be empty.
  std::string work_dir;
  // Where each checkpoint's screen goes as NN.png; empty: no pictures.
  std::string shots_dir;
  // The screen without the pointer (the windows' line tells where it is and its shape), hashed
  // a word at a time: for records of thousands of checkpoints.
  bool quick_screen = false;
};

class JourneyRecorder {
 public:
  JourneyRecorder(JourneyOptions options, std::ostream& out);
  // Writes checkpoint `label` (at script line `line`; 0: no script): its changes since the one before.
  void Checkpoint(int line, const std::string& label);

 private:
  struct Entry {
    std::string head;                          // "Label LHelp"
    std::vector<std::pair<std::string, std::string>> fields;  // name, value as dumped
  };
  using State = std::vector<std::pair<std::string, Entry>>;  // key, entry in dump order

  State ReadWindows() const;
  std::map<std::string, std::string> ReadFiles() const;
  std::string Normalise(std::string text) const;
  void WriteWindowChanges(const State& now);
  void WriteFileChanges(const std::map<std::string, std::string>& now);

  JourneyOptions options_;
  std::ostream& out_;
  int count_ = 0;
  State windows_;
  // Every line's entry as it stood when last listed: a window shown again is told by what
  // differs from then, not listed anew.
  std::map<std::string, Entry> last_seen_;
  std::string screen_;
  std::map<std::string, std::string> files_;
};

}  // namespace xpexam::script
