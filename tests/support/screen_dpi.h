#pragma once
// A screen the scenario runner plays on: its resolution and its size in pixels.
#include <ostream>
#include <string>

namespace xpexam::testing {

struct ScreenDpi {
  int dpi = 96;
  int width = 1024, height = 768;  // the screen, in pixels
  int twips_per_pixel = 15;
  // Where a window of w x h pixels lies when centred on the screen.
  int Left(int w) const { return (width - w) / 2; }
  int Top(int h) const { return (height - h) / 2; }
  // A point of the home window, 800 x 600 pixels centred on the screen, as a script writes it.
  std::string HomeAt(int x, int y) const { return std::to_string(Left(800) + x) + " " + std::to_string(Top(600) + y); }
  std::string Options() const {
    return "--screen " + std::to_string(width) + "x" + std::to_string(height) + " --twips-per-pixel " +
           std::to_string(twips_per_pixel);
  }
  friend void PrintTo(const ScreenDpi& d, std::ostream* os) { *os << d.dpi << " dpi"; }
};

}  // namespace xpexam::testing
