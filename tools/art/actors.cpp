// The actors ("kiv2.dat"): Kiv in four directions with a mouth that opens and
// shuts, the monster in its normal and its edible look, and the four wall marks
// left where Kiv met a monster.
#include "art.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr float kPi = 3.14159265f;

// Maps a canvas point into the actor's own frame, where it faces right.
struct Facing {
  int direction;  // 0 right, 1 left, 2 up, 3 down
  float cx, cy;   // centre of the actor on the canvas
  void to_local(float x, float y, float& lx, float& ly) const {
    float dx = x - cx, dy = y - cy;
    switch (direction) {
      case 0: lx = dx; ly = dy; break;
      case 1: lx = -dx; ly = dy; break;
      case 2: lx = -dy; ly = dx; break;   // mouth up, eye to the left
      default: lx = dy; ly = dx; break;   // mouth down, eye to the left
    }
  }
};

Shape local(const Facing& f, std::function<bool(float, float)> s) {
  return [f, s](float x, float y) {
    float lx, ly;
    f.to_local(x, y, lx, ly);
    return s(lx, ly);
  };
}

}  // namespace

// Kiv is a pumpkin spirit: a ribbed orange head with a stalk, a carved eye
// that glows from within, and a toothy mouth that opens and shuts.
void paint_kiv(Canvas& c, float cx, float cy, float radius, int direction, float mouth_degrees) {
  Facing f{direction, cx, cy};
  float half = mouth_degrees * kPi / 360.0f;
  float r = radius * 0.93f, oy = radius * 0.07f;  // room for the stalk above
  auto in_head = [r, oy](float x, float y) {
    float dy = (y - oy) / 0.94f;
    return x * x + dy * dy <= r * r;
  };
  auto in_mouth = [half, oy](float x, float y) {
    float angle = std::atan2(std::fabs(y - oy), x);
    return half > 0.05f ? angle <= half : (x > 0.8f && std::fabs(y - oy) < 0.45f);
  };
  auto head = [=](float x, float y) { return in_head(x, y) && !in_mouth(x, y); };
  paint(c, local(f, head), [=](float x, float y) {
    float lx, ly;
    f.to_local(x, y, lx, ly);
    // Lit from the upper left of the screen, with darker ribs from stalk to chin.
    float d = std::hypot(x - (cx - r * 0.4f), y - (cy - r * 0.45f)) / (r * 1.7f);
    Rgb skin = mix(ramp_colour(ramp::kPumpkin, 0.92f), ramp_colour(ramp::kPumpkin, 0.45f), std::min(d, 1.0f));
    float across = std::sqrt(std::max(0.0f, 1 - ((ly - oy) / r) * ((ly - oy) / r)));
    for (float k : {-0.5f, 0.0f, 0.5f})
      if (std::fabs(lx - k * r * across) < 0.55f) skin = mix(skin, ramp_colour(ramp::kPumpkin, 0.3f), 0.55f);
    return skin;
  });
  // The stalk, bent back.
  auto stalk = [=](float x, float y) {
    float sx = -r * 0.18f + (y + r) * 0.25f;
    return y < -r + oy + 1.5f && y > -r + oy - 2.6f && std::fabs(x - sx) < 1.1f;
  };
  paint(c, local(f, stalk), ramp_colour(ramp::kMoss, 0.45f));
  // A carved triangular eye, glowing, above the mouth and towards the front.
  auto eye = [=](float x, float y) {
    float ex = r * 0.12f, ey = oy - r * 0.5f, s = r * 0.3f;
    float u = (x - ex) / s, v = (y - ey) / s;
    return v < 0.55f && v > -0.75f + std::fabs(u) * 1.3f;
  };
  auto eye_rim = [=](float x, float y) {
    float ex = r * 0.12f, ey = oy - r * 0.5f, s = r * 0.3f + 0.9f;
    float u = (x - ex) / s, v = (y - ey) / s;
    return v < 0.62f && v > -0.75f + std::fabs(u) * 1.3f;
  };
  paint(c, local(f, eye_rim), ramp_colour(ramp::kPumpkin, 0.15f));
  paint(c, local(f, eye), ramp_colour(ramp::kGold, 1.0f));
  // Teeth on both jaws when the mouth is open.
  if (half > 0.3f) {
    auto teeth = [=](float x, float y) {
      float tx = r * 0.55f, jaw = std::tan(half) * tx;
      float dy = std::fabs(y - oy);
      return std::fabs(x - tx) < 1.2f - (jaw - dy) * 0.6f && dy < jaw && dy > jaw - 2.0f;
    };
    paint(c, local(f, both(teeth, in_head)), ramp_colour(ramp::kBone, 1.0f));
  }
}

void paint_monster(Canvas& c, float ox, float oy, float size, bool edible, int phase) {
  float s = size / 20.0f;
  auto px = [ox, s](float v) { return ox + v * s; };
  auto py = [oy, s](float v) { return oy + v * s; };
  // Dome, skirt and a ragged hem of three points.
  Shape dome = circle(px(10), py(9), 8.5f * s);
  Shape skirt = box(px(1.5f), py(9), px(18.5f), py(16));
  std::vector<float> hem;
  float shift = phase ? 1.4f : 0;
  hem = {px(1.5f), py(15.5f), px(18.5f), py(15.5f), px(18.5f), py(19.5f), px(16 - shift), py(16.5f),
         px(13 - shift), py(19.5f), px(10 - shift), py(16.5f), px(7 - shift), py(19.5f),
         px(4 - shift), py(16.5f), px(1.5f), py(19.5f)};
  Shape body = either(either(dome, skirt), polygon(hem));
  Ramp r = edible ? ramp::kBlue : ramp::kGhost;
  paint(c, body, [&](float x, float y) {
    float d = std::hypot(x - px(7), y - py(5)) / (14 * s);
    // The edible look is a pale blue, as bright on the night floor as the normal one.
    return edible ? mix(ramp_colour(r, 1.0f), ramp_colour(r, 0.7f), std::min(d, 1.0f))
                  : mix(ramp_colour(r, 0.95f), ramp_colour(r, 0.45f), std::min(d, 1.0f));
  });
  if (!edible) {
    // Hollow black sockets with burning red eyes, and a gaping mouth.
    paint(c, ellipse(px(6.8f), py(8.5f), 2.4f * s, 3.0f * s), rgb(20, 4, 10));
    paint(c, ellipse(px(13.2f), py(8.5f), 2.4f * s, 3.0f * s), rgb(20, 4, 10));
    paint(c, circle(px(7.2f), py(9.2f), 1.3f * s), ramp_colour(ramp::kBlood, 0.8f));
    paint(c, circle(px(13.6f), py(9.2f), 1.3f * s), ramp_colour(ramp::kBlood, 0.8f));
    paint(c, ellipse(px(10), py(13.6f), 2.0f * s, 1.6f * s), rgb(20, 4, 10));
  } else {
    // Small dark scared eyes and a wobbling mouth on the pale body.
    paint(c, circle(px(7), py(8.5f), 1.7f * s), ramp_colour(ramp::kNight, 0.0f));
    paint(c, circle(px(13), py(8.5f), 1.7f * s), ramp_colour(ramp::kNight, 0.0f));
    for (int i = 0; i < 4; i++) {
      float x0 = 4.5f + i * 2.75f;
      float y0 = (i % 2) ? 12.4f : 14.2f, y1 = (i % 2) ? 14.2f : 12.4f;
      paint(c, thick_line(px(x0), py(y0), px(x0 + 2.75f), py(y1), 1.2f * s), ramp_colour(ramp::kRose, 0.35f));
    }
  }
}

namespace {

// A splash of glowing ectoplasm against one side of a wall tile.
BITMAP* make_mark(int side) {  // 0 bottom, 1 left, 2 right, 3 top
  Canvas c(20, 20);
  auto place = [side](float along, float from_edge, float& x, float& y) {
    switch (side) {
      case 0: x = along; y = 20 - from_edge; break;
      case 1: x = from_edge; y = along; break;
      case 2: x = 20 - from_edge; y = along; break;
      default: x = along; y = from_edge; break;
    }
  };
  float x, y, rx, ry;
  place(10, 0, x, y);
  rx = (side == 0 || side == 3) ? 8.5f : 5.5f;
  ry = (side == 0 || side == 3) ? 5.5f : 8.5f;
  paint(c, ellipse(x, y, rx, ry), ramp_colour(ramp::kRose, 0.55f));
  paint(c, ellipse(x, y, rx * 0.62f, ry * 0.62f), ramp_colour(ramp::kRose, 0.85f));
  paint(c, ellipse(x, y, rx * 0.3f, ry * 0.3f), rgb(255, 240, 255));
  const float drops[3][3] = {{3, 8, 1.3f}, {16.5f, 7.5f, 1.1f}, {12.5f, 9.5f, 0.9f}};
  for (auto& d : drops) {
    place(d[0], d[1], x, y);
    paint(c, circle(x, y, d[2] + 0.3f), ramp_colour(ramp::kRose, 0.75f));
  }
  return fit_sprite(c);
}

// Placeholder objects in unused slots: a tiny dark square.
BITMAP* make_unused() {
  Canvas c(4, 4);
  paint(c, box(0, 0, 4, 4), ramp_colour(ramp::kNight, 0.5f));
  return fit_sprite(c);
}

}  // namespace

std::vector<ArtObject> make_actors(const std::string& folder) {
  std::vector<ArtObject> objects;
  auto add = [&](BITMAP* bmp, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "a_%02d.pcx", index);
    write_picture(folder, name, bmp, game_palette());
    destroy_bitmap(bmp);
    objects.push_back({"BMP", name});
  };
  add(make_unused(), 0);
  add(make_unused(), 1);
  add(make_mark(0), 2);  // wall above Kiv: the splash sits on its lower side
  add(make_mark(1), 3);  // wall right of Kiv: on its left side
  add(make_mark(2), 4);  // wall left of Kiv: on its right side
  add(make_mark(3), 5);  // wall below Kiv: on its upper side
  {
    Canvas c(20, 20);
    paint_monster(c, 0, 0, 20, false, 0);
    add(fit_sprite(c), 6);
  }
  add(make_unused(), 7);
  {
    Canvas c(20, 20);
    paint_monster(c, 0, 0, 20, true, 1);
    add(fit_sprite(c), 8);
  }
  add(make_unused(), 9);
  // Kiv: right, left, up, down; the first frame wide open, the second nearly shut.
  for (int d = 0; d < 4; d++) {
    for (int frame = 0; frame < 2; frame++) {
      Canvas c(20, 20);
      paint_kiv(c, 10, 10, 9.4f, d, frame == 0 ? 80.0f : 18.0f);
      add(fit_sprite(c), 10 + d * 2 + frame);
    }
  }
  return objects;
}
