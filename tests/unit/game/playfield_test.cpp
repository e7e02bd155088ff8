// The composed playfield matches a full redraw of every tile, item, mark and
// actor, frame after frame, as the maze changes under it.
#include <allegro.h>

#include <cstring>

#include "app/startup.h"
#include "play/playfield.h"
#include "records/high_score_table.h"
#include "resources/resources.h"
#include "rules/play_state.h"
#include "shell/shell.h"
#include "support/headless.h"
#include "widgets/maze_tiles.h"

namespace {

// Every tile, item and mark drawn afresh on a cleared bitmap (a wall with the
// corners it closes inside a block), then the monsters in index order and Kiv
// over them.
void compose_from_scratch(BITMAP* out) {
  const PlayState& s = play_state;
  clear_bitmap(out);
  uint8_t corners[kMazeTiles][kMazeTiles];
  find_closed_wall_corners(*s.map, corners);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int code = s.map->tiles[x][y];
      if (code >= 0 && code <= 699 && tile_bitmap(code)) {
        draw_sprite(out, tile_bitmap(code), x * 20, y * 20);
        fill_closed_wall_corners(out, code, corners[x][y], x * 20, y * 20);
      }
      const int item = s.items[x][y];
      if (item >= 1 && item <= 8) draw_sprite(out, tile_bitmap(700 + item), x * 20, y * 20);
      const int marks[][2] = {{2, kMarkLeft}, {4, kMarkAbove}, {8, kMarkRight}, {16, kMarkBelow}};
      for (const auto& m : marks) {
        if (s.wall_marks[x][y] == m[0]) draw_sprite(out, kiv2_bitmap(m[1]), x * 20, y * 20);
      }
    }
  }
  for (int i = 0; i < s.monster_count; ++i) {
    draw_sprite(out, kiv2_bitmap(s.monsters[i].sprite), s.monsters[i].x, s.monsters[i].y);
  }
  draw_sprite(out, kiv2_bitmap(s.player_sprite), s.player_x, s.player_y);
}

int differing_pixels(BITMAP* a, BITMAP* b) {
  int n = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) n += getpixel(a, x, y) != getpixel(b, x, y);
  }
  return n;
}

// Frightened monsters keep their edible look until the last second of the
// frightened time (60 passes), then flash with the normal look until it ends.
TEST(MonsterLook, FlashesOnlyInTheLastSecondOfTheFrightenedTime) {
  clear_play_state();
  PlayState& s = play_state;
  s.difficulty.frightened_duration = 200;
  Monster frightened{};
  frightened.state = kStateFrightened;
  frightened.sprite = kMonsterEdible;
  int normal_looks_before = 0, normal_looks_last_second = 0, edible_looks_last_second = 0;
  for (s.frightened_timer = 1; s.frightened_timer <= s.difficulty.frightened_duration; ++s.frightened_timer) {
    const int shown = monster_sprite_shown(frightened);
    ASSERT_TRUE(shown == kMonsterEdible || shown == kMonsterNormal);
    const bool last_second = s.difficulty.frightened_duration - s.frightened_timer < 60;
    if (!last_second) normal_looks_before += shown == kMonsterNormal;
    if (last_second) (shown == kMonsterNormal ? normal_looks_last_second : edible_looks_last_second)++;
  }
  EXPECT_EQ(normal_looks_before, 0);
  EXPECT_GE(normal_looks_last_second, 20);
  EXPECT_GE(edible_looks_last_second, 20);

  // A monster that is not frightened, or not yet in its edible look, is drawn as it is.
  s.frightened_timer = s.difficulty.frightened_duration - 10;
  Monster normal{};
  normal.state = kStateNormal;
  normal.sprite = kMonsterNormal;
  EXPECT_EQ(monster_sprite_shown(normal), kMonsterNormal);
  s.frightened_timer = 0;
  EXPECT_EQ(monster_sprite_shown(frightened), kMonsterEdible);
}

class Playfield : public HeadlessTest {
 protected:
  MapRecord map{};
  BITMAP* expected = nullptr;

  void SetUp() override {
    HeadlessTest::SetUp();
    if (!load_run_datafiles()) GTEST_SKIP() << "datafiles not built in " RUN_DIR;
    create_shared_bitmaps();
    expected = create_bitmap(kMazeBufferSize, kMazeBufferSize);
    clear_play_state();
    decode_map_record(static_cast<const unsigned char*>(maps_data[0].dat),
                      static_cast<std::size_t>(maps_data[0].size), map);
    play_state.map = &map;
    for (int x = 0; x < kMazeTiles; ++x) {
      for (int y = 0; y < kMazeTiles; ++y) {
        const int code = map.tiles[x][y];
        play_state.items[x][y] = code <= 700 ? 0 : code <= 708 ? code - 700 : -1;
      }
    }
    play_state.monster_count = kMaxMonsters;
    for (int i = 0; i < kMaxMonsters; ++i) {
      play_state.monsters[i] = {15 * i, 20 * (i % 22), 5, 0, 0, i % 3 ? 6 : 8};
    }
    play_state.player_x = 415;  // resting after a wrap: across columns 20 and 21
    play_state.player_y = 200;
    play_state.player_sprite = 13;
    invalidate_playfield();  // the screen was cleared under it
  }
  void TearDown() override {
    if (expected) destroy_bitmap(expected);
  }
  void expect_same_picture() {
    compose_playfield();
    compose_from_scratch(expected);
    EXPECT_EQ(differing_pixels(maze_buffer, expected), 0);
  }
};

// The longest best name, of the widest characters, stays on the panel's plate.
TEST_F(Playfield, BestNameStaysOnThePanel) {
  constexpr int kUntouched = 7, kPlateRight = 632, kBestNameY = 330;
  clear_to_color(screen, kUntouched);
  const HighScoreTable saved = high_scores;
  copy_text(high_scores.entries[0].name, sizeof high_scores.entries[0].name, "WWWWWWWWWWWWWWW");
  draw_status_panel();
  high_scores = saved;
  int drawn = 0;
  for (int y = kBestNameY; y < kBestNameY + 20; ++y) {
    for (int x = 500; x < kScreenWidth; ++x) {
      if (getpixel(screen, x, y) == kUntouched) continue;
      ++drawn;
      ASSERT_LE(x, kPlateRight) << "name drawn off the plate at " << x << "," << y;
    }
  }
  EXPECT_GT(drawn, 100);
}

TEST_F(Playfield, FramesMatchAFullRedrawAsTheMazeChanges) {
  expect_same_picture();

  // Items eaten, walls marked, actors moved.
  int eaten = 0;
  for (int x = 0; x < kMazeTiles && eaten < 30; ++x) {
    for (int y = 0; y < kMazeTiles && eaten < 30; ++y) {
      if (play_state.items[x][y] > 0) {
        play_state.items[x][y] = -1;
        ++eaten;
      }
    }
  }
  ASSERT_GT(eaten, 0);
  int marks = 0;
  const int kinds[] = {2, 4, 8, 16};
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      if (play_state.items[x][y] == 0) play_state.wall_marks[x][y] = kinds[marks++ % 4];
    }
  }
  for (int i = 0; i < kMaxMonsters; ++i) play_state.monsters[i].x += 5;
  play_state.player_x = 5;
  expect_same_picture();

  // One tile of a thick block gone: the neighbours' corners open again.
  uint8_t corners[kMazeTiles][kMazeTiles];
  find_closed_wall_corners(map, corners);
  bool knocked_out = false;
  for (int x = 0; x < kMazeTiles && !knocked_out; ++x) {
    for (int y = 0; y < kMazeTiles && !knocked_out; ++y) {
      if (corners[x][y]) {
        map.tiles[x][y] = 713;
        knocked_out = true;
      }
    }
  }
  ASSERT_TRUE(knocked_out) << "maze 1 has no thick wall";
  expect_same_picture();

  // The next maze in the same record: every tile differs, marks are gone.
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      map.tiles[x][y] = static_cast<int16_t>((x + y) % 2 ? 201 + (x % 16) : 713);
      play_state.items[x][y] = (x + y) % 2 ? 0 : 1 + (x % 8);
      play_state.wall_marks[x][y] = 0;
    }
  }
  expect_same_picture();
}

// Shaped walls in every style, as the playfield draws them: blocks of any
// thickness are solid wall inside, while runs and bends are their pieces alone,
// plain bands with floor beside them.
TEST_F(Playfield, ThickBlocksAreSolidWallAndRunsStayPlainBands) {
  struct Area {
    int x0, y0, x1, y1;  // tiles, inclusive
  };
  const Area blocks[] = {{2, 2, 3, 3}, {6, 2, 8, 4}, {11, 2, 14, 5}, {2, 8, 3, 12}};
  const Area across = {6, 8, 12, 8}, down = {17, 8, 17, 14};
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      map.tiles[x][y] = 713;
      play_state.items[x][y] = -1;
    }
  }
  for (const Area& a : {blocks[0], blocks[1], blocks[2], blocks[3], across, down}) {
    for (int x = a.x0; x <= a.x1; ++x)
      for (int y = a.y0; y <= a.y1; ++y) map.tiles[x][y] = 1;
  }
  map.tiles[7][12] = map.tiles[8][12] = map.tiles[7][13] = 1;  // a bend
  apply_wall_shapes(map);
  play_state.monster_count = 0;
  play_state.player_x = play_state.player_y = 420;
  // Inside a block's outline less the margin, the lit rim and the rounded
  // outer corners.
  constexpr int kInset = 5;
  for (int set = 0; set <= kLastWallSet; ++set) {
    SCOPED_TRACE(set);
    for (int x = 0; x < kMazeTiles; ++x)
      for (int y = 0; y < kMazeTiles; ++y)
        if (map.tiles[x][y] < 700) map.tiles[x][y] = static_cast<int16_t>(set * 100 + map.tiles[x][y] % 100);
    compose_playfield();
    auto at = [](int x, int y) { return getpixel(maze_buffer, x, y); };
    BITMAP* solid = tile_bitmap(set * 100);
    int not_solid = 0;
    for (const Area& b : blocks) {
      for (int y = b.y0 * 20 + kInset; y < (b.y1 + 1) * 20 - kInset; ++y)
        for (int x = b.x0 * 20 + kInset; x < (b.x1 + 1) * 20 - kInset; ++x)
          not_solid += at(x, y) != getpixel(solid, x % 20, y % 20);
    }
    EXPECT_EQ(not_solid, 0) << "pixels inside blocks that are not the solid wall";
    // Along a run the three pixels on each side of the band are floor, joints included.
    int beside_runs = 0;
    for (int along = across.x0 * 20; along < (across.x1 + 1) * 20; ++along)
      for (int off = 0; off < 3; ++off)
        beside_runs += at(along, across.y0 * 20 + off) != 0 || at(along, across.y1 * 20 + 19 - off) != 0;
    for (int along = down.y0 * 20; along < (down.y1 + 1) * 20; ++along)
      for (int off = 0; off < 3; ++off)
        beside_runs += at(down.x0 * 20 + off, along) != 0 || at(down.x1 * 20 + 19 - off, along) != 0;
    EXPECT_EQ(beside_runs, 0) << "wall pixels beside the runs' bands";
    // Runs and the bend are their pieces alone; the bend's inner corner is floor.
    int unlike_pieces = 0, in_the_bend = 0;
    for (const Area& a : {across, down, Area{7, 12, 7, 12}}) {
      for (int tx = a.x0; tx <= a.x1; ++tx) {
        for (int ty = a.y0; ty <= a.y1; ++ty) {
          BITMAP* piece = tile_bitmap(map.tiles[tx][ty]);
          for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) unlike_pieces += at(tx * 20 + x, ty * 20 + y) != getpixel(piece, x, y);
        }
      }
    }
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) in_the_bend += at(8 * 20 + x, 13 * 20 + y) != 0;
    EXPECT_EQ(unlike_pieces, 0) << "pixels of runs and bends that differ from their pieces";
    EXPECT_EQ(in_the_bend, 0) << "wall pixels in the bend's inner corner";
  }
}

TEST_F(Playfield, CodesNamingNoObjectAreSkipped) {
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      map.tiles[x][y] = 713;
      play_state.items[x][y] = -1;
    }
  }
  map.tiles[3][4] = 199;   // index 99 of set 1
  map.tiles[5][4] = -101;  // negative codes are walls in play
  map.tiles[7][4] = 700;   // item kind 0: blocks, never drawn
  play_state.items[3][4] = play_state.items[5][4] = play_state.items[7][4] = 0;
  play_state.monster_count = 0;
  play_state.player_x = play_state.player_y = 300;
  expect_same_picture();
  for (int x : {3, 5, 7}) {
    for (int p = 0; p < 20; ++p) EXPECT_EQ(getpixel(maze_buffer, x * 20 + p, 80 + p), 0);
  }
}

TEST_F(Playfield, RenderFrameCopiesTheMazeToThePlayfield) {
  render_frame();
  int differing = 0;
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 440; ++x) differing += getpixel(maze_buffer, x, y) != getpixel(screen, 20 + x, 20 + y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(getpixel(screen, 19, 100), 0);   // nothing left of the playfield
  EXPECT_EQ(getpixel(screen, 460, 100), 0);  // the 441st column is never shown
}

// Frame after frame the screen's playfield equals the composed maze, though
// only what changed is sent: a pixel scribbled on an unchanging corner of the
// screen stays until the playfield is declared unknown.
TEST_F(Playfield, EachFrameSendsOnlyWhatChangedAndTheScreenMatchesAFullCopy) {
  const int scribble_x = 20 + 438, scribble_y = 20 + 438;  // tile (21, 21)
  auto differing_from_maze = [] {
    int n = 0;
    for (int y = 0; y < 440; ++y) {
      for (int x = 0; x < 440; ++x) n += getpixel(maze_buffer, x, y) != getpixel(screen, 20 + x, 20 + y);
    }
    return n;
  };
  render_frame();
  ASSERT_EQ(differing_from_maze(), 0);
  const int scribble = getpixel(screen, scribble_x, scribble_y) ^ 0x55;
  putpixel(screen, scribble_x, scribble_y, scribble);

  int marks = 0;
  const int kinds[] = {2, 4, 8, 16};
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    for (int i = 0; i < kMaxMonsters; ++i) play_state.monsters[i].x = (play_state.monsters[i].x + 5) % 420;
    play_state.player_y = (play_state.player_y + 5) % 400;
    play_state.player_sprite = 13 + frame % 2;
    play_state.score += 20;
    for (int x = frame % 21, y = 0; y < 21; ++y) {
      if (play_state.items[x][y] > 0) play_state.items[x][y] = -1;
      if (play_state.items[x][y] == 0 && frame % 3 == 0) play_state.wall_marks[x][y] = kinds[marks++ % 4];
    }
    render_frame();
    EXPECT_EQ(differing_from_maze(), 1);
    ASSERT_EQ(getpixel(screen, scribble_x, scribble_y), scribble);
  }
  invalidate_playfield();
  render_frame();
  EXPECT_EQ(differing_from_maze(), 0);
}

}  // namespace
