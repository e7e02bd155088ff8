// Playfield rendering and the status panel.
#include "play/playfield.h"

#include <cstdio>
#include <cstring>

#include <allegro.h>

#include "records/high_score_table.h"
#include "resources/resources.h"
#include "rules/play_state.h"
#include "shell/shell.h"
#include "widgets/maze_tiles.h"

namespace {

constexpr int kMazeOnScreen = 20;  // the playfield's top-left corner on the screen
constexpr int kMazePixels = kMazeTiles * kTileSize;
constexpr int kPanelUpperX = 465, kPanelUpperY = 10;
constexpr int kPanelLowerX = 465, kPanelLowerY = 160;
constexpr int kPanelX = 500;
constexpr int kScoreY = 210, kLivesY = 250, kLevelY = 285;
constexpr int kHeadingY = 310, kBestNameY = 330, kBestScoreY = 350;
constexpr int kPlateRight = 632;  // the lower panel's plate for these lines ends here
// The frightened time counts one pass per 60 Hz frame: its last second flashes,
// changing look every eight passes.
constexpr int kFlashPasses = 60;
constexpr int kFlashHalfPeriod = 8;

// The maze without its actors changes only when a tile, item or mark does, so
// it is kept composed here and each frame redraws just the cells that changed.
BITMAP* maze_layer = nullptr;
bool layer_drawn = false;
int16_t drawn_tiles[kMazeTiles][kMazeTiles];
int drawn_items[kMazeTiles][kMazeTiles];
int drawn_marks[kMazeTiles][kMazeTiles];
uint8_t wall_corners[kMazeTiles][kMazeTiles];  // of the tiles drawn, inside wall blocks

BITMAP* mark_sprite(int mark) {
  switch (mark) {
    case kMarkOnLeft: return kiv2_bitmap(kMarkLeft);
    case kMarkOnTop: return kiv2_bitmap(kMarkAbove);
    case kMarkOnRight: return kiv2_bitmap(kMarkRight);
    case kMarkOnBottom: return kiv2_bitmap(kMarkBelow);
    default: return nullptr;
  }
}

void draw_if_present(BITMAP* target, BITMAP* sprite, int x, int y) {
  if (sprite) draw_sprite(target, sprite, x, y);
}

// Tile, item, mark: what one cell shows, drawn on a cleared cell.
void draw_cell(BITMAP* target, int x, int y) {
  const PlayState& s = play_state;
  const int px = x * kTileSize;
  const int py = y * kTileSize;
  set_clip_rect(target, px, py, px + kTileSize - 1, py + kTileSize - 1);
  rectfill(target, px, py, px + kTileSize - 1, py + kTileSize - 1, 0);
  const int code = s.map->tiles[x][y];
  // Floors, markers and items never come from the tile sets in play; a code
  // naming no object of its set is skipped.
  if (code >= 0 && code <= kLastWallCode) {
    draw_if_present(target, tile_bitmap(code), px, py);
    fill_closed_wall_corners(target, code, wall_corners[x][y], px, py);
  }
  const int item = s.items[x][y];
  if (item >= 1 && item <= kLastPowerKind) {
    draw_if_present(target, tile_bitmap(kItemKindZero + item), px, py);
  }
  draw_if_present(target, mark_sprite(s.wall_marks[x][y]), px, py);
  set_clip_rect(target, 0, 0, target->w - 1, target->h - 1);
}

void bring_layer_up_to_date() {
  const PlayState& s = play_state;
  // A cell shows its own item and mark, and its tile with corners that depend
  // on the tiles around it: a changed tile redraws its neighbours too.
  bool redraw[kMazeTiles][kMazeTiles] = {};
  bool tiles_changed = false;
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      if (!layer_drawn || drawn_tiles[x][y] != s.map->tiles[x][y]) {
        tiles_changed = true;
        for (int nx = x - 1; nx <= x + 1; ++nx)
          for (int ny = y - 1; ny <= y + 1; ++ny)
            if (nx >= 0 && ny >= 0 && nx < kMazeTiles && ny < kMazeTiles) redraw[nx][ny] = true;
      } else if (drawn_items[x][y] != s.items[x][y] || drawn_marks[x][y] != s.wall_marks[x][y]) {
        redraw[x][y] = true;
      }
    }
  }
  if (tiles_changed) find_closed_wall_corners(*s.map, wall_corners);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      if (!redraw[x][y]) continue;
      draw_cell(maze_layer, x, y);
      drawn_tiles[x][y] = s.map->tiles[x][y];
      drawn_items[x][y] = s.items[x][y];
      drawn_marks[x][y] = s.wall_marks[x][y];
    }
  }
  layer_drawn = true;
}

// What the screen's playfield shows: a copy of every block sent to it, so a
// frame sends only the blocks that differ. Invalid after anything else has
// drawn over the playfield or a new maze has begun.
constexpr int kBlock = 10;  // pixels; a 5-pixel step touches two or three blocks a side
constexpr int kBlocks = kMazePixels / kBlock;
BITMAP* shown = nullptr;
bool shown_valid = false;
int shown_score = -1;

// Marks the blocks of one row of blocks whose pixels differ from the screen's;
// whole lines are compared first, as most of them are alike.
void find_changed_blocks(int by, bool changed[kBlocks]) {
  const int pixel_bytes = (bitmap_color_depth(maze_buffer) + 7) / 8;
  const int block_bytes = kBlock * pixel_bytes;
  for (int bx = 0; bx < kBlocks; ++bx) changed[bx] = false;
  for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
    const unsigned char* now = maze_buffer->line[y];
    const unsigned char* was = shown->line[y];
    if (std::memcmp(now, was, kMazePixels * pixel_bytes) == 0) continue;
    for (int bx = 0; bx < kBlocks; ++bx) {
      const int at = bx * block_bytes;
      if (!changed[bx]) changed[bx] = std::memcmp(now + at, was + at, block_bytes) != 0;
    }
  }
}

void send_area(int x, int y, int w, int h) {
  blit(maze_buffer, screen, x, y, kMazeOnScreen + x, kMazeOnScreen + y, w, h);
  blit(maze_buffer, shown, x, y, x, y, w, h);
}

// Each row of blocks sends its changed runs; all of it when the screen is not known.
void send_changes() {
  if (!shown_valid) {
    send_area(0, 0, kMazePixels, kMazePixels);
    shown_valid = true;
    return;
  }
  bool block_changed[kBlocks];
  for (int by = 0; by < kBlocks; ++by) {
    find_changed_blocks(by, block_changed);
    int run_start = -1;
    for (int bx = 0; bx <= kBlocks; ++bx) {
      const bool changed = bx < kBlocks && block_changed[bx];
      if (changed && run_start < 0) run_start = bx;
      if (!changed && run_start >= 0) {
        send_area(run_start * kBlock, by * kBlock, (bx - run_start) * kBlock, kBlock);
        run_start = -1;
      }
    }
  }
}

void panel_line(const char* text, int y, int color) {
  textout_ex(screen, kiv_font(kKivTextFont), text, kPanelX, y, color, kPanelBackground);
}

}  // namespace

void create_playfield_bitmaps() {
  if (!maze_layer) {
    maze_layer = create_bitmap_ex(bitmap_color_depth(maze_buffer), maze_buffer->w, maze_buffer->h);
    if (!maze_layer) fatal_error("Not enough memory for the playfield.");
    clear_bitmap(maze_layer);
  }
  if (!shown) {
    shown = create_bitmap_ex(bitmap_color_depth(maze_buffer), kMazePixels, kMazePixels);
    if (!shown) fatal_error("Not enough memory for the playfield.");
  }
}

void draw_game_backdrop() {
  clear(screen);
  draw_sprite(screen, kiv_bitmap(kKivPanelLower), kPanelLowerX, kPanelLowerY);
  draw_sprite(screen, kiv_bitmap(kKivPanelUpper), kPanelUpperX, kPanelUpperY);
}

int monster_sprite_shown(const Monster& m) {
  const PlayState& s = play_state;
  const bool edible_look = m.state == kStateFrightened && m.sprite == kMonsterEdible;
  if (!edible_look || s.frightened_timer == 0) return m.sprite;
  const int passes_left = s.difficulty.frightened_duration - s.frightened_timer;
  if (passes_left >= kFlashPasses) return m.sprite;
  return (passes_left / kFlashHalfPeriod) % 2 ? kMonsterNormal : m.sprite;
}

void compose_playfield() {
  const PlayState& s = play_state;
  bring_layer_up_to_date();
  blit(maze_layer, maze_buffer, 0, 0, 0, 0, maze_layer->w, maze_layer->h);
  // A later monster covers an earlier one; Kiv covers them all.
  for (int i = 0; i < s.monster_count; ++i) {
    const Monster& m = s.monsters[i];
    draw_if_present(maze_buffer, kiv2_bitmap(monster_sprite_shown(m)), m.x, m.y);
  }
  draw_if_present(maze_buffer, kiv2_bitmap(s.player_sprite), s.player_x, s.player_y);
}

void render_frame() {
  compose_playfield();
  send_changes();
  if (play_state.score == shown_score) return;
  std::snprintf(path_buffer, kPathBufferSize, "Score: %06d", play_state.score);
  panel_line(path_buffer, kScoreY, kScoreColor);
  shown_score = play_state.score;
}

void invalidate_playfield() {
  shown_valid = false;
  shown_score = -1;
}

void draw_lives_line() {
  std::snprintf(path_buffer, kPathBufferSize, "Lives: %6d", play_state.lives);
  panel_line(path_buffer, kLivesY, kTextColor);
}

void draw_status_panel() {
  draw_lives_line();
  std::snprintf(path_buffer, kPathBufferSize, "Level: %6d", play_state.level + 1);
  panel_line(path_buffer, kLevelY, kTextColor);
  panel_line("High Score:", kHeadingY, kTextColor);
  const HighScoreEntry& best = high_scores.entries[0];
  // A name field without its terminator is cut at the field's end.
  std::snprintf(path_buffer, kPathBufferSize, "%.*s", static_cast<int>(sizeof best.name), best.name);
  // However wide its characters, the name stays on the plate.
  set_clip_rect(screen, kPanelX, kBestNameY, kPlateRight, SCREEN_H - 1);
  panel_line(path_buffer, kBestNameY, kTextColor);
  set_clip_rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1);
  std::snprintf(path_buffer, kPathBufferSize, "%06d", best.score);
  panel_line(path_buffer, kBestScoreY, kTextColor);
}
