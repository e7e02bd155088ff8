// Painting with soft edges and fitting the result to a 256-colour palette.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// t is not limited: 0 gives a, 1 gives b, and a value outside that range overshoots. From 100 to
// 200, t = 0.25 gives 125.
Rgb mix(Rgb a, Rgb b, float t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb a, float k) { return Rgb{a.r * k, a.g * k, a.b * k}; }

void to_allegro_palette(const Palette& source, PALETTE out) {
  for (int i = 0; i < 256; i++) {
    // Rounds, then drops the two low bits: 255 becomes 63 and 128 becomes 32. The clamp catches
    // components that shading pushed out of range, such as 260, which would give 65.
    auto six = [](float v) {
      int c = int(std::lround(v)) >> 2;
      return static_cast<unsigned char>(std::clamp(c, 0, 63));
    };
    out[i].r = six(source.colour[i].r);
    out[i].g = six(source.colour[i].g);
    out[i].b = six(source.colour[i].b);
    out[i].filler = 0;
  }
}

Canvas::Canvas(int width, int height)
    : w(width), h(height), colour(width * height), alpha(width * height, 0.0f),
      fixed(width * height, -1) {}

// Pixels off the canvas are ignored, so callers need not clip. Coverage adds up without passing 1:
// 0.5 painted over 0.5 gives 0.75.
void Canvas::blend(int x, int y, Rgb c, float coverage) {
  if (!inside(x, y) || coverage <= 0) return;
  coverage = std::min(coverage, 1.0f);
  int i = y * w + x;
  float a = alpha[i];
  // Paint over what is there; over a transparent pixel the colour is taken whole.
  if (a <= 0) {
    // An untouched pixel holds black, and mixing with it would leave a dark fringe around soft
    // shapes.
    colour[i] = c;
  } else {
    colour[i] = mix(colour[i], c, coverage);
  }
  alpha[i] = a + (1 - a) * coverage;
  // Later paint cancels a forced index, so set_index must come after the painting it should
  // override.
  fixed[i] = -1;
}

// Leaves colour untouched, so at() and fit_palette still see the paint that was there before.
void Canvas::set_index(int x, int y, int index) {
  if (!inside(x, y)) return;
  fixed[y * w + x] = index;
  alpha[y * w + x] = 1;
}

void paint(Canvas& c, const Shape& shape, const Shader& shader, int x0, int y0, int x1, int y1) {
  if (x1 < 0) x1 = c.w - 1;
  if (y1 < 0) y1 = c.h - 1;
  // Visits only the overlap of the given box, the canvas and the shape's own box. Far bounds are
  // limited before the conversion to int, and rounding outwards keeps partly covered edge pixels.
  x0 = std::max({x0, 0, int(std::floor(std::max(shape.x0, -1e6f)))});
  y0 = std::max({y0, 0, int(std::floor(std::max(shape.y0, -1e6f)))});
  x1 = std::min({x1, c.w - 1, int(std::ceil(std::min(shape.x1, 1e6f)))});
  y1 = std::min({y1, c.h - 1, int(std::ceil(std::min(shape.y1, 1e6f)))});
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) {
      int hits = 0;
      // The samples lie at 0.125, 0.375, 0.625 and 0.875 on each axis. Four hits of 16 give a
      // coverage of 0.25, while the shader runs once, at the pixel centre.
      for (int sy = 0; sy < 4; sy++)
        for (int sx = 0; sx < 4; sx++)
          if (shape(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) hits++;
      if (hits) c.blend(x, y, shader(x + 0.5f, y + 0.5f), hits / 16.0f);
    }
  }
}

void paint(Canvas& c, const Shape& shape, Rgb colour) {
  paint(c, shape, [colour](float, float) { return colour; });
}

Shape circle(float cx, float cy, float r) {
  return Shape([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
               cx - r, cy - r, cx + r, cy + r);
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  return Shape([=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
  }, cx - rx, cy - ry, cx + rx, cy + ry);
}

Shape box(float x0, float y0, float x1, float y1) {
  // The right and bottom edges are excluded, so boxes that share an edge never both claim a
  // sample.
  return Shape([=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, x0, y0, x1, y1);
}

Shape rounded_box(float x0, float y0, float x1, float y1, float radius) {
  return Shape([=](float x, float y) {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
    // Finds the nearest point of the box shrunk by radius, so only corners are cut. In a box from
    // 0 to 10 with radius 3, (1, 1) measures against (3, 3): 8 is within 9, so it is inside. The
    // radius must not exceed half of either side, or clamp gets reversed limits.
    float cx = std::clamp(x, x0 + radius, x1 - radius);
    float cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  }, x0, y0, x1, y1);
}

// Takes x, y pairs and closes the outline from the last point to the first.
Shape polygon(std::vector<float> p) {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (size_t i = 0; i + 1 < p.size(); i += 2) {
    left = std::min(left, p[i]);
    right = std::max(right, p[i]);
    top = std::min(top, p[i + 1]);
    bottom = std::max(bottom, p[i + 1]);
  }
  return Shape([p](float x, float y) {
    bool in = false;
    size_t n = p.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
      // Each edge crossed to the right of the point flips the answer, so overlapping parts cancel
      // out. The first test also rules out level edges, for which the division would be by zero.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  }, left, top, right, bottom);
}

Shape thick_line(float x0, float y0, float x1, float y1, float width) {
  return Shape([=](float x, float y) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    // Limiting t to the segment gives the line round ends. A line of zero length becomes a disc.
    float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0;
    float px = x0 + t * dx - x, py = y0 + t * dy - y;
    return px * px + py * py <= width * width / 4;
  }, std::min(x0, x1) - width, std::min(y0, y1) - width, std::max(x0, x1) + width, std::max(y0, y1) + width);
}

Shape both(Shape a, Shape b) {
  // If the boxes do not meet, the result has its left beyond its right or its top beyond its
  // bottom, and paint visits nothing.
  return Shape([a, b](float x, float y) { return a(x, y) && b(x, y); }, std::max(a.x0, b.x0),
               std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1));
}
Shape either(Shape a, Shape b) {
  return Shape([a, b](float x, float y) { return a(x, y) || b(x, y); }, std::min(a.x0, b.x0),
               std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1));
}
Shape without(Shape a, Shape b) {
  // Cutting away can only shrink a, so its box still holds.
  return Shape([a, b](float x, float y) { return a(x, y) && !b(x, y); }, a.x0, a.y0, a.x1, a.y1);
}

// Hashes a grid point to a repeatable value from 0 to 1. Unsigned arithmetic makes the overflow
// well defined, also for negative coordinates.
static float lattice(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / float(0xffffff);
}

float noise(float x, float y, int seed) {
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // The curve is flat at both ends, so neighbouring cells join without visible creases.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave has twice the detail at half the weight. Three octaves weigh 1, 0.5 and 0.25, and
// dividing by 1.75 keeps the result in 0..1. At least one octave is needed, or the division is 0
// by 0.
float fractal_noise(float x, float y, int seed, int octaves) {
  float sum = 0, amp = 1, total = 0;
  for (int o = 0; o < octaves; o++) {
    sum += noise(x, y, seed + o * 31) * amp;
    total += amp;
    x *= 2;
    y *= 2;
    amp *= 0.5f;
  }
  return sum / total;
}

// Distance in a space weighted towards how the eye sees brightness.
static float colour_distance(Rgb a, Rgb b) {
  // The mean red shifts weight between red and blue: near 0 they count 2 and about 3, near 255 the
  // reverse, with green fixed at 4. The result is a squared distance, fit only for comparing.
  float rm = (a.r + b.r) / 2;
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return (2 + rm / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rm) / 256) * db * db;
}

// On a tie the lower index wins. If every index is excluded, the result is still o.first.
static int nearest(const Palette& pal, Rgb c, const FitOptions& o) {
  int best = o.first;
  float best_d = 1e30f;
  for (int i = o.first; i <= o.last; i++) {
    if (o.sprite && i == 0) continue;
    if (std::find(o.avoid.begin(), o.avoid.end(), i) != o.avoid.end()) continue;
    float d = colour_distance(c, pal.colour[i]);
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

BITMAP* fit_to_palette(const Canvas& c, const Palette& pal, const FitOptions& o) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  BITMAP* out = create_bitmap_ex(8, c.w, c.h);
  clear_to_color(out, 0);
  for (int y = 0; y < c.h; y++) {
    for (int x = 0; x < c.w; x++) {
      int i = y * c.w + x;
      // A forced index goes out as it is, past the range, the avoid list and the dither.
      if (c.fixed[i] >= 0) {
        putpixel(out, x, y, c.fixed[i]);
        continue;
      }
      float a = c.alpha[i];
      // An 8-bit sprite has no half-transparent pixels: below 0.4 the pixel stays 0, from there on
      // it is solid, with its edge colour mixed into the backdrop.
      if (o.sprite && a < 0.4f) continue;
      Rgb px = c.colour[i];
      if (a < 1) px = mix(o.backdrop, px, a);
      if (o.dither) {
        // Offsets run from about -6.6 to +6.5 and average almost zero, so dithering breaks up
        // bands without changing overall brightness.
        float d = (bayer[y & 3][x & 3] / 16.0f - 0.47f) * 14.0f;
        px = Rgb{px.r + d, px.g + d, px.b + d};
      }
      putpixel(out, x, y, nearest(pal, px, o));
    }
  }
  return out;
}

float periodic_noise(float x, float y, float period_w, float period_h, int cells_x, int cells_y,
                     int seed) {
  float fx = x * cells_x / period_w, fy = y * cells_y / period_h;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto l = [&](int a, int b) {
    // Wraps grid points so that the last cell meets the first. The second modulo handles
    // negatives: -1 with 4 cells gives 3.
    return lattice(((a % cells_x) + cells_x) % cells_x, ((b % cells_y) + cells_y) % cells_y, seed);
  };
  float top = l(ix, iy) + (l(ix + 1, iy) - l(ix, iy)) * tx;
  float bottom = l(ix, iy + 1) + (l(ix + 1, iy + 1) - l(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

std::vector<float> blur(const std::vector<float>& a, int w, int h, int radius) {
  std::vector<float> tmp(a.size()), out(a.size());
  for (int pass = 0; pass < 2; pass++) {
    // The second pass reads out while filling tmp, and out is overwritten only after tmp is
    // complete.
    const std::vector<float>& src = pass == 0 ? a : out;
    // Horizontal, then vertical box sums; two passes approach a soft bell.
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) {
        float s = 0;
        for (int d = -radius; d <= radius; d++) {
          int xx = x + d;
          if (xx < 0 || xx >= w) continue;
          s += src[y * w + xx];
        }
        // Divides by the full width even at the border, so missing neighbours count as zero and
        // the mask fades there.
        tmp[y * w + x] = s / (2 * radius + 1);
      }
    }
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) {
        float s = 0;
        for (int d = -radius; d <= radius; d++) {
          int yy = y + d;
          if (yy < 0 || yy >= h) continue;
          s += tmp[yy * w + x];
        }
        out[y * w + x] = s / (2 * radius + 1);
      }
    }
  }
  return out;
}

void glow(Canvas& c, const std::vector<float>& mask, int radius, Rgb colour, float strength) {
  std::vector<float> soft = blur(mask, c.w, c.h, radius);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      float a = std::min(1.0f, soft[y * c.w + x] * strength);
      // Skips faint traces, because blend would give a transparent pixel the full colour and would
      // cancel forced indices.
      if (a > 0.003f) c.blend(x, y, colour, a);
    }
}

Palette fit_palette(const std::vector<const Canvas*>& pictures, const std::vector<int>& fixed_indices,
                    const Palette& kept) {
  std::vector<Rgb> samples;
  for (const Canvas* c : pictures)
    for (size_t i = 0; i < c->colour.size(); i += 3)
      if (c->alpha[i] > 0.5f) samples.push_back(c->colour[i]);
  auto luminance = [](Rgb a) { return 0.3f * a.r + 0.59f * a.g + 0.11f * a.b; };
  std::sort(samples.begin(), samples.end(),
            [&](Rgb a, Rgb b) { return luminance(a) < luminance(b); });
  std::vector<int> free_indices;
  for (int i = 0; i < 256; i++)
    if (std::find(fixed_indices.begin(), fixed_indices.end(), i) == fixed_indices.end())
      free_indices.push_back(i);
  Palette p = kept;
  // Seeds the free entries evenly through the samples sorted by brightness: 1000 samples and 4
  // entries take 125, 375, 625 and 875. While any entry is free, the pictures must yield at least
  // one sample.
  for (size_t k = 0; k < free_indices.size(); k++)
    p.colour[free_indices[k]] = samples[(k * 2 + 1) * samples.size() / (free_indices.size() * 2)];
  // Lloyd's rounds: every free colour moves to the mean of the samples nearest to it.
  std::vector<int> nearest_of(samples.size());
  for (int round = 0; round < 8; round++) {
    std::vector<Rgb> sum(256);
    std::vector<int> count(256, 0);
    for (size_t s = 0; s < samples.size(); s++) {
      int best = 0;
      float best_d = 1e30f;
      // Fixed entries compete too, so samples they already match do not pull free colours towards
      // them.
      for (int i = 0; i < 256; i++) {
        float d = colour_distance(samples[s], p.colour[i]);
        if (d < best_d) {
          best_d = d;
          best = i;
        }
      }
      sum[best].r += samples[s].r;
      sum[best].g += samples[s].g;
      sum[best].b += samples[s].b;
      count[best]++;
    }
    // Only free entries move. One that attracted no sample keeps its colour, which also avoids
    // dividing by zero.
    for (int i : free_indices)
      if (count[i]) p.colour[i] = scale(sum[i], 1.0f / count[i]);
  }
  return p;
}
