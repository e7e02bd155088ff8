// Where the 640x480 picture lands in a window of any size, and where a
// pointer in that window points on the picture. Plain arithmetic, no library.
#pragma once

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

// How the picture grows to fill a window: by whole numbers only (every pixel
// the same square), or as large as the window allows with its shape kept.
enum class ScaleMode { whole, fit };

struct PictureRect {
  int x, y, w, h;
};

// The largest whole-number scale at which the picture fits into w by h; 0
// when not even 1x fits.
int whole_scale_within(int w, int h);

// The picture's place in a window of w by h: centred, its 4:3 shape kept, black
// bars where the shapes differ. A window smaller than 1x shrinks the picture.
PictureRect picture_rect(int window_w, int window_h, ScaleMode mode);

// The scale of a new window: the largest whole number whose window fits the
// desktop's usable area, at least 1.
int window_scale_for(int usable_w, int usable_h);

struct PicturePoint {
  int x, y;
};

// A window position on the picture; positions in the bars are clamped to its edge.
PicturePoint window_to_picture(const PictureRect& picture, int window_x, int window_y);
