// The art generator's parts: palettes, fonts, tiles, actors and screens of Gloomhaunt.
#pragma once

#include "canvas.h"
#include "resources/resources.h"

#include <string>
#include <vector>

// Ramps of the game palette the painters draw from (first index, count).
struct Ramp {
  int first, count;
};
namespace ramp {
constexpr Ramp kNight{1, 7};
constexpr Ramp kStone{16, 16};
constexpr Ramp kGold{33, 14};
constexpr Ramp kPurple{48, 16};
constexpr Ramp kGhost{64, 16};
constexpr Ramp kBlood{80, 16};
constexpr Ramp kBlue{96, 16};
constexpr Ramp kWood{112, 16};
constexpr Ramp kTeal{128, 14};
constexpr Ramp kLilac{143, 14};
constexpr Ramp kPumpkin{160, 16};
constexpr Ramp kBone{176, 16};
constexpr Ramp kRose{192, 16};
constexpr Ramp kFrost{208, 16};
constexpr Ramp kGrey{224, 16};
constexpr Ramp kMoss{240, 16};
}  // namespace ramp

const Palette& game_palette();
const Palette& title_palette();

// One object of a datafile as the assembler takes it: a type for the `dat`
// tool and the picture file the object is grabbed from.
struct ArtObject {
  std::string type;  // BMP, PAL or FONT
  std::string file;  // file name inside the output folder
};

// Writes a picture with its palette as PCX into the output folder.
void write_picture(const std::string& folder, const std::string& name, BITMAP* bmp,
                   const Palette& pal);

// The objects of one datafile in index order, each written into the output
// folder as <prefix>_<index>.pcx. Every add names the game's index of its
// object and stops the build when that is not the next one.
struct ObjectList {
  std::string folder;
  std::string prefix;
  std::vector<ArtObject> objects;

  // A picture (destroyed once written) in its palette.
  void add_picture(int index, BITMAP* bmp, const Palette& pal);
  // A palette, carried by a 1 by 1 picture.
  void add_palette(int index, const Palette& pal);
  // A font rendered from a DejaVu face.
  void add_font(int index, const std::string& face_path, int pixel_size);

 private:
  std::string next_name(int index);
};

// Renders a DejaVu face into a glyph-grid picture the library reads as a font.
void write_font(const std::string& folder, const std::string& name, const std::string& face_path,
                int pixel_size);

// Paints soft-edged text (baseline at y); returns its width. With measure_only nothing is painted.
float paint_text(Canvas& c, const std::string& face_path, int pixel_size, float x, float y,
                 const std::string& text, const Shader& shader, float tracking = 0,
                 bool measure_only = false);

// The DejaVu faces of the fonts-dejavu-core package, in the folder set once at the start.
void set_font_folder(const std::string& folder);
std::string dejavu(const std::string& file);

// The painters: each returns the objects of its datafile(s) in index order.
std::vector<ArtObject> make_wall_set(const std::string& folder, int set);
std::vector<ArtObject> make_item_set(const std::string& folder);
std::vector<ArtObject> make_actors(const std::string& folder);
std::vector<ArtObject> make_screens(const std::string& folder, const std::string& font_folder);

// The actors, also used in icons and pictures. Kiv faces 0 right, 1 left, 2 up, 3 down.
void paint_kiv(Canvas& c, float cx, float cy, float radius, int direction, float mouth_degrees);
void paint_monster(Canvas& c, float ox, float oy, float size, bool edible, int phase);

// The desktop icon at each size (pixels square), as icon_<size>.pam in the folder.
void write_icons(const std::string& folder, const std::vector<int>& sizes);

// The title picture, its buttons' face and the palette made for them.
BITMAP* make_title_picture();
BITMAP* make_title_button_face();

// Fitting helpers for the game palette.
BITMAP* fit_sprite(const Canvas& c);
BITMAP* fit_picture(const Canvas& c, bool dither);
// A colour of a game ramp, t from 0 (dark) to 1 (light).
Rgb ramp_colour(Ramp r, float t);
