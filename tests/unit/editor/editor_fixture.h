// Headless stage for the editor's tests: the shared headless library and
// scripted input, the two off-screen bitmaps, stand-in datafiles whose tiles
// are plain colours, and checks that run in the middle of a script.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "app/startup.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "editor/map_files.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "support/headless.h"

// The colour a stand-in tile is filled with: one colour per code, away from
// the colours the editor draws frames and grid lines in.
inline int stand_in_tile_color(int set, int index) { return 20 + set * 17 + index; }

// A scripted step with either SHIFT key held or let go.
inline InputStep with_shift(InputStep step) {
  step.key_down = KEY_LSHIFT;
  return step;
}
inline InputStep without_shift(InputStep step) {
  step.key_up = KEY_LSHIFT;
  return step;
}

class EditorTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    create_shared_bitmaps();
    saved_kiv_ = kiv_data;
    for (int s = 0; s < kTileSetCount; ++s) saved_sets_[s] = tile_sets[s];
    build_stand_in_datafiles();
    settings.sound_on = 0;
    settings.music_on = 0;
    editor = EditorState();
    editor_map = MapRecord();
    reset_map(editor_map);
    copy_text(editor.map_name, sizeof editor.map_name, "Untitled.map");
    apply_input(mouse_at(600, 400, 0));
    checks_.clear();
    script_start_ = 0;
    current_ = this;
    // Checks run between passes, ahead of the shared script's next step.
    script_hook_ = pass_hook;
    pass_hook = run_checks_then_script;
  }

  void TearDown() override {
    EXPECT_TRUE(checks_.empty()) << "a check in the script was never reached";
    pass_hook = script_hook_;
    current_ = nullptr;
    kiv_data = saved_kiv_;
    for (int s = 0; s < kTileSetCount; ++s) tile_sets[s] = saved_sets_[s];
    for (BITMAP* bmp : made_bitmaps_) destroy_bitmap(bmp);
    made_bitmaps_.clear();
  }

  // Runs the steps, one per pass of the loop under test, with the checks.
  void script(const std::vector<InputStep>& steps) {
    script_start_ = input_passes();
    script_input(steps);
  }
  // A check that runs once the steps so far have been taken, before the next one.
  void add_check(const std::vector<InputStep>& steps, std::function<void()> check) {
    checks_[static_cast<int>(steps.size())] = std::move(check);
  }
  // A left click at (x, y): press, then release.
  static void add_click(std::vector<InputStep>& steps, int x, int y) {
    steps.push_back(mouse_at(x, y, 1));
    steps.push_back(mouse_at(x, y, 0));
  }

  // A click in the middle of a button of a screen's table.
  static void add_click(std::vector<InputStep>& steps, const ButtonLayout& b) {
    add_click(steps, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
  }

 private:
  static void run_checks_then_script() {
    EditorTest* t = current_;
    auto check = t->checks_.find(input_passes() - t->script_start_);
    if (check != t->checks_.end()) {
      auto run = std::move(check->second);
      t->checks_.erase(check);
      run();
    }
    t->script_hook_();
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
  void (*script_hook_)() = nullptr;
  std::map<int, std::function<void()>> checks_;  // by step of the script
  int script_start_ = 0;                          // passes taken before the script
  DATAFILE* saved_kiv_ = nullptr;
  DATAFILE* saved_sets_[kTileSetCount] = {};
  DATAFILE sets_[kTileSetCount][kTileSetObjectCount + 1];
  DATAFILE kiv_[kKivObjectCount + 1];
  RGB palette_[PAL_SIZE];
  std::vector<BITMAP*> made_bitmaps_;
};
