// The desktop icon: Kiv on a disc of night sky, painted in full colour at each
// size a desktop asks for, so that small sizes stay sharp instead of being
// scaled down from a large one.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Writes the painting as a binary PAM file (RGB with alpha), which the build
// turns into PNG.
bool write_pam(const std::string& path, const Canvas& c) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", c.w, c.h);
  std::vector<unsigned char> row(c.w * 4);
  auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(int(std::lround(v)), 0, 255)); };
  for (int y = 0; y < c.h; y++) {
    for (int x = 0; x < c.w; x++) {
      Rgb px = c.at(x, y);
      float a = c.alpha[y * c.w + x];
      unsigned char* out = &row[x * 4];
      out[0] = byte(px.r);
      out[1] = byte(px.g);
      out[2] = byte(px.b);
      out[3] = byte(a * 255);
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  bool written = !std::ferror(f);
  return std::fclose(f) == 0 && written;
}

Canvas paint_icon(int size) {
  Canvas c(size, size);
  float s = float(size), mid = s / 2;
  // The night disc, lighter towards the top left like the moonlit title.
  float disc = s * 0.48f;
  paint(c, circle(mid, mid, disc), [=](float x, float y) {
    float d = std::hypot(x - s * 0.3f, y - s * 0.25f) / (s * 0.9f);
    return mix(ramp_colour(ramp::kPurple, 0.45f), ramp_colour(ramp::kNight, 0.1f), std::min(d, 1.0f));
  });
  // A rim, so the disc stands out on dark panels too.
  float rim = std::max(1.0f, s / 40);
  paint(c, without(circle(mid, mid, disc), circle(mid, mid, disc - rim)), ramp_colour(ramp::kLilac, 0.7f));
  float kx = mid - s * 0.02f, ky = mid + s * 0.04f, radius = s * 0.36f;
  paint_kiv(c, kx, ky, radius, 0, 70);
  // The sprite's stalk is a few pixels whatever the size: at large sizes a
  // stalk in proportion, bent back, covers it.
  float stalk = radius * 0.13f;
  if (stalk > 2.5f) {
    float top = ky - radius * 0.8f;
    Rgb moss = ramp_colour(ramp::kMoss, 0.45f);
    paint(c, thick_line(kx - radius * 0.08f, top + radius * 0.08f, kx - radius * 0.14f, top - radius * 0.12f, stalk), moss);
    paint(c, thick_line(kx - radius * 0.14f, top - radius * 0.12f, kx - radius * 0.3f, top - radius * 0.22f, stalk * 0.8f), moss);
  }
  return c;
}

}  // namespace

void write_icons(const std::string& folder, const std::vector<int>& sizes) {
  for (int size : sizes) {
    char name[32];
    std::snprintf(name, sizeof name, "icon_%d.pam", size);
    std::string path = folder + "/" + name;
    if (!write_pam(path, paint_icon(size))) {
      std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
      std::exit(1);
    }
  }
}
