// A small painting surface for the art generator: pictures are painted in full
// colour with soft edges, then fitted to one of the game's 256-colour palettes.
#pragma once

#include <allegro.h>
#include <functional>
#include <type_traits>
#include <vector>

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb rgb(int r, int g, int b) { return Rgb{float(r), float(g), float(b)}; }
Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb a, float k);

// One palette as 8-bit colour components; written to datafiles as the library's 6-bit PALETTE.
struct Palette {
  Rgb colour[256];
};
void to_allegro_palette(const Palette& source, PALETTE out);

// Pixels outside every painted shape stay transparent (colour 0 in a sprite).
struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgb> colour;
  std::vector<float> alpha;
  std::vector<int> fixed;  // a palette index forced at this pixel, or -1

  Canvas(int width, int height);
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  void blend(int x, int y, Rgb c, float coverage);
  void set(int x, int y, Rgb c) { blend(x, y, c, 1.0f); }
  void set_index(int x, int y, int index);
  Rgb at(int x, int y) const { return colour[y * w + x]; }
};

// A region to paint: a point test, and a box outside which it holds no point
// (painting visits only that box).
struct Shape {
  std::function<bool(float x, float y)> test;
  float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;

  Shape() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Shape>>>
  Shape(F f) : test(std::move(f)) {}
  Shape(std::function<bool(float, float)> f, float left, float top, float right, float bottom)
      : test(std::move(f)), x0(left), y0(top), x1(right), y1(bottom) {}
  bool operator()(float x, float y) const { return test(x, y); }
};
using Shader = std::function<Rgb(float x, float y)>;

// Paints a shape with coverage from 4x4 samples per pixel, over the box given.
void paint(Canvas& c, const Shape& shape, const Shader& shader, int x0 = 0, int y0 = 0, int x1 = -1,
           int y1 = -1);
void paint(Canvas& c, const Shape& shape, Rgb colour);

// Common shapes, in pixel coordinates (pixel centres lie at +0.5).
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape box(float x0, float y0, float x1, float y1);
Shape rounded_box(float x0, float y0, float x1, float y1, float radius);
Shape polygon(std::vector<float> points);
Shape thick_line(float x0, float y0, float x1, float y1, float width);
Shape both(Shape a, Shape b);
Shape either(Shape a, Shape b);
Shape without(Shape a, Shape b);

// Deterministic value noise in 0..1, for stone, mist and grain.
float noise(float x, float y, int seed);
float fractal_noise(float x, float y, int seed, int octaves);

// Noise that repeats every period_w by period_h pixels, for seamless patterns.
float periodic_noise(float x, float y, float period_w, float period_h, int cells_x, int cells_y,
                     int seed);

// A soft copy of a coverage mask (w by h), and a halo of colour painted through it.
std::vector<float> blur(const std::vector<float>& mask, int w, int h, int radius);
void glow(Canvas& c, const std::vector<float>& mask, int radius, Rgb colour, float strength);

struct FitOptions {
  bool sprite = false;    // transparent pixels become 0 and colour 0 is never chosen for the rest
  bool dither = false;    // ordered dither, for smooth gradients in large pictures
  Rgb backdrop;           // what half-covered sprite edges are blended against
  int first = 1, last = 255;  // the palette range opaque pixels may use
  std::vector<int> avoid;     // indices kept for a special role
};

// Fits the painting to a palette: a new 8-bit memory bitmap.
BITMAP* fit_to_palette(const Canvas& c, const Palette& pal, const FitOptions& options);

// A palette made for the given paintings: the fixed entries are kept, the rest
// settle on the colours the paintings use most.
Palette fit_palette(const std::vector<const Canvas*>& pictures, const std::vector<int>& fixed_indices,
                    const Palette& kept);
