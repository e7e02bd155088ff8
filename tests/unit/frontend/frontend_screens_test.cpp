// The front-end screens driven headless by scripted mouse and keys: the name
// entry, the high-score screen, the options screen and the menu's tunes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_menu.h"
#include "app/startup.h"
#include "editor/editor_screen.h"
#include "editor/map_files.h"
#include "frontend/credits.h"
#include "frontend/high_score_screen.h"
#include "frontend/options_screen.h"
#include "platform/pad_input.h"
#include "play/game_start.h"
#include "records/high_score_table.h"
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "rules/play_state.h"
#include "rules/random_source.h"
#include "shell/shell.h"
#include "support/contrast.h"
#include "support/headless.h"
#include "support/scratch.h"

namespace {

std::vector<int> cues;
void record_cue(int n) { cues.push_back(n); }

int tunes_started = 0;
// Every tune choice draws once from the game's random source.
int count_tune_draw() {
  ++tunes_started;
  return 0;
}

class FrontendScreen : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    if (!load_run_datafiles()) GTEST_SKIP() << "no datafiles in " << RUN_DIR;
    scratch_ = std::make_unique<ScratchDir>();
    scratch_->enter();  // the game's working directory, where kiv.hsc is written
    settings = Settings();
    cues.clear();
    cue_player = record_cue;
    tunes_started = 0;
    random_source = count_tune_draw;
    // Headless there is no timer for the MIDI player: tunes are only counted.
    saved_sounds = sounds_data;
    sounds_data = nullptr;
  }
  void TearDown() override {
    if (saved_sounds) sounds_data = saved_sounds;
    cue_player = nullptr;
    random_source = nullptr;
    settings = Settings();
    scratch_.reset();
  }
  DATAFILE* saved_sounds = nullptr;
  std::unique_ptr<ScratchDir> scratch_;
};

// A key as the box reads it: down with its character queued, then let go.
void add_key(std::vector<InputStep>& steps, int scancode, int ascii = 0) {
  steps.push_back(key_press(scancode, ascii));
  steps.push_back(key_release(scancode));
}

void add_click(std::vector<InputStep>& steps, int x, int y) {
  steps.push_back(mouse_at(x, y, 1));
  steps.push_back(mouse_at(x, y, 0));
}

// A click in the middle of a button of a screen's table.
void add_click(std::vector<InputStep>& steps, const ButtonLayout& b) {
  add_click(steps, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

// The bytes kiv.hsc holds for a table.
std::string table_file(const HighScoreTable& table) {
  unsigned char bytes[kHighScoreFileBytes];
  encode_high_scores(table, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

const ButtonLayout& kScoresExitButton = kScoresButtons[kScoresExit];
const ButtonLayout& kScoresResetButton = kScoresButtons[kScoresReset];

TEST_F(FrontendScreen, NameEntryClicksForEveryChangeEvenWithSoundOff) {
  settings.sound_on = 0;
  std::vector<InputStep> steps;
  add_key(steps, KEY_BACKSPACE, 8);  // empty name: nothing, no click
  add_key(steps, KEY_K, 'K');
  add_key(steps, KEY_ESC, 27);  // does not leave
  add_key(steps, KEY_I, 'i');
  add_key(steps, KEY_X, 'x');
  add_key(steps, KEY_BACKSPACE, 8);
  add_key(steps, KEY_V, 'v');
  steps.push_back(key_press(KEY_ENTER, 13));
  script_input(steps);
  enter_high_score_name();
  EXPECT_STREQ(path_buffer, "Kiv");
  EXPECT_EQ(cues, (std::vector<int>{kCueKeyClick, kCueKeyClick, kCueKeyClick, kCueKeyClick,
                                    kCueKeyClick}));
  EXPECT_TRUE(script_done());
}

// The arrows as a pad enters a name, mixed with typing: Up twice turns a new
// letter to B, Right moves on, Down turns the next back round to the last
// letter, Left takes it away and stands on the B, typing goes on after it.
TEST_F(FrontendScreen, NameEntryByLettersMixesWithTyping) {
  std::vector<InputStep> steps;
  add_key(steps, KEY_K, 'K');
  add_key(steps, KEY_UP);
  add_key(steps, KEY_UP);
  add_key(steps, KEY_RIGHT);
  add_key(steps, KEY_DOWN);
  add_key(steps, KEY_LEFT);  // the ~ goes
  add_key(steps, KEY_DOWN);  // B turns back to A
  add_key(steps, KEY_V, 'v');
  steps.push_back(key_press(KEY_ENTER, 13));
  script_input(steps);
  enter_high_score_name();
  EXPECT_STREQ(path_buffer, "KAv");
  EXPECT_EQ(cues, std::vector<int>(7, kCueKeyClick));
  EXPECT_TRUE(script_done());
}

// The same from a pad: its d-pad turns the letters through the joystick, and
// its buttons are the keys the display layer makes of them during the entry.
TEST_F(FrontendScreen, NameEntryFromAPad) {
  auto button = [](std::vector<InputStep>& steps, PadButton b) {
    const int k = pad_button_key(b, kPadKeysName);
    steps.push_back(key_press(k, k == KEY_ENTER ? 13 : 0));
    steps.push_back(key_release(k));
    steps.push_back(nothing());
  };
  auto push = [](std::vector<InputStep>& steps, int y) {
    steps.push_back(stick_at(0, y));
    steps.push_back(nothing());  // held a moment: one turn only
    steps.push_back(stick_at(0, 0));
  };
  std::vector<InputStep> steps;
  add_key(steps, KEY_K, 'K');
  push(steps, -1);
  push(steps, -1);
  button(steps, kPadA);  // on
  push(steps, 1);
  button(steps, kPadB);  // back: the ~ goes
  push(steps, 1);
  steps.push_back(key_press(pad_button_key(kPadStart, kPadKeysName), 13));
  script_input(steps);
  enter_high_score_name();
  EXPECT_STREQ(path_buffer, "KA");
  EXPECT_TRUE(script_done());
}

// Kiv steered up into the last dot: the arrow still held turns no letter.
TEST_F(FrontendScreen, NameEntryIgnoresAnArrowHeldFromPlay) {
  apply_input(key_press(KEY_UP));
  std::vector<InputStep> steps;
  steps.push_back(key_press(KEY_UP));  // its repeats
  steps.push_back(key_press(KEY_UP));
  steps.push_back(key_release(KEY_UP));
  add_key(steps, KEY_UP);
  steps.push_back(key_press(KEY_ENTER, 13));
  script_input(steps);
  enter_high_score_name();
  EXPECT_STREQ(path_buffer, "A");
}

// The box looks as ever until an arrow is used; a letter turned shows the
// cursor under it, and moving on puts it back after the name as typing does.
TEST_F(FrontendScreen, NameEntryCursorUnderlinesTheTurnedLetter) {
  auto field = [] {
    std::vector<int> pixels;
    for (int y = 201; y < 240; ++y)
      for (int x = 151; x < 290; ++x) pixels.push_back(getpixel(screen, x, y));
    return pixels;
  };
  std::vector<InputStep> typed;
  add_key(typed, KEY_K, 'K');
  add_key(typed, KEY_A, 'A');
  typed.push_back(key_press(KEY_ENTER, 13));
  script_input(typed);
  enter_high_score_name();
  const std::vector<int> by_typing = field();

  std::vector<InputStep> steps;
  add_key(steps, KEY_K, 'K');
  add_key(steps, KEY_UP);
  steps.push_back(key_press(KEY_ENTER, 13));
  script_input(steps);
  enter_high_score_name();
  EXPECT_STREQ(path_buffer, "KA");
  EXPECT_NE(by_typing, field()) << "the cursor stands under the A, not after it";

  steps.clear();
  add_key(steps, KEY_K, 'K');
  add_key(steps, KEY_UP);
  add_key(steps, KEY_RIGHT);
  steps.push_back(key_press(KEY_ENTER, 13));
  script_input(steps);
  enter_high_score_name();
  EXPECT_EQ(by_typing, field());
}

TEST_F(FrontendScreen, QualifyingGameTakesItsPlaceWithTheTypedName) {
  struct Case {
    int sound_on;
    std::vector<int> cues;
  } cases[] = {
      {-1, {kCueHighScore, kCueKeyClick, kCueKeyClick}},
      {0, {kCueKeyClick, kCueKeyClick}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound_on);
    reset_high_scores();
    high_scores.entries[0].score = 900;
    settings.sound_on = c.sound_on;
    cues.clear();
    tunes_started = 0;
    std::vector<InputStep> steps;
    add_key(steps, KEY_J, 'J');
    add_key(steps, KEY_O, 'o');
    add_key(steps, KEY_ENTER, 13);
    add_click(steps, kScoresExitButton);
    script_input(steps);
    settings.sound_on = c.sound_on;
    insert_high_score(900, 4);  // equal to the best: second place
    EXPECT_EQ(high_scores.entries[0].score, 900);
    EXPECT_EQ(high_scores.entries[1].score, 900);
    EXPECT_EQ(high_scores.entries[1].level, 4);
    EXPECT_STREQ(high_scores.entries[1].name, "Jo");
    EXPECT_EQ(high_scores.entries[2].score, 0);
    // The button click of Exit counts as a cue too when sound is on.
    std::vector<int> expected = c.cues;
    if (c.sound_on) expected.push_back(kCueClick);
    EXPECT_EQ(cues, expected);
    EXPECT_EQ(tunes_started, 1);  // the high-score screen's tune
    EXPECT_TRUE(script_done());
    // On disk at once, not only at a normal exit.
    EXPECT_EQ(table_file(high_scores), read_file("kiv.hsc"));
  }
}

TEST_F(FrontendScreen, GameThatDoesNotQualifyShowsNothing) {
  reset_high_scores();
  script_input({});
  insert_high_score(0, 1);
  EXPECT_TRUE(cues.empty());
  EXPECT_EQ(input_passes(), 0);
  EXPECT_EQ(tunes_started, 0);
}

TEST_F(FrontendScreen, ResetDefaultsTheTableAndEscLeaves) {
  reset_high_scores();
  high_scores.entries[3].score = 4242;
  std::vector<InputStep> steps;
  add_click(steps, kScoresResetButton);
  add_key(steps, KEY_ESC, 27);
  script_input(steps);
  run_high_score_screen();
  EXPECT_EQ(high_scores.entries[3].score, 0);
  EXPECT_STREQ(high_scores.entries[3].name, "Kiv-Killer");
  EXPECT_TRUE(script_done());
  EXPECT_EQ(table_file(high_scores), read_file("kiv.hsc")) << "Reset is on disk at once";
}

// The options screen's buttons.
const ButtonLayout& kOptionsExitButton = kOptionsButtons[kOptionsExit];
const ButtonLayout& kSoundSwitch = kOptionsButtons[kOptionsSoundSwitch];
const ButtonLayout& kMusicSwitch = kOptionsButtons[kOptionsMusicSwitch];
const ButtonLayout& kSoundDown = kOptionsButtons[kOptionsSoundDown];
const ButtonLayout& kMusicUp = kOptionsButtons[kOptionsMusicUp];
const ButtonLayout& kDifficultyUp = kOptionsButtons[kOptionsDifficultyUp];
const ButtonLayout& kDifficultyDown = kOptionsButtons[kOptionsDifficultyDown];

TEST_F(FrontendScreen, OptionsChangeTheSettingsAndOnlyExitLeaves) {
  std::vector<InputStep> steps;
  add_click(steps, kDifficultyUp);
  add_click(steps, kDifficultyUp);  // already Hard
  add_click(steps, kSoundDown);
  for (int i = 0; i < 6; ++i) add_click(steps, kMusicUp);
  add_click(steps, kMusicSwitch);
  add_key(steps, KEY_ESC, 27);
  add_click(steps, kOptionsExitButton);
  script_input(steps);
  run_options_screen();
  EXPECT_TRUE(script_done());  // ESC did not end the screen before Exit
  EXPECT_EQ(settings.difficulty, 2);
  EXPECT_EQ(settings.sound_volume, 190);
  EXPECT_EQ(settings.music_volume, 250);
  EXPECT_EQ(settings.music_on, 0);
  EXPECT_EQ(settings.sound_on, -1);

  // And back down, past Easy and past a silent 0; a switch on as any
  // non-zero value goes off.
  steps.clear();
  for (int i = 0; i < 3; ++i) add_click(steps, kDifficultyDown);
  for (int i = 0; i < 20; ++i) add_click(steps, kSoundDown);
  add_click(steps, kSoundSwitch);
  add_click(steps, kOptionsExitButton);
  script_input(steps);
  settings.sound_on = 1;
  run_options_screen();
  EXPECT_EQ(settings.difficulty, 0);
  EXPECT_EQ(settings.sound_volume, 0);
  EXPECT_EQ(settings.sound_on, 0);
  EXPECT_STREQ(difficulty_names[0], "Easy");
  EXPECT_STREQ(difficulty_names[1], "Normal");
  EXPECT_STREQ(difficulty_names[2], "Hard");
}

const ButtonLayout& kMenuOptions = kMenuButtons[kOptions];
const ButtonLayout& kMenuPrevious = kMenuButtons[kPreviousMenu];

TEST_F(FrontendScreen, MenuStartsATuneOnEntryAndAfterEachScreenWhileMusicIsOn) {
  struct Case {
    bool switch_music_off;
    bool leave_by_esc;
    int tunes;
  } cases[] = {
      // menu, options on entry, menu again
      {false, false, 3},
      {false, true, 3},
      // menu, options on entry, and none after music went off
      {true, false, 2},
  };
  for (const Case& c : cases) {
    settings = Settings();
    tunes_started = 0;
    std::vector<InputStep> steps;
    add_click(steps, kMenuOptions);
    if (c.switch_music_off) add_click(steps, kMusicSwitch);
    add_click(steps, kOptionsExitButton);
    if (c.leave_by_esc)
      add_key(steps, KEY_ESC, 27);
    else
      add_click(steps, kMenuPrevious);
    script_input(steps);
    run_game_menu();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(tunes_started, c.tunes) << c.switch_music_off << c.leave_by_esc;
  }
}

// A press of ESC leaves the screen it began on, once released, and no other:
// not the high-score screen entered with ESC still held, not the menu under it.
TEST_F(FrontendScreen, OnePressOfEscLeavesOneScreen) {
  const ButtonLayout& kMenuScores = kMenuButtons[kViewHighScores];
  const InputStep held[] = {nothing(), nothing(), nothing()};

  apply_input(key_press(KEY_ESC, 27));  // still down from the screen before
  std::vector<InputStep> steps(std::begin(held), std::end(held));
  steps.push_back(key_release(KEY_ESC));
  steps.push_back(key_press(KEY_ESC, 27));
  steps.insert(steps.end(), std::begin(held), std::end(held));  // leaves only on release
  steps.push_back(key_release(KEY_ESC));
  script_input(steps);
  run_high_score_screen();
  EXPECT_TRUE(script_done());
  EXPECT_FALSE(key[KEY_ESC]);

  steps.clear();
  tunes_started = 0;
  add_click(steps, kMenuScores);
  steps.push_back(key_press(KEY_ESC, 27));
  steps.insert(steps.end(), std::begin(held), std::end(held));
  steps.push_back(key_release(KEY_ESC));
  steps.insert(steps.end(), std::begin(held), std::end(held));  // the menu stays
  add_click(steps, kMenuPrevious);
  script_input(steps);
  run_game_menu();
  EXPECT_TRUE(script_done());
  EXPECT_EQ(tunes_started, 3);  // menu, high scores, menu again
}

// Every pixel of the credits' text has its shadow (or more text) below and to
// the right, whatever the title picture shows there.
TEST_F(FrontendScreen, CreditsTextIsShadowedOverThePicture) {
  constexpr int kText = 255, kShadow = 48;
  BITMAP* bare = create_bitmap(kScreenWidth, kScreenHeight);
  BITMAP* frame = create_bitmap(kScreenWidth, kScreenHeight);
  draw_credits_frame(bare, kScreenHeight);  // the first frame: the picture alone
  int text_pixels = 0;
  for (int top : {40, 150}) {  // over the logo and over the actors
    draw_credits_frame(frame, top);
    for (int y = 0; y + 1 < kScreenHeight; ++y) {
      for (int x = 0; x + 1 < kScreenWidth; ++x) {
        if (getpixel(frame, x, y) != kText || getpixel(bare, x, y) == kText) continue;
        ++text_pixels;
        const int below_right = getpixel(frame, x + 1, y + 1);
        ASSERT_TRUE(below_right == kText || below_right == kShadow)
            << "unshadowed text at " << x << "," << y << " (top " << top << ")";
      }
    }
  }
  EXPECT_GT(text_pixels, 1000);
  destroy_bitmap(bare);
  destroy_bitmap(frame);
}

// The library's dialogs as the player meets them: the colours in force when
// the file selector opens, and the alerts shown after it.
struct DialogLog {
  int ink = -1, paper = -1, middle = -1;
  std::string chosen;  // empty: the selector is cancelled
  std::vector<std::string> alerts;
};
DialogLog dialog_log;

int logged_choose_file(const char*, char* path, const char*, std::size_t size) {
  dialog_log.ink = gui_fg_color, dialog_log.paper = gui_bg_color, dialog_log.middle = gui_mg_color;
  if (dialog_log.chosen.empty()) return 0;
  copy_text(path, size, dialog_log.chosen.c_str());
  return 1;
}

int logged_alert(const char* line1, const char*, const char*, const char*, const char*, int, int) {
  dialog_log.alerts.push_back(line1);
  return 1;
}

// Contrast of two colours of the palette in force, as 1 (none) to 21.
double contrast(int a, int b) {
  PALETTE pal;
  get_palette(pal);
  return colour_contrast(pal[a], pal[b]);
}

class DialogColours : public FrontendScreen {
 protected:
  void SetUp() override {
    FrontendScreen::SetUp();
    if (IsSkipped()) return;
    dialog_log = DialogLog();
    choose_file = logged_choose_file;
    ask_user = logged_alert;
    set_palette(kiv_palette(kKivGamePalette));
  }
  void TearDown() override {
    choose_file = saved_choose_;
    ask_user = saved_ask_;
    FrontendScreen::TearDown();
  }
  decltype(choose_file) saved_choose_ = choose_file;
  decltype(ask_user) saved_ask_ = ask_user;
};

// Custom Game's selector and the editor's share one pair that reads well: the
// entries on the paper, the chosen entry (paper on an ink bar) and what the
// library draws in its middle colour.
TEST_F(DialogColours, SelectorsOfCustomGameAndEditorReadWell) {
  start_custom_game();
  const DialogLog custom = dialog_log;

  create_shared_bitmaps();
  gui_fg_color = gui_bg_color = gui_mg_color = 0;
  build_editor_screen();
  save_map();
  const DialogLog editor_save = dialog_log;

  for (const DialogLog* d : {&custom, &editor_save}) {
    EXPECT_GE(contrast(d->ink, d->paper), 7.0) << d->ink << " on " << d->paper;
    EXPECT_GE(contrast(d->middle, d->paper), 4.5) << d->middle << " with " << d->paper;
  }
  EXPECT_EQ(custom.ink, editor_save.ink);
  EXPECT_EQ(custom.paper, editor_save.paper);
  EXPECT_EQ(custom.middle, editor_save.middle);
}

// A maze that could never end is refused before play, in one line saying why.
TEST_F(DialogColours, CustomGameRefusesAMazeThatCannotEnd) {
  MapRecord map;
  reset_map(map);
  map.start_x = map.start_y = 3;
  map.tiles[3][3] = kStartMarker;
  map.home_x = map.home_y = 10;
  map.tiles[10][10] = kHomeMarker;
  map.tiles[21][9] = 701;  // Kiv wraps past column 21, never onto it
  map.dot_count = 1;
  dialog_log.chosen = scratch_->file("endless.map");
  ASSERT_TRUE(write_map_file(dialog_log.chosen.c_str(), map));
  const int score_before = play_state.score = 1234;

  start_custom_game();
  EXPECT_EQ(dialog_log.alerts, std::vector<std::string>{"A dot at column 21, row 9 cannot be reached."});
  EXPECT_EQ(play_state.score, score_before);  // no game was played
}

}  // namespace
