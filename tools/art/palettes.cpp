// The two palettes: the game's night palette (kiv.dat 6) and the title's moonlit one (kiv.dat 17).
#include "art.h"

namespace {

// Fills `count` entries from `first` with a ramp through three colours.
void fill_ramp(Palette& p, int first, int count, Rgb dark, Rgb mid, Rgb light) {
  for (int i = 0; i < count; i++) {
    // t runs from 0 at the first entry to 1 at the last, and a ramp of one entry gets just the
    // dark colour. With 16 entries, i = 7 gives t = 0.467 and i = 8 gives 0.533, so the middle
    // colour falls between two entries.
    float t = count > 1 ? float(i) / (count - 1) : 0;
    p.colour[first + i] = t < 0.5f ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5f) * 2);
  }
}

Palette build_game_palette() {
  Palette p;
  fill_ramp(p, ramp::kNight.first, ramp::kNight.count, rgb(12, 12, 28), rgb(28, 30, 60),
            rgb(56, 60, 104));
  fill_ramp(p, 9, 4, rgb(70, 74, 112), rgb(98, 104, 142), rgb(130, 136, 172));
  p.colour[14] = rgb(196, 196, 218);
  fill_ramp(p, 16, 16, rgb(18, 18, 30), rgb(88, 92, 118), rgb(206, 210, 226));
  fill_ramp(p, 33, 14, rgb(70, 32, 4), rgb(226, 150, 24), rgb(255, 246, 170));
  fill_ramp(p, 48, 16, rgb(20, 10, 34), rgb(104, 58, 150), rgb(222, 190, 255));
  fill_ramp(p, 64, 16, rgb(4, 22, 12), rgb(50, 170, 90), rgb(210, 255, 220));
  fill_ramp(p, 80, 16, rgb(30, 4, 8), rgb(196, 28, 36), rgb(255, 180, 170));
  fill_ramp(p, 96, 16, rgb(6, 10, 42), rgb(40, 80, 210), rgb(190, 214, 255));
  fill_ramp(p, 112, 16, rgb(24, 14, 8), rgb(120, 80, 44), rgb(226, 196, 150));
  fill_ramp(p, 128, 14, rgb(4, 24, 30), rgb(30, 140, 140), rgb(170, 250, 240));
  fill_ramp(p, 143, 14, rgb(30, 26, 48), rgb(110, 100, 146), rgb(236, 232, 250));
  p.colour[158] = rgb(36, 28, 62);
  fill_ramp(p, 160, 16, rgb(40, 12, 2), rgb(220, 100, 12), rgb(255, 214, 130));
  fill_ramp(p, 176, 16, rgb(40, 36, 30), rgb(160, 150, 126), rgb(252, 248, 232));
  fill_ramp(p, 192, 16, rgb(30, 4, 26), rgb(180, 40, 150), rgb(255, 180, 240));
  fill_ramp(p, 208, 16, rgb(4, 20, 38), rgb(40, 150, 200), rgb(200, 246, 255));
  fill_ramp(p, 224, 16, rgb(10, 10, 12), rgb(120, 120, 126), rgb(248, 248, 250));
  fill_ramp(p, 240, 16, rgb(16, 22, 4), rgb(120, 150, 30), rgb(230, 246, 140));

  // These single colours follow the ramps because a later assignment wins wherever a slot lies
  // inside a ramp's range.
  p.colour[kFloorColor] = rgb(6, 6, 14);
  p.colour[kDialogInk] = rgb(16, 12, 30);
  p.colour[kGridColor] = rgb(96, 220, 140);
  p.colour[kTextColor] = rgb(242, 240, 252);
  p.colour[kScoreColor] = rgb(255, 206, 60);
  p.colour[kDialogPaper] = rgb(212, 206, 228);
  p.colour[kHighlightColor] = rgb(184, 168, 228);
  p.colour[kShadowColor] = rgb(22, 12, 40);
  p.colour[kPanelBackground] = rgb(22, 18, 42);
  return p;
}

}  // namespace

const Palette& game_palette() {
  // Built on the first call and kept, since ramp_colour comes here for each colour it looks up.
  static const Palette p = build_game_palette();
  return p;
}

Rgb ramp_colour(Ramp r, float t) {
  // Picks the nearest entry instead of blending two, so the result is a colour the palette really
  // holds. In a ramp of 16, t = 0.45 gives int(7.25) = 7, the eighth entry. The clamps below keep
  // a t outside 0 to 1 from reaching into a neighbouring ramp.
  int i = r.first + int(t * (r.count - 1) + 0.5f);
  if (i < r.first) i = r.first;
  if (i > r.first + r.count - 1) i = r.first + r.count - 1;
  return game_palette().colour[i];
}

BITMAP* fit_sprite(const Canvas& c) {
  FitOptions o;
  o.sprite = true;
  o.backdrop = game_palette().colour[kFloorColor];
  o.avoid = {kPanelBackground};
  return fit_to_palette(c, game_palette(), o);
}

// Differs from fit_sprite only in passing dither on, where fit_sprite leaves the FitOptions
// default.
BITMAP* fit_picture(const Canvas& c, bool dither) {
  FitOptions o;
  o.sprite = true;
  o.dither = dither;
  o.backdrop = game_palette().colour[kFloorColor];
  o.avoid = {kPanelBackground};
  return fit_to_palette(c, game_palette(), o);
}
