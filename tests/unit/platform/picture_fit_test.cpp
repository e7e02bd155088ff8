// The picture's place in windows of every common size, and the pointer's way
// from the window onto the picture.
#include <gtest/gtest.h>

#include "platform/picture_fit.h"

namespace {

// A window size and mode with the rectangle wanted for the picture, in window pixels.
struct FitCase {
  int w, h;
  ScaleMode mode;
  PictureRect want;
};

// The wanted scale is the smaller of width / 640 and height / 480, cut to a whole number for whole
// unless it is below 1. For 1280x800, fit is bound by the height: 800 * 640 / 480 truncates to
// 1066, and x is (1280 - 1066) / 2 = 107. A 0x0 window still yields a 1x1 rectangle, not an empty
// one.
TEST(PictureFit, PlacesThePictureCentredWithItsShapeKept) {
  const FitCase cases[] = {
      {640, 480, ScaleMode::whole, {0, 0, 640, 480}},
      {640, 480, ScaleMode::fit, {0, 0, 640, 480}},
      {1280, 800, ScaleMode::whole, {320, 160, 640, 480}},  // only 1x fits whole
      {1280, 800, ScaleMode::fit, {107, 0, 1066, 800}},
      {1920, 1080, ScaleMode::whole, {320, 60, 1280, 960}},
      {1920, 1080, ScaleMode::fit, {240, 0, 1440, 1080}},
      {2560, 1440, ScaleMode::whole, {320, 0, 1920, 1440}},
      {3840, 2160, ScaleMode::whole, {640, 120, 2560, 1920}},
      {3840, 2160, ScaleMode::fit, {480, 0, 2880, 2160}},
      {1080, 1920, ScaleMode::whole, {220, 720, 640, 480}},  // portrait
      {1080, 1920, ScaleMode::fit, {0, 555, 1080, 810}},
      {320, 240, ScaleMode::whole, {0, 0, 320, 240}},  // too small: shrinks
      {1, 1, ScaleMode::whole, {0, 0, 1, 1}},
      {0, 0, ScaleMode::fit, {0, 0, 1, 1}},
  };
  for (const FitCase& c : cases) {
    const PictureRect r = picture_rect(c.w, c.h, c.mode);
    const char* mode = c.mode == ScaleMode::whole ? "whole" : "fit";
    EXPECT_EQ(c.want.x, r.x) << c.w << "x" << c.h << " " << mode;
    EXPECT_EQ(c.want.y, r.y) << c.w << "x" << c.h << " " << mode;
    EXPECT_EQ(c.want.w, r.w) << c.w << "x" << c.h << " " << mode;
    EXPECT_EQ(c.want.h, r.h) << c.w << "x" << c.h << " " << mode;
  }
}

// A scale may fill the desktop exactly: 1440 is 3 * 480, so 2560x1440 gives 3 while 2560x1400
// gives 2. A desktop smaller than the picture, such as 300x200, still gives 1 and not 0.
TEST(PictureFit, NewWindowsTakeTheLargestWholeScaleOfTheUsableDesktop) {
  const struct {
    int w, h, scale;
  } cases[] = {
      {640, 480, 1},   {1280, 800, 1},   {1920, 1050, 2}, {2560, 1400, 2},
      {2560, 1440, 3}, {3840, 2120, 4},  {1080, 1920, 1}, {300, 200, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.scale, window_scale_for(c.w, c.h)) << c.w << "x" << c.h;
  }
}

// Window pixels lose the rectangle's offset, then are scaled down and truncated: in two_x, 321 -
// 320 = 1 halves to 0 and 322 gives 1. Each axis is clamped alone, so 100,500 in the left bar
// gives x 0 but y (500 - 60) / 2 = 220.
TEST(PictureFit, PointerMapsOntoThePictureAndIsClampedInTheBars) {
  const PictureRect two_x = {320, 60, 1280, 960};   // 1920x1080, whole
  const PictureRect fit = {240, 0, 1440, 1080};     // 1920x1080, fit
  const PictureRect one_x = {0, 0, 640, 480};
  const struct {
    PictureRect r;
    int wx, wy, px, py;
  } cases[] = {
      {one_x, 0, 0, 0, 0},         {one_x, 639, 479, 639, 479},
      {one_x, 700, 500, 639, 479}, {two_x, 320, 60, 0, 0},
      {two_x, 321, 61, 0, 0},      {two_x, 322, 62, 1, 1},
      {two_x, 1599, 1019, 639, 479}, {two_x, 0, 0, 0, 0},           // left bar, top
      {two_x, 1919, 1079, 639, 479}, {two_x, 100, 500, 0, 220},     // left bar
      {fit, 240, 0, 0, 0},         {fit, 1679, 1079, 639, 479},
      {fit, 960, 540, 320, 240},   {fit, 10, 540, 0, 240},
  };
  for (const auto& c : cases) {
    const PicturePoint p = window_to_picture(c.r, c.wx, c.wy);
    EXPECT_EQ(c.px, p.x) << "window " << c.wx << "," << c.wy << " in " << c.r.w << "x" << c.r.h;
    EXPECT_EQ(c.py, p.y) << "window " << c.wx << "," << c.wy << " in " << c.r.w << "x" << c.r.h;
  }
}

}  // namespace
