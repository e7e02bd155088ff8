// "set7.dat": dots, power items, floor tiles and the two start markers.
#include "art.h"

#include <cmath>
#include <cstdio>

namespace {

// Object 0: a tile that blocks the way but shows nothing in play; the editor shows a barred grate.
void paint_blocker(Canvas& c) {
  paint(c, rounded_box(2, 2, 18, 18, 2), ramp_colour(ramp::kGrey, 0.35f));
  paint(c, rounded_box(4, 4, 16, 16, 1), ramp_colour(ramp::kGrey, 0.12f));
  for (int i = 0; i < 3; i++)
    paint(c, box(5.5f + i * 3.5f, 4, 7 + i * 3.5f, 16), ramp_colour(ramp::kGrey, 0.6f));
}

void paint_dot(Canvas& c, int kind) {
  switch (kind) {
    case 1:  // a little soul: pale blue wisp
      paint(c, circle(10, 10, 3.4f), ramp_colour(ramp::kFrost, 0.55f));
      paint(c, circle(10, 10, 2.3f), ramp_colour(ramp::kFrost, 0.95f));
      break;
    case 2:  // an old gold coin
      paint(c, circle(10, 10, 3.6f), ramp_colour(ramp::kGold, 0.45f));
      paint(c, circle(9.6f, 9.6f, 2.5f), ramp_colour(ramp::kGold, 0.85f));
      break;
    case 3:  // a green glowing bead
      paint(c, circle(10, 10, 3.6f), ramp_colour(ramp::kGhost, 0.45f));
      paint(c, circle(9.4f, 9.4f, 2.2f), ramp_colour(ramp::kGhost, 0.9f));
      break;
    default:  // a blood-red gem
      paint(c, polygon({10, 5.5f, 14, 10, 10, 14.5f, 6, 10}), ramp_colour(ramp::kBlood, 0.55f));
      paint(c, polygon({10, 7, 12.2f, 10, 10, 11.5f, 7.8f, 10}), ramp_colour(ramp::kBlood, 0.9f));
      break;
  }
}

void paint_power(Canvas& c, int kind) {
  switch (kind) {
    case 5: {  // an old lantern: brass cap and base, a flame behind glass
      paint(c, without(circle(10, 3, 2.2f), circle(10, 3, 1.1f)), ramp_colour(ramp::kGold, 0.45f));
      paint(c, polygon({5.5f, 7, 14.5f, 7, 12.5f, 4.5f, 7.5f, 4.5f}), ramp_colour(ramp::kGold, 0.55f));
      paint(c, box(6, 7, 14, 16), ramp_colour(ramp::kGold, 0.95f));
      paint(c, ellipse(10, 11.8f, 2.2f, 3.4f), ramp_colour(ramp::kPumpkin, 0.7f));
      paint(c, ellipse(10, 12.4f, 1.1f, 2.0f), rgb(255, 250, 220));
      for (float x : {6.0f, 13.0f}) paint(c, box(x, 7, x + 1, 16), ramp_colour(ramp::kGold, 0.4f));
      paint(c, box(5, 16, 15, 18.5f), ramp_colour(ramp::kGold, 0.5f));
      break;
    }
    case 6: {  // a lit candle
      paint(c, ellipse(10, 5, 2.6f, 4), ramp_colour(ramp::kGold, 0.75f));
      paint(c, ellipse(10, 6, 1.3f, 2.2f), rgb(255, 255, 240));
      paint(c, box(6.5f, 9, 13.5f, 19), ramp_colour(ramp::kBone, 0.85f));
      paint(c, box(11.5f, 9, 13.5f, 19), ramp_colour(ramp::kBone, 0.55f));
      paint(c, ellipse(8, 10, 1.2f, 2.6f), ramp_colour(ramp::kBone, 1.0f));
      break;
    }
    case 7: {  // a bubbling potion
      paint(c, box(8, 2, 12, 7), ramp_colour(ramp::kLilac, 0.7f));
      paint(c, box(7.5f, 1, 12.5f, 3), ramp_colour(ramp::kWood, 0.6f));
      paint(c, circle(10, 12.5f, 6.5f), ramp_colour(ramp::kLilac, 0.75f));
      paint(c, both(circle(10, 12.5f, 5.4f), box(0, 10.5f, 20, 20)), ramp_colour(ramp::kPurple, 0.7f));
      paint(c, circle(8.5f, 13, 1.2f), ramp_colour(ramp::kPurple, 1.0f));
      paint(c, circle(11.5f, 15.2f, 0.9f), ramp_colour(ramp::kPurple, 1.0f));
      paint(c, ellipse(7.5f, 9.5f, 1.1f, 1.8f), rgb(255, 255, 255));
      break;
    }
    default: {  // a crystal ball on a brass stand
      paint(c, polygon({5, 19, 15, 19, 13, 15, 7, 15}), ramp_colour(ramp::kGold, 0.4f));
      paint(c, circle(10, 9.5f, 7), [](float x, float y) {
        float d = std::hypot(x - 8, y - 7) / 9.0f;
        return mix(ramp_colour(ramp::kFrost, 0.95f), ramp_colour(ramp::kBlue, 0.45f), std::min(d, 1.0f));
      });
      paint(c, ellipse(7.5f, 6.5f, 1.6f, 1.2f), rgb(255, 255, 255));
      break;
    }
  }
}

// Floors: whole tiles that only the editor shows.
void paint_floor(Canvas& c, int kind) {
  switch (kind) {
    case 9:  // cobbles
      paint(c, box(0, 0, 20, 20), ramp_colour(ramp::kNight, 0.1f));
      for (int i = 0; i < 4; i++) {
        float x = (i % 2) * 10 + 5, y = (i / 2) * 10 + 5;
        paint(c, rounded_box(x - 4.2f, y - 4.2f, x + 4.2f, y + 4.2f, 2.5f),
              ramp_colour(ramp::kStone, 0.18f + 0.04f * i));
      }
      break;
    case 10:  // floorboards
      for (int i = 0; i < 4; i++) {
        paint(c, box(0, i * 5, 20, i * 5 + 4), ramp_colour(ramp::kWood, 0.14f + 0.03f * (i % 2)));
        paint(c, box(0, i * 5 + 4, 20, i * 5 + 5), ramp_colour(ramp::kWood, 0.04f));
      }
      break;
    case 11:  // graveyard earth with tufts
      paint(c, box(0, 0, 20, 20), [](float x, float y) {
        return ramp_colour(ramp::kWood, 0.08f + 0.08f * noise(x * 0.5f, y * 0.5f, 5));
      });
      for (int i = 0; i < 3; i++)
        paint(c, thick_line(4 + i * 6, 16 - i * 5, 5 + i * 6, 13 - i * 5, 1), ramp_colour(ramp::kMoss, 0.3f));
      break;
    case 12:  // flagstones
      paint(c, box(0, 0, 20, 20), ramp_colour(ramp::kNight, 0.05f));
      paint(c, box(0.5f, 0.5f, 12, 9), ramp_colour(ramp::kPurple, 0.12f));
      paint(c, box(13, 0.5f, 19.5f, 9), ramp_colour(ramp::kPurple, 0.16f));
      paint(c, box(0.5f, 10, 7, 19.5f), ramp_colour(ramp::kPurple, 0.16f));
      paint(c, box(8, 10, 19.5f, 19.5f), ramp_colour(ramp::kPurple, 0.12f));
      break;
    default:  // 14: moonlit chequer
      for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++)
          paint(c, box(x * 10, y * 10, x * 10 + 10, y * 10 + 10),
                ramp_colour(ramp::kBlue, (x + y) % 2 ? 0.06f : 0.14f));
      break;
  }
}

// Object 15: the monsters' home, a small ghost in a red frame.
void paint_home_marker(Canvas& c) {
  paint(c, without(box(0, 0, 20, 20), box(2, 2, 18, 18)), ramp_colour(ramp::kBlood, 0.55f));
  paint_monster(c, 3, 3, 14, false, 0);
}

// Object 16: Kiv's start, Kiv in a green frame.
void paint_start_marker(Canvas& c) {
  paint(c, without(box(0, 0, 20, 20), box(2, 2, 18, 18)), ramp_colour(ramp::kGhost, 0.6f));
  paint_kiv(c, 10.5f, 10, 6.8f, 0, 60);
}

}  // namespace

std::vector<ArtObject> make_item_set(const std::string& folder) {
  ObjectList list{folder, "i", {}};
  for (int index = 0; index < kTileSetObjectCount; index++) {
    Canvas c(20, 20);
    if (index == 0) paint_blocker(c);
    else if (index <= 4) paint_dot(c, index);
    else if (index <= 8) paint_power(c, index);
    else if (index == 13) {
      // blank floor: nothing at all, the floor colour of play
    } else if (index <= 14) paint_floor(c, index);
    else if (index == 15) paint_home_marker(c);
    else paint_start_marker(c);
    list.add_picture(index, fit_sprite(c), game_palette());
  }
  return list.objects;
}
