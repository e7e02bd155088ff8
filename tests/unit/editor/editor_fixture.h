// Headless stage for the editor's tests: a memory screen, stand-in datafiles
// whose tiles are plain colours, and a scripted mouse and keyboard that move
// one step on every pass of a loop.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_files.h"
#include "resources/resources.h"
#include "shell/shell.h"

// The colour a stand-in tile is filled with: one colour per code, away from
// the colours the editor draws frames and grid lines in.
inline int stand_in_tile_color(int set, int index) { return 20 + set * 17 + index; }

// One step of the script: where the pointer is and what is held.
struct InputStep {
  int x;
  int y;
  int buttons;  // bit 0 left, bit 1 right
  bool shift = false;
  std::function<void()> check = nullptr;  // runs when the step is reached, before it applies
};

class EditorTest : public ::testing::Test {
 protected:
  static constexpr int kMaxPasses = 100000;  // a loop that never ends fails the test

  void SetUp() override {
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    if (!screen) screen = create_bitmap(kScreenWidth, kScreenHeight);
    if (!maze_buffer) maze_buffer = create_bitmap(441, 441);
    if (!screen_backup) screen_backup = create_bitmap(kScreenWidth, kScreenHeight);
    clear_to_color(screen, 0);
    saved_kiv_ = kiv_data;
    for (int s = 0; s < kTileSetCount; ++s) saved_sets_[s] = tile_sets[s];
    build_stand_in_datafiles();
    settings.sound_on = 0;
    settings.music_on = 0;
    editor = EditorState();
    editor_map = MapRecord();
    new_map(editor_map);
    copy_text(editor.map_name, sizeof editor.map_name, "Untitled.map");
    set_mouse(600, 400, 0);
    key[KEY_LSHIFT] = key[KEY_RSHIFT] = key[KEY_F10] = 0;
    script_.clear();
    next_step_ = 0;
    passes_ = 0;
    current_ = this;
    pass_hook = advance_script;
  }

  void TearDown() override {
    pass_hook = nullptr;
    current_ = nullptr;
    kiv_data = saved_kiv_;
    for (int s = 0; s < kTileSetCount; ++s) tile_sets[s] = saved_sets_[s];
    for (BITMAP* bmp : made_bitmaps_) destroy_bitmap(bmp);
    made_bitmaps_.clear();
  }

  static void set_mouse(int x, int y, int buttons) {
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
  }

  // Steps run one per pass; after the last one the script clicks nothing more.
  void script(std::vector<InputStep> steps) {
    script_ = std::move(steps);
    next_step_ = 0;
  }
  // A left click at (x, y): press, then release.
  static void add_click(std::vector<InputStep>& steps, int x, int y) {
    steps.push_back({x, y, 1});
    steps.push_back({x, y, 0});
  }

  static constexpr int kExitX = 540, kExitY = 112;  // the editor's EXIT button

 private:
  static void advance_script() {
    EditorTest* t = current_;
    if (++t->passes_ > kMaxPasses) {
      ADD_FAILURE() << "the loop ran past its script";
      std::abort();
    }
    if (t->next_step_ >= t->script_.size()) return;
    const InputStep& s = t->script_[t->next_step_++];
    if (s.check) s.check();
    set_mouse(s.x, s.y, s.buttons);
    key[KEY_LSHIFT] = s.shift ? 1 : 0;
  }

  BITMAP* make_bitmap(int w, int h, int color) {
    BITMAP* bmp = create_bitmap(w, h);
    clear_to_color(bmp, color);
    made_bitmaps_.push_back(bmp);
    return bmp;
  }

  void build_stand_in_datafiles() {
    for (int s = 0; s < kTileSetCount; ++s) {
      for (int i = 0; i < kTileSetObjectCount; ++i) {
        sets_[s][i] = {make_bitmap(kTileSize, kTileSize, stand_in_tile_color(s, i)), DAT_BITMAP,
                       0, nullptr};
      }
      sets_[s][kTileSetObjectCount] = {nullptr, DAT_END, 0, nullptr};
      tile_sets[s] = sets_[s];
    }
    for (int i = 0; i < kKivObjectCount; ++i) {
      kiv_[i] = {make_bitmap(190, 15, 3 + i), DAT_BITMAP, 0, nullptr};
    }
    for (int c = 0; c < PAL_SIZE; ++c) palette_[c] = {63, 63, 63, 0};
    kiv_[kKivGamePalette] = {palette_, DAT_PALETTE, 0, nullptr};
    kiv_[kKivHeadingFont] = {font, DAT_FONT, 0, nullptr};
    kiv_[kKivTextFont] = {font, DAT_FONT, 0, nullptr};
    kiv_[kKivObjectCount] = {nullptr, DAT_END, 0, nullptr};
    kiv_data = kiv_;
  }

  static inline EditorTest* current_ = nullptr;
  std::vector<InputStep> script_;
  std::size_t next_step_ = 0;
  int passes_ = 0;
  DATAFILE* saved_kiv_ = nullptr;
  DATAFILE* saved_sets_[kTileSetCount] = {};
  DATAFILE sets_[kTileSetCount][kTileSetObjectCount + 1];
  DATAFILE kiv_[kKivObjectCount + 1];
  RGB palette_[PAL_SIZE];
  std::vector<BITMAP*> made_bitmaps_;
};
