// The picture's place in the window and the pointer's mapping onto it.
#include "platform/picture_fit.h"

#include <algorithm>

int whole_scale_within(int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  // The tighter side decides: 1920 by 1080 allows 3 across but 2 down, so 2.
  return std::min(w / kPictureWidth, h / kPictureHeight);
}

PictureRect picture_rect(int window_w, int window_h, ScaleMode mode) {
  window_w = std::max(window_w, 1);
  window_h = std::max(window_h, 1);
  int w;
  int h;
  const int scale = whole_scale_within(window_w, window_h);
  if (mode == ScaleMode::whole && scale >= 1) {
    w = kPictureWidth * scale;
    h = kPictureHeight * scale;
  } else if (static_cast<long>(window_w) * kPictureHeight <=
             static_cast<long>(window_h) * kPictureWidth) {
    // Narrower than 4:3: the width decides.
    w = window_w;
    // A window of 1000 by 1000 gives a height of 750; a very flat result still keeps one pixel.
    h = std::max(1, static_cast<int>(static_cast<long>(window_w) * kPictureHeight / kPictureWidth));
  } else {
    h = window_h;
    w = std::max(1, static_cast<int>(static_cast<long>(window_h) * kPictureWidth / kPictureHeight));
  }
  // Half the spare room goes on each side: 1920 by 1080 at whole scale 2 puts 1280 by 960 at 320,
  // 60.
  return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

int window_scale_for(int usable_w, int usable_h) {
  return std::max(1, whole_scale_within(usable_w, usable_h));
}

PicturePoint window_to_picture(const PictureRect& picture, int window_x, int window_y) {
  // At least 1, for the division and the clamp's upper bound.
  const int w = std::max(picture.w, 1);
  const int h = std::max(picture.h, 1);
  // Stopping at w - 1 keeps the result on the picture: 1279 of 1280 maps to 639.
  const int dx = std::clamp(window_x - picture.x, 0, w - 1);
  const int dy = std::clamp(window_y - picture.y, 0, h - 1);
  return {static_cast<int>(static_cast<long>(dx) * kPictureWidth / w),
          static_cast<int>(static_cast<long>(dy) * kPictureHeight / h)};
}
