// Renders the graphics datafiles of a run folder into sample screens (PCX), to
// look at the art as the game shows it: title, menu, a maze in play, the editor
// and a sheet of every tile, actor and font.
//   gh_art_preview <run folder> <output folder>
#include <allegro.h>

#include <cstdio>
#include <string>

#include "maze/map_record.h"
#include "resources/resources.h"
#include "widgets/button.h"

namespace {

// A sample maze: digits are walls of that set, '.' '-' ':' ';' dots of kinds 1-4,
// 'P' 'C' 'V' 'B' power items 5-8, 'M' the monsters' home, 'K' Kiv's start, ' ' floor.
const char* const kSample[kMazeTiles] = {
    "0000000000111111111111",
    "0P.......01.........C1",
    "0.00.000.01.111.111..1",
    "0.0......01...1...1..1",
    "0.0.0000.01.1.1.1.1..1",
    "0......................",
    "2222.22222 3333.33333.",
    "2....2   2 3  3.3...3.",
    "2.22.2 M 2    3.3.3.3.",
    "2.2..22222 33333.3.3..",
    "2.2.2....... ......3..",
    "2...2.4444.5555.66666.",
    "22222.4  4.5  5.6...6.",
    "    ..4444.5555.6.6.6.",
    "4444:::::: ;;;;;;;;;;.",
    "4V...44444 55555 666..",
    "4.44.4   4 5   5 6 6..",
    "4.4..4 K 4 5   5 6 6..",
    "4.4.44444455 555 6 6..",
    "4....:::::::;;;;;;;;B.",
    "4444444444455555555555",
    "0000000000000000000000",
};

BITMAP* tile_of(int code) { return tile_bitmap(code); }

// Reads kSample row by row: the row number is y and the column is x. A character without a branch
// of its own, such as a space, keeps kBlankFloor.
MapRecord sample_map() {
  MapRecord m;
  for (int y = 0; y < kMazeTiles; y++) {
    for (int x = 0; x < kMazeTiles; x++) {
      char ch = kSample[y][x];
      int code = kBlankFloor;
      // Each wall set owns a block of a hundred codes, so '3' becomes 301. Every wall starts as
      // shape 1 of its set.
      if (ch >= '0' && ch <= '6') code = (ch - '0') * 100 + 1;
      else if (ch == '.') code = 701;
      else if (ch == '-') code = 702;
      else if (ch == ':') code = 703;
      else if (ch == ';') code = 704;
      else if (ch == 'P') code = 705;
      else if (ch == 'C') code = 706;
      else if (ch == 'V') code = 707;
      else if (ch == 'B') code = 708;
      else if (ch == 'M') code = kHomeMarker;
      else if (ch == 'K') code = kStartMarker;
      // The record is indexed column first, the text row first. Swapping the two here would mirror
      // the maze along its diagonal.
      m.tiles[x][y] = int16_t(code);
    }
  }
  // Runs after both loops, once the whole grid is filled, because the walls above were all entered
  // with the same shape number.
  apply_wall_shapes(m);
  return m;
}

// Writes whatever screen holds at this moment, so a scene must finish drawing first. The pixels
// are palette indices and show the right colours only with the palette they were drawn for.
void save(const std::string& folder, const char* name, RGB* pal) {
  std::string path = folder + "/" + name;
  if (save_pcx(path.c_str(), screen, pal) != 0) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

void pattern_fill(int x1, int y1, int x2, int y2, BITMAP* pattern) {
  // The pattern is anchored at (0, 0) of the bitmap, not at the rectangle's corner, so separate
  // fills join without a seam. In this mode the pixels come from the pattern, and the colour 1
  // given to rectfill does not show.
  drawing_mode(DRAW_MODE_COPY_PATTERN, pattern, 0, 0);
  rectfill(screen, x1, y1, x2, y2, 1);
  // The drawing mode is global state. Left as it is, it would make later rectfill, hline and vline
  // calls draw with the pattern too.
  solid_mode();
}

void title_scene(const std::string& out) {
  blit(kiv_bitmap(kKivTitlePicture), screen, 0, 0, 0, 0, 640, 480);
  Button game("GAME", 10, 230, 150, 255, 48, 110, kiv_bitmap(kKivTitleButtonFace));
  Button editor("MAP EDITOR", 10, 260, 150, 285, 48, 110, kiv_bitmap(kKivTitleButtonFace));
  Button exit("EXIT", 10, 290, 150, 315, 48, 110, kiv_bitmap(kKivTitleButtonFace));
  game.draw();
  editor.draw();
  editor.pressed = -1;
  exit.draw();
  save(out, "title.pcx", kiv_palette(kKivTitlePalette));
  // The credits roll over the same picture in colour 255.
  blit(kiv_bitmap(kKivTitlePicture), screen, 0, 0, 0, 0, 640, 480);
  const char* lines[] = {"Programming:  the Gloomhaunt developers", "Graphics:  the Gloomhaunt developers",
                         "", "Special Thanks to: ", "GCC", "Allegro"};
  // The lines start at y 160 and step by 20, so the sixth is at 260. Background -1 leaves the
  // picture visible between the letters.
  for (int i = 0; i < 6; i++)
    textout_centre_ex(screen, kiv_font(kKivTextFont), lines[i], 320, 160 + 20 * i, 255, -1);
  save(out, "credits.pcx", kiv_palette(kKivTitlePalette));
}

void menu_scene(const std::string& out) {
  // rectfill includes its far corner, so 640 and 480 reach one pixel past the screen and are
  // clipped. The frame below must use 639 and 479, or its right and bottom edges would be lost.
  pattern_fill(0, 0, 640, 480, kiv_bitmap(kKivMenuPattern));
  rect(screen, 0, 0, 639, 479, 142);
  draw_sprite(screen, kiv_bitmap(kKivMenuLogo), 135, 25);
  const char* captions[] = {"Start Game", "Custom Game", "Options", "View High Scores", "Credits", "Previous Menu"};
  // Buttons are 30 pixels high on a step of 40, leaving gaps of 10: the first spans y 140 to 170,
  // the last 340 to 370.
  for (int i = 0; i < 6; i++) {
    Button b(captions[i], 200, 140 + 40 * i, 440, 170 + 40 * i, 157, 142, kiv_bitmap(kKivButtonFace));
    // Set before draw(), so that this one button is drawn with a different state from its
    // neighbours.
    if (i == 2) b.pressed = -1;
    b.draw();
  }
  save(out, "menu.pcx", kiv_palette(kKivGamePalette));

  // The options screen's arrows and read-outs.
  pattern_fill(0, 0, 640, 480, kiv_bitmap(kKivMenuPattern));
  rect(screen, 0, 0, 639, 479, 142);
  textout_centre_ex(screen, kiv_font(kKivHeadingFont), "O P T I O N S", 320, 20, 15, -1);
  textout_centre_ex(screen, kiv_font(kKivHeadingFont), "Sound Volume", 195, 160, 15, -1);
  textout_centre_ex(screen, kiv_font(kKivHeadingFont), "Music Volume", 455, 160, 15, -1);
  textout_centre_ex(screen, kiv_font(kKivHeadingFont), "Difficulty level", 320, 260, 15, -1);
  // Each read-out sits between two arrows with no gap: 80 to 110, 111 to 259, then 260 to 290. The
  // arrow buttons have no caption, as their face picture already carries the arrow.
  Button items[] = {
      {"E x i t", 215, 400, 425, 430, 157, 142, kiv_bitmap(kKivButtonFace)},
      {"Sound On", 80, 100, 290, 130, 157, 142, kiv_bitmap(kKivButtonFace)},
      {"Music Off", 350, 100, 560, 130, 157, 142, kiv_bitmap(kKivButtonFace)},
      {nullptr, 80, 200, 110, 230, 157, 142, kiv_bitmap(kKivArrowLeft)},
      {"200", 111, 200, 259, 230, 157, 142, kiv_bitmap(kKivButtonFace)},
      {nullptr, 260, 200, 290, 230, 157, 142, kiv_bitmap(kKivArrowRight)},
      {nullptr, 215, 300, 245, 330, 157, 142, kiv_bitmap(kKivArrowLeft)},
      {"Normal", 246, 300, 394, 330, 157, 142, kiv_bitmap(kKivButtonFace)},
      {nullptr, 395, 300, 425, 330, 157, 142, kiv_bitmap(kKivArrowRight)},
  };
  for (Button& b : items) b.draw();
  save(out, "options.pcx", kiv_palette(kKivGamePalette));
}

void game_scene(const std::string& out) {
  MapRecord m = sample_map();
  clear_to_color(screen, 0);
  draw_sprite(screen, kiv_bitmap(kKivPanelLower), 465, 160);
  draw_sprite(screen, kiv_bitmap(kKivPanelUpper), 465, 10);
  // 22 tiles of 20 pixels make 440. The extra pixel matters in the editor, where a grid line
  // closes the last column and row.
  BITMAP* buffer = create_bitmap(441, 441);
  clear_to_color(buffer, 0);
  for (int x = 0; x < kMazeTiles; x++) {
    for (int y = 0; y < kMazeTiles; y++) {
      // Codes outside 0 to 699 and 701 to 708 draw nothing, so those squares keep the buffer's
      // colour 0.
      int code = m.tiles[x][y];
      if (code >= 0 && code <= 699) draw_sprite(buffer, tile_of(code), 20 * x, 20 * y);
      if (code >= 701 && code <= 708) draw_sprite(buffer, tile_of(code), 20 * x, 20 * y);
    }
  }
  // Marks around a meeting at (9, 5): walls above and below.
  draw_sprite(buffer, kiv2_bitmap(kMarkAbove), 20 * 9, 20 * 4);
  draw_sprite(buffer, kiv2_bitmap(kMarkBelow), 20 * 9, 20 * 6);
  draw_sprite(buffer, kiv2_bitmap(kMarkLeft), 20 * 4, 20 * 7);   // wall left of (5, 7)
  draw_sprite(buffer, kiv2_bitmap(kMarkRight), 20 * 11, 20 * 10 - 20);  // wall right of (10, 9)
  draw_sprite(buffer, kiv2_bitmap(kMonsterNormal), 20 * 7, 20 * 10);
  // The added 10 is half a tile, which puts this monster midway between columns 12 and 13, as if
  // caught while moving.
  draw_sprite(buffer, kiv2_bitmap(kMonsterNormal), 20 * 12 + 10, 20 * 5);
  draw_sprite(buffer, kiv2_bitmap(kMonsterEdible), 20 * 15, 20 * 10);
  draw_sprite(buffer, kiv2_bitmap(kKivRight), 20 * 3, 20 * 5);
  draw_sprite(buffer, kiv2_bitmap(kKivLeft + 1), 20 * 17, 20 * 14);
  draw_sprite(buffer, kiv2_bitmap(kKivUp), 20 * 1, 20 * 9);
  draw_sprite(buffer, kiv2_bitmap(kKivDown + 1), 20 * 21, 20 * 8);
  // Only 440 pixels are copied, dropping the spare column and row. Placed at 20, the maze ends at
  // x 459, just left of the panels at 465.
  blit(buffer, screen, 0, 0, 20, 20, 440, 440);
  FONT* f = kiv_font(kKivTextFont);
  // The panel texts have 159 as a solid background, while the messages over the maze further down
  // pass -1 to let it show through.
  textout_ex(screen, f, "Score: 0012340", 500, 210, 32, 159);
  textout_ex(screen, f, "Lives:      3", 500, 250, 15, 159);
  textout_ex(screen, f, "Level:      7", 500, 285, 15, 159);
  textout_ex(screen, f, "High Score:", 500, 310, 15, 159);
  textout_ex(screen, f, "Kiv-Killer", 500, 330, 15, 159);
  textout_ex(screen, f, "000000", 500, 350, 15, 159);
  textout_ex(screen, kiv_font(kKivHeadingFont), "You Died!!!", 200, 240, 15, -1);
  textout_ex(screen, f, "Press space", 200, 265, 15, -1);
  save(out, "game.pcx", kiv_palette(kKivGamePalette));
  // Drawn over the picture just saved, so gameover.pcx is game.pcx plus this banner. The banner
  // must stay after the first save.
  draw_sprite(screen, kiv_bitmap(kKivGameOver), 150, 160);
  save(out, "gameover.pcx", kiv_palette(kKivGamePalette));
  destroy_bitmap(buffer);
}

void editor_scene(const std::string& out) {
  MapRecord m = sample_map();
  clear_to_color(screen, 0);
  // The maze buffer covers columns 0 to 440 and the pattern starts at 442, which leaves column 441
  // in colour 0 as a thin gap.
  pattern_fill(442, 0, 640, 480, kiv_bitmap(kKivEditorPattern));
  BITMAP* buffer = create_bitmap(441, 441);
  clear_to_color(buffer, 0);
  // Unlike the game scene, this loop tries every code, markers included, and skips only those
  // without a bitmap. blit also copies colour 0, so a tile covers its whole square.
  for (int x = 0; x < kMazeTiles; x++)
    for (int y = 0; y < kMazeTiles; y++)
      if (BITMAP* t = tile_of(m.tiles[x][y])) blit(t, buffer, 0, 0, 20 * x, 20 * y, 20, 20);
  // The lines go on after the tiles to stay visible. The last one, k = 22, falls on 440, the final
  // pixel of the buffer.
  for (int k = 1; k <= 22; k++) {
    vline(buffer, 20 * k, 0, 440, 13);
    hline(buffer, 0, 20 * k, 440, 13);
  }
  vline(buffer, 0, 0, 441, 142);
  hline(buffer, 0, 0, 441, 142);
  blit(buffer, screen, 0, 0, 0, 0, 441, 441);
  const char* captions[] = {"N E W", "S A V E", "O P E N", "E X I T", "Grid On", "Pretty off", "Preferences", "Replace"};
  // One top for each caption, in the same order. The uneven steps set the buttons in groups, so a
  // new caption needs its own entry here and a higher loop bound.
  const int tops[] = {10, 40, 70, 100, 150, 180, 220, 255};
  for (int i = 0; i < 8; i++) {
    Button b(captions[i], 480, tops[i], 600, tops[i] + 25, 157, 142, kiv_bitmap(kKivButtonFace));
    b.draw();
  }
  Button up(nullptr, 1, 455, 20, 465, 157, 142, kiv_bitmap(kKivArrowUpSmall));
  Button down(nullptr, 1, 466, 20, 476, 157, 142, kiv_bitmap(kKivArrowDownSmall));
  up.draw();
  down.draw();
  // The button face serves as a backdrop for the map name. rect includes its far corner, so the
  // frame lies one pixel beyond the 190 by 15 strip on the right and bottom.
  blit(kiv_bitmap(kKivButtonFace), screen, 0, 0, 445, 440, 190, 15);
  rect(screen, 445, 440, 635, 455, 142);
  // font is the library's built-in font, not one from the datafiles.
  textout_ex(screen, font, "Untitled.map", 450, 444, 15, -1);
  textout_ex(screen, font, "7", 2, 445, 15, 0);
  // The step of 22 is a 20-pixel tile plus a frame line on each side. For i = 3, c is 66: the tile
  // covers 66 to 85, the frame 65 and 86, and the next frame starts at 87.
  for (int i = 1; i <= 16; i++) {
    int c = 22 * i;
    // Entries 1 and 9 get frame colours of their own, 13 and 15; the others use 0.
    rect(screen, c - 1, 454, c + 20, 475, i == 1 ? 13 : (i == 9 ? 15 : 0));
    textprintf_ex(screen, font, c + 3, 445, 15, 0, "%2d", i);
    blit(tile_of(700 + i), screen, 0, 0, c, 455, 20, 20);
  }
  save(out, "editor.pcx", kiv_palette(kKivGamePalette));
  destroy_bitmap(buffer);
}

// Every object at three times its size, and the fonts.
void sheet_scene(const std::string& out) {
  clear_to_color(screen, 0);
  // Rows are the blocks of a hundred codes and columns the numbers 0 to 16, so row 7 shows 700 to
  // 716. Each of these codes must have a bitmap, since the result goes straight to stretch_blit.
  for (int s = 0; s < 8; s++) {
    for (int k = 0; k <= 16; k++) {
      BITMAP* t = tile_of(s * 100 + k);
      stretch_blit(t, screen, 0, 0, 20, 20, 4 + k * 37, 4 + s * 37, 36, 36);
    }
  }
  for (int k = 2; k <= 17; k++) {
    BITMAP* a = kiv2_bitmap(k);
    // An object that is not 20 pixels wide leaves its cell empty instead of closing the gap, so
    // the position still tells the index: cell 5 is object 7.
    if (a->w == 20) stretch_blit(a, screen, 0, 0, 20, 20, 4 + (k - 2) * 37, 304, 36, 36);
  }
  textout_ex(screen, kiv_font(kKivHeadingFont), "Heading: MAP EDITOR  View High Scores  You Died!!!", 4, 350, 15, -1);
  textout_ex(screen, kiv_font(kKivTextFont), "Text: Are you sure you want to quit? (y/n)  Score: 0001234", 4, 375, 15, -1);
  textout_ex(screen, kiv_font(kKivTextFont), "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", 4, 395, 32, -1);
  stretch_blit(kiv_bitmap(kKivArrowDownSmall), screen, 0, 0, 20, 10, 4, 420, 60, 30);
  stretch_blit(kiv_bitmap(kKivArrowUpSmall), screen, 0, 0, 20, 10, 70, 420, 60, 30);
  blit(kiv_bitmap(kKivArrowLeft), screen, 0, 0, 140, 420, 30, 30);
  blit(kiv_bitmap(kKivArrowRight), screen, 0, 0, 175, 420, 30, 30);
  // The game palette, sixteen colours to a row.
  for (int i = 0; i < 256; i++) rectfill(screen, 220 + (i % 16) * 26, 418 + (i / 16) * 4, 245 + (i % 16) * 26, 421 + (i / 16) * 4, i);
  save(out, "sheet.pcx", kiv_palette(kKivGamePalette));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gh_art_preview <run folder> <output folder>\n");
    return 1;
  }
  install_allegro(SYSTEM_NONE, &errno, atexit);
  // Must come before the datafiles are loaded, because the library converts pictures to the
  // current depth on loading. create_bitmap below uses this depth as well.
  set_color_depth(8);
  std::string run = argv[1], out = argv[2];
  // Holds the addresses of the global pointers, so that loading fills the globals themselves. The
  // order must match names.
  DATAFILE** slots[] = {&kiv_data, &kiv2_data};
  const char* names[] = {"kiv.dat", "kiv2.dat"};
  for (int i = 0; i < 2; i++) {
    *slots[i] = load_datafile((run + "/" + names[i]).c_str());
    // A non-null result is the message to print. Stopping here keeps the scenes from indexing
    // objects in a file with the wrong layout.
    if (const char* fault = check_datafile_layout(names[i], *slots[i])) {
      std::fprintf(stderr, "%s\n", fault);
      return 1;
    }
  }
  for (int s = 0; s < kTileSetCount; s++) {
    char name[16];
    std::snprintf(name, sizeof name, "set%d.dat", s);
    tile_sets[s] = load_datafile((run + "/" + name).c_str());
    if (const char* fault = check_datafile_layout(name, tile_sets[s])) {
      std::fprintf(stderr, "%s\n", fault);
      return 1;
    }
  }
  // SYSTEM_NONE opens no display, so screen is pointed at a memory bitmap of the game's size. This
  // has to happen before the first scene, as they all draw to screen.
  screen = create_bitmap(640, 480);
  title_scene(out);
  menu_scene(out);
  game_scene(out);
  editor_scene(out);
  sheet_scene(out);
  std::printf("layout checks passed; previews written to %s\n", out.c_str());
  return 0;
}
