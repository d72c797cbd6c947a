/*
 * Records a journey's screen text at named checkpoints and compares it with an approved record of
 * hash lines kept per dpi. Each checkpoint's text becomes "label hash", and the run's list, headed
 * "== code test", must equal that section of "<dpi>dpi.approved". Compare writes under "<dpi>dpi/"
 * of the output folder. On agreement it writes only ".matched.txt" with the full text. Otherwise
 * it writes the new text as ".txt" and the hash lines as ".received", and returns a message naming
 * the first differing checkpoint and, when matched text still agrees with the approved hashes, its
 * first differing line.
 */
#include "tests/support/sweep_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/text_lines.h"

#if defined(XPEXAM_SWEEP_APPROVED) && defined(XPEXAM_SWEEP_OUT)

namespace xpexam::testing {

namespace fs = std::filesystem;

namespace {

std::string Hash(std::string_view bytes) {
  // Each byte is XORed in and the 64-bit state multiplied; the result prints as 16 lowercase hex
  // digits.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// The lines of section "== <code> <test>" of an approved file, its head included; none when
// it has no such section.
std::vector<std::string> ApprovedSection(const std::string& file, const std::string& head) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& line : Lines(file)) {
    // Every "== " line opens or closes the section, so a section runs from its head to the next
    // head; a repeated head adds its lines too.
    if (line.rfind("== ", 0) == 0) in = line == head;
    if (in) out.push_back(line);
  }
  return out;
}

std::string Indented(const std::vector<std::string>& lines, size_t from, size_t count, const std::string& tag) {
  std::string out;
  for (size_t i = from; i < std::min(from + count, lines.size()); ++i) out += "  " + tag + lines[i] + "\n";
  if (lines.size() > from + count) out += "  " + tag + "... (" + std::to_string(lines.size() - from - count) + " lines more)\n";
  return out;
}

}  // namespace

std::string SweepRecordName::Path() const { return std::to_string(dpi) + "dpi/" + code + "-" + test; }

std::vector<std::string> SweepHashLines(const std::vector<std::pair<std::string, std::string>>& checkpoints) {
  std::vector<std::string> out;
  for (const auto& [label, body] : checkpoints) out.push_back(label + " " + Hash(body));
  return out;
}

std::vector<std::pair<std::string, std::string>> SweepCheckpoints(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) {
      // "== N label"
      const size_t space = line.find(' ', 3);
      // The label is everything after the number, spaces included; lines before the first head
      // belong to no checkpoint and are dropped.
      out.emplace_back(space == std::string::npos ? "" : line.substr(space + 1), "");
    } else if (!out.empty()) {
      // getline strips each newline, so it is put back to rebuild the text as Compare wrote it.
      out.back().second += line + "\n";
    }
  }
  return out;
}

SweepRecord::SweepRecord(SweepRecordName name, const std::string& program_dir, const std::string& config_dir)
    : name_(std::move(name)) {
  script::JourneyOptions options;
  options.program_dir = program_dir;
  options.config_dir = config_dir;
  options.quick_screen = true;
  recorder_ = std::make_unique<script::JourneyRecorder>(options, text_);
}

void SweepRecord::Checkpoint(const std::string& label) {
  // The recorder writes into text_, which each call empties, so it holds only this checkpoint's
  // text.
  recorder_->Checkpoint(0, label);
  std::string chunk = text_.str();
  text_.str("");
  // Drops the first line; with no newline, npos + 1 wraps to 0 and nothing is dropped.
  chunk.erase(0, chunk.find('\n') + 1);
  checkpoints_.emplace_back(label, std::move(chunk));
}

std::string SweepRecord::Compare() const {
  const fs::path out_dir = fs::path(XPEXAM_SWEEP_OUT) / (std::to_string(name_.dpi) + "dpi");
  fs::create_directories(out_dir);
  const std::string stem = name_.code + "-" + name_.test;
  const fs::path text_file = out_dir / (stem + ".txt"), matched_file = out_dir / (stem + ".matched.txt"),
                 received_file = out_dir / (stem + ".received");
  std::string text;
  for (size_t i = 0; i < checkpoints_.size(); ++i)
    text += "== " + std::to_string(i + 1) + " " + checkpoints_[i].first + "\n" + checkpoints_[i].second;
  const std::string head = "== " + name_.code + " " + name_.test;
  std::vector<std::string> got = SweepHashLines(checkpoints_);
  got.insert(got.begin(), head);
  const fs::path approved_file = fs::path(XPEXAM_SWEEP_APPROVED) / (std::to_string(name_.dpi) + "dpi.approved");
  const std::vector<std::string> want = ApprovedSection(ReadAll(approved_file), head);
  auto agrees = [&](const std::vector<std::pair<std::string, std::string>>& checkpoints) {
    std::vector<std::string> hashes = SweepHashLines(checkpoints);
    hashes.insert(hashes.begin(), head);
    return hashes == want;
  };
  // On agreement the run's text becomes the matched text and the files of an earlier failing run
  // are removed.
  if (got == want) {
    fs::remove(received_file);
    fs::remove(text_file);
    std::ofstream(matched_file, std::ios::binary) << text;
    return "";
  }
  // The text of the last run that agreed with the approved copy, when it still does: the text
  // of the run before when the approved copy has since taken it.
  if (fs::exists(text_file) && agrees(SweepCheckpoints(ReadAll(text_file)))) fs::rename(text_file, matched_file);
  std::vector<std::pair<std::string, std::string>> approved_text;
  if (fs::exists(matched_file)) approved_text = SweepCheckpoints(ReadAll(matched_file));
  // Matched text whose hashes no longer agree would show the wrong lines, so it is not used.
  if (!agrees(approved_text)) approved_text.clear();
  std::ofstream(text_file, std::ios::binary) << text;
  {
    std::ofstream received(received_file, std::ios::binary);
    for (const std::string& line : got) received << line << "\n";
  }

  const std::string what = "question " + name_.code + " (unit " + std::to_string(name_.unit) + ", question " +
                           std::to_string(name_.number) + ") at " + std::to_string(name_.dpi) + " dpi, " +
                           (name_.test == "demo" ? "its demonstration" : "its steps on the desktop") + ": ";
  std::string message;
  size_t at = 1;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  const size_t checkpoint = at - 1;
  if (want.empty()) {
    message = what + "no approved record (no section \"" + head + "\" in " + approved_file.string() + ")\n";
  } else if (at >= got.size()) {
    message = what + "the record ends after " + std::to_string(checkpoints_.size()) + " checkpoints; the approved one goes on at " +
              want[at].substr(0, want[at].rfind(' ')) + "\n";
  } else {
    const std::string label = checkpoints_[checkpoint].first;
    message = what + "differs from the approved record first at " + label +
              (at < want.size() && want[at].substr(0, want[at].rfind(' ')) != label
                   ? " (the approved record has " + want[at].substr(0, want[at].rfind(' ')) + " there)"
                   : at >= want.size() ? " (the approved record ends before it)" : "") +
              "\n";
    const std::vector<std::string> received_lines = Lines(checkpoints_[checkpoint].second);
    // With approved text known, shows the first differing line and up to 8 lines from it on each
    // side.
    if (checkpoint < approved_text.size()) {
      const std::vector<std::string> approved_lines = Lines(approved_text[checkpoint].second);
      size_t line = 0;
      while (line < approved_lines.size() && line < received_lines.size() && approved_lines[line] == received_lines[line]) ++line;
      message += "  line " + std::to_string(line + 1) + " of " + label + ":\n" + Indented(approved_lines, line, 8, "approved: ") +
                 Indented(received_lines, line, 8, "received: ");
    } else {
      // Without approved text, shows up to 40 received lines.
      message += "  received at " + label + ":\n" + Indented(received_lines, 0, 40, "received: ") +
                 "  the approved side: tools/scripts/sweep_approved.sh " + name_.Path() +
                 " (builds the approved commit in a scratch folder and shows the first differing lines)\n";
    }
  }
  message += "  new record: " + text_file.string() + "\n  approve after reading: tools/scripts/approve_sweep.sh " + name_.Path();
  return message;
}

}  // namespace xpexam::testing

#endif
