// Fonts: DejaVu rendered through FreeType into the library's glyph-grid picture
// (glyph boxes of colour 255 lines, ink 1 on 0), which `dat` grabs as a FONT.
#include "art.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kFirstChar = ' ';
constexpr int kLastChar = '~';
constexpr int kGlyphsPerRow = 16;
// Must differ from the glyph values 0 and 1, since this colour alone marks where a box ends.
constexpr int kBorder = 255;

struct Glyph {
  int width = 0;             // advance: the box width
  std::vector<unsigned char> ink;  // width x height, 1 where inked
};

// Ends the program, so the code after a failed check never runs with an invalid face or library.
void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "art: %s %s\n", what, detail.c_str());
  std::exit(1);
}

}  // namespace

void write_font(const std::string& folder, const std::string& name, const std::string& face_path,
                int pixel_size) {
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library)) fail("cannot start FreeType for", name);
  if (FT_New_Face(library, face_path.c_str(), 0, &face)) fail("cannot open font", face_path);
  FT_Set_Pixel_Sizes(face, 0, pixel_size);

  // FreeType measures in 64ths of a pixel. The descender is negative below the baseline, so it is
  // negated: 960 and -320 give 15 and 5, a height of 20 shared by every glyph.
  int ascent = int(face->size->metrics.ascender >> 6);
  int descent = int(-face->size->metrics.descender >> 6);
  int height = ascent + descent;

  std::vector<Glyph> glyphs;
  for (int ch = kFirstChar; ch <= kLastChar; ch++) {
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
      fail("cannot render a glyph of", face_path);
    FT_GlyphSlot slot = face->glyph;
    Glyph g;
    // Adding 32 rounds to the nearest pixel: an advance of 620 gives 10. The minimum of 1 keeps a
    // box for a glyph without an advance.
    g.width = std::max(1, int((slot->advance.x + 32) >> 6));
    // Ink that would start left of the pen is moved to the box edge, as a box cannot overlap its
    // neighbour.
    int left = std::max(0, slot->bitmap_left);
    if (FT_IS_FIXED_WIDTH(face)) {
      // Every box keeps the one advance: ink that would run past it moves left.
      left = std::max(0, std::min(left, g.width - int(slot->bitmap.width)));
    } else {
      // In a proportional font the box grows instead, so ink reaching past the advance is kept.
      g.width = std::max(g.width, left + int(slot->bitmap.width));
    }
    g.ink.assign(g.width * height, 0);
    for (int y = 0; y < int(slot->bitmap.rows); y++) {
      for (int x = 0; x < int(slot->bitmap.width); x++) {
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        // One bit per pixel, highest bit first: x = 10 is read from byte 1 with mask 0x20.
        bool on = row[x >> 3] & (0x80 >> (x & 7));
        // bitmap_top counts upwards from the baseline and rows count downwards. With an ascent of
        // 15 and a top of 12, the ink starts in row 3.
        int gx = left + x, gy = ascent - slot->bitmap_top + y;
        if (on && gx < g.width && gy >= 0 && gy < height) g.ink[gy * g.width + gx] = 1;
      }
    }
    glyphs.push_back(g);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  // Lay the glyphs out in rows of boxes, each box framed by border lines.
  int rows = (int(glyphs.size()) + kGlyphsPerRow - 1) / kGlyphsPerRow;
  int sheet_w = 1;
  for (int r = 0; r < rows; r++) {
    // Starts with the left border line, then adds one line after each glyph. The widest row sets
    // the sheet width.
    int w = 1;
    for (int i = r * kGlyphsPerRow; i < std::min<int>((r + 1) * kGlyphsPerRow, glyphs.size()); i++)
      w += glyphs[i].width + 1;
    sheet_w = std::max(sheet_w, w);
  }
  // Neighbouring rows share a border line: 6 rows of height 20 need 127 pixels.
  int sheet_h = rows * (height + 1) + 1;
  BITMAP* sheet = create_bitmap_ex(8, sheet_w, sheet_h);
  // Filling with the border colour first draws all the frames at once, along with the unused space
  // right of shorter rows.
  clear_to_color(sheet, kBorder);
  for (size_t i = 0; i < glyphs.size(); i++) {
    int r = int(i) / kGlyphsPerRow;
    int x0 = 1;
    for (size_t j = r * kGlyphsPerRow; j < i; j++) x0 += glyphs[j].width + 1;
    int y0 = 1 + r * (height + 1);
    const Glyph& g = glyphs[i];
    for (int y = 0; y < height; y++)
      for (int x = 0; x < g.width; x++) putpixel(sheet, x0 + x, y0 + y, g.ink[y * g.width + x]);
  }
  Palette pal;
  pal.colour[1] = rgb(255, 255, 255);
  pal.colour[kBorder] = rgb(255, 255, 0);
  write_picture(folder, name, sheet, pal);
  destroy_bitmap(sheet);
}

namespace {

// Keeps each opened face for the rest of the run, keyed by its path, so repeated text calls do not
// reopen the file. The library starts on first use.
struct FaceCache {
  FT_Library library = nullptr;
  std::vector<std::pair<std::string, FT_Face>> faces;
  FT_Face get(const std::string& path) {
    if (!library && FT_Init_FreeType(&library)) fail("cannot start FreeType for", path);
    for (auto& f : faces)
      if (f.first == path) return f.second;
    FT_Face face;
    if (FT_New_Face(library, path.c_str(), 0, &face)) fail("cannot open font", path);
    faces.push_back({path, face});
    return face;
  }
};
FaceCache face_cache;

}  // namespace

// Paints soft-edged text for pictures (titles, logos): y is the baseline.
float paint_text(Canvas& c, const std::string& face_path, int pixel_size, float x, float y,
                 const std::string& text, const Shader& shader, float tracking, bool measure_only) {
  FT_Face face = face_cache.get(face_path);
  // The cached face is shared and keeps the last size set, so each call must set its own.
  FT_Set_Pixel_Sizes(face, 0, pixel_size);
  float pen = x;
  for (char ch : text) {
    // The cast keeps bytes above 127 from turning into negative character codes. Each byte is
    // looked up as one character.
    if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER)) fail("cannot render text in", face_path);
    FT_GlyphSlot slot = face->glyph;
    if (!measure_only) {
      // Glyphs land on whole pixels, but pen keeps its fraction. With a tracking of 0.5, the extra
      // pixel appears at every second letter instead of being lost.
      int gx0 = int(pen) + slot->bitmap_left, gy0 = int(y) - slot->bitmap_top;
      for (int gy = 0; gy < int(slot->bitmap.rows); gy++) {
        for (int gx = 0; gx < int(slot->bitmap.width); gx++) {
          float cover = slot->bitmap.buffer[gy * slot->bitmap.pitch + gx] / 255.0f;
          int px = gx0 + gx, py = gy0 + gy;
          if (cover > 0 && c.inside(px, py)) c.blend(px, py, shader(px + 0.5f, py + 0.5f), cover);
        }
      }
    }
    pen += (slot->advance.x >> 6) + tracking;
  }
  // Returns the width without the spacing added after the last letter. With measure_only the same
  // loop runs unpainted, so measured and painted widths agree.
  return pen - tracking - x;
}
