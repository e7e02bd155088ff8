// The art generator's parts: palettes, fonts, tiles, actors and screens of Gloomhaunt.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

// Colours of the game palette (kiv.dat 6) that the program names.
namespace game_colour {
constexpr int kFloor = 0;        // cleared maze buffer and screen: the night floor
constexpr int kGuiInk = 8;       // file selector and alert text
constexpr int kGrid = 13;        // editor grid and left selection
constexpr int kText = 15;        // usual text
constexpr int kScore = 32;       // score line
constexpr int kGuiPaper = 47;    // file selector and alert background
constexpr int kBevelLight = 142; // frames, lit bevel edges, captions
constexpr int kBevelDark = 157;  // shaded bevel edges, caption shadows
constexpr int kPanelPaper = 159; // behind the status panel lines
}  // namespace game_colour

// Colours of the title palette (kiv.dat 17) that the program names.
namespace title_colour {
constexpr int kButtonShadow = 48;
constexpr int kButtonLight = 110;
constexpr int kCreditsText = 255;
}  // namespace title_colour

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

// Renders a DejaVu face into a glyph-grid picture the library reads as a font.
void write_font(const std::string& folder, const std::string& name, const std::string& face_path,
                int pixel_size);

// Paints soft-edged text (baseline at y); returns its width. With measure_only nothing is painted.
float paint_text(Canvas& c, const std::string& face_path, int pixel_size, float x, float y,
                 const std::string& text, const Shader& shader, float tracking = 0,
                 bool measure_only = false);

// The DejaVu faces of the fonts-dejavu-core package.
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
