// The graphics datafiles as the game uses them: every caption fits its button,
// wall pieces meet without seams, the named colours can be told apart, the
// status panel leaves room for its lines, and the actors read as they should.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "maze/map_record.h"
#include "resources/resources.h"
#include "support/contrast.h"
#include "support/headless.h"

namespace {

DATAFILE* kiv = nullptr;
DATAFILE* kiv2 = nullptr;
DATAFILE* sets[kTileSetCount] = {};

class ArtTest : public HeadlessTest {
 protected:
  static void SetUpTestSuite() {
    start_headless();
    std::string dir = RUN_DIR;
    if (!kiv) kiv = load_datafile((dir + "/kiv.dat").c_str());
    if (!kiv2) kiv2 = load_datafile((dir + "/kiv2.dat").c_str());
    for (int s = 0; s < kTileSetCount; s++)
      if (!sets[s]) sets[s] = load_datafile((dir + "/set" + std::to_string(s) + ".dat").c_str());
  }
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_NE(kiv, nullptr);
    ASSERT_NE(kiv2, nullptr);
    for (DATAFILE* s : sets) ASSERT_NE(s, nullptr);
  }
  static BITMAP* bitmap(DATAFILE* d, int i) { return static_cast<BITMAP*>(d[i].dat); }
  static FONT* heading() { return static_cast<FONT*>(kiv[kKivHeadingFont].dat); }
  static FONT* text() { return static_cast<FONT*>(kiv[kKivTextFont].dat); }
  static const RGB& colour(int palette, int index) {
    return static_cast<RGB*>(kiv[palette].dat)[index];
  }
  // Brightness of a palette colour, 0 to 63.
  static double brightness(int palette, int index) {
    const RGB& c = colour(palette, index);
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  }
  // Contrast of two palette colours, 1 (none) to 21 (black on white).
  static double contrast(int palette, int a, int b) {
    return colour_contrast(colour(palette, a), colour(palette, b));
  }
};

struct Caption {
  const char* text;
  int x1, y1, x2, y2;
};

// Every caption the program puts on a button, on the narrowest button that carries it.
const Caption kCaptions[] = {
    {"GAME", 10, 230, 150, 255},          {"MAP EDITOR", 10, 260, 150, 285},
    {"EXIT", 10, 290, 150, 315},          {"Start Game", 200, 140, 440, 170},
    {"Custom Game", 200, 180, 440, 210},  {"Options", 200, 220, 440, 250},
    {"View High Scores", 200, 260, 440, 290}, {"Credits", 200, 300, 440, 330},
    {"Previous Menu", 200, 340, 440, 370}, {"E x i t", 100, 420, 300, 450},
    {"R e s e t", 340, 420, 540, 450},    {"Sound On", 80, 100, 290, 130},
    {"Sound Off", 80, 100, 290, 130},     {"Music On", 350, 100, 560, 130},
    {"Music Off", 350, 100, 560, 130},    {"250", 111, 200, 259, 230},
    {"Easy", 246, 300, 394, 330},         {"Normal", 246, 300, 394, 330},
    {"Hard", 246, 300, 394, 330},         {"N E W", 480, 10, 600, 35},
    {"S A V E", 480, 40, 600, 65},        {"O P E N", 480, 70, 600, 95},
    {"E X I T", 480, 100, 600, 125},      {"Grid On", 480, 150, 600, 175},
    {"Grid off", 480, 150, 600, 175},     {"Pretty On", 480, 180, 600, 205},
    {"Pretty off", 480, 180, 600, 205},   {"Preferences", 480, 220, 600, 245},
    {"Replace", 480, 255, 600, 280},      {"EXIT", 220, 100, 290, 125},
    {"Default", 220, 140, 290, 165},      {"OK", 230, 210, 330, 235},
    {"Cancel", 230, 240, 330, 265},
};

TEST_F(ArtTest, EveryCaptionFitsInsideItsBevel) {
  for (const Caption& c : kCaptions) {
    // The two-pixel bevel on each side, and the one-pixel shadow.
    EXPECT_LE(text_length(heading(), c.text) + 1, c.x2 - c.x1 - 5) << c.text;
    EXPECT_LE(text_height(heading()) + 1, c.y2 - c.y1 - 3) << c.text;
  }
}

TEST_F(ArtTest, TextFontFitsItsLinesAndThePanel) {
  // High-score rows and panel lines stand 20 pixels apart; the panel is 140 pixels wide.
  EXPECT_LE(text_height(text()), 19);
  EXPECT_LE(text_length(text(), "Score: 9999999"), 130);
  EXPECT_LE(text_length(text(), "Are you sure you want to quit? (y/n)"), 340);
  EXPECT_GE(text_height(text()), 10);  // legible at 640 by 480
  EXPECT_GE(text_height(heading()), 12);
}

// The widest character of the text font, written `count` times.
std::string widest_run(FONT* f, int count) {
  char widest = ' ';
  char one[2] = {0, 0};
  for (int c = ' '; c <= '~'; c++) {
    one[0] = char(c);
    int w = text_length(f, one);
    one[0] = widest;
    if (w > text_length(f, one)) widest = char(c);
  }
  return std::string(count, widest);
}

TEST_F(ArtTest, TextFontFitsTheNameFieldTheTableAndThePanel) {
  // Name entry: the name starts at x 155 with the cursor after it, inside the
  // field (150,200)-(290,240): fourteen of the widest characters and the cursor.
  const std::string longest_name = widest_run(text(), 14);
  EXPECT_LE(155 + text_length(text(), longest_name.c_str()) + text_length(text(), "_"), 289);
  EXPECT_LE(212 + text_height(text()), 239);
  // Table rows: names of places 1-9 and 10-15 start at the same x; the longest
  // row stays left of the scores at 380, a seven-digit score left of the levels at 460.
  EXPECT_EQ(text_length(text(), " 9     "), text_length(text(), "10     "));
  const std::string row = "15     " + widest_run(text(), 15);
  EXPECT_LT(55 + text_length(text(), row.c_str()), 380);
  EXPECT_LT(380 + text_length(text(), "9999999"), 460);
  EXPECT_LE(450 + text_length(text(), "Level"), 639);
  // Status panel: the best name (up to fifteen characters) on the plate, which
  // ends at x 632; the credits' lines on the screen.
  EXPECT_LE(500 + text_length(text(), widest_run(text(), 15).c_str()), 633);
  EXPECT_LE(text_length(text(), "Level Design: the Gloomhaunt developers"), 620);
}

// A 3 by 3 maze with a wall in the middle and walls on the sides in `joins`
// (bit 0 above, 1 right, 2 below, 3 left) gives the piece the game picks.
int piece_for(int joins) {
  MapRecord m;
  for (auto& column : m.tiles)
    for (auto& t : column) t = kBlankFloor;
  m.tiles[1][1] = 1;
  if (joins & 1) m.tiles[1][0] = 1;
  if (joins & 2) m.tiles[2][1] = 1;
  if (joins & 4) m.tiles[1][2] = 1;
  if (joins & 8) m.tiles[0][1] = 1;
  return wall_shape(m, 1, 1);
}

// Opaque pixels along one edge of a tile: 0 top, 1 right, 2 bottom, 3 left.
std::string edge_mask(BITMAP* b, int side) {
  std::string mask;
  for (int i = 0; i < 20; i++) {
    int x = side == 1 ? 19 : side == 3 ? 0 : i;
    int y = side == 0 ? 0 : side == 2 ? 19 : i;
    mask += getpixel(b, x, y) ? '#' : '.';
  }
  return mask;
}

TEST_F(ArtTest, WallPiecesJoinExactlyTheirNeighboursWithoutSeams) {
  std::string band;  // the cross-section every joined edge must show
  for (int s = 0; s <= kLastWallSet; s++) {
    BITMAP* block = bitmap(sets[s], 0);
    for (int side = 0; side < 4; side++)
      EXPECT_EQ(edge_mask(block, side), std::string(20, '#')) << "set " << s << " solid wall";
    for (int joins = 0; joins < 16; joins++) {
      int k = piece_for(joins);
      BITMAP* piece = bitmap(sets[s], k);
      for (int side = 0; side < 4; side++) {
        std::string edge = edge_mask(piece, side);
        if (joins & (1 << side)) {
          if (band.empty()) band = edge;
          EXPECT_EQ(edge, band) << "set " << s << " piece " << k << " side " << side;
        } else {
          EXPECT_EQ(edge, std::string(20, '.')) << "set " << s << " piece " << k << " side " << side;
        }
      }
    }
  }
  // Every joined side is the same band, centred: runs, bends and junctions meet
  // without a step.
  EXPECT_EQ(band, "...##############...");
}

// Where four pieces meet inside a block the maze drawing fills the corner from
// object 0, so object 0 must be the texture the pieces show, unlit, at the
// same place in the tile: compared where a run or a junction is wall deep inside.
TEST_F(ArtTest, SolidWallIsThePiecesTextureUnlit) {
  for (int s = 0; s <= kLastWallSet; s++) {
    BITMAP* solid = bitmap(sets[s], 0);
    BITMAP* across = bitmap(sets[s], piece_for(2 | 8));
    BITMAP* down = bitmap(sets[s], piece_for(1 | 4));
    BITMAP* junction = bitmap(sets[s], piece_for(15));
    int unlike = 0;
    for (int along = 0; along < 20; along++) {
      for (int inside = 6; inside < 14; inside++) {
        unlike += getpixel(across, along, inside) != getpixel(solid, along, inside);
        unlike += getpixel(down, inside, along) != getpixel(solid, inside, along);
      }
    }
    for (int y = 6; y < 14; y++)
      for (int x = 6; x < 14; x++) unlike += getpixel(junction, x, y) != getpixel(solid, x, y);
    EXPECT_EQ(unlike, 0) << "set " << s;
  }
}

TEST_F(ArtTest, ItemsAndMarkersShowOnTheFloorAndBlankFloorIsTheFloor) {
  // The editor blits these and the game draws the items as sprites: each must
  // cover the middle of its tile, so a painted cell never looks blank.
  for (int k = 0; k <= 16; k++) {
    BITMAP* tile = bitmap(sets[kItemSet], k);
    if (k == kBlankFloor % 100) {
      for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) ASSERT_EQ(getpixel(tile, x, y), 0) << x << "," << y;
    } else {
      EXPECT_NE(getpixel(tile, 10, 10), 0) << "set 7 object " << k;
    }
  }
}

TEST_F(ArtTest, NamedColoursCanBeToldApart) {
  // Text and score on the panel plate; bevel pairs; the file selector's ink on its paper.
  EXPECT_GT(brightness(kKivGamePalette, 15) - brightness(kKivGamePalette, 159), 35);
  EXPECT_GT(brightness(kKivGamePalette, 32) - brightness(kKivGamePalette, 159), 25);
  EXPECT_GT(brightness(kKivGamePalette, 142) - brightness(kKivGamePalette, 157), 25);
  EXPECT_GT(brightness(kKivGamePalette, 47) - brightness(kKivGamePalette, 8), 35);
  EXPECT_GT(brightness(kKivTitlePalette, 110) - brightness(kKivTitlePalette, 48), 35);
  EXPECT_GT(brightness(kKivTitlePalette, 255), 55);
  // The grid shows on the floor, and on the walls of every style.
  EXPECT_GT(brightness(kKivGamePalette, 13) - brightness(kKivGamePalette, 0), 25);
  for (int s = 0; s <= kLastWallSet; s++) {
    BITMAP* block = bitmap(sets[s], 0);
    double sum = 0;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 20; x++) sum += brightness(kKivGamePalette, getpixel(block, x, y));
    EXPECT_GT(std::fabs(brightness(kKivGamePalette, 13) - sum / 400), 8) << "set " << s;
  }
}

TEST_F(ArtTest, LowerPanelLeavesThePlateForTheLines) {
  BITMAP* panel = bitmap(kiv, kKivPanelLower);
  int bottom = 350 + text_height(text());
  int right = 500 + text_length(text(), "Score: 9999999");
  for (int y = 209; y <= bottom; y++)
    for (int x = 499; x <= right; x++)
      ASSERT_EQ(getpixel(panel, x - 465, y - 160), 159) << x << "," << y;
}

// Mean position of the opaque pixels of a sprite.
void centroid(BITMAP* b, double& cx, double& cy) {
  double n = 0;
  cx = cy = 0;
  for (int y = 0; y < b->h; y++)
    for (int x = 0; x < b->w; x++)
      if (getpixel(b, x, y)) {
        cx += x + 0.5;
        cy += y + 0.5;
        n++;
      }
  cx /= n;
  cy /= n;
}

TEST_F(ArtTest, WallMarksSitOnTheSideFacingKiv) {
  double x, y;
  centroid(bitmap(kiv2, kMarkAbove), x, y);
  EXPECT_GT(y, 13);  // the wall above: its lower side
  centroid(bitmap(kiv2, kMarkBelow), x, y);
  EXPECT_LT(y, 7);
  centroid(bitmap(kiv2, kMarkRight), x, y);
  EXPECT_LT(x, 7);
  centroid(bitmap(kiv2, kMarkLeft), x, y);
  EXPECT_GT(x, 13);
}

TEST_F(ArtTest, KivOpensAndShutsItsMouthTowardsWhereItGoes) {
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
  for (int d = 0; d < 4; d++) {
    BITMAP* open = bitmap(kiv2, kKivRight + 2 * d);
    BITMAP* shut = bitmap(kiv2, kKivRight + 2 * d + 1);
    // The mouth is where the open frame is clear and the shut one is not.
    double mx = 0, my = 0, n = 0;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 20; x++)
        if (!getpixel(open, x, y) && getpixel(shut, x, y)) {
          mx += x - 9.5;
          my += y - 9.5;
          n++;
        }
    ASSERT_GE(n, 10) << "direction " << d;
    EXPECT_GT((mx * dx[d] + my * dy[d]) / n, 3) << "direction " << d;
  }
}

TEST_F(ArtTest, EdibleMonsterLooksUnlikeTheNormalOne) {
  BITMAP* normal = bitmap(kiv2, kMonsterNormal);
  BITMAP* edible = bitmap(kiv2, kMonsterEdible);
  double hue_gap = 0;
  int n = 0;
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 20; x++) {
      int a = getpixel(normal, x, y), b = getpixel(edible, x, y);
      if (!a || !b) continue;
      const RGB &ca = colour(kKivGamePalette, a), &cb = colour(kKivGamePalette, b);
      hue_gap += std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
      n++;
    }
  ASSERT_GT(n, 150);
  EXPECT_GT(hue_gap / n, 30);
}

// The frightened monster stands out on the floor as well as the normal one:
// the median contrast of its pixels against the floor colour.
TEST_F(ArtTest, EdibleMonsterShowsOnTheFloorLikeTheNormalOne) {
  auto median_contrast = [](BITMAP* b) {
    std::vector<double> c;
    for (int y = 0; y < b->h; y++)
      for (int x = 0; x < b->w; x++)
        if (int p = getpixel(b, x, y)) c.push_back(contrast(kKivGamePalette, p, 0));
    std::sort(c.begin(), c.end());
    return c[c.size() / 2];
  };
  const double normal = median_contrast(bitmap(kiv2, kMonsterNormal));
  const double edible = median_contrast(bitmap(kiv2, kMonsterEdible));
  EXPECT_GE(edible, 7.0) << "normal " << normal;
  EXPECT_GE(edible, normal * 0.8);
}

}  // namespace
