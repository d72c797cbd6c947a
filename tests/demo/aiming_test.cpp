// The travel arithmetic shared by every pointer travel of the demonstration.
#include "demo/aiming.h"

#include <gtest/gtest.h>

#include <cmath>

namespace xpexam::demo {
namespace {

TEST(DemoAiming, FifteenAdvancesAlongTheStraightLine) {
  struct Case {
    int32_t tx, ty;
    double length;
    int16_t dx, dy;
  };
  // Pointer at (1000, 1000).
  for (const Case& c : {Case{2500, 1000, 100, 100, 0},          // straight right
                        Case{1300, 600, 500.0 / 15, 25, -33},   // the longer axis takes the length
                        Case{1300, 1300, std::sqrt(180000.0) / 15, 28, 28},  // a tie: y takes it
                        Case{1000, 1000, 0, 0, 0},              // no travel
                        Case{1007, 1000, 7.0 / 15, 0, 0},       // half a twip or less rounds to 0
                        Case{-2000, 1000, 200, -200, 0}}) {
    const Travel t = AimAt(1000, 1000, c.tx, c.ty);
    EXPECT_NEAR(t.step_length, c.length, 1e-9) << c.tx << "," << c.ty;
    EXPECT_EQ(t.delta_x, c.dx) << c.tx << "," << c.ty;
    EXPECT_EQ(t.delta_y, c.dy) << c.tx << "," << c.ty;
  }
}

// The shorter axis's share rounds to the nearest twip, halves to even, before its sign is set;
// so does the step length. Legs of whole-number length (5:4:3 and 15 advances) keep the
// shares exact, so the halves are real halves.
TEST(DemoAiming, TheSharesRoundToTheNearestTwipHalvesToEven) {
  struct Case {
    int32_t px, py, tx, ty;
    int16_t dx, dy;
  };
  const Case cases[] = {
      // x the longer axis.
      {0, 0, 180, 135, 15, 11},        // 225 / 15 = 15; share 135 * 15 / 180 = 11.25 -> 11
      {0, 0, 120, 90, 10, 8},          // 150 / 15 = 10; share 90 * 10 / 120 = 7.5 -> 8 (odd 7 goes up)
      {0, 0, 360, 270, 30, 22},        // 450 / 15 = 30; share 270 * 30 / 360 = 22.5 -> 22 (even stays)
      {0, 0, 60, 45, 5, 4},            // 75 / 15 = 5; share 45 * 5 / 60 = 3.75 -> 4
      {0, 0, 44, 33, 4, 3},            // 55 / 15 = 3.67 -> 4; share 33 * 3.67 / 44 = 2.75 -> 3
      {1000, 800, 880, 710, -10, -8},  // -120, -90: 150 / 15 = 10; share 7.5 -> 8, both negative
      {500, 500, 140, 230, -30, -22},  // -360, -270: 450 / 15 = 30; share 22.5 -> 22, both negative
      {0, 0, -44, -33, -4, -3},        // 55 / 15 = 3.67 -> 4; share 2.75 -> 3, both negative
      // y the longer axis.
      {0, 0, 135, 180, 11, 15},        // 225 / 15 = 15; share 135 * 15 / 180 = 11.25 -> 11
      {0, 0, 90, 120, 8, 10},          // 150 / 15 = 10; share 90 * 10 / 120 = 7.5 -> 8 (odd 7 goes up)
      {0, 0, 270, 360, 22, 30},        // 450 / 15 = 30; share 270 * 30 / 360 = 22.5 -> 22 (even stays)
      {0, 0, 45, 60, 4, 5},            // 75 / 15 = 5; share 45 * 5 / 60 = 3.75 -> 4
      {0, 0, 33, 44, 3, 4},            // 55 / 15 = 3.67 -> 4; share 33 * 3.67 / 44 = 2.75 -> 3
      {2000, 1000, 1910, 880, -8, -10},  // -90, -120: 150 / 15 = 10; share 7.5 -> 8, both negative
      {700, 300, 430, -60, -22, -30},  // -270, -360: 450 / 15 = 30; share 22.5 -> 22, both negative
      {0, 0, -33, -44, -3, -4},        // 55 / 15 = 3.67 -> 4; share 2.75 -> 3, both negative
      {0, 0, -90, 120, -8, 10},        // 150 / 15 = 10; share 7.5 -> 8, only x negative
  };
  for (const Case& c : cases) {
    const Travel t = AimAt(c.px, c.py, c.tx, c.ty);
    EXPECT_EQ(t.delta_x, c.dx) << "from " << c.px << "," << c.py << " to " << c.tx << "," << c.ty;
    EXPECT_EQ(t.delta_y, c.dy) << "from " << c.px << "," << c.py << " to " << c.tx << "," << c.ty;
  }
}

TEST(DemoAiming, ArrivalStopsShortOfTheTarget) {
  // 3000 twips along x: one advance at a time arrives on the 14th, 200 short.
  const Travel t = AimAt(0, 0, 3000, 0);
  int32_t x = 0;
  int advances = 0;
  while (!Arrived(x, 0, 3000, 0, t.step_length, 1.0)) {
    x += t.delta_x;
    ++advances;
  }
  EXPECT_EQ(advances, 14);
  EXPECT_EQ(x, 2800);
  // Within 120 scaled twips counts as arrived whatever the step length.
  EXPECT_TRUE(Arrived(0, 0, 119, 0, 0, 1.0));
  EXPECT_FALSE(Arrived(0, 0, 120, 0, 0, 1.0)) << "120 twips away is not within 120";
  EXPECT_FALSE(Arrived(0, 0, 119, 0, 0, 0.5));
  EXPECT_TRUE(Arrived(0, 0, 95, 0, 0, 0.8));
  EXPECT_FALSE(Arrived(0, 0, 96, 0, 0, 0.8)) << "at 120 dpi 96 twips away is not within 120 scaled";
}

TEST(DemoAiming, CentresRoundHalvesToEven) {
  EXPECT_EQ(CentreOf(1000, 375), 1188);  // 1187.5
  EXPECT_EQ(CentreOf(1000, 377), 1188);  // 1188.5
}

}  // namespace
}  // namespace xpexam::demo
