// The background tune draws from the game's one random source only when music
// is on: a screen change with music off must leave the monsters' draws as they
// were. (Playing itself needs a sound driver: the sound end-to-end test hears it.)
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "rules/random_source.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

int draws = 0;
int counted_draw() {
  ++draws;
  return 13;
}

class SoundCues : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    saved_sounds_ = sounds_data;
    saved_music_on_ = settings.music_on;
    sounds_data = nullptr;  // no MIDI player headless: nothing is started
    draws = 0;
    random_source = counted_draw;
  }
  void TearDown() override {
    random_source = nullptr;
    sounds_data = saved_sounds_;
    settings.music_on = saved_music_on_;
  }

 private:
  DATAFILE* saved_sounds_ = nullptr;
  int saved_music_on_ = 0;
};

TEST_F(SoundCues, ATuneIsChosenOnlyWhenMusicIsOn) {
  struct Case {
    int music_on;
    int draws_per_call;
  };
  for (Case c : {Case{-1, 1}, Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.music_on);
    settings.music_on = c.music_on;
    draws = 0;
    play_random_tune();
    play_random_tune();
    EXPECT_EQ(2 * c.draws_per_call, draws);
  }
}

}  // namespace
