// A maze of open floor to play rules on, with walls and items placed by the test,
// and a scripted random source that counts the draws it hands out.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "maze/map_record.h"
#include "play/level_setup.h"
#include "resources/sound_cues.h"
#include "rules/play_state.h"
#include "rules/random_source.h"
#include "shell/shell.h"

inline std::vector<int> scripted_draws;
inline std::size_t draws_taken = 0;

inline int next_scripted_draw() {
  if (draws_taken >= scripted_draws.size()) {
    ADD_FAILURE() << "more random draws than scripted";
    return 0;
  }
  return scripted_draws[draws_taken++];
}

class PlayFixture : public ::testing::Test {
 protected:
  MapRecord map{};

  void SetUp() override {
    clear_play_state();
    settings = Settings{};
    settings.sound_on = 0;
    settings.music_on = 0;
    for (auto& column : map.tiles) {
      for (auto& tile : column) tile = kBlankFloor;
    }
    for (int kind = 0; kind < kItemKinds; ++kind) map.item_values[kind] = kind < 4 ? 20 : 200;
    scripted_draws.clear();
    draws_taken = 0;
    random_source = next_scripted_draw;
  }

  void TearDown() override {
    random_source = nullptr;
    settings = Settings{};
  }

  void wall(int x, int y) { map.tiles[x][y] = 101; }
  void item(int x, int y, int kind) { map.tiles[x][y] = static_cast<int16_t>(kItemKindZero + kind); }

  // The maze's state and grids as set_up_level leaves them, without the library.
  void start_maze(int difficulty = 1) {
    apply_difficulty(difficulty);
    set_up_level_state(map);
  }

  void script(std::vector<int> draws) {
    scripted_draws = std::move(draws);
    draws_taken = 0;
  }
};
