// The title, the game menu, the options and the high-score screen driven by
// keys alone: each sequence of keys and the screens it opens, the values it
// changes, and the focus shown again on return.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/credits.h"
#include "app/game_menu.h"
#include "frontend/high_score_screen.h"
#include "records/high_score_table.h"
#include "records/recorded_games.h"
#include "frontend/options_screen.h"
#include "platform/pad_input.h"
#include "play/game_start.h"
#include "resources/resources.h"
#include "rules/random_source.h"
#include "shell/shell.h"
#include "rules/cues.h"
#include "app/title_screen.h"
#include "support/headless.h"
#include "support/scratch.h"

namespace {

using ScreenRun = void (*)();
std::vector<ScreenRun> opened;
void note_opened(ScreenRun run) { opened.push_back(run); }

std::vector<int> cues;
void record_cue(int n) { cues.push_back(n); }
int no_tune() { return 0; }

// Keys, or Shift+Tab, as a player presses them: down with the character
// queued, up, and a pass with nothing held before the next.
constexpr int kShiftTab = -1;
std::vector<InputStep> keys(const std::vector<int>& scancodes) {
  std::vector<InputStep> steps;
  for (int k : scancodes) {
    if (k == kShiftTab) {
      steps.push_back(key_press(KEY_LSHIFT));
      steps.push_back(key_press(KEY_TAB, 9));
      steps.push_back(key_release(KEY_TAB));
      steps.push_back(key_release(KEY_LSHIFT));
    } else {
      const int ascii = k == KEY_ENTER ? 13 : k == KEY_SPACE ? ' ' : k == KEY_ESC ? 27 : 0;
      steps.push_back(key_press(k, ascii));
      steps.push_back(key_release(k));
    }
    steps.push_back(nothing());
  }
  if (!steps.empty()) steps.pop_back();  // the screen has gone by then
  return steps;
}

class KeysOnly : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    if (!load_run_datafiles()) GTEST_SKIP() << "no datafiles in " << RUN_DIR;
    scratch_ = std::make_unique<ScratchDir>();
    scratch_->enter();  // Reset writes kiv.hsc here
    settings = Settings();
    opened.clear();
    cues.clear();
    sub_screen_hook = note_opened;
    cue_player = record_cue;
    random_source = no_tune;
    saved_sounds_ = sounds_data;
    sounds_data = nullptr;  // no MIDI player headless
    apply_input(mouse_at(600, 20, 0));
  }
  void TearDown() override {
    if (saved_sounds_) sounds_data = saved_sounds_;
    sub_screen_hook = nullptr;
    cue_player = nullptr;
    random_source = nullptr;
    settings = Settings();
    scratch_.reset();
  }
  DATAFILE* saved_sounds_ = nullptr;
  std::unique_ptr<ScratchDir> scratch_;
};

struct Sequence {
  const char* what;
  std::vector<int> keys;          // ending with what leaves the screen
  std::vector<ScreenRun> opened;  // the screens they open, in order
};

TEST_F(KeysOnly, TitleSequencesOpenTheirScreens) {
  const Sequence cases[] = {
      {"Down, Down, Return: map editor; End, Return: EXIT",
       {KEY_DOWN, KEY_DOWN, KEY_ENTER, KEY_END, KEY_ENTER}, {run_editor}},
      {"Down, Return: game menu; back on GAME, Return again; ESC",
       {KEY_DOWN, KEY_ENTER, KEY_ENTER, KEY_ESC}, {run_game_menu, run_game_menu}},
      {"Up first shows EXIT", {KEY_UP, KEY_ENTER}, {}},
      {"Up stops on GAME", {KEY_UP, KEY_UP, KEY_UP, KEY_UP, KEY_UP, KEY_ENTER, KEY_ESC},
       {run_game_menu}},
      {"Down past the end stops on EXIT", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE}, {}},
      {"Tab, Shift+Tab stops on GAME", {KEY_TAB, kShiftTab, kShiftTab, KEY_ENTER, KEY_ESC},
       {run_game_menu}},
      {"Shift+Tab first shows EXIT; Home, Down", {kShiftTab, KEY_HOME, KEY_DOWN, KEY_ENTER, KEY_ESC},
       {run_editor}},
      {"Return with no focus presses nothing; Left, Left", {KEY_ENTER, KEY_LEFT, KEY_LEFT, KEY_SPACE,
                                                            KEY_ESC}, {run_editor}},
  };
  create_title_buttons();
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    draw_title_screen();
    script_input(keys(c.keys));
    run_title_screen();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(c.opened, opened);
  }
}

TEST_F(KeysOnly, MenuSequencesOpenTheirScreens) {
  const Sequence cases[] = {
      {"Down x5, Space: credits; End, Return: back to the title",
       {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_END, KEY_ENTER},
       {run_credits}},
      {"End, Return: back to the title", {KEY_END, KEY_ENTER}, {}},
      {"Down, Return: a game, and again from the focus kept on Start Game",
       {KEY_DOWN, KEY_ENTER, KEY_SPACE, KEY_ESC}, {start_game, start_game}},
      {"each command once, top to bottom",
       {KEY_TAB, KEY_TAB, KEY_ENTER, KEY_TAB, KEY_ENTER, KEY_TAB, KEY_ENTER, KEY_HOME, KEY_ENTER,
        KEY_END, KEY_UP, KEY_UP, KEY_ENTER, KEY_ESC},
       {start_custom_game, run_options_screen, run_high_score_screen, start_game, run_high_score_screen}},
      {"Up first: Previous Menu", {KEY_UP, KEY_ENTER}, {}},
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    script_input(keys(c.keys));
    run_game_menu();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(c.opened, opened);
  }
}

// The focus shows again on the button that opened a screen from the keys,
// not on one the mouse opened; ESC leaves the menu as it was last drawn.
TEST_F(KeysOnly, FocusShowsOnTheOpenerOnlyAfterAKeyboardPress) {
  const ButtonLayout& b = kMenuButtons[kOptions];
  const int y = (b.y1 + b.y2) / 2;
  auto frame_shown = [&] {
    return getpixel(screen, b.x1 + 3, y) == kShadowColor &&
           getpixel(screen, b.x1 + 4, y) == kHighlightColor;
  };
  script_input(keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER, KEY_ESC}));
  run_game_menu();
  EXPECT_EQ(std::vector<ScreenRun>{run_options_screen}, opened);
  EXPECT_TRUE(frame_shown());

  opened.clear();
  std::vector<InputStep> steps = keys({KEY_DOWN, KEY_DOWN, KEY_DOWN});
  steps.push_back(mouse_at((b.x1 + b.x2) / 2, y, 1));
  steps.push_back(mouse_at((b.x1 + b.x2) / 2, y, 0));
  const std::vector<InputStep> esc = keys({KEY_ESC});
  steps.insert(steps.end(), esc.begin(), esc.end());
  script_input(steps);
  run_game_menu();
  EXPECT_EQ(std::vector<ScreenRun>{run_options_screen}, opened);
  EXPECT_FALSE(frame_shown());
}

TEST_F(KeysOnly, OptionsValuesChangeWithLeftAndRight) {
  settings.difficulty = 1;
  // Focus on the difficulty (End, Up), Right: Hard; End, Return: Exit.
  script_input(keys({KEY_END, KEY_UP, KEY_RIGHT, KEY_RIGHT, KEY_END, KEY_ENTER}));
  run_options_screen();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(kDifficultyHard, settings.difficulty);
  // Each press clicks as the arrow's click does, at its limit too; then Exit.
  EXPECT_EQ((std::vector<int>{kCueClick, kCueClick, kCueClick}), cues);

  // The sound volume down twice, the music switch flipped by Left, the music volume up.
  settings = Settings();
  const int sound = settings.sound_volume, music = settings.music_volume;
  script_input(keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_LEFT, KEY_LEFT, KEY_UP, KEY_LEFT, KEY_DOWN,
                     KEY_DOWN, KEY_RIGHT, KEY_END, KEY_SPACE}));
  run_options_screen();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(sound - 2 * kVolumeStep, settings.sound_volume);
  EXPECT_EQ(0, settings.music_on);
  EXPECT_EQ(music + kVolumeStep, settings.music_volume);
  EXPECT_EQ(-1, settings.sound_on);

  // Return on a value presses nothing; Right on Exit, the last, stays there.
  settings = Settings();
  script_input(keys({KEY_END, KEY_UP, KEY_ENTER, KEY_END, KEY_RIGHT, KEY_ENTER}));
  run_options_screen();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(Settings().difficulty, settings.difficulty);
}

TEST_F(KeysOnly, HighScoreResetAndExitFromTheKeys) {
  reset_high_scores();
  high_scores.entries[2].score = 777;
  // Left first shows the last button, Reset; Home, Return: Exit.
  script_input(keys({KEY_LEFT, KEY_ENTER, KEY_HOME, KEY_ENTER}));
  run_high_score_screen();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(0, high_scores.entries[2].score);
}

// A kept game watched from the table, and keys typed while it played.
std::string watch_typing_left_return(const char*) {
  simulate_keypress(KEY_LEFT << 8);
  simulate_keypress((KEY_ENTER << 8) | 13);
  return "";
}

TEST_F(KeysOnly, KeysTypedWhileWatchingAKeptGamePressNothingOnTheTable) {
  reset_high_scores();
  high_scores.entries[0] = {500, 1, "KIV"};
  const std::string kept = kept_game_file(500, 1, "KIV");
  std::FILE* f = std::fopen(kept.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  std::fclose(f);
  watch_kept_game = watch_typing_left_return;
  // A click on the first row watches its game; back on the table, ESC leaves.
  std::vector<InputStep> steps = {mouse_at(200, 90, 1), mouse_at(200, 90, 0), nothing()};
  const std::vector<InputStep> esc = keys({KEY_ESC});
  steps.insert(steps.end(), esc.begin(), esc.end());
  script_input(steps);
  run_high_score_screen();
  watch_kept_game = nullptr;
  EXPECT_TRUE(script_done());
  EXPECT_EQ(500, high_scores.entries[0].score) << "Left, Return typed while watching pressed Reset";
}

// A pad on the menus: the stick (its d-pad) pushed and centred, and its
// buttons as the keys the display layer makes of them there.
constexpr int kCentre = 100;
constexpr int kPushUp = 101, kPushDown = 102, kHoldDown = 103;
std::vector<InputStep> pad(const std::vector<int>& inputs) {
  std::vector<InputStep> steps;
  for (int in : inputs) {
    if (in == kCentre) {
      steps.push_back(stick_at(0, 0));
    } else if (in == kPushUp || in == kPushDown) {
      steps.push_back(stick_at(0, in == kPushUp ? -1 : 1));
    } else if (in == kHoldDown) {
      for (int i = 0; i < 5; ++i) steps.push_back(stick_at(0, 1));
    } else {
      const int k = pad_button_key(static_cast<PadButton>(in), kPadKeysMenus);
      const int ascii = k == KEY_ENTER ? 13 : k == KEY_ESC ? 27 : 0;
      steps.push_back(key_press(k, ascii));
      steps.push_back(key_release(k));
    }
    steps.push_back(nothing());
  }
  steps.pop_back();
  return steps;
}

TEST_F(KeysOnly, PadMovesOnePushAtATimePressesWithAAndLeavesWithB) {
  create_title_buttons();
  const struct {
    const char* what;
    std::vector<int> inputs;
    std::vector<ScreenRun> opened;
  } cases[] = {
      {"Down, Down, A: map editor; B leaves", {kPushDown, kCentre, kPushDown, kCentre, kPadA, kPadB},
       {run_editor}},
      {"Down held a moment moves once: A opens the game menu, back on GAME, A again; B leaves",
       {kHoldDown, kCentre, kPadA, kPadA, kPadB}, {run_game_menu, run_game_menu}},
      {"Up first shows EXIT", {kPushUp, kCentre, kPadA}, {}},
      {"B alone leaves", {kPadB}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    draw_title_screen();
    script_input(pad(c.inputs));
    run_title_screen();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(c.opened, opened);
  }
}

TEST_F(KeysOnly, PadMovesTheFocusOnTheMenuAndOptions) {
  // Down held then pushed four times more: Credits; B leaves the game menu.
  script_input(pad({kHoldDown, kCentre, kPushDown, kCentre, kPushDown, kCentre, kPushDown, kCentre,
                    kPushDown, kCentre, kPadA, kPadB}));
  run_game_menu();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(std::vector<ScreenRun>{run_credits}, opened);

  // On the options, the stick's Right on the difficulty is its + button.
  settings.difficulty = 1;
  std::vector<InputStep> steps = keys({KEY_END, KEY_UP});
  steps.push_back(nothing());
  steps.push_back(stick_at(1, 0));
  steps.push_back(nothing());
  steps.push_back(stick_at(0, 0));
  steps.push_back(nothing());
  const std::vector<InputStep> exit = keys({KEY_END, KEY_ENTER});
  steps.insert(steps.end(), exit.begin(), exit.end());
  script_input(steps);
  run_options_screen();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(kDifficultyHard, settings.difficulty);
}

}  // namespace
