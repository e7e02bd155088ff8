// "kiv.dat": the title picture, menu logo, background patterns, button and
// arrow faces, the status panel pictures, the game-over picture, the two
// palettes and the two fonts.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

constexpr float kPi = 3.14159265f;

BITMAP* fit_title(const Canvas& c, bool dither) {
  FitOptions o;
  o.dither = dither;
  o.first = 1;
  o.avoid = {title_colour::kButtonShadow, title_colour::kButtonLight, title_colour::kCreditsText};
  return fit_to_palette(c, title_palette(), o);
}

// The face of captioned buttons: dark violet velvet that repeats every 256 by 32 pixels.
Rgb velvet(float x, float y, float period_w, float period_h) {
  float n = periodic_noise(x, y, period_w, period_h, 16, 4, 101);
  float fine = periodic_noise(x, y, period_w, period_h, 64, 8, 102);
  float streak = periodic_noise(x, y * 4, period_w, period_h * 4, 4, 32, 103);
  return ramp_colour(ramp::kPurple, 0.26f + (n - 0.5f) * 0.12f + (fine - 0.5f) * 0.06f +
                                        (streak - 0.5f) * 0.05f);
}

BITMAP* make_button_face() {
  Canvas c(256, 32);
  paint(c, box(0, 0, 256, 32), [](float x, float y) { return velvet(x, y, 256, 32); });
  return fit_picture(c, false);
}

// Small and large arrow faces: the velvet with a pale arrow head.
BITMAP* make_arrow(int w, int h, int direction) {  // 0 down, 1 up, 2 left, 3 right
  Canvas c(w, h);
  paint(c, box(0, 0, w, h), [](float x, float y) { return velvet(x, y, 256, 32); });
  float cx = w / 2.0f, cy = h / 2.0f;
  float s = std::min(w, h) * (w > 20 ? 0.28f : 0.26f);
  std::vector<float> tri;
  switch (direction) {
    case 0: tri = {cx - s * 1.6f, cy - s * 0.9f, cx + s * 1.6f, cy - s * 0.9f, cx, cy + s * 0.9f}; break;
    case 1: tri = {cx - s * 1.6f, cy + s * 0.9f, cx + s * 1.6f, cy + s * 0.9f, cx, cy - s * 0.9f}; break;
    case 2: tri = {cx + s * 0.9f, cy - s * 1.4f, cx + s * 0.9f, cy + s * 1.4f, cx - s * 1.1f, cy}; break;
    default: tri = {cx - s * 0.9f, cy - s * 1.4f, cx - s * 0.9f, cy + s * 1.4f, cx + s * 1.1f, cy}; break;
  }
  paint(c, polygon(tri), ramp_colour(ramp::kGold, 0.9f));
  return fit_picture(c, false);
}

// The title buttons' face, in the title palette: dusky violet stone.
BITMAP* make_title_button_face() {
  Canvas c(128, 32);
  paint(c, box(0, 0, 128, 32), [](float x, float y) {
    float n = periodic_noise(x, y, 128, 32, 16, 4, 111);
    return mix(rgb(40, 22, 60), rgb(70, 44, 96), n);
  });
  return fit_title(c, false);
}

// The editor's panel: dark slate with faint veins, repeating every 64 pixels.
BITMAP* make_editor_pattern() {
  Canvas c(64, 64);
  paint(c, box(0, 0, 64, 64), [](float x, float y) {
    float n = periodic_noise(x, y, 64, 64, 8, 8, 121) * 0.6f + periodic_noise(x, y, 64, 64, 16, 16, 122) * 0.4f;
    float vein = periodic_noise(x, y, 64, 64, 4, 4, 123);
    Rgb base = ramp_colour(ramp::kStone, 0.12f + n * 0.12f);
    if (std::fabs(vein - 0.5f) < 0.02f) base = ramp_colour(ramp::kStone, 0.3f);
    return base;
  });
  return fit_picture(c, true);
}

// The menus' background: a misty night with faint stars, repeating every 128 pixels.
BITMAP* make_menu_pattern() {
  Canvas c(128, 128);
  paint(c, box(0, 0, 128, 128), [](float x, float y) {
    float mist = periodic_noise(x, y, 128, 128, 4, 4, 131) * 0.6f + periodic_noise(x, y, 128, 128, 8, 8, 132) * 0.4f;
    return mix(ramp_colour(ramp::kNight, 0.0f), ramp_colour(ramp::kPurple, 0.2f), mist * 0.9f);
  });
  const float stars[][2] = {{13, 21}, {77, 9}, {101, 58}, {40, 90}, {118, 112}, {63, 44}, {24, 120}, {88, 99}};
  for (auto& s : stars) paint(c, circle(s[0], s[1], 0.8f), ramp_colour(ramp::kLilac, 0.6f));
  return fit_picture(c, true);
}

// Ghostly lettering with a dark rim, used by the logo and the panel.
void paint_ghost_text(Canvas& c, const std::string& face, int size, float x, float baseline,
                      const std::string& text, float tracking) {
  auto shadow = [](float, float) { return rgb(8, 4, 16); };
  for (int dy = -2; dy <= 3; dy++)
    for (int dx = -2; dx <= 3; dx++)
      if (dx * dx + dy * dy <= 8) paint_text(c, face, size, x + dx, baseline + dy, text, shadow, tracking);
  float top = baseline - size * 0.75f;
  paint_text(c, face, size, x, baseline, text, [top, size](float, float y) {
    float t = std::clamp((y - top) / (size * 0.8f), 0.0f, 1.0f);
    return mix(ramp_colour(ramp::kGhost, 1.0f), ramp_colour(ramp::kGhost, 0.45f), t);
  }, tracking);
}

BITMAP* make_menu_logo() {
  const int w = 370, h = 108;
  Canvas c(w, h);
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  float width = paint_text(c, face, 64, 0, 0, "Gloomhaunt", nullptr, 1, true);
  paint_ghost_text(c, face, 64, (w - width) / 2, 74, "Gloomhaunt", 1);
  // A chase under the name.
  paint_kiv(c, 120, 93, 7, 0, 70);
  paint_monster(c, 150, 85, 16, false, 0);
  paint_monster(c, 175, 85, 16, false, 1);
  paint_monster(c, 200, 85, 16, true, 0);
  for (int i = 0; i < 6; i++) paint(c, circle(98 - i * 10, 93, 1.6f), ramp_colour(ramp::kFrost, 0.9f));
  return fit_sprite(c);
}

// A framing rim in the bevel colours, as the buttons have.
void paint_frame(Canvas& c, float x0, float y0, float x1, float y1) {
  paint(c, without(box(x0, y0, x1, y1), box(x0 + 2, y0 + 2, x1 - 2, y1 - 2)),
        game_palette().colour[game_colour::kBevelLight]);
  paint(c, without(box(x0 + 2, y0 + 2, x1 - 2, y1 - 2), box(x0 + 3, y0 + 3, x1 - 3, y1 - 3)),
        game_palette().colour[game_colour::kBevelDark]);
}

BITMAP* make_panel_upper() {
  const int w = 170, h = 145;
  Canvas c(w, h);
  paint(c, box(0, 0, w, h), [](float x, float y) {
    return mix(ramp_colour(ramp::kNight, 0.1f), ramp_colour(ramp::kPurple, 0.3f), y / 145.0f);
  });
  paint(c, circle(130, 38, 20), ramp_colour(ramp::kBone, 0.95f));
  paint(c, circle(138, 32, 18), ramp_colour(ramp::kPurple, 0.1f));
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  float width = paint_text(c, face, 26, 0, 0, "Gloomhaunt", nullptr, 0, true);
  paint_ghost_text(c, face, 26, (w - width) / 2, 84, "Gloomhaunt", 0);
  paint_kiv(c, 40, 118, 9, 0, 70);
  paint_monster(c, 90, 108, 20, false, 0);
  paint_monster(c, 118, 108, 20, false, 1);
  paint_frame(c, 0, 0, w, h);
  return fit_picture(c, true);
}

BITMAP* make_panel_lower() {
  const int w = 170, h = 310;
  Canvas c(w, h);
  paint(c, box(0, 0, w, h), [](float x, float y) {
    return mix(ramp_colour(ramp::kPurple, 0.3f), ramp_colour(ramp::kNight, 0.1f), y / 310.0f);
  });
  paint_frame(c, 0, 0, w, h);
  // The plate the game writes the score, lives and level lines on.
  paint_frame(c, 26, 38, 168, 222);
  // Candles below the plate.
  for (int i = 0; i < 3; i++) {
    float x = 50 + i * 35, top = 250 + (i % 2) * 10;
    paint(c, box(x - 5, top, x + 5, 295), ramp_colour(ramp::kBone, 0.8f));
    paint(c, ellipse(x, top - 6, 3, 6), ramp_colour(ramp::kGold, 0.85f));
  }
  BITMAP* bmp = fit_picture(c, true);
  rectfill(bmp, 29, 41, 164, 218, game_colour::kPanelPaper);
  return bmp;
}

BITMAP* make_game_over() {
  const int w = 180, h = 160;
  Canvas c(w, h);
  // A tombstone with the news carved in it.
  paint(c, either(circle(90, 62, 62), box(28, 62, 152, 150)), [](float x, float y) {
    float n = fractal_noise(x * 0.15f, y * 0.15f, 141, 3);
    return ramp_colour(ramp::kStone, 0.3f + n * 0.2f - y * 0.0008f);
  });
  paint(c, box(10, 146, 170, 160), ramp_colour(ramp::kMoss, 0.25f));
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  auto carved = [](float, float) { return ramp_colour(ramp::kStone, 0.08f); };
  for (auto [text, size, y] : {std::tuple<const char*, int, float>{"R.I.P.", 22, 50}, {"GAME", 30, 92}, {"OVER", 30, 126}}) {
    float width = paint_text(c, face, size, 0, 0, text, nullptr, 0, true);
    paint_text(c, face, size, (w - width) / 2 + 1, y + 1, text, [](float, float) { return ramp_colour(ramp::kStone, 0.6f); });
    paint_text(c, face, size, (w - width) / 2, y, text, carved);
  }
  return fit_picture(c, false);
}

BITMAP* make_title_picture() {
  Canvas c(640, 480);
  // Sky from the zenith down to a violet glow over the hills.
  paint(c, box(0, 0, 640, 480), [](float x, float y) {
    float t = std::clamp(y / 400.0f, 0.0f, 1.0f);
    return t < 0.6f ? mix(rgb(4, 4, 18), rgb(34, 24, 78), t / 0.6f) : mix(rgb(34, 24, 78), rgb(110, 60, 124), (t - 0.6f) / 0.4f);
  });
  // Stars.
  for (int i = 0; i < 90; i++) {
    float x = noise(i * 7.3f, 1.5f, 151) * 640, y = noise(2.5f, i * 5.1f, 152) * 280;
    paint(c, circle(x, y, 0.6f + noise(i, i, 153) * 0.7f), rgb(230, 230, 255));
  }
  // The moon with a halo.
  paint(c, circle(520, 110, 80), [](float x, float y) {
    float d = std::hypot(x - 520, y - 110) / 80;
    return mix(rgb(120, 110, 150), rgb(60, 40, 100), d);
  });
  paint(c, circle(520, 110, 46), [](float x, float y) {
    float n = fractal_noise(x * 0.06f, y * 0.06f, 154, 3);
    return mix(rgb(255, 250, 220), rgb(200, 196, 180), n);
  });
  // Hills and the haunted house.
  paint(c, [](float x, float y) { return y > 350 + 30 * std::sin(x * 0.01f) + 14 * std::sin(x * 0.031f); },
        rgb(22, 14, 34));
  paint(c, polygon({430, 360, 430, 250, 470, 210, 510, 250, 510, 300, 560, 300, 560, 240, 585, 200, 610, 240, 610, 360}),
        rgb(10, 6, 16));
  for (auto [x, y] : {std::pair<float, float>{455, 270}, {485, 270}, {575, 255}, {530, 320}})
    paint(c, box(x, y, x + 10, y + 14), rgb(255, 190, 70));
  paint(c, [](float x, float y) { return y > 410 + 18 * std::sin(x * 0.02f + 1); }, rgb(8, 6, 12));
  // Gravestones in the foreground.
  for (int i = 0; i < 6; i++) {
    float x = 200 + i * 70 + (i % 2) * 15, y = 420 + (i % 3) * 8;
    paint(c, either(circle(x, y - 22, 12), box(x - 12, y - 22, x + 12, y + 10)), rgb(12, 10, 18));
  }
  // The name, large.
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  float width = paint_text(c, face, 96, 0, 0, "Gloomhaunt", nullptr, 2, true);
  float x = (640 - width) / 2, base = 150;
  auto shadow = [](float, float) { return rgb(2, 2, 6); };
  for (int dy = -3; dy <= 5; dy++)
    for (int dx = -3; dx <= 5; dx++)
      if (dx * dx + dy * dy <= 18) paint_text(c, face, 96, x + dx, base + dy, "Gloomhaunt", shadow, 2);
  paint_text(c, face, 96, x, base, "Gloomhaunt", [base](float, float y) {
    float t = std::clamp((y - (base - 70)) / 80.0f, 0.0f, 1.0f);
    return mix(rgb(220, 255, 220), rgb(40, 150, 80), t);
  }, 2);
  // A dark slab behind the three title buttons.
  paint(c, rounded_box(2, 218, 158, 327, 6), rgb(12, 6, 20));
  return fit_title(c, true);
}

BITMAP* make_unused() {
  BITMAP* b = create_bitmap_ex(8, 4, 4);
  clear_to_color(b, ramp::kNight.first);
  return b;
}

// A 1 by 1 picture whose only purpose is to carry a palette for `dat -t PAL`.
void write_palette(const std::string& folder, const std::string& name, const Palette& pal) {
  BITMAP* b = create_bitmap_ex(8, 1, 1);
  clear_to_color(b, 0);
  write_picture(folder, name, b, pal);
  destroy_bitmap(b);
}

}  // namespace

std::vector<ArtObject> make_screens(const std::string& folder, const std::string& font_folder) {
  std::vector<ArtObject> objects;
  auto add = [&](BITMAP* bmp, int index, const Palette& pal) {
    char name[32];
    std::snprintf(name, sizeof name, "k_%02d.pcx", index);
    write_picture(folder, name, bmp, pal);
    destroy_bitmap(bmp);
    objects.push_back({"BMP", name});
  };
  const Palette& game = game_palette();
  add(make_arrow(20, 10, 0), 0, game);
  add(make_button_face(), 1, game);
  add(make_arrow(30, 30, 2), 2, game);
  add(make_arrow(30, 30, 3), 3, game);
  add(make_title_button_face(), 4, title_palette());
  add(make_arrow(20, 10, 1), 5, game);
  write_palette(folder, "k_06.pcx", game);
  objects.push_back({"PAL", "k_06.pcx"});
  write_font(folder, "k_07.pcx", font_folder + "/DejaVuSans-Bold.ttf", 15);
  objects.push_back({"FONT", "k_07.pcx"});
  add(make_game_over(), 8, game);
  add(make_panel_upper(), 9, game);
  add(make_unused(), 10, game);
  write_font(folder, "k_11.pcx", font_folder + "/DejaVuSans.ttf", 13);
  objects.push_back({"FONT", "k_11.pcx"});
  add(make_menu_logo(), 12, game);
  add(make_editor_pattern(), 13, game);
  add(make_menu_pattern(), 14, game);
  add(make_panel_lower(), 15, game);
  add(make_title_picture(), 16, title_palette());
  write_palette(folder, "k_17.pcx", title_palette());
  objects.push_back({"PAL", "k_17.pcx"});
  return objects;
}
