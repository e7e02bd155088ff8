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

// The face of captioned buttons: violet velvet with a brushed grain that
// repeats every 256 by 32 pixels (the button pattern's whole tile).
Rgb velvet(float x, float y) {
  float n = periodic_noise(x, y, 256, 32, 16, 2, 101);
  float fine = periodic_noise(x, y, 256, 32, 128, 8, 102);
  float grain = periodic_noise(x, y, 256, 32, 256, 2, 103);
  // Each noise counts from 0.5, so it can move the shade either way from 0.33. For noise between 0
  // and 1 the three shares add up to at most 0.095, which keeps t between 0.235 and 0.425.
  return ramp_colour(ramp::kPurple, 0.33f + (n - 0.5f) * 0.08f + (fine - 0.5f) * 0.05f +
                                        (grain - 0.5f) * 0.06f);
}

BITMAP* make_button_face() {
  Canvas c(256, 32);
  paint(c, box(0, 0, 256, 32), [](float x, float y) { return velvet(x, y); });
  return fit_picture(c, false);
}

// Small and large arrow faces: the velvet with a candle-gold arrow head.
BITMAP* make_arrow(int w, int h, int direction) {  // 0 down, 1 up, 2 left, 3 right
  Canvas c(w, h);
  paint(c, box(0, 0, w, h), [](float x, float y) { return velvet(x, y); });
  float cx = w / 2.0f, cy = h / 2.0f;
  // Half the head's size, taken from the shorter side: 30 by 30 gives 8.4, and 20 by 10 gives 2.6,
  // so a small up or down head is about 8.3 wide and 4.7 high.
  float s = std::min(w, h) * (w > 20 ? 0.28f : 0.26f);
  std::vector<float> tri;
  switch (direction) {
    case 0: tri = {cx - s * 1.6f, cy - s * 0.9f, cx + s * 1.6f, cy - s * 0.9f, cx, cy + s * 0.9f}; break;
    case 1: tri = {cx - s * 1.6f, cy + s * 0.9f, cx + s * 1.6f, cy + s * 0.9f, cx, cy - s * 0.9f}; break;
    case 2: tri = {cx + s * 0.9f, cy - s * 1.4f, cx + s * 0.9f, cy + s * 1.4f, cx - s * 1.1f, cy}; break;
    default: tri = {cx - s * 0.9f, cy - s * 1.4f, cx - s * 0.9f, cy + s * 1.4f, cx + s * 1.1f, cy}; break;
  }
  // Only the large faces get a drop shadow. The list alternates x and y, so adding 1.2 to every
  // number moves the triangle right and down. It is painted first so that the gold head covers all
  // but its edge.
  if (w > 20) {
    std::vector<float> shade = tri;
    for (size_t i = 0; i < shade.size(); i++) shade[i] += 1.2f;
    paint(c, polygon(shade), ramp_colour(ramp::kPurple, 0.05f));
  }
  // The gold darkens downwards, by y alone. For up and down heads the blend runs from 0.05 at the
  // top edge to 0.95 at the bottom.
  paint(c, polygon(tri), [cy, s](float, float y) {
    return mix(ramp_colour(ramp::kGold, 1.0f), ramp_colour(ramp::kGold, 0.6f), (y - cy + s) / (2 * s));
  });
  return fit_picture(c, false);
}

// The editor's panel: dark slate blocks with faint veins, repeating every 64 pixels.
BITMAP* make_editor_pattern() {
  Canvas c(64, 64);
  paint(c, box(0, 0, 64, 64), [](float x, float y) {
    float n = periodic_noise(x, y, 64, 64, 8, 8, 121) * 0.6f + periodic_noise(x, y, 64, 64, 16, 16, 122) * 0.4f;
    int row = int(y) / 16;
    // Blocks are 32 by 16, and every second row is shifted by half a block: at y = 20 the row is
    // 1, so x = 15 gives bx = 31, a joint. The 64-pixel tile holds four rows, an even number, so
    // the stagger carries on across its top and bottom edges.
    int bx = (int(x) + (row % 2) * 16) % 64;
    bool joint = int(y) % 16 == 15 || bx % 32 == 31;
    Rgb base = mix(ramp_colour(ramp::kStone, 0.12f), ramp_colour(ramp::kBlue, 0.12f), 0.35f);
    base = mix(base, ramp_colour(ramp::kStone, 0.24f), n * 0.8f);
    // A block's last row and column are the dark joint, its first row and column the lit edge. The
    // joint is tested first, so it wins where the two cross.
    if (joint) base = ramp_colour(ramp::kNight, 0.0f);
    else if (int(y) % 16 == 0 || bx % 32 == 0) base = mix(base, ramp_colour(ramp::kStone, 0.35f), 0.5f);
    return base;
  });
  return fit_picture(c, true);
}

// The menus' background: old damask wallpaper of a haunted hall, repeating every 64 pixels.
BITMAP* make_menu_pattern() {
  const float t = 64;
  Canvas c(64, 64);
  paint(c, box(0, 0, t, t), [t](float x, float y) {
    float n = periodic_noise(x, y, t, t, 8, 8, 131);
    // A stripe one pixel wide every 16 pixels; 64 is a multiple of 16, so the spacing holds from
    // tile to tile.
    bool stripe = std::fmod(x, 16.0f) < 1.0f;
    return mix(ramp_colour(ramp::kPurple, 0.08f), ramp_colour(ramp::kPurple, stripe ? 0.14f : 0.11f), n * 0.6f + (stripe ? 0.4f : 0));
  });
  // One ornament in the middle and one split over the corners, so the tile repeats.
  auto ornament = [](float cx, float cy) {
    // The centre is captured by value because the returned shape is used after this call has
    // ended. Taking the absolute value of dx mirrors the right half onto the left, and negative dy
    // is above the centre. No part reaches more than 14 pixels from the centre, so the middle
    // ornament and the corner ones don't touch.
    return [cx, cy](float x, float y) {
      float dx = std::fabs(x - cx), dy = y - cy;
      bool bud = (dx * dx) / 6 + ((dy + 9) * (dy + 9)) / 20 < 1;
      // A ring of radius 4.5 and thickness 1.6, cut off above dy = -3; the curl below is built the
      // same way.
      bool leaf = std::fabs(std::hypot(dx - 7, dy + 1) - 4.5f) < 0.8f && dy > -3;
      bool stem = dx < 0.9f && dy > -5 && dy < 11;
      bool foot = (dx * dx) / 16 + ((dy - 11) * (dy - 11)) / 2 < 1;
      bool curl = std::fabs(std::hypot(dx - 8, dy + 8) - 3) < 0.8f && dy < -6;
      return bud || leaf || stem || foot || curl;
    };
  };
  Rgb ink = ramp_colour(ramp::kPurple, 0.19f);
  paint(c, ornament(32, 32), ink);
  // Each corner centre leaves one quarter inside the canvas, and the quarters join up when tiles
  // are laid side by side.
  for (float ox : {0.0f, 64.0f})
    for (float oy : {0.0f, 64.0f}) paint(c, ornament(ox, oy), ink);
  return fit_picture(c, false);
}

// Ghostly lettering with a dark rim.
void paint_ghost_text(Canvas& c, const std::string& face, int size, float x, float baseline,
                      const std::string& text, float tracking, float rim) {
  auto shadow = [](float, float) { return rgb(6, 4, 12); };
  int r = int(std::ceil(rim));
  // The rim is the text stamped in near black at each whole-pixel offset inside a rough circle. A
  // rim of 2.5 allows squared distances up to 7.25, which gives 21 copies reaching 2 pixels out;
  // the coloured text must come last to lie on top.
  for (int dy = -r; dy <= r + 1; dy++)
    for (int dx = -r; dx <= r + 1; dx++)
      if (dx * dx + dy * dy <= rim * rim + 1) paint_text(c, face, size, x + dx, baseline + dy, text, shadow, tracking);
  float top = baseline - size * 0.75f;
  paint_text(c, face, size, x, baseline, text, [top, size](float, float y) {
    // The shading runs from 0.75 of the size above the baseline to just below it, with the middle
    // shade at 0.35 above. The clamp holds the end shades for anything painted beyond that range.
    float t = std::clamp((y - top) / (size * 0.8f), 0.0f, 1.0f);
    return t < 0.5f ? mix(ramp_colour(ramp::kGhost, 1.0f), ramp_colour(ramp::kGhost, 0.72f), t * 2)
                    : mix(ramp_colour(ramp::kGhost, 0.72f), ramp_colour(ramp::kGhost, 0.42f), (t - 0.5f) * 2);
  }, tracking);
}

// The largest size at which a text fits a width.
int size_to_fit(const std::string& face, const std::string& text, float width, float tracking, int largest) {
  // Tries sizes downwards one at a time, using paint_text only for the width it returns. It stops
  // at 8 even if the text is still wider, so callers must pass a width that suits their text.
  Canvas scratch(1, 1);
  int size = largest;
  while (size > 8 && paint_text(scratch, face, size, 0, 0, text, nullptr, tracking, true) > width) size--;
  return size;
}

BITMAP* make_menu_logo() {
  const int w = 370, h = 108;
  Canvas c(w, h);
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  // The 12 pixels held back leave at least 6 on each side, room for the rim's 2. Fitting,
  // measuring and painting must share the same tracking of 1, or the name would sit off centre.
  int size = size_to_fit(face, "Gloomhaunt", w - 12, 1, 70);
  float width = paint_text(c, face, size, 0, 0, "Gloomhaunt", nullptr, 1, true);
  paint_ghost_text(c, face, size, (w - width) / 2, 66, "Gloomhaunt", 1, 2.5f);
  // A chase under the name: dots, Kiv, and the monsters behind.
  for (int i = 0; i < 5; i++) paint(c, circle(108 - i * 14, 93, 2), ramp_colour(ramp::kFrost, 0.9f));
  paint_kiv(c, 130, 93, 8.5f, 1, 70);
  paint_monster(c, 150, 83, 20, false, 0);
  paint_monster(c, 174, 83, 20, false, 1);
  paint_monster(c, 198, 83, 20, false, 0);
  paint(c, box(222, 92, 362, 94), ramp_colour(ramp::kPurple, 0.5f));
  paint(c, box(8, 92, 60, 94), ramp_colour(ramp::kPurple, 0.5f));
  FitOptions o;
  o.sprite = true;
  // Fitted with its own options instead of fit_picture's: the backdrop is a purple within the menu
  // wallpaper's range of shades, not the floor colour of play, and the entry to avoid is the panel
  // paper.
  o.backdrop = ramp_colour(ramp::kPurple, 0.1f);
  o.avoid = {game_colour::kPanelPaper};
  return fit_to_palette(c, game_palette(), o);
}

// A framing rim in the bevel colours, as the buttons have.
void paint_frame(Canvas& c, float x0, float y0, float x1, float y1) {
  // The light band is 2 pixels wide and the dark one inside it 1, so a frame takes 3 pixels from
  // each side of its box.
  paint(c, without(box(x0, y0, x1, y1), box(x0 + 2, y0 + 2, x1 - 2, y1 - 2)),
        game_palette().colour[game_colour::kBevelLight]);
  paint(c, without(box(x0 + 2, y0 + 2, x1 - 2, y1 - 2), box(x0 + 3, y0 + 3, x1 - 3, y1 - 3)),
        game_palette().colour[game_colour::kBevelDark]);
}

// A corner cobweb: threads from the corner and rings across them.
void paint_cobweb(Canvas& c, float cx, float cy, float size, int quadrant) {
  // Bit 1 of quadrant makes the web grow leftwards and bit 2 upwards: 0 suits a top left corner, 3
  // a bottom right one.
  float sx = (quadrant & 1) ? -1 : 1, sy = (quadrant & 2) ? -1 : 1;
  Rgb thread = ramp_colour(ramp::kLilac, 0.55f);
  // Five threads, 22.5 degrees apart, cover the quarter turn from one side of the corner to the
  // other.
  for (int i = 0; i <= 4; i++) {
    float a = i * kPi / 8;
    paint(c, thick_line(cx, cy, cx + sx * std::cos(a) * size, cy + sy * std::sin(a) * size, 0.7f), thread);
  }
  for (int ring = 1; ring <= 3; ring++) {
    // The rings are straight pieces between neighbouring threads. Dividing by 3.6 puts the
    // outermost at 0.83 of the size, so the thread ends stick out beyond it: a size of 22 gives
    // rings at about 6, 12 and 18.
    float r = size * ring / 3.6f;
    for (int i = 0; i < 4; i++) {
      float a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
      paint(c, thick_line(cx + sx * std::cos(a0) * r, cy + sy * std::sin(a0) * r, cx + sx * std::cos(a1) * r,
                          cy + sy * std::sin(a1) * r, 0.6f), thread);
    }
  }
}

constexpr int kPanelW = 172;

BITMAP* make_panel_upper() {
  const int w = kPanelW, h = 145;
  Canvas c(w, h);
  paint(c, box(0, 0, w, h), [](float x, float y) {
    // The 145 repeats h, so a change of height must be made in both places.
    return mix(ramp_colour(ramp::kNight, 0.0f), ramp_colour(ramp::kPurple, 0.32f), y / 145.0f);
  });
  // For noise between 0 and 1 the stars lie at heights 4 to 64, just above the lettering, whose
  // shading starts no higher than 65.5.
  for (int i = 0; i < 24; i++)
    paint(c, circle(noise(i * 3.1f, 0.5f, 190) * w, noise(0.5f, i * 2.7f, 191) * 60 + 4, 0.7f),
          ramp_colour(ramp::kLilac, 0.8f));
  // The moon behind a crooked roof line.
  paint(c, circle(128, 34, 20), [](float x, float y) {
    return mix(ramp_colour(ramp::kBone, 1.0f), ramp_colour(ramp::kBone, 0.75f), noise(x * 0.2f, y * 0.2f, 192));
  });
  // The haunted house against it, two windows lit.
  Rgb ink = ramp_colour(ramp::kNight, 0.0f);
  paint(c, box(108, 42, 150, 62), ink);
  paint(c, polygon({104, 44, 126, 28, 148, 44}), ink);
  paint(c, box(140, 30, 154, 62), ink);
  paint(c, polygon({137, 32, 147, 10, 157, 32}), ink);
  paint(c, box(114, 30, 118, 40), ink);
  paint(c, box(96, 58, 166, 62), ink);
  // The windows come after all the dark shapes, which would otherwise cover them.
  paint(c, box(119, 46, 123, 51), ramp_colour(ramp::kGold, 0.85f));
  paint(c, box(145, 38, 149, 43), ramp_colour(ramp::kGold, 0.85f));
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  int size = size_to_fit(face, "Gloomhaunt", w - 16, 0, 30);
  float width = paint_text(c, face, size, 0, 0, "Gloomhaunt", nullptr, 0, true);
  paint_ghost_text(c, face, size, (w - width) / 2, 88, "Gloomhaunt", 0, 1.5f);
  paint(c, box(6, 112, w - 6, 145), ramp_colour(ramp::kNight, 0.15f));
  for (int i = 0; i < 3; i++) paint(c, circle(16 + i * 12, 126, 1.8f), ramp_colour(ramp::kFrost, 0.9f));
  paint_kiv(c, 56, 126, 9, 1, 70);
  paint_monster(c, 76, 116, 20, false, 0);
  paint_monster(c, 100, 116, 20, false, 1);
  paint_monster(c, 136, 116, 20, true, 0);
  // The strip behind the chase runs down to the picture's bottom edge, so the frame has to be
  // painted after it. The cobweb then starts at 3, 3, just inside the frame.
  paint_frame(c, 0, 0, w, h);
  paint_cobweb(c, 3, 3, 22, 0);
  return fit_picture(c, true);
}

// The plate for the panel lines (score, lives, level, best), in panel paper 159.
constexpr int kPlateX0 = 30, kPlateY0 = 42, kPlateX1 = 168, kPlateY1 = 218;

BITMAP* make_panel_lower() {
  const int w = kPanelW, h = 310;
  Canvas c(w, h);
  paint(c, box(0, 0, w, h), [](float x, float y) {
    return mix(ramp_colour(ramp::kPurple, 0.3f), ramp_colour(ramp::kNight, 0.05f), y / 310.0f);
  });
  paint_frame(c, 0, 0, w, h);
  // The plate's frame stands 4 pixels out and is 3 wide, leaving one pixel of background around
  // the plate. On the right, 168 + 4 is the panel's full width, so this rim falls on the panel's
  // own.
  paint_frame(c, kPlateX0 - 4, kPlateY0 - 4, kPlateX1 + 4, kPlateY1 + 4);
  // A skull keeps watch over the plate.
  paint(c, ellipse(14, 128, 8, 8.5f), ramp_colour(ramp::kBone, 0.85f));
  paint(c, box(9, 132, 19, 141), ramp_colour(ramp::kBone, 0.75f));
  paint(c, ellipse(11, 128, 2.2f, 2.6f), ramp_colour(ramp::kNight, 0.0f));
  paint(c, ellipse(17, 128, 2.2f, 2.6f), ramp_colour(ramp::kNight, 0.0f));
  paint(c, polygon({14, 131, 12.8f, 134, 15.2f, 134}), ramp_colour(ramp::kNight, 0.0f));
  for (int i = 0; i < 3; i++) paint(c, box(10.5f + i * 3, 138, 11.5f + i * 3, 141), ramp_colour(ramp::kNight, 0.0f));
  // Candles below the plate, with their flames' glow.
  Canvas flames(w, h);
  // Candles stand at x = 48, 86 and 124 with tops at 252, 264 and 252. Their flame shapes go to a
  // separate canvas, of which only the alpha is used, as the mask for the glow.
  for (int i = 0; i < 3; i++) {
    float x = 48 + i * 38, top = 252 + (i % 2) * 12;
    paint(c, box(x - 6, top, x + 6, 292), [x](float px, float) {
      return mix(ramp_colour(ramp::kBone, 0.95f), ramp_colour(ramp::kBone, 0.5f), (px - x + 6) / 12);
    });
    paint(c, ellipse(x - 3, top + 5, 1.6f, 5), ramp_colour(ramp::kBone, 1.0f));
    paint(c, thick_line(x, top, x, top - 3, 1), ramp_colour(ramp::kNight, 0.0f));
    paint(flames, ellipse(x, top - 9, 3.6f, 7), rgb(255, 255, 255));
  }
  glow(c, flames.alpha, 6, ramp_colour(ramp::kGold, 0.6f), 1.0f);
  // The flames themselves are painted after the glow so that it doesn't tint them. Both loops work
  // out x and top by the same formulas, which must change together or the glow would leave its
  // flame.
  for (int i = 0; i < 3; i++) {
    float x = 48 + i * 38, top = 252 + (i % 2) * 12;
    paint(c, ellipse(x, top - 9, 3.6f, 7), ramp_colour(ramp::kGold, 0.8f));
    paint(c, ellipse(x, top - 7, 1.7f, 3.8f), rgb(255, 250, 220));
  }
  paint(c, box(20, 292, 152, 298), ramp_colour(ramp::kWood, 0.3f));
  paint_cobweb(c, w - 4, h - 4, 26, 3);
  BITMAP* bmp = fit_picture(c, true);
  // Filled after fitting, so that the plate is exactly one palette entry with no dithering in it.
  // rectfill includes its far corner, hence the - 1.
  rectfill(bmp, kPlateX0, kPlateY0, kPlateX1 - 1, kPlateY1 - 1, game_colour::kPanelPaper);
  return bmp;
}

BITMAP* make_game_over() {
  const int w = 180, h = 160;
  Canvas c(w, h);
  // A monster peeks out from behind a tombstone with the news carved in it.
  paint_monster(c, 134, 10, 42, false, 1);
  // The box is as wide as the circle, 90 - 62 = 28 to 90 + 62 = 152, and starts at the circle's
  // centre height, so the rounded top runs into the sides without a step. The stone is painted
  // after the monster and hides its lower left part.
  Shape stone = either(circle(90, 62, 62), box(28, 62, 152, 150));
  paint(c, stone, [](float x, float y) {
    float n = fractal_noise(x * 0.15f, y * 0.15f, 141, 3);
    return ramp_colour(ramp::kStone, 0.32f + n * 0.2f - y * 0.0008f);
  });
  // Lights the points whose neighbour 2 right and 2 up lies outside the stone, which makes a
  // bright edge along the top and right. The next line does the reverse for a dark edge at the
  // bottom and left.
  paint(c, without(stone, [stone](float x, float y) { return stone(x + 2, y - 2); }), ramp_colour(ramp::kStone, 0.65f));
  paint(c, without(stone, [stone](float x, float y) { return stone(x - 2, y + 2); }), ramp_colour(ramp::kStone, 0.12f));
  paint(c, thick_line(124, 40, 132, 58, 1.2f), ramp_colour(ramp::kStone, 0.12f));
  paint(c, thick_line(132, 58, 128, 70, 1.2f), ramp_colour(ramp::kStone, 0.12f));
  // Grass on a flat strip of turf at the foot (the strip is one colour throughout).
  paint(c, box(6, 146, 174, 160), ramp_colour(ramp::kMoss, 0.2f));
  for (int i = 0; i < 30; i++) {
    float x = 8 + i * 5.6f;
    // Blades lean by -1, 0 or 1 pixel and end between y = 136 and 143, in four shades by turns, so
    // the row looks uneven yet comes out the same on each run.
    paint(c, thick_line(x, 146, x + (i % 3) - 1, 136 + (i * 7) % 8, 1.4f), ramp_colour(ramp::kMoss, 0.35f + (i % 4) * 0.06f));
  }
  std::string face = dejavu("DejaVuSerif-Bold.ttf");
  auto carved = [](float, float) { return ramp_colour(ramp::kStone, 0.08f); };
  for (auto [text, size, y] : {std::tuple<const char*, int, float>{"R.I.P.", 22, 48}, {"GAME", 30, 90}, {"OVER", 30, 124}}) {
    float width = paint_text(c, face, size, 0, 0, text, nullptr, 0, true);
    // A light copy one pixel right and down goes under the dark letters, leaving a lit edge that
    // makes them look cut into the stone.
    paint_text(c, face, size, (w - width) / 2 + 1, y + 1, text, [](float, float) { return ramp_colour(ramp::kStone, 0.62f); });
    paint_text(c, face, size, (w - width) / 2, y, text, carved);
  }
  return fit_picture(c, false);
}

// Fills place 10, so that the objects after it keep their numbers. The fill value is a palette
// index, not a colour.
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

// An object's number is its position in the returned list. The index given to add only goes into
// the file name, so the calls must stay in number order, and each palette or font must be appended
// at its own place between the pictures.
std::vector<ArtObject> make_screens(const std::string& folder, const std::string& font_folder) {
  std::vector<ArtObject> objects;
  auto add = [&](BITMAP* bmp, int index, const Palette& pal) {
    char name[32];
    std::snprintf(name, sizeof name, "k_%02d.pcx", index);
    write_picture(folder, name, bmp, pal);
    // add takes over the bitmap and frees it once written, so the make functions can be called
    // right in its argument.
    destroy_bitmap(bmp);
    objects.push_back({"BMP", name});
  };
  const Palette& game = game_palette();
  add(make_arrow(20, 10, 0), 0, game);
  add(make_button_face(), 1, game);
  add(make_arrow(30, 30, 2), 2, game);
  add(make_arrow(30, 30, 3), 3, game);
  // The title's button face and picture are written with the title palette, the other pictures
  // with the game's. The pixels are palette indices, so each picture needs the palette it was
  // fitted to.
  add(make_title_button_face(), 4, title_palette());
  add(make_arrow(20, 10, 1), 5, game);
  write_palette(folder, "k_06.pcx", game);
  objects.push_back({"PAL", "k_06.pcx"});
  write_font(folder, "k_07.pcx", font_folder + "/DejaVuSans-Bold.ttf", 15);
  objects.push_back({"FONT", "k_07.pcx"});
  add(make_game_over(), 8, game);
  add(make_panel_upper(), 9, game);
  add(make_unused(), 10, game);
  // Monospaced, so names fit their field and the table's columns line up.
  write_font(folder, "k_11.pcx", font_folder + "/DejaVuSansMono.ttf", 13);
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
