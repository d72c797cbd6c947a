/*
 * Renders the standard mouse pointer shapes as 32x32 pictures with a hot spot. Each shape is a
 * list of Layers of character art, taken from fixed tables or generated by Plot from a geometric
 * rule, and sometimes transposed or mirrored. ShapeOf picks the layers and hot spot for a pointer
 * style, Render rasterises them into a pixel grid with optional outline rims, and Picture::Drawn
 * paints that grid with cairo. StandardPointer caches each rendered shape in statics,
 * PointerPicture prefers a custom picture when one is given, and DrawPointer places a picture so
 * that its hot spot lands on the given point.
 */
#include "forms/pointer_shapes.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/backend.h"
#include "forms/property_values.h"

namespace xpexam::forms {

namespace {

// Every pointer picture is kSize square; Render clips art that reaches past it.
constexpr int kSize = 32;

// Pixel art: '#' black, 'o' white, anything else clear.
using Art = std::vector<std::string>;

// A piece of a pointer at an offset; outline, when set ('#' or 'o'), is drawn around the piece's
// pixels in that colour (the size arrows and the I-beam are black with a white rim).
struct Layer {
  Art art;
  int x = 0, y = 0;
  // 0 means no rim.
  char outline = 0;
};

// Rows may differ in length; Render treats pixels past the end of a row as clear.
const Art kArrow = {
    "#",
    "##",
    "#o#",
    "#oo#",
    "#ooo#",
    "#oooo#",
    "#ooooo#",
    "#oooooo#",
    "#ooooooo#",
    "#oooooooo#",
    "#ooooooooo#",
    "#oooooo#####",
    "#ooo#oo#",
    "#oo##oo#",
    "#o#..#oo#",
    "##...#oo#",
    "#.....#oo#",
    "......#oo#",
    ".......##",
};

const Art kHand = {
    ".....##",
    "....#oo#",
    "....#oo#",
    "....#oo#",
    "....#oo#",
    "....#oo###",
    "....#oo#oo###",
    "....#oo#oo#oo##",
    ".##.#oo#oo#oo#o#",
    "#oo##oooooooo#o#",
    "#ooo#oooooooooo#",
    ".#oo#oooooooooo#",
    "..#ooooooooooooo#",
    "..#oooooooooooo#",
    "...#ooooooooooo#",
    "...#oooooooooo#",
    "....#ooooooooo#",
    "....#oooooooo#",
    ".....#ooooooo#",
    ".....#ooooooo#",
    ".....#########",
};

const Art kHourglass = {
    "###########",
    "#ooooooooo#",
    "###########",
    ".#ooooooo#.",
    ".#ooooooo#.",
    ".#o#o#o#o#.",
    ".##o#o#o##.",
    "..##o#o##..",
    "...##o##...",
    "....#o#....",
    "...#ooo#...",
    "..#oo#oo#..",
    ".#ooooooo#.",
    ".#oo#o#oo#.",
    ".#o#o#o#o#.",
    "###########",
    "#ooooooooo#",
    "###########",
};

// Drawn beside the arrow at offset (12, 9) for kArrowHourglass.
const Art kSmallHourglass = {
    "#########",
    "#ooooooo#",
    "#########",
    ".#ooooo#.",
    ".##o#o##.",
    "..##o##..",
    "...#o#...",
    "..#ooo#..",
    ".#oo#oo#.",
    ".#o#o#o#.",
    "#########",
    "#ooooooo#",
    "#########",
};

// Drawn in black with a white rim beside the arrow for kArrowQuestion.
const Art kQuestion = {
    ".####.",
    "##..##",
    "##..##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
    "..##..",
};

const Art kIBeam = {
    "###.###",
    "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
    "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
    "###.###",
};

const Art kIcon = {
    "################",
    "#oooooooooooooo#",
    "#oooooooooooooo#",
    "#oooooooooooooo#",
    "#oooooooooooooo#",
    "#oooo######oooo#",
    "#oooo#oooo#oooo#",
    "#oooo#oooo#oooo#",
    "#oooo#oooo#oooo#",
    "#oooo#oooo#oooo#",
    "#oooo######oooo#",
    "#oooooooooooooo#",
    "#oooooooooooooo#",
    "#oooooooooooooo#",
    "#oooooooooooooo#",
    "################",
};

// Art of size w x h whose pixel (x, y) is c where in(x, y) holds.
template <typename F>
Art Plot(int w, int h, char c, F in) {
  // Every pixel starts clear ('.'), so only pixels where in(x, y) holds take c.
  Art art(h, std::string(w, '.'));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (in(x, y)) art[y][x] = c;
  return art;
}

// Double arrow from top to bottom: heads 4 rows high and 7 wide, a one-pixel shaft.
Art SizeNorthSouth() {
  // Rows 0-3 widen by one pixel on each side per row, so row 3 spans columns 0-6. Rows 16-19
  // narrow back symmetrically, and rows 4-15 keep only the centre column 3.
  constexpr int h = 20, c = 3;
  return Plot(7, h, '#', [](int x, int y) {
    const int d = std::abs(x - c);
    if (y < 4) return d <= y;
    if (y >= h - 4) return d <= h - 1 - y;
    return d == 0;
  });
}

Art Transposed(const Art& a) {
  // Rows and columns swap, so the 7x20 north-south arrow becomes the 20x7 west-east one.
  Art t(a.empty() ? 0 : a[0].size(), std::string(a.size(), '.'));
  for (size_t y = 0; y < a.size(); ++y)
    for (size_t x = 0; x < a[y].size(); ++x) t[x][y] = a[y][x];
  return t;
}

// Reverses each row, which turns the north-west/south-east arrow into the north-east/south-west
// one.
Art MirroredLeftRight(Art a) {
  for (auto& row : a) row = std::string(row.rbegin(), row.rend());
  return a;
}

// Double arrow from the top left to the bottom right: corner heads, a diagonal shaft.
Art SizeNorthWestSouthEast() {
  constexpr int n = 15;
  return Plot(n, n, '#', [](int x, int y) {
    // Each head is the triangle within x+y <= 6 of its corner, so the top-left head runs from
    // (0,0) to (6,0) and (0,6).
    const bool head = x + y <= 6 || (n - 1 - x) + (n - 1 - y) <= 6;
    return head || x == y;
  });
}

Art SizeAll() {
  constexpr int n = 21, c = 10;
  return Plot(n, n, '#', [](int x, int y) {
    const int dx = std::abs(x - c), dy = std::abs(y - c);
    // Each head narrows toward its tip: at y=2 it covers |x-10| <= 2. The centre row and column
    // form the shafts.
    const bool vertical_head = (y < 4 || y >= n - 4) && dx <= std::min(y, n - 1 - y);
    const bool horizontal_head = (x < 4 || x >= n - 4) && dy <= std::min(x, n - 1 - x);
    return dx == 0 || dy == 0 || vertical_head || horizontal_head;
  });
}

Art Cross() {
  constexpr int n = 19, c = 9;
  return Plot(n, n, '#', [](int x, int y) { return x == c || y == c; });
}

// The circle with a slash from top left to bottom right.
Art NoEntry() {
  constexpr int n = 20;
  return Plot(n, n, '#', [](int x, int y) {
    // A ring between radii 6.6 and 9.4 around the centre of the 20-pixel grid, plus a band along
    // the main diagonal kept inside radius 7.5 so that it ends at the ring.
    const double dx = x - 9.5, dy = y - 9.5, r = std::hypot(dx, dy);
    return (r >= 6.6 && r <= 9.4) || (std::abs(dx - dy) <= 1.5 && r < 7.5);
  });
}

Art UpArrow() {
  // Drawn white with a black rim (outline '#'). Rows 0-4 are the head and the rest is a 3-pixel
  // shaft.
  return Plot(9, 17, 'o', [](int x, int y) {
    const int d = std::abs(x - 4);
    return y < 5 ? d <= y : d <= 1;
  });
}

struct Shape {
  std::vector<Layer> layers;
  int hot_x = 0, hot_y = 0;
};

Shape HandShape() { return {{{kHand, 0, 0}}, 5, 0}; }

// Hot spots are in picture pixels and include the layer offset. Outlined shapes sit at (1, 1) so
// their rim fits, which is why the cross's centre column 9 becomes hot spot 10.
Shape ShapeOf(PointerStyle shape) {
  switch (shape) {
    case PointerStyle::kDefault:
    case PointerStyle::kArrow:
    case PointerStyle::kCustom: return {{{kArrow, 0, 0}}, 0, 0};  // a custom shape without its picture
    case PointerStyle::kCross: return {{{Cross(), 1, 1, 'o'}}, 10, 10};
    case PointerStyle::kIBeam: return {{{kIBeam, 1, 1, 'o'}}, 4, 9};
    case PointerStyle::kIcon: return {{{kIcon, 0, 0}}, 8, 8};
    case PointerStyle::kSize:
    case PointerStyle::kSizeAll: return {{{SizeAll(), 1, 1, 'o'}}, 11, 11};
    case PointerStyle::kSizeNeSw: return {{{MirroredLeftRight(SizeNorthWestSouthEast()), 1, 1, 'o'}}, 8, 8};
    case PointerStyle::kSizeNS: return {{{SizeNorthSouth(), 1, 1, 'o'}}, 4, 10};
    case PointerStyle::kSizeNwSe: return {{{SizeNorthWestSouthEast(), 1, 1, 'o'}}, 8, 8};
    case PointerStyle::kSizeWE: return {{{Transposed(SizeNorthSouth()), 1, 1, 'o'}}, 10, 4};
    case PointerStyle::kUpArrow: return {{{UpArrow(), 1, 1, '#'}}, 5, 1};
    case PointerStyle::kHourglass: return {{{kHourglass, 0, 0}}, 5, 9};
    case PointerStyle::kNoDrop: return {{{NoEntry(), 1, 1, 'o'}}, 10, 10};
    case PointerStyle::kArrowHourglass: return {{{kArrow, 0, 0}, {kSmallHourglass, 12, 9}}, 0, 0};
    case PointerStyle::kArrowQuestion: return {{{kArrow, 0, 0}, {kQuestion, 13, 2, 'o'}}, 0, 0};
  }
  return {{{kArrow, 0, 0}}, 0, 0};  // not an enumerator: StandardPointer never passes one
}

// Layers paint in order, later ones over earlier ones. Each art pixel copies its character, and
// when outline is set, any clear cell with an art pixel among its eight neighbours takes the
// outline colour. The loops start at -1 so the rim can reach one pixel above and to the left of
// the art.
PicturePtr Render(const Shape& s) {
  // 0 clear, otherwise the colour character.
  std::array<std::array<char, kSize>, kSize> px{};
  auto at = [](const Layer& l, int x, int y) {
    return y >= 0 && y < static_cast<int>(l.art.size()) && x >= 0 && x < static_cast<int>(l.art[y].size()) &&
           (l.art[y][x] == '#' || l.art[y][x] == 'o');
  };
  for (const Layer& l : s.layers) {
    for (int y = -1; y <= static_cast<int>(l.art.size()); ++y) {
      // x spans the whole picture width rather than the row's own, so rim cells past the end of a
      // short row are visited; at() reports those as clear.
      for (int x = -1; x <= kSize; ++x) {
        const int sx = l.x + x, sy = l.y + y;
        if (sx < 0 || sy < 0 || sx >= kSize || sy >= kSize) continue;
        if (at(l, x, y)) {
          px[sy][sx] = l.art[y][x];
          continue;
        }
        if (!l.outline) continue;
        bool rim = false;
        for (int dy = -1; dy <= 1 && !rim; ++dy)
          for (int dx = -1; dx <= 1 && !rim; ++dx) rim = at(l, x + dx, y + dy);
        // A rim cell never covers its own layer's art, but it can cover an earlier layer's pixels.
        if (rim) px[sy][sx] = l.outline;
      }
    }
  }
  // Each set cell becomes a 1x1 rectangle, white for 'o' and black for '#'; clear cells are left
  // unpainted.
  return Picture::Drawn(
      kSize, kSize,
      [&](cairo_t* cr) {
        for (int y = 0; y < kSize; ++y)
          for (int x = 0; x < kSize; ++x) {
            if (!px[y][x]) continue;
            const double v = px[y][x] == 'o' ? 1.0 : 0.0;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
          }
      },
      std::pair{s.hot_x, s.hot_y});
}

}  // namespace

PicturePtr StandardPointer(int shape) {
  // The hand is cached apart from the numbered table.
  if (shape == kHandPointer) {
    static const PicturePtr hand = Render(HandShape());
    return hand;
  }
  static std::array<PicturePtr, 16> cache;
  // Any number outside 1-15 renders as shape 0, so all of them share one cache slot; each slot
  // renders on its first request.
  if (shape < 1 || shape > 15) shape = 0;
  PicturePtr& p = cache[shape];
  if (!p) p = Render(ShapeOf(static_cast<PointerStyle>(shape)));
  return p;
}

PicturePtr PointerPicture(int shape, const PicturePtr& custom) {
  // A custom pointer without a picture falls back to the standard shape for its number.
  return shape == kCustomPointer && custom ? custom : StandardPointer(shape);
}

void DrawPointer(Painter& p, const Picture& pointer, int x, int y) {
  // A picture without a hot spot is placed by its top-left corner.
  auto [hx, hy] = pointer.HotSpot().value_or(std::pair{0, 0});
  p.DrawPicture(pointer, x - hx, y - hy);
}

}  // namespace xpexam::forms
