/*
 * Tests the picture loader, the picture cache, the painter, the canvas and text measurement. A
 * fixture writes byte strings into a fresh temporary folder and loads them back by path. Helpers
 * build BMP, icon, cursor, GIF, JPEG and PNG bytes by hand or through gdk-pixbuf, so each case
 * sets the exact headers the loader sees. Picture tests write a file, call Picture::Load or
 * Picture::Decode, then check Width, Height, PixelAt and HotSpot; drawing tests paint a Canvas
 * through a scoped Painter and probe its pixels. Some tests change process-wide state (the failure
 * reporter, the cache budget, twips per pixel) and set it to a fixed value before they end.
 */
#include "forms/graphics.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "forms/pictures.h"
#include "platform/failure.h"
#include "platform/textfile.h"
#include "tests/support/bmp.h"

namespace xpexam::forms {
namespace {

using platform::Failure;

// Expected pixel colours. Color keeps red in the low byte, as the raw-pixel test shows: Rgb(0x11,
// 0x22, 0x33) reads back as 0x00332211.
constexpr Color kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255), kGreen = Rgb(0, 255, 0);

// Appends v as two bytes, low byte first; Put32 builds on it, so every multi-byte field these
// helpers write is little-endian, as BMP and ICO need. Put16(s, 0x1234) appends 0x34, then 0x12.
void Put16(std::string& s, unsigned v) { s += char(v & 255), s += char(v >> 8 & 255); }
void Put32(std::string& s, uint32_t v) { Put16(s, v & 0xFFFF), Put16(s, v >> 16); }

// Builds the 40-byte BMP info header: 4 + 4 + 4 + 2 + 2 + 4 + 4 + 4 + 4 + 4 + 4 bytes. A negative
// w or h is stored as its two's complement, which is how a top-down BMP declares itself. Icon DIBs
// pass twice the visible height themselves.
std::string InfoHeader(int w, int h, int bpp, int compression, int colors) {
  std::string s;
  Put32(s, 40), Put32(s, w), Put32(s, h), Put16(s, 1), Put16(s, bpp), Put32(s, compression);
  // `colors` fills the colours-used field at offset 32 of this header, which sits at file offset
  // 46 behind the 14-byte file header; a size-limit case overwrites it there.
  Put32(s, 0), Put32(s, 2835), Put32(s, 2835), Put32(s, colors), Put32(s, 0);
  return s;
}

// 4 x 2, red with a blue pixel at (3, 1), run-length encoded, 2-colour palette.
std::string Rle8Bmp() {
  std::string body = InfoHeader(4, 2, 8, 1, 2);
  body += std::string("\0\0\xff\0\xff\0\0\0", 8);                   // palette: red, blue (BGR0)
  body += std::string("\x03\x00\x01\x01\x00\x00", 6);                 // bottom row: R R R B
  body += std::string("\x04\x00\x00\x00\x00\x01", 6);                 // top row, end of bitmap
  std::string file = "BM";
  // The pixel offset is 14 + 40 + 8 = 62: file header, info header and two 4-byte palette entries.
  Put32(file, 14 + body.size()), Put32(file, 0), Put32(file, 14 + 40 + 8);
  return file + body;
}

// 8 x 8 cursor, 32 bits: green with a red pixel at the hot spot (3, 5).
std::string Cursor() {
  // An icon or cursor image stacks a colour bitmap and a 1-bit mask, so the DIB declares height 16
  // for an 8-pixel image.
  std::string dib = InfoHeader(8, 16, 32, 0, 0);
  // Rows go bottom-up, y from 7 to 0, as BMP stores them, so the red pixel lands at (3, 5) counted
  // from the top. Each pixel is four bytes: blue, green, red, alpha.
  for (int y = 7; y >= 0; --y)
    for (int x = 0; x < 8; ++x) dib += x == 3 && y == 5 ? std::string("\0\0\xff\xff", 4) : std::string("\0\xff\0\xff", 4);
  dib += std::string(8 * 4, '\0');  // AND mask: rows padded to 4 bytes, all opaque
  std::string file;
  // Directory header: reserved 0, type 2 for a cursor, and one entry.
  Put16(file, 0), Put16(file, 2), Put16(file, 1);
  file += char(8), file += char(8), file += char(0), file += char(0);
  // In a cursor entry the two 16-bit fields after the size bytes hold the hot spot, here (3, 5),
  // which HotSpot must return. The image follows the 6-byte header and the one 16-byte entry, at
  // offset 22.
  Put16(file, 3), Put16(file, 5), Put32(file, dib.size()), Put32(file, 6 + 16);
  return file + dib;
}

// Left half red, right half blue, saved by gdk-pixbuf in the given format.
std::string Saved(const char* format, int w, int h, bool alpha) {
  // Each row starts at y * stride because the row stride can exceed w * n.
  GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, w, h);
  int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
  guchar* px = gdk_pixbuf_get_pixels(pb);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      guchar* p = px + y * stride + x * n;
      // x < w / 2 picks red. For w = 6, columns 0..2 are red and 3..5 blue, which matches the
      // bmp24 probes.
      p[0] = x < w / 2 ? 255 : 0, p[1] = 0, p[2] = x < w / 2 ? 0 : 255;
      if (alpha) p[3] = 255;
    }
  gchar* buf = nullptr;
  gsize size = 0;
  // JPEG is saved at quality 100 to keep colour error small; the photo case still allows 24 per
  // channel.
  bool ok = std::string(format) == "jpeg" ? gdk_pixbuf_save_to_buffer(pb, &buf, &size, format, nullptr, "quality", "100", nullptr)
                                          : gdk_pixbuf_save_to_buffer(pb, &buf, &size, format, nullptr, nullptr);
  g_object_unref(pb);
  // EXPECT, not ASSERT, because gtest's ASSERT only works in a void function. The buffer is copied
  // into the result before g_free releases it.
  EXPECT_TRUE(ok) << format;
  std::string out(buf, size);
  g_free(buf);
  return out;
}

const unsigned char kGif[] = {  // 4 x 2 red, blue at (3, 1)
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x84, 0x0f, 0x51, 0x00, 0x3b};
const unsigned char kAnimatedGif[] = {  // 2 x 2, a green frame then a magenta one
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0x00, 0xff,
    0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b,
    0x4e, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00,
    0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x02, 0x84, 0x51,
    0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x02, 0x00, 0x80, 0xff, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x02, 0x84, 0x51, 0x00,
    0x3b};

// Copies all N bytes of a table, zero bytes included; a char-pointer constructor would stop at the
// first zero.
template <size_t N>
std::string Bytes(const unsigned char (&a)[N]) {
  return std::string(reinterpret_cast<const char*>(a), N);
}

// Compares the three low bytes channel by channel and ignores the top byte. Rgb(250, 5, 0) is near
// kRed at tolerance 24, since the differences 5, 5 and 0 are each at most 24, but not at tolerance
// 0.
bool Near(Color a, Color b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > tolerance) return false;
  return true;
}

// Each test gets its own mkdtemp folder under gtest's temp dir. TearDown removes it with
// everything inside, so no file from one test reaches the next.
class GraphicsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "gfxXXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is loaded. Writing an existing name replaces its content.
    std::ofstream(dir_ + name, std::ios::binary) << bytes;
    return dir_ + name;
  }
  std::string dir_;
};

struct Probe {
  int x, y;
  Color color;
};

// The extensions disagree with the bytes: a BMP is named .gif, a GIF .bmp, another GIF .ico. The
// cases pass only if the format is recognised from the content.
TEST_F(GraphicsFiles, PicturesAreRecognisedByContentWhateverTheExtension) {
  struct Case {
    const char* file;
    std::string bytes;
    int width, height;
    std::vector<Probe> probes;
    int tolerance;
    std::optional<std::pair<int, int>> hot_spot;
  };
  // Probe coordinates count from the top left. The tolerance is 0 except for the lossy JPEG, and
  // only the cursor has a hot spot.
  const Case cases[] = {
      {"bmp24.mxy", Saved("bmp", 6, 3, false), 6, 3, {{0, 0, kRed}, {2, 2, kRed}, {3, 0, kBlue}, {5, 2, kBlue}}, 0, {}},
      {"rle8.gif", Rle8Bmp(), 4, 2, {{0, 0, kRed}, {3, 0, kRed}, {2, 1, kRed}, {3, 1, kBlue}}, 0, {}},
      {"still.bmp", Bytes(kGif), 4, 2, {{0, 0, kRed}, {3, 1, kBlue}, {3, 0, kRed}}, 0, {}},
      {"anim.ico", Bytes(kAnimatedGif), 2, 2, {{0, 0, kGreen}, {1, 1, kGreen}}, 0, {}},
      {"photo.mxy", Saved("jpeg", 32, 16, false), 32, 16, {{4, 8, kRed}, {28, 8, kBlue}}, 24, {}},
      {"icon.mxy", Saved("ico", 16, 16, true), 16, 16, {{2, 2, kRed}, {13, 13, kBlue}}, 0, {}},
      {"arrow.ico", Cursor(), 8, 8, {{0, 0, kGreen}, {3, 5, kRed}, {7, 7, kGreen}}, 0, std::pair{3, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    PicturePtr pic;
    // ASSERT ends the test at the first case that throws, because the next lines would dereference
    // an empty pic.
    ASSERT_NO_THROW(pic = Picture::Load(Write(c.file, c.bytes)));
    EXPECT_EQ(pic->Width(), c.width);
    EXPECT_EQ(pic->Height(), c.height);
    for (const auto& p : c.probes)
      EXPECT_PRED3(Near, pic->PixelAt(p.x, p.y), p.color, c.tolerance) << p.x << "," << p.y;
    // Reading one column past the right edge gives 0, not a pixel.
    EXPECT_EQ(pic->PixelAt(c.width, 0), 0u);
    EXPECT_EQ(pic->HotSpot(), c.hot_spot);
  }
}

// A loaded picture is named by its file's name without the last extension: the name the
// screen dumps show for it.
TEST_F(GraphicsFiles, APictureIsNamedByItsFileWithoutTheExtension) {
  // One small BMP serves every case, since only the file name decides the id.
  const std::string bmp = Saved("bmp", 2, 2, false);
  const std::pair<const char*, const char*> cases[] = {
      {"l20067.mxy", "l20067"}, {"1.mxy", "1"}, {"a.b.mxy", "a.b"}, {"noext", "noext"},
  };
  // Only the last extension is cut: "a.b.mxy" gives "a.b", and a name without a dot is kept whole.
  for (const auto& [file, id] : cases) EXPECT_EQ(PictureId(LoadNamedPicture(Write(file, bmp))), id) << file;
}

// Each case is another format, or a file that starts like BMP, GIF or ICO but breaks off. Each
// must throw a Failure numbered 481, "Invalid picture".
TEST_F(GraphicsFiles, OtherFormatsAndBrokenFilesAreInvalidPictures) {
  const std::string gif = Bytes(kGif);
  const std::pair<const char*, std::string> cases[] = {
      {"png", Saved("png", 4, 4, false)},
      {"tiff", std::string("II*\0\x08\0\0\0", 8) + std::string(64, '\0')},
      {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"},
      {"xpm", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n"},
      {"ani", std::string("RIFF\x20\0\0\0ACONanih", 16) + std::string(32, '\0')},
      {"garbage", "this is not a picture at all"},
      {"bmp header only", "BM" + std::string(40, '\x7f')},
      {"truncated gif", gif.substr(0, 30)},
      {"icon directory without images", std::string("\0\0\1\0\0\0", 6)},
  };
  // Every case rewrites x.mxy. Any exception other than Failure escapes the try and fails the
  // test.
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    try {
      Picture::Load(Write("x.mxy", bytes));
      ADD_FAILURE() << "accepted";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 481);
      EXPECT_STREQ(f.what(), "Invalid picture");
    }
  }
}

// An empty file, a missing file and a folder all fail as not found (53), not as an invalid
// picture.
TEST_F(GraphicsFiles, MissingOrEmptyFilesAreNotFoundAndPathsIgnoreCase) {
  Write("empty.mxy", "");
  for (const std::string& path : {dir_ + "empty.mxy", dir_ + "absent.mxy", dir_}) {
    SCOPED_TRACE(path);
    try {
      Picture::Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 53);
      EXPECT_STREQ(f.what(), "File not found");
    }
  }
  EXPECT_THROW(Picture::Decode(""), Failure);
  // Written as Face.MXY but loaded as face.mxy, so the lookup ignores the case of the name.
  Write("Face.MXY", Rle8Bmp());
  EXPECT_EQ(Picture::Load(dir_ + "face.mxy")->Width(), 4);
}

// Big-endian helpers for JPEG and PNG fields, and a little-endian one for GIF fields.
std::string Be16(unsigned v) { return {char(v >> 8 & 255), char(v & 255)}; }
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }
std::string Le16(unsigned v) { return {char(v & 255), char(v >> 8 & 255)}; }

// Headers declaring a size, followed by a little filler: the size alone must decide.
std::string BmpHeader(int32_t w, int32_t h) {
  // Claims a 70-byte file, 54 bytes of headers plus 16 of filler, with pixels at 54. That is far
  // less than the declared size would need.
  std::string file = "BM";
  Put32(file, 70), Put32(file, 0), Put32(file, 54);
  return file + InfoHeader(w, h, 24, 0, 0) + std::string(16, '\0');
}
std::string CoreBmpHeader(unsigned w, unsigned h) {
  std::string file = "BM";
  // Core header form: a 12-byte header with 16-bit width and height, so pixels start at 14 + 12 =
  // 26 and the file is 26 + 16 = 42 bytes.
  Put32(file, 42), Put32(file, 0), Put32(file, 26), Put32(file, 12);
  Put16(file, w), Put16(file, h), Put16(file, 1), Put16(file, 24);
  return file + std::string(16, '\0');
}
std::string JpegHeader(unsigned w, unsigned h) {
  // A JFIF start, then a baseline frame header with height before width (both big-endian) and
  // three components, then the end marker, with no scan between.
  return std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
         std::string("\xff\xc0\x00\x11\x08", 5) + Be16(h) + Be16(w) +
         std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00\xff\xd9", 12);
}
// A two-colour GIF whose one image is 2 x 2 pixels of data, declared with the sizes given.
std::string GifOf(unsigned screen_w, unsigned screen_h, unsigned frame_w, unsigned frame_h) {
  // The screen size and the image size are set separately. A case can make either one huge while
  // the image data still holds 2 x 2 pixels.
  return "GIF89a" + Le16(screen_w) + Le16(screen_h) + std::string("\xf0\x00\x00\x00\xff\x00\x00\x00\x00", 9) +
         "\x2c" + Le16(0) + Le16(0) + Le16(frame_w) + Le16(frame_h) + std::string("\x00\x02\x02\x84\x51\x00", 6) + ";";
}
// An icon (type 1) or cursor (type 2) whose one entry holds the image bytes given.
std::string IconOf(int type, const std::string& image) {
  std::string file;
  // Reserved 0, the type, and one entry. The entry's size and colour bytes are 0, then come planes
  // 1, 32 bits per pixel, the image size and offset 22.
  Put16(file, 0), Put16(file, type), Put16(file, 1);
  file += std::string(4, '\0');
  Put16(file, 1), Put16(file, 32), Put32(file, image.size()), Put32(file, 6 + 16);
  return file + image;
}
// Takes the bytes by value and overwrites four of them at `at` with v, low byte first; the
// caller's string is left as it was. `at + 4` must lie within the string.
std::string WithLe32At(std::string bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char(v >> (8 * i) & 255);
  return bytes;
}
std::string PngHeader(uint32_t w, uint32_t h) {
  // The PNG signature and an IHDR chunk of length 13 with big-endian width and height, then the
  // remaining IHDR fields and a zeroed CRC.
  return std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16) + Be32(w) + Be32(h) +
         std::string("\x08\x06\x00\x00\x00\x00\x00\x00\x00", 9);
}

// Offset 10 is the BMP pixel-data offset, 14 the info-header size and 46 the colours-used field.
// In the icons, 18 is the entry's image offset and 22 + 32 the colours-used field of the image's
// own info header.
TEST_F(GraphicsFiles, PicturesDeclaringMoreThanAnyScreenAreInvalidPictures) {
  const struct {
    const char* name;
    std::string bytes;
    bool accepted;
  } cases[] = {
      {"bmp 100000 x 100000", BmpHeader(100000, 100000), false},
      {"bmp 16385 x 1", BmpHeader(16385, 1), false},
      {"bmp 9000 x 9000", BmpHeader(9000, 9000), false},
      {"top-down bmp 1 x -100000", BmpHeader(1, -100000), false},
      {"bmp 16384 x 1", xpexam::testing::SolidBmp(16384, 1, kRed), true},
      {"core bmp 65535 x 65535", CoreBmpHeader(65535, 65535), false},
      // The decoder would set aside what these declare before looking further.
      {"bmp whose pixels start 3 GB in", WithLe32At(xpexam::testing::SolidBmp(2, 2, kRed), 10, 0xC0000000u), false},
      {"8-bit bmp declaring 2^31 + 1 colours", WithLe32At(Rle8Bmp(), 46, 0x80000001u), false},
      {"bmp with a 3 GB info header", WithLe32At(xpexam::testing::SolidBmp(2, 2, kRed), 14, 0xC0000000u), false},
      {"jpeg 65535 x 65535", JpegHeader(65535, 65535), false},
      {"gif screen 65535 x 65535", GifOf(65535, 65535, 2, 2), false},
      {"gif image 65535 x 65535 in a 2 x 2 screen", GifOf(2, 2, 65535, 65535), false},
      {"gif 2 x 2", GifOf(2, 2, 2, 2), true},
      {"icon of a 40000 x 40000 bitmap", IconOf(1, InfoHeader(40000, 80000, 32, 0, 0) + std::string(64, '\0')), false},
      {"cursor of a 100000 x 100000 png", IconOf(2, PngHeader(100000, 100000)), false},
      {"icon whose image starts 1 GB in", WithLe32At(IconOf(1, InfoHeader(2, 4, 32, 0, 0) + std::string(64, '\0')), 18, 1u << 30), false},
      {"icon declaring a palette of 2^30 colours", WithLe32At(IconOf(1, InfoHeader(2, 4, 32, 0, 0) + std::string(64, '\0')), 22 + 32, 1u << 30), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      PicturePtr pic = Picture::Load(Write("x.mxy", c.bytes));
      EXPECT_TRUE(c.accepted);
    } catch (const Failure& f) {
      EXPECT_FALSE(c.accepted) << f.what();
      EXPECT_EQ(f.number(), 481);
    }
    // Every case reuses x.mxy, so the cache is cleared; otherwise one case's result could answer
    // for the next.
    ClearPictureCache();
  }
}

TEST_F(GraphicsFiles, AGifShowsItsFirstImageWhateverFollowsIt) {
  const std::string gif = Bytes(kAnimatedGif);
  // Keeps the bytes up to and including the zero that begins the first match found from offset 40.
  // That prefix ends before the second image and carries no GIF trailer.
  const std::string first = gif.substr(0, gif.find(std::string("\x00\x21\xf9", 3), 40) + 1);
  std::string many_frames = first;
  // Appends 20000 more 2 x 2 image descriptors with their data; only the trailer is added by the
  // case itself.
  for (int i = 0; i < 20000; ++i) many_frames += "\x2c" + Le16(0) + Le16(0) + Le16(2) + Le16(2) + std::string("\x00\x02\x02\x84\x51\x00", 6);
  const std::pair<const char*, std::string> cases[] = {
      {"animation", gif},
      {"damaged second image", first + "\x2c" + Le16(0) + Le16(0) + Le16(2) + Le16(2) + std::string("\x00\x09\xff\xff", 4)},
      {"twenty thousand more images", many_frames + ";"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    PicturePtr pic;
    // Decode takes the bytes directly, so no file and no cache are involved.
    ASSERT_NO_THROW(pic = Picture::Decode(bytes));
    EXPECT_EQ(pic->Width(), 2);
    // Green is the first image's colour; neither a damaged image nor any later one may change it.
    EXPECT_EQ(pic->PixelAt(1, 1), kGreen);
  }
}

// A JPEG whose header reads but whose scan uses Huffman tables it never defines: it loads,
// and fails only when its pixels are decoded.
std::string JpegWithUndefinedTables() {
  std::string jpeg = Saved("jpeg", 32, 16, false);
  // Finds the start-of-scan marker. After two marker bytes and two length bytes, the component
  // count sits at scan + 4. Each component then has an id byte and a table-selector byte, so the
  // selectors are at scan + 6, scan + 8 and so on.
  const size_t scan = jpeg.find("\xff\xda");
  const int components = static_cast<unsigned char>(jpeg.at(scan + 4));
  // 0x33 points each component at table 3 for both its DC and its AC coefficients.
  for (int k = 0; k < components; ++k) jpeg.at(scan + 6 + 2 * k) = '\x33';
  return jpeg;
}

// A picture whose body turns out not to decode when first drawn shows nothing; its failure goes
// once where the failure of the statement that loaded it would have gone, and a later load of
// the same file fails at once, as a damaged header does.
TEST_F(GraphicsFiles, ABodyThatDoesNotDecodeShowsNothingAndIsReportedOnce) {
  std::vector<std::string> reports;
  // Records each report as "tag number description" so each case can compare the exact list.
  platform::SetFailureReporter([&](std::string_view tag, long number, std::string_view description) {
    reports.push_back(std::string(tag) + " " + std::to_string(number) + " " + std::string(description));
  });
  const std::string path = Write("photo.mxy", JpegWithUndefinedTables());
  const struct {
    const char* guard;
    std::function<bool(const std::function<void()>&)> run;
    std::vector<std::string> reported;
  } cases[] = {
      {"report and resume", [](const auto& s) { return platform::TryReport("fmload", s); }, {"fmload 481 Invalid picture"}},
      {"skip silently", [](const auto& s) { return platform::Try(s); }, {}},
      {"report, skipping inside", [](const auto& s) { return platform::TryReport("fmload", [&] { platform::Try(s); }); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guard);
    // A previous case left the file known as invalid, so the cache is cleared for a fresh load.
    ClearPictureCache();
    reports.clear();
    PicturePtr pic;
    // The header reads, so under every guard the load itself succeeds and reports nothing yet.
    ASSERT_TRUE(c.run([&] { pic = Picture::Load(path); }));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 32);
    EXPECT_EQ(pic->Height(), 16);
    EXPECT_TRUE(reports.empty());
    Canvas canvas(40, 20);
    // Two draws must leave the green fill showing and PixelAt at 0, and together give at most one
    // report.
    for (int i = 0; i < 2; ++i) {
      Painter p(canvas);
      p.FillRect({0, 0, 40, 20}, kGreen);
      p.DrawPicture(*pic, 0, 0);
      EXPECT_EQ(canvas.PixelAt(4, 8), kGreen);
      EXPECT_EQ(pic->PixelAt(4, 8), 0u);
    }
    EXPECT_EQ(reports, c.reported);
    try {
      Picture::Load(path);
      ADD_FAILURE() << "loaded again";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 481);
    }
  }
  // The reporter closure refers to the local vector, so it is removed before the test returns.
  platform::SetFailureReporter(nullptr);
}

// Load returns the same PicturePtr for a path while its file is unchanged. Each case changes the
// file another way and must get a new pointer with the new content.
TEST_F(GraphicsFiles, APictureIsDecodedOnceUntilItsFileChanges) {
  const std::string path = Write("desk.mxy", xpexam::testing::SolidBmp(8, 8, kRed));
  PicturePtr shown = Picture::Load(path);
  EXPECT_EQ(Picture::Load(path), shown);
  const struct {
    const char* name;
    std::function<void()> change;
    int width;
    Color color;
  } cases[] = {
      {"replaced through a rename, same size",
       [&] { platform::WriteFileAtomic(path, xpexam::testing::SolidBmp(8, 8, kBlue)); }, 8, kBlue},
      {"rewritten in place, same size, new time",
       [&] {
         Write("desk.mxy", xpexam::testing::SolidBmp(8, 8, kGreen));
         // UTIME_OMIT keeps the access time. The modification time becomes 12345 seconds, so it
         // differs even when both writes fall in one second, while the size stays 8 x 8.
         const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       },
       8, kGreen},
      {"rewritten in place, other size", [&] { Write("desk.mxy", xpexam::testing::SolidBmp(9, 8, kRed)); }, 9, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    PicturePtr now = Picture::Load(path);
    EXPECT_NE(now, shown);
    EXPECT_EQ(now->Width(), c.width);
    EXPECT_EQ(now->PixelAt(0, 0), c.color);
    // Loading again without a change returns the new pointer, so the cache was refreshed, not
    // bypassed.
    EXPECT_EQ(Picture::Load(path), now);
    shown = now;
  }
  // A damaged picture stays invalid without being decoded again, until it is mended.
  Write("desk.mxy", "BM" + std::string(60, '\x7f'));
  for (int i = 0; i < 2; ++i) EXPECT_THROW(Picture::Load(path), Failure);
  // The mended file is put in place through a rename and then loads.
  platform::WriteFileAtomic(path, xpexam::testing::SolidBmp(4, 4, kBlue));
  EXPECT_EQ(Picture::Load(path)->PixelAt(0, 0), kBlue);
  // An empty name is never a picture, with or without a folder.
  for (const std::string& empty : {dir_ + ".mxy", dir_ + "\\.mxy", std::string(".mxy"), std::string()}) {
    try {
      Picture::Load(empty);
      ADD_FAILURE() << empty;
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 53) << empty;
    }
  }
}

TEST_F(GraphicsFiles, ThePictureCacheKeepsToItsBudget) {
  // Room for two 8 x 8 pictures: the least recently used goes first.
  SetPictureCacheBudget(2 * (8 * 8 * 4 + 256));
  const std::string a = Write("a.mxy", xpexam::testing::SolidBmp(8, 8, kRed));
  const std::string b = Write("b.mxy", xpexam::testing::SolidBmp(8, 8, kGreen));
  const std::string c = Write("c.mxy", xpexam::testing::SolidBmp(8, 8, kBlue));
  PicturePtr pa = Picture::Load(a), pb = Picture::Load(b);
  // Loading a again leaves b the least recently used.
  EXPECT_EQ(Picture::Load(a), pa);
  PicturePtr pc = Picture::Load(c);
  EXPECT_EQ(Picture::Load(a), pa);
  EXPECT_EQ(Picture::Load(c), pc);
  // b is decoded afresh although pb still holds the old picture. This check comes last because the
  // reload itself evicts another entry.
  EXPECT_NE(Picture::Load(b), pb);
  // Restores a 64 MiB budget for the tests that follow.
  SetPictureCacheBudget(size_t{64} << 20);
}

// A picture holds its size only until it is drawn or a pixel of it is read. A large picture
// whose pixels were read but which no frame drew sets them aside, and shows the same pixels
// when drawn later; a drawn picture and a small one keep theirs.
TEST(PictureDecode, PicturesDecodeWhenFirstDrawnOrReadAndUndrawnOnesSetTheirPixelsAside) {
  // Four bands, each 50 pixels wide and 120 tall, so the picture is 200 x 120.
  const std::string bands = xpexam::testing::BandsBmp({kRed, kGreen, kBlue, Rgb(255, 255, 255)}, 50, 120);
  const PicturePtr drawn = Picture::Decode(bands);
  const PicturePtr hidden = Picture::Decode(bands);
  const PicturePtr read = Picture::Decode(bands);
  const PicturePtr small = Picture::Decode(xpexam::testing::SolidBmp(8, 8, kRed));
  for (const PicturePtr& pic : {drawn, hidden, read, small}) EXPECT_FALSE(pic->HasPixels());
  EXPECT_EQ(hidden->Width(), 200);
  EXPECT_EQ(hidden->Height(), 120);
  Canvas canvas(200, 120);
  {
    Painter p(canvas);
    p.DrawPicture(*drawn, 0, 0);
  }
  // Reading a pixel decodes the body as drawing does; (25, 60) is in the first, red band.
  EXPECT_EQ(read->PixelAt(25, 60), kRed);
  EXPECT_EQ(small->PixelAt(7, 7), kRed);
  // Keeps the pixels of the picture drawn since the last call and of the 8 x 8 one, and drops
  // read's, which was decoded but not drawn. hidden was never decoded.
  SetAsideUndrawnPictures();
  EXPECT_TRUE(drawn->HasPixels());
  EXPECT_FALSE(hidden->HasPixels());
  EXPECT_FALSE(read->HasPixels());
  EXPECT_TRUE(small->HasPixels());
  Canvas again(200, 120);
  {
    Painter p(again);
    // Drawing read decodes it again. Probes at the middle and the last column of each band must
    // match the first canvas.
    p.DrawPicture(*read, 0, 0);
  }
  for (int band = 0; band < 4; ++band) {
    EXPECT_EQ(again.PixelAt(band * 50 + 25, 60), canvas.PixelAt(band * 50 + 25, 60)) << band;
    EXPECT_EQ(again.PixelAt(band * 50 + 49, 119), canvas.PixelAt(band * 50 + 49, 119)) << band;
  }
  // read was drawn since the previous call, so this time it keeps its pixels.
  SetAsideUndrawnPictures();
  EXPECT_TRUE(read->HasPixels());
  EXPECT_FALSE(hidden->HasPixels());
}

// Premultiplied exactly as c * a / 255 rounded down, for every alpha.
TEST(PictureDecode, PremultipliesEveryAlphaExactly) {
  // One row of 256 pixels; height 2 because the icon DIB stacks colour and mask rows. Each pixel
  // is blue 50, green 100, red 200, with alpha equal to its column.
  std::string dib = InfoHeader(256, 2, 32, 0, 0);
  for (int a = 0; a < 256; ++a) dib += char(50), dib += char(100), dib += char(200), dib += char(a);
  // The mask row is 256 bits, 32 bytes, already a multiple of 4.
  dib += std::string(32, '\0');
  std::string file;
  Put16(file, 0), Put16(file, 1), Put16(file, 1);
  // A width byte of 0 stands for 256 in an icon directory; then height 1, no palette and the
  // reserved byte.
  file += std::string("\x00\x01\x00\x00", 4);
  Put16(file, 1), Put16(file, 32), Put32(file, dib.size()), Put32(file, 6 + 16);
  const PicturePtr pic = Picture::Decode(file + dib);
  ASSERT_EQ(pic->Width(), 256);
  // Cairo needs a flush before its surface data is read directly.
  cairo_surface_flush(pic->Surface());
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pic->Surface()));
  for (uint32_t a = 0; a < 256; ++a) {
    // The Cairo ARGB32 word puts alpha on top, then red, green and blue, each c * a / 255 by
    // integer division. For a = 128: red 25600 / 255 = 100, green 12800 / 255 = 50, blue 6400 /
    // 255 = 25.
    const uint32_t want = a << 24 | (200 * a / 255) << 16 | (100 * a / 255) << 8 | (50 * a / 255);
    EXPECT_EQ(px[a], want) << "alpha " << a;
  }
}

TEST(Painter, DrawsPixelExactShapesAndPictures) {
  const PicturePtr gif = Picture::Decode(Bytes(kGif));  // red, blue at (3, 1)
  struct Case {
    const char* name;
    std::function<void(Painter&)> draw;
    std::vector<Probe> probes;
  };
  // Rects are x, y, width, height, so {2, 3, 4, 5} covers x 2..5 and y 3..7. Stretching the 4 x 2
  // gif to 8 x 8 doubles its columns and quadruples its rows, so blue (3, 1) covers x 6..7 and y
  // 4..7. The part rect is cut to the picture, leaving source (2, 1) and (3, 1).
  const Case cases[] = {
      {"fill", [](Painter& p) { p.FillRect({2, 3, 4, 5}, kRed); },
       {{2, 3, kRed}, {5, 7, kRed}, {1, 3, 0}, {6, 3, 0}, {2, 2, 0}, {2, 8, 0}}},
      {"nested clip and origin",
       [](Painter& p) {
         // Push clips to the rect and moves the origin to its corner: origin (10, 10), clip 10..15
         // on both axes.
         p.Push({10, 10, 6, 6});
         p.Push({2, 2, 10, 10});  // clipped by the outer state
         // The inner origin is (12, 12), and its clip is cut by the outer one to 12..15, so the
         // oversized fill paints only 12..15.
         p.FillRect({-5, -5, 100, 100}, kBlue);
         p.Pop();
         // One Pop brings the origin back to (10, 10), so red lands at (10, 10); after the second
         // Pop, green lands at (0, 0).
         p.FillRect({0, 0, 1, 1}, kRed);
         p.Pop();
         p.FillRect({0, 0, 1, 1}, kGreen);
       },
       {{12, 12, kBlue}, {15, 15, kBlue}, {16, 16, 0}, {11, 11, 0}, {10, 10, kRed}, {0, 0, kGreen}}},
      {"pen inside the rect", [](Painter& p) { p.StrokeRect({0, 0, 10, 8}, kRed, 2); },
       {{0, 0, kRed}, {1, 1, kRed}, {2, 2, 0}, {8, 6, kRed}, {9, 7, kRed}, {7, 5, 0}, {10, 0, 0}, {0, 8, 0}}},
      {"dotted rect", [](Painter& p) { p.StrokeRect({0, 0, 5, 5}, kRed, 1, LineStyle::kDot); },
       {{0, 0, kRed}, {1, 0, 0}, {2, 0, kRed}, {4, 0, kRed}, {4, 1, 0}, {4, 2, kRed}, {1, 1, 0}}},
      {"line leaves out its end point", [](Painter& p) { p.DrawLine(5, 0, 0, 0, kRed, 1); },
       {{5, 0, kRed}, {1, 0, kRed}, {0, 0, 0}, {5, 1, 0}}},
      {"dotted line", [](Painter& p) { p.DrawLine(0, 3, 0, 9, kRed, 1, LineStyle::kDot); },
       {{0, 3, kRed}, {0, 4, 0}, {0, 5, kRed}, {0, 9, 0}}},
      {"picture at natural size", [&](Painter& p) { p.DrawPicture(*gif, 4, 4); },
       {{4, 4, kRed}, {7, 5, kBlue}, {8, 5, 0}, {4, 6, 0}}},
      {"stretched picture", [&](Painter& p) { p.DrawPictureStretched(*gif, {0, 0, 8, 8}); },
       {{0, 0, kRed}, {5, 3, kRed}, {6, 4, kBlue}, {7, 7, kBlue}, {5, 7, kRed}, {8, 0, 0}, {0, 8, 0}}},
      {"part of a picture", [&](Painter& p) { p.DrawPicturePart(*gif, {2, 1, 5, 5}, 0, 0); },
       {{0, 0, kRed}, {1, 0, kBlue}, {2, 0, 0}, {0, 1, 0}}},
      {"filled ellipse", [](Painter& p) { p.FillEllipse({0, 0, 10, 10}, kRed); },
       {{5, 5, kRed}, {0, 0, 0}, {9, 9, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(20, 20);
    {
      Painter p(canvas);
      c.draw(p);
    }
    for (const auto& pr : c.probes) EXPECT_EQ(canvas.PixelAt(pr.x, pr.y), pr.color) << pr.x << "," << pr.y;
  }
}

TEST(Canvas, RawPixelsAreArgbRows) {
  Canvas canvas(3, 2);
  Painter(canvas).FillRect({1, 1, 1, 1}, Rgb(0x11, 0x22, 0x33));
  // Data() holds rows of Stride() bytes, so the second row starts at Data() + Stride(). Native
  // words are opaque ARGB (0xFF112233), while PixelAt gives red in the low byte and no alpha.
  const auto* row = reinterpret_cast<const uint32_t*>(canvas.Data() + canvas.Stride());
  EXPECT_EQ(row[1], 0xFF112233u);
  EXPECT_EQ(canvas.PixelAt(1, 1), 0x00332211u);
}

// Defaults to the Song face at 9 points; tests change bold, underline, alignment and the other
// fields on the returned copy.
TextStyle Style(const char* font = "宋体", double size = 9) {
  TextStyle s;
  s.font.name = font;
  s.font.size = size;
  return s;
}

TEST(Text, FontNamesResolveToTheInstalledFamilies) {
  const struct {
    const char* name;
    const char* sample;
    const char* family;
  } cases[] = {
      {"宋体", "汉字", "AR PL UMing CN"},          {"SimSun", "汉字", "AR PL UMing CN"},
      {"新宋体", "汉字", "AR PL UMing CN"},        {"黑体", "汉字", "WenQuanYi Zen Hei"},
      {"SimHei", "汉字", "WenQuanYi Zen Hei"},     {"楷体_GB2312", "汉字", "AR PL UKai CN"},
      {"楷体", "汉字", "AR PL UKai CN"},           {"KaiTi", "汉字", "AR PL UKai CN"},
      {"隶书", "汉字", "AR PL UKai CN"},           {"Times New Roman", "Abc", "DejaVu Serif"},
      {"Arial", "Abc", "DejaVu Sans"},             {"Tahoma", "Abc", "DejaVu Sans"},
      {"MS Sans Serif", "Abc", "DejaVu Sans"},
  };
  // The requested name need not be installed; it must resolve to the family that draws the sample
  // text.
  for (const auto& c : cases) EXPECT_EQ(ResolvedFontFamily(Style(c.name).font, c.sample), c.family) << c.name;
}

TEST(Text, PointsBecomePixelsByTheScreenResolution) {
  // At 15 twips per pixel, 9 points = 180 twips = 12 pixels; at 7.5 it is 24.
  EXPECT_DOUBLE_EQ(PointsToPixels(9), 12);
  const int height = MeasureText("汉字", Style("宋体", 9)).height;
  SetTwipsPerPixel(7.5);  // a screen with twice the pixels
  EXPECT_DOUBLE_EQ(PointsToPixels(9), 24);
  EXPECT_GT(MeasureText("汉字", Style("宋体", 9)).height, height * 3 / 2);
  // The setting is process-wide, so it is set back to 15, which restores the first measured
  // height.
  SetTwipsPerPixel(15);
  EXPECT_EQ(MeasureText("汉字", Style("宋体", 9)).height, height);
}

// Layouts that put a value over a caption's blanks or into a fixed count of columns rely on the
// Song face's half-width characters, blanks included, being half a full-width one (rounded up
// at odd pixel sizes), in every size and weight the windows use.
TEST(Text, TheSongFacesHalfWidthCharactersAreHalfAFullWidthOne) {
  for (double points : {9.0, 10.0, 10.5, 11.0, 12.0, 14.0, 20.0})
    for (bool bold : {false, true}) {
      TextStyle style = Style("宋体", points);
      style.font.bold = bold;
      // full is the width of one full-width character at this size and weight.
      const int full = MeasureText("汉", style).width;
      SCOPED_TRACE(std::to_string(full) + (bold ? " pixels, bold" : " pixels"));
      EXPECT_EQ(MeasureText("最好成绩：", style).width, 5 * full);
      for (char c = ' '; c <= '~'; ++c)
        EXPECT_EQ(MeasureText(std::string(4, c), style).width, 4 * ((full + 1) / 2)) << "'" << c << "'";
    }
}

TEST(Text, MeasurementsFollowLinesWrappingAndAccessKeys) {
  const TextStyle plain = Style();
  TextStyle keys = plain;
  keys.access_keys = true;
  TextStyle single = plain;
  single.single_line = true;
  // An empty string has one line's height but no width.
  const TextSize empty = MeasureText("", plain), one = MeasureText("打开", plain);
  EXPECT_EQ(empty.width, 0);
  EXPECT_GT(empty.height, 0);
  EXPECT_GT(one.width, 0);
  EXPECT_GE(one.height, 12);
  const TextSize two = MeasureText("打开\r\n文件", plain);
  // CRLF and a bare LF both break a line; single_line ignores the break.
  EXPECT_EQ(two.height, 2 * one.height);
  EXPECT_EQ(MeasureText("打开\n文件", plain).height, two.height);
  EXPECT_EQ(MeasureText("打开\r\n文件", single).height, one.height);
  // With access_keys a single & is hidden and && shows one &; without it both characters are
  // measured.
  EXPECT_EQ(MeasureText("&File", keys).width, MeasureText("File", plain).width);
  EXPECT_EQ(MeasureText("A&&B", keys).width, MeasureText("A&B", plain).width);
  EXPECT_EQ(MeasureText("A&&B", plain).width, MeasureText("A&&B", keys).width + MeasureText("&", plain).width);
  const std::string long_text = "请在桌面上新建一个文件夹，并将其命名为考生文件夹，然后打开它。";
  // Wrapping at 100 pixels keeps every line within 100 and needs at least three lines for this
  // text.
  const TextSize wrapped = MeasureText(long_text, plain, 100);
  EXPECT_GT(MeasureText(long_text, plain).width, 100);
  EXPECT_LE(wrapped.width, 100);
  EXPECT_GE(wrapped.height, 3 * one.height);
}

// Bounding box of the pixels that are not background.
Rect Ink(const Canvas& c) {
  // Starts with an inverted box and returns an empty Rect if every pixel is white. Ink only at (3,
  // 4) and (5, 7) gives {3, 4, 3, 4}.
  int x0 = c.Width(), y0 = c.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.PixelAt(x, y) != Rgb(255, 255, 255)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(Text, DrawnTextStaysInsideItsMeasuredBoxAndAlignment) {
  const Rect box{10, 10, 200, 60};
  const struct {
    Align align;
    bool wrap;
    std::string text;
  } cases[] = {
      {Align::kLeft, false, "开始 Start"},
      {Align::kCenter, false, "开始 Start"},
      {Align::kRight, false, "开始 Start"},
      {Align::kCenter, true, "请在桌面上新建一个文件夹，并将其命名为考生文件夹"},
      {Align::kLeft, false, "&File 文件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle style = Style();
    style.align = c.align;
    style.word_wrap = c.wrap;
    style.access_keys = true;
    const TextSize size = MeasureText(c.text, style, c.wrap ? box.w : -1);
    Canvas canvas(220, 80);
    Painter p(canvas);
    p.FillRect({0, 0, 220, 80}, Rgb(255, 255, 255));
    p.DrawText(c.text, style, box);
    const Rect ink = Ink(canvas);
    ASSERT_FALSE(ink.Empty());
    // Where the measured box should start: box.x for left alignment, the right edge minus the
    // width for right, half the spare width in for centre. A width of 80 centred in 200 gives 10 +
    // 60 = 70.
    const int left = c.align == Align::kLeft ? box.x : c.align == Align::kRight ? box.x + box.w - size.width
                                                                                : box.x + (box.w - size.width) / 2;
    EXPECT_GE(ink.x, left);
    // Ink may run one pixel past the measured width and start at most 3 pixels into it. Vertically
    // it must stay between the box top and the measured height.
    EXPECT_LE(ink.x + ink.w, left + size.width + 1);
    EXPECT_LE(ink.x - left, 3);
    EXPECT_GE(ink.y, box.y);
    EXPECT_LE(ink.y + ink.h, box.y + size.height);
  }
  // Clipped to its box.
  Canvas canvas(100, 40);
  Painter p(canvas);
  p.FillRect({0, 0, 100, 40}, Rgb(255, 255, 255));
  // A 20 x 6 box at (5, 5): however long the text, the ink must stay within x 5..24 and above row
  // 11.
  p.DrawText("汉字汉字汉字汉字汉字汉字", Style(), {5, 5, 20, 6});
  const Rect ink = Ink(canvas);
  EXPECT_FALSE(ink.Empty());
  EXPECT_GE(ink.x, 5);
  EXPECT_LE(ink.x + ink.w, 25);
  EXPECT_LE(ink.y + ink.h, 11);
}

// Rows of a drawn text that hold ink.
std::vector<bool> InkRows(std::string_view text, const TextStyle& style) {
  Canvas canvas(60, 30);
  Painter p(canvas);
  p.FillRect({0, 0, 60, 30}, Rgb(255, 255, 255));
  p.DrawText(text, style, {0, 0, 60, 30});
  // One flag per canvas row, true if any pixel in that row is not white.
  std::vector<bool> rows(30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) rows[y] = rows[y] || canvas.PixelAt(x, y) != Rgb(255, 255, 255);
  return rows;
}

TEST(Text, AccessKeysAndUnderlinedFontsShowAWholePixelLineInEveryFont) {
  for (const char* font : {"宋体", "黑体", "楷体_GB2312", "Arial", "Times New Roman"}) {
    SCOPED_TRACE(font);
    TextStyle plain = Style(font), keys = plain, underlined = plain;
    keys.access_keys = true;
    underlined.font.underline = true;
    // Height of a line that holds an underscore; the search for an underline stops there.
    const int height = MeasureText("_O", plain).height;
    const std::vector<bool> bare = InkRows("O", plain), key = InkRows("&O", keys), whole = InkRows("O", underlined);
    int bottom = 0;
    while (bottom < 30 && bare[bottom] == false) ++bottom;
    while (bottom < 30 && bare[bottom]) ++bottom;  // first row under the letter
    bool key_line = false, whole_line = false;
    // Some row between the letter's bottom and that height must hold ink, both for the access-key
    // underline and for the underlined font.
    for (int y = bottom; y < height; ++y) key_line |= key[y], whole_line |= whole[y];
    EXPECT_TRUE(key_line);
    EXPECT_TRUE(whole_line);
    // "&&O" with access keys must draw exactly like "&O" without them: a literal & and no
    // underline.
    EXPECT_EQ(InkRows("&&O", keys), InkRows("&O", plain));
  }
}

}  // namespace
}  // namespace xpexam::forms
