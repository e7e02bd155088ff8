// The title picture (kiv.dat 16), the title buttons' face (kiv.dat 4) and the
// title palette (kiv.dat 17) made for the two of them: a moonlit graveyard
// under the haunted house, with the game's name glowing over it.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the title scene and the button texture in full colour, fits one palette to the pair, and
// converts each to a BITMAP in that palette. The scene painters all draw on one shared canvas,
// later ones over earlier ones, so the call order in paint_title is the depth order. Masks for
// glows and rims are drawn on separate canvases of the same size, so one index means the same
// pixel in both. title_art() does the painting once, on first use, and the three public functions
// at the end read from its result.
constexpr int kW = 640, kH = 480;
constexpr float kPi = 3.14159265f;

// Draws the text on an empty full-size canvas and keeps only the coverage, so the white fill never
// shows. The result is row by row: pixel (x, y) is at y * kW + x.
std::vector<float> text_mask(const std::string& face, int size, float x, float baseline,
                             const std::string& text, float tracking) {
  Canvas m(kW, kH);
  paint_text(m, face, size, x, baseline, text, [](float, float) { return rgb(255, 255, 255); }, tracking);
  return m.alpha;
}

void paint_sky(Canvas& c) {
  paint(c, box(0, 0, kW, kH), [](float x, float y) {
    // t runs from 0 at the top to 1 at y 390 and stays there below. The colours change over at t
    // 0.55, about y 214; at y 300 t is 0.77, so the second mix is about half way.
    float t = std::clamp(y / 390.0f, 0.0f, 1.0f);
    Rgb sky = t < 0.55f ? mix(rgb(3, 3, 14), rgb(30, 20, 66), t / 0.55f)
                        : mix(rgb(30, 20, 66), rgb(104, 52, 112), (t - 0.55f) / 0.45f);
    // Slow bands of cloud.
    float cloud = fractal_noise(x * 0.006f, y * 0.02f, 201, 4);
    float band = std::clamp((cloud - 0.5f) * 3.0f, 0.0f, 1.0f);
    // Multiplying by t fades the clouds out towards the top, and they never weigh more than 0.35.
    return mix(sky, rgb(50, 34, 78), band * 0.35f * t);
  });
  for (int i = 0; i < 170; i++) {
    float x = noise(i * 7.31f, 1.5f, 151) * 2 - 0.5f, y = noise(2.5f, i * 5.13f, 152) * 2 - 0.5f;
    // The large factor and the remainder scatter nearby values over the whole width: 1.3 gives
    // 1296.1, which lands at 16.1. fabs comes first because fmod keeps the sign, and a negative x
    // would be off the canvas.
    x = std::fmod(std::fabs(x) * 997, kW);
    y = std::fmod(std::fabs(y) * 613, 330);
    float b = noise(i * 1.7f, i * 0.3f, 153);
    Rgb star = mix(rgb(120, 120, 170), rgb(255, 250, 230), b);
    paint(c, circle(x, y, 0.5f + b * 0.6f), star);
    if (b > 0.86f) {
      paint(c, box(x - 3, y - 0.5f, x + 3, y + 0.5f), scale(star, 0.7f));
      paint(c, box(x - 0.5f, y - 3, x + 0.5f, y + 3), scale(star, 0.7f));
    }
  }
}

void paint_moon(Canvas& c) {
  const float mx = 524, my = 212, r = 60;
  // A halo that fades into the sky.
  for (int y = 0; y < 400; y++)
    for (int x = 260; x < kW; x++) {
      float d = std::hypot(x + 0.5f - mx, y + 0.5f - my);
      // Only pixels outside the disc are blended. The strength is 0.55 at the rim and falls by a
      // factor of e every 34 pixels, so 94 pixels from the centre it is about 0.20.
      if (d > r) c.blend(x, y, rgb(190, 170, 220), 0.55f * std::exp(-(d - r) / 34.0f));
    }
  paint(c, circle(mx, my, r), [=](float x, float y) {
    float n = fractal_noise(x * 0.05f, y * 0.05f, 154, 4);
    float crater = fractal_noise(x * 0.11f + 3, y * 0.11f, 155, 2);
    Rgb face = mix(rgb(255, 250, 224), rgb(226, 218, 196), std::clamp((n - 0.35f) * 1.6f, 0.0f, 1.0f));
    face = mix(face, rgb(200, 190, 176), std::clamp((crater - 0.55f) * 4, 0.0f, 0.45f));
    // Darker towards the lower right limb.
    float limb = std::hypot(x - mx + 12, y - my + 12) / (r * 1.4f);
    // The distance is taken from a point 12 pixels up and left of the centre, and shading starts
    // 42 pixels from it. The centre gives 0.20 and stays bright, the lower right rim gives 0.92
    // and is mixed by 0.42, and the upper left rim gets almost nothing.
    return mix(face, rgb(180, 170, 170), std::clamp(limb - 0.5f, 0.0f, 0.5f));
  });
  // Wisps of cloud crossing the moon.
  for (int i = 0; i < 2; i++) {
    float cy = my - 20 + i * 30, cx = mx - 30 + i * 40;
    paint(c, [=](float x, float y) {
      // Each wisp is an ellipse 80 pixels to either side whose half height changes with x, which
      // makes its edge uneven.
      float dx = (x - cx) / 80, dy = (y - cy) / (2.5f + 2 * noise(x * 0.05f, i, 156));
      return dx * dx + dy * dy < 1;
    }, rgb(40, 28, 70));
  }
}

// The outline holds x, y pairs for the right wing, in units of s from the body; the left wing is
// the same with x negated. y grows downwards, so a larger flap lifts the wing. With s 2.2 and flap
// 0.5 the point (8, -3.7) lands 17.6 to the side and 8.1 up.
void paint_bat(Canvas& c, float x, float y, float s, float flap) {
  std::vector<float> wing = {0, 0, 3, -2 - flap, 6, -1.5f - flap, 8, -3 - flap * 1.4f, 9, 0,
                             7, -0.5f, 5, 1, 3, 0.2f, 1.5f, 1.5f, 0, 1};
  std::vector<float> left, right;
  for (size_t i = 0; i < wing.size(); i += 2) {
    right.push_back(x + wing[i] * s);
    right.push_back(y + wing[i + 1] * s);
    left.push_back(x - wing[i] * s);
    left.push_back(y + wing[i + 1] * s);
  }
  Rgb ink = rgb(6, 4, 12);
  paint(c, polygon(right), ink);
  paint(c, polygon(left), ink);
  paint(c, ellipse(x, y + 0.5f * s, 1.4f * s, 2 * s), ink);
}

// These three curves give the y of a skyline at x, and whatever has a greater y lies below it.
// They span 306 to 370, 338 to 406 and 416 to 444.
float hill_far(float x) { return 338 + 22 * std::sin(x * 0.011f + 0.4f) + 10 * std::sin(x * 0.029f); }
float hill_near(float x) { return 372 + 26 * std::sin(x * 0.008f + 2.2f) + 8 * std::sin(x * 0.037f + 1); }
float ground(float x) { return 430 + 10 * std::sin(x * 0.02f + 1) + 4 * std::sin(x * 0.07f); }

void paint_house(Canvas& c) {
  Rgb ink = rgb(9, 6, 16);
  // Main hall, two towers with steep roofs, a leaning spire and a crooked chimney.
  paint(c, box(428, 262, 560, 380), ink);
  paint(c, polygon({418, 266, 494, 214, 570, 266}), ink);
  paint(c, box(404, 236, 440, 380), ink);
  paint(c, polygon({398, 240, 422, 168, 446, 240}), ink);
  paint(c, box(548, 208, 590, 380), ink);
  paint(c, polygon({542, 212, 574, 136, 596, 212}), ink);
  paint(c, box(470, 196, 480, 230), ink);
  paint(c, polygon({466, 198, 484, 192, 486, 200, 468, 204}), ink);
  paint(c, thick_line(574, 140, 577, 118, 2), ink);
  paint(c, thick_line(422, 172, 420, 152, 2), ink);
  // Lit windows with a warm glow, one dark and broken.
  Canvas lit(kW, kH);
  struct Window { float x, y, w, h; bool on; };
  const Window windows[] = {{414, 258, 12, 18, true}, {414, 300, 12, 18, false}, {450, 286, 14, 20, true},
                            {480, 286, 14, 20, false}, {512, 286, 14, 20, true}, {558, 238, 12, 18, true},
                            {558, 290, 12, 18, true}, {486, 336, 18, 44, false}};
  for (const Window& w : windows) {
    // An arched pane: a circle as wide as the window forms the top and the box starts at its
    // centre. The first window has its circle at (420, 264) with radius 6 and its box from y 264
    // to 276.
    Shape pane = either(box(w.x, w.y + w.w / 2, w.x + w.w, w.y + w.h), circle(w.x + w.w / 2, w.y + w.w / 2, w.w / 2));
    if (w.on) {
      paint(c, pane, [&](float, float y) { return mix(rgb(255, 220, 120), rgb(230, 120, 30), (y - w.y) / w.h); });
      // lit collects only the shining panes, and only its alpha goes to glow below, so dark
      // windows shed no light.
      paint(lit, pane, rgb(255, 255, 255));
      paint(c, box(w.x + w.w / 2 - 0.75f, w.y, w.x + w.w / 2 + 0.75f, w.y + w.h), ink);
      paint(c, box(w.x, w.y + w.h * 0.55f, w.x + w.w, w.y + w.h * 0.55f + 1.5f), ink);
    } else {
      paint(c, pane, rgb(24, 16, 34));
    }
  }
  paint(c, circle(494, 246, 6), rgb(255, 210, 110));
  paint(lit, circle(494, 246, 6), rgb(255, 255, 255));
  glow(c, lit.alpha, 7, rgb(255, 150, 50), 1.6f);
}

// A dead tree, branch by branch.
void paint_branch(Canvas& c, float x, float y, float angle, float length, float width, int depth, int seed) {
  // The angle is in radians from the right, and the sine is subtracted because y grows downwards,
  // so kPi / 2 points straight up.
  float x1 = x + std::cos(angle) * length, y1 = y - std::sin(angle) * length;
  paint(c, thick_line(x, y, x1, y1, width), [](float, float) { return rgb(8, 5, 14); }, int(std::min(x, x1) - width - 1),
        int(std::min(y, y1) - width - 1), int(std::max(x, x1) + width + 1), int(std::max(y, y1) + width + 1));
  // Each level doubles the branches, so a depth of 6 draws 1 + 2 + ... + 64 = 127 segments.
  // Raising it by one about doubles the work.
  if (depth == 0) return;
  float spread = 0.45f + 0.25f * noise(seed, depth, 160);
  float bend = (noise(seed * 3, depth, 161) - 0.5f) * 0.5f;
  // The seeds number the branches like a binary heap: 1 leads to 3 and 4, and those to 7, 8, 9 and
  // 10. No two branches share a seed, so their forks differ. bend turns both children the same
  // way, while spread parts them.
  paint_branch(c, x1, y1, angle + spread + bend, length * 0.72f, width * 0.66f, depth - 1, seed * 2 + 1);
  paint_branch(c, x1, y1, angle - spread + bend, length * 0.68f, width * 0.62f, depth - 1, seed * 2 + 2);
}

void paint_graveyard(Canvas& c) {
  Rgb ink = rgb(7, 5, 12);
  paint(c, [](float x, float y) { return y > ground(x); }, [](float x, float y) {
    return mix(rgb(16, 12, 24), rgb(6, 4, 10), std::clamp((y - 420) / 60.0f, 0.0f, 1.0f));
  });
  // Headstones and crosses, each with a thin moonlit rim on its right.
  struct Stone { float x, h; int kind; };
  const Stone stones[] = {{196, 34, 0}, {244, 26, 1}, {292, 40, 0}, {338, 30, 2}, {470, 36, 0},
                          {516, 28, 1}, {566, 42, 2}, {612, 30, 0}};
  for (const Stone& s : stones) {
    // The foot is sunk 6 pixels below the ground line at the stone's middle. The ground slopes by
    // at most 0.48 per pixel, or 5.3 over the 11 pixels to a stone's side, so no gap opens under a
    // corner. A wider stone or steeper ground needs a deeper foot.
    float base = ground(s.x) + 6;
    Shape shape;
    if (s.kind == 0) shape = either(circle(s.x, base - s.h + 11, 11), box(s.x - 11, base - s.h + 11, s.x + 11, base));
    else if (s.kind == 1) shape = either(box(s.x - 3, base - s.h - 8, s.x + 3, base), box(s.x - 11, base - s.h + 2, s.x + 11, base - s.h + 8));
    else shape = rounded_box(s.x - 10, base - s.h, s.x + 10, base, 3);
    paint(c, shape, ink);
    // Keeps the points of the stone whose neighbour 1.6 to the right and 0.8 up is outside it,
    // which leaves a thin strip along the right and upper edges.
    paint(c, without(shape, [shape](float x, float y) { return shape(x + 1.6f, y - 0.8f); }), rgb(90, 80, 120));
  }
  // An iron fence along the back of the graves.
  for (float x = 170; x < 640; x += 9) {
    float top = ground(x) - 30;
    paint(c, box(x, top, x + 2, ground(x) + 2), ink);
    paint(c, polygon({x - 1.5f, top + 1, x + 1, top - 6, x + 3.5f, top + 1}), ink);
  }
  paint(c, [](float x, float y) { return x > 166 && std::fabs(y - (ground(x) - 22)) < 1.2f; }, ink);
  paint(c, [](float x, float y) { return x > 166 && std::fabs(y - (ground(x) - 8)) < 1.2f; }, ink);
}

void paint_chase(Canvas& c) {
  // Kiv flees along the path with two monsters behind.
  Canvas actors(kW, kH);
  paint_kiv(actors, 398, 446, 21, 1, 70);
  paint_monster(actors, 428, 420, 46, false, 0);
  paint_monster(actors, 480, 422, 46, false, 1);
  for (int i = 0; i < 3; i++) paint(actors, circle(362 - i * 20, 448, 3.2f), rgb(170, 230, 255));
  // The glow goes on the scene before the figures are copied over it, so it surrounds them without
  // tinting them.
  glow(c, actors.alpha, 6, rgb(120, 230, 160), 0.8f);
  for (size_t i = 0; i < actors.alpha.size(); i++)
    if (actors.alpha[i] > 0) c.blend(int(i % kW), int(i / kW), actors.colour[i], actors.alpha[i]);
}

void paint_fog(Canvas& c) {
  for (int y = 360; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      float n = fractal_noise(x * 0.012f, y * 0.05f, 170, 4);
      float depth = std::clamp((y - 360) / 120.0f, 0.0f, 1.0f);
      // Noise below 0.42 leaves clear air. The fog has 0.4 of its strength at y 360 and all of it
      // at the bottom: noise 0.62 at y 420 gives 0.28 * 0.38 * 0.7, about 0.07.
      float a = std::clamp((n - 0.42f) * 1.4f, 0.0f, 1.0f) * 0.38f * (0.4f + depth * 0.6f);
      if (a > 0.01f) c.blend(x, y, rgb(150, 130, 190), a);
    }
}

void paint_name(Canvas& c) {
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  const std::string name = "Gloomhaunt";
  int size = 84;
  // This call only measures the name. Face, size and tracking must match the later calls, or the
  // name is off centre and its mask no longer lies under the letters.
  float width = paint_text(c, face, size, 0, 0, name, nullptr, 2, true);
  float x = (kW - width) / 2, base = 128;
  std::vector<float> mask = text_mask(face, size, x, base, name, 2);
  // A green haze, a black rim, then the letters lit from above.
  glow(c, mask, 12, rgb(60, 200, 110), 1.4f);
  // Blurring spreads the mask past the letters, and tripling it makes everything from a third
  // upwards solid black. The letters painted next cover all but the outer edge.
  std::vector<float> rim = blur(mask, kW, kH, 2);
  for (size_t i = 0; i < rim.size(); i++)
    if (rim[i] > 0.02f) c.blend(int(i % kW), int(i / kW), rgb(4, 6, 8), std::min(1.0f, rim[i] * 3));
  paint_text(c, face, size, x, base, name, [base, size](float px, float py) {
    // With base 128, t is 0 at about y 67.5 and 1 at about 134.7, so the middle green falls near y
    // 101.
    float t = std::clamp((py - (base - size * 0.72f)) / (size * 0.8f), 0.0f, 1.0f);
    float shimmer = noise(px * 0.08f, py * 0.08f, 171) * 0.15f;
    return t < 0.5f ? mix(rgb(236, 255, 236), rgb(110, 230, 140), t * 2 + shimmer)
                    : mix(rgb(110, 230, 140), rgb(26, 120, 64), (t - 0.5f) * 2 + shimmer);
  }, 2);
  // Ectoplasm dripping from the letters.
  const float drips[][3] = {{0.05f, 10, 2.6f}, {0.30f, 14, 2.8f}, {0.62f, 9, 2.4f}, {0.85f, 13, 2.6f}};
  for (auto& d : drips) {
    float dx = x + width * d[0];
    // Only under a letter's foot.
    int column = int(dx);
    while (column < int(x + width) && mask[int(base - 2) * kW + column] < 0.6f) column++;
    float fx = column + 1.5f;
    // The drop reaches from 2 pixels above the baseline to 0.7 of its length below it: a length of
    // 10 spans y 126 to 135. Starting inside the letter joins the two.
    paint(c, ellipse(fx, base - 1 + d[1] * 0.35f, d[2] * 0.6f, d[1] * 0.35f + 1), rgb(70, 200, 110));
    paint(c, circle(fx, base + d[1] * 0.6f, d[2] * 0.75f), rgb(90, 220, 130));
  }
  // A line under the name.
  std::string tag_face = dejavu("DejaVuSerif-Italic.ttf");
  const std::string tag = "a night in the haunted maze";
  float tag_w = paint_text(c, tag_face, 20, 0, 0, tag, nullptr, 1, true);
  paint_text(c, tag_face, 20, (kW - tag_w) / 2 + 1, base + 41, tag, [](float, float) { return rgb(6, 4, 10); }, 1);
  paint_text(c, tag_face, 20, (kW - tag_w) / 2, base + 40, tag, [](float, float) { return rgb(200, 184, 236); }, 1);
}

// The stone plaque behind the three title buttons (x 10 to 150, y 230 to 315).
void paint_plaque(Canvas& c) {
  Shape slab = rounded_box(0, 214, 162, 332, 8);
  paint(c, slab, [](float x, float y) {
    float n = fractal_noise(x * 0.08f, y * 0.08f, 180, 3);
    return mix(rgb(20, 12, 30), rgb(44, 30, 60), n);
  });
  // Cutting a smaller slab out of a larger one leaves a frame: here 2 pixels of light edge, then 1
  // pixel of dark line inside it.
  paint(c, without(slab, rounded_box(2, 216, 160, 330, 7)), rgb(120, 100, 150));
  paint(c, without(rounded_box(2, 216, 160, 330, 7), rounded_box(3, 217, 159, 329, 7)), rgb(8, 4, 12));
  // Chains that hang the plaque from above the frame.
  for (float cx : {30.0f, 132.0f})
    for (int i = 0; i < 8; i++) {
      // Links are 8 pixels apart and 8.4 high, so each just overlaps the next as they climb from y
      // 208 to 152.
      float cy = 214 - 6 - i * 8;
      paint(c, without(ellipse(cx, cy, 2.5f, 4.2f), ellipse(cx, cy, 1.2f, 2.8f)), rgb(110, 100, 130));
    }
}

// The house goes between the far and the near hill, and the fog over the graves but under the
// chase, so the runners stay clear.
Canvas paint_title() {
  Canvas c(kW, kH);
  paint_sky(c);
  paint_moon(c);
  paint_bat(c, 420, 160, 2.2f, 0.5f);
  paint_bat(c, 590, 150, 1.6f, 1.5f);
  paint_bat(c, 548, 182, 1.3f, 0);
  paint(c, [](float x, float y) { return y > hill_far(x); }, rgb(40, 24, 60));
  paint_house(c);
  paint(c, [](float x, float y) { return y > hill_near(x); }, rgb(22, 14, 34));
  paint_branch(c, 250, hill_near(250) + 4, kPi / 2 + 0.06f, 46, 9, 6, 1);
  paint_graveyard(c);
  paint_fog(c);
  paint_chase(c);
  paint_name(c);
  paint_plaque(c);
  return c;
}

Canvas paint_button_face() {
  Canvas c(128, 32);
  paint(c, box(0, 0, 128, 32), [](float x, float y) {
    float n = periodic_noise(x, y, 128, 32, 16, 4, 111) * 0.7f + periodic_noise(x, y, 128, 32, 32, 8, 112) * 0.3f;
    return mix(rgb(44, 26, 66), rgb(78, 52, 104), n);
  });
  return c;
}

// Members are initialised in the order they are declared and before the constructor's body, so
// both canvases are painted by the time fit_palette reads them. One palette serves both images,
// with four entries set by hand. A new fixed entry must be added to fixed, to the index list
// beside it and to the avoid list in fit_title.
struct TitleArt {
  Canvas picture = paint_title();
  Canvas face = paint_button_face();
  Palette palette;
  TitleArt() {
    Palette fixed;
    fixed.colour[0] = rgb(0, 0, 0);
    fixed.colour[kTitleShadow] = rgb(16, 6, 24);
    fixed.colour[kTitleHighlight] = rgb(255, 234, 168);
    fixed.colour[kCreditsTextColor] = rgb(255, 255, 255);
    palette = fit_palette({&picture, &face}, {0, kTitleShadow, kTitleHighlight,
                                              kCreditsTextColor}, fixed);
  }
};

// The static is built on the first call and lasts until the program ends, so the references handed
// out stay valid.
const TitleArt& title_art() {
  static const TitleArt art;
  return art;
}

// Starting at entry 1 and avoiding the other three matches the four entries TitleArt fixes. It
// asks title_palette() for the colours, so it must not be called while TitleArt is being built, as
// that would enter the static's initialisation again.
BITMAP* fit_title(const Canvas& c, bool dither) {
  FitOptions o;
  o.dither = dither;
  o.first = 1;
  o.avoid = {kTitleShadow, kTitleHighlight, kCreditsTextColor};
  return fit_to_palette(c, title_palette(), o);
}

}  // namespace

const Palette& title_palette() { return title_art().palette; }
BITMAP* make_title_picture() { return fit_title(title_art().picture, true); }
BITMAP* make_title_button_face() { return fit_title(title_art().face, false); }
