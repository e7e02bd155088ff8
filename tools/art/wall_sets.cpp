// The seven wall styles ("set0.dat" to "set6.dat"): object 0 the style's solid
// wall and objects 1 to 16 the joined pieces that wall shaping picks for each
// pattern of wall neighbours. Every piece is a band of the same width, so pieces
// of any style meet edge to edge, and each texture repeats every 20 pixels, so a
// run of pieces shows no seam. A piece cannot know its diagonal neighbours, so
// where four pieces meet inside a block the maze drawing fills the corners they
// leave open from object 0: that is why object 0 is the texture alone, unlit.
#include "art.h"
#include "maze/wall_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kMargin = 3;  // floor left on a side that joins nothing
constexpr float kCornerRadius = 4.5f;

uint32_t hash3(int a, int b, int c) {
  uint32_t h = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u ^ uint32_t(c) * 83492791u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
float hash01(int a, int b, int c) { return (hash3(a, b, c) & 0xffff) / 65535.0f; }

int wrap(int v) { return ((v % kTileSize) + kTileSize) % kTileSize; }

// Noise that repeats every tile: the lattice wraps at the tile edge.
float tile_noise(float x, float y, int cells, int seed) {
  float s = float(cells) / kTileSize;
  float fx = x * s, fy = y * s;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto l = [&](int a, int b) {
    return hash01(((a % cells) + cells) % cells, ((b % cells) + cells) % cells, seed);
  };
  float top = l(ix, iy) + (l(ix + 1, iy) - l(ix, iy)) * tx;
  float bottom = l(ix, iy + 1) + (l(ix + 1, iy + 1) - l(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

// Brick courses of the given height; bricks of `length`, every other course offset by half.
// Returns the mortar flag and a tone for the brick.
bool brick(int x, int y, int course, int length, int seed, float& tone) {
  int row = y / course;
  int shift = (row % 2) ? length / 2 : 0;
  int bx = (x + shift) % kTileSize;
  int brick_id = bx / length;
  bool mortar = (y % course == course - 1) || (bx % length == length - 1);
  tone = hash01(brick_id, row, seed);
  return mortar;
}

// The base colour of a wall style at a tile-local pixel.
Rgb style_colour(int set, int x, int y) {
  float tone;
  switch (set) {
    case 0: {  // crypt stone: grey ashlar
      bool m = brick(x, y, 5, 10, 11, tone);
      float n = tile_noise(x, y, 10, 3);
      return m ? ramp_colour(ramp::kStone, 0.22f)
               : ramp_colour(ramp::kStone, 0.42f + tone * 0.16f + (n - 0.5f) * 0.14f);
    }
    case 1: {  // haunted house: violet bricks
      bool m = brick(x, y, 4, 10, 21, tone);
      float n = tile_noise(x, y, 10, 5);
      return m ? ramp_colour(ramp::kPurple, 0.18f)
               : ramp_colour(ramp::kPurple, 0.40f + tone * 0.18f + (n - 0.5f) * 0.12f);
    }
    case 2: {  // graveyard wall: grey stone under moss
      bool m = brick(x, y, 10, 10, 31, tone);
      float moss = tile_noise(x, y, 5, 7) * 0.7f + tile_noise(x, y, 10, 8) * 0.3f;
      Rgb stone = m ? ramp_colour(ramp::kStone, 0.2f)
                    : ramp_colour(ramp::kStone, 0.36f + tone * 0.12f);
      if (moss > 0.6f) return mix(stone, ramp_colour(ramp::kMoss, 0.22f + (moss - 0.6f) * 0.8f), 0.8f);
      return stone;
    }
    case 3: {  // coffin wood: dark boards with grain
      int board = y / 5;
      float grain = tile_noise(x * 0.5f, y * 2, 10, 13 + board);
      bool gap = y % 5 == 4;
      float t = 0.30f + hash01(board, 0, 9) * 0.1f + (grain - 0.5f) * 0.22f;
      return gap ? ramp_colour(ramp::kWood, 0.12f) : ramp_colour(ramp::kWood, t);
    }
    case 4: {  // frozen crypt: ice with frost streaks
      float n = tile_noise(x, y, 5, 17);
      float streak = std::fabs(std::sin((x + y) * 3.14159f / 5.0f));
      float t = 0.26f + (n - 0.5f) * 0.2f + (streak > 0.95f ? 0.14f : 0);
      return mix(ramp_colour(ramp::kFrost, t), ramp_colour(ramp::kStone, t), 0.4f);
    }
    case 5: {  // dungeon: dark red bricks
      bool m = brick(x, y, 5, 10, 41, tone);
      float n = tile_noise(x, y, 10, 19);
      return m ? ramp_colour(ramp::kBlood, 0.12f)
               : mix(ramp_colour(ramp::kBlood, 0.26f + tone * 0.12f + (n - 0.5f) * 0.1f),
                     ramp_colour(ramp::kWood, 0.3f), 0.25f);
    }
    default: {  // ossuary: bone with dark cracks
      float n = tile_noise(x, y, 10, 23);
      float crack = tile_noise(x, y, 5, 29);
      if (std::fabs(crack - 0.5f) < 0.035f) return ramp_colour(ramp::kBone, 0.15f);
      return ramp_colour(ramp::kBone, 0.46f + (n - 0.5f) * 0.3f);
    }
  }
}

// Whether a point, in coordinates of the piece's own tile extended past its
// edges, lies in the wall. Joined arms run on past the tile edge.
bool in_piece(int joins, bool plain, float x, float y) {
  if (plain) return x >= 0 && x < kTileSize && y >= 0 && y < kTileSize;
  const float lo = kMargin, hi = kTileSize - kMargin;
  bool band_x = x >= lo && x < hi, band_y = y >= lo && y < hi;
  if ((joins & kSideAbove) && band_x && y < lo) return true;
  if ((joins & kSideBelow) && band_x && y >= hi) return true;
  if ((joins & kSideLeft) && band_y && x < lo) return true;
  if ((joins & kSideRight) && band_y && x >= hi) return true;
  if (!band_x || !band_y) {
    // Where two joined sides meet, a rounded fillet fills the inner corner of
    // the bend; it ends before the tile's edges, so the edges stay the band.
    if (x < 0 || x >= kTileSize || y < 0 || y >= kTileSize) return false;
    bool left_part = x < lo, top_part = y < lo;
    if (band_x || band_y) return false;  // beside the core: an unjoined side's margin
    int side_x = left_part ? kSideLeft : kSideRight, side_y = top_part ? kSideAbove : kSideBelow;
    if (!(joins & side_x) || !(joins & side_y)) return false;
    float cx = left_part ? 0 : kTileSize, cy = top_part ? 0 : kTileSize;
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) > kMargin * kMargin;
  }
  // Round the core's corners where neither neighbouring side is joined.
  float r = kCornerRadius;
  auto round_corner = [&](float cx, float cy, int side_a, int side_b) {
    if ((joins & side_a) || (joins & side_b)) return true;
    float ccx = cx < kTileSize / 2 ? cx + r : cx - r;
    float ccy = cy < kTileSize / 2 ? cy + r : cy - r;
    bool beyond_x = cx < kTileSize / 2 ? x < ccx : x > ccx;
    bool beyond_y = cy < kTileSize / 2 ? y < ccy : y > ccy;
    if (!beyond_x || !beyond_y) return true;
    return (x - ccx) * (x - ccx) + (y - ccy) * (y - ccy) <= r * r;
  };
  return round_corner(lo, lo, kSideAbove, kSideLeft) && round_corner(hi, lo, kSideAbove, kSideRight) &&
         round_corner(lo, hi, kSideBelow, kSideLeft) && round_corner(hi, hi, kSideBelow, kSideRight);
}

bool pixel_in(int joins, bool plain, int x, int y) { return in_piece(joins, plain, x + 0.5f, y + 0.5f); }

// How many wall pixels lie between this one and the open floor in one direction (capped).
int depth(int joins, bool plain, int x, int y, int dx, int dy) {
  for (int d = 1; d <= 3; d++)
    if (!pixel_in(joins, plain, x + dx * d, y + dy * d)) return d - 1;
  return 3;
}

BITMAP* make_piece(int set, int index) {
  bool plain = index == 0;
  int joins = kPieceJoins.of[index];
  Canvas c(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; y++) {
    for (int x = 0; x < kTileSize; x++) {
      int hits = 0;
      for (int sy = 0; sy < 4; sy++)
        for (int sx = 0; sx < 4; sx++)
          if (in_piece(joins, plain, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) hits++;
      if (!hits) continue;
      Rgb base = style_colour(set, wrap(x), wrap(y));
      if (plain) {
        c.blend(x, y, base, 1.0f);
        continue;
      }
      // Moonlight from the top left: lit upper and left rims, shaded lower and right rims.
      int up = depth(joins, plain, x, y, 0, -1), left = depth(joins, plain, x, y, -1, 0);
      int down = depth(joins, plain, x, y, 0, 1), right = depth(joins, plain, x, y, 1, 0);
      float light = 0;
      if (up == 0 || left == 0) light += 0.55f;
      else if (up == 1 || left == 1) light += 0.22f;
      if (down == 0 || right == 0) light -= 0.6f;
      else if (down == 1 || right == 1) light -= 0.25f;
      Rgb shaded = light > 0 ? mix(base, rgb(255, 255, 255), light * 0.5f)
                             : mix(base, rgb(0, 0, 0), -light * 0.7f);
      float coverage = hits / 16.0f;
      c.blend(x, y, shaded, coverage >= 0.5f ? 1.0f : coverage * 1.5f);
    }
  }
  return fit_sprite(c);
}

}  // namespace

std::vector<ArtObject> make_wall_set(const std::string& folder, int set) {
  ObjectList list{folder, "w" + std::to_string(set), {}};
  for (int index = 0; index < kTileSetObjectCount; index++)
    list.add_picture(index, make_piece(set, index), game_palette());
  return list.objects;
}
