#pragma once
// A file's bytes as they are, and text cut at its line feeds: what the approved records are
// read and compared by.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace xpexam::testing {

// "" when the file cannot be read.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace xpexam::testing
