// The limits of the options' arrows and switches: values stop, they never wrap.
#include <gtest/gtest.h>

#include "frontend/options_screen.h"

namespace {

// Each call reports whether it moved the value, so the sum counts effective clicks: five steps of
// 10 take 200 to 250.
TEST(OptionsVolume, StopsAtTwoHundredFiftyAndAtZero) {
  int volume = 200;
  int changes = 0;
  for (int i = 0; i < 6; ++i) changes += raise_volume(volume);
  EXPECT_EQ(volume, 250);
  EXPECT_EQ(changes, 5);  // the sixth click changes nothing

  // Volume carries on from 250, so 25 steps of 10 reach 0 and the 26th adds nothing.
  changes = 0;
  for (int i = 0; i < 26; ++i) changes += lower_volume(volume);
  EXPECT_EQ(volume, 0);
  EXPECT_EQ(changes, 25);
}

TEST(OptionsDifficulty, StopsAtHardAndAtEasy) {
  // Every level is tried in both directions; the two rows with changed false are the ends.
  struct Case {
    int before;
    bool up;
    bool changed;
    int after;
  } cases[] = {
      {0, true, true, 1},  {1, true, true, 2},  {2, true, false, 2},
      {2, false, true, 1}, {1, false, true, 0}, {0, false, false, 0},
  };
  for (const Case& c : cases) {
    int difficulty = c.before;
    bool changed = c.up ? raise_difficulty(difficulty) : lower_difficulty(difficulty);
    EXPECT_EQ(changed, c.changed) << c.before << (c.up ? " up" : " down");
    EXPECT_EQ(difficulty, c.after) << c.before << (c.up ? " up" : " down");
  }
  EXPECT_STREQ(difficulty_names[0], "Easy");
  EXPECT_STREQ(difficulty_names[1], "Normal");
  EXPECT_STREQ(difficulty_names[2], "Hard");
}

TEST(OptionsSwitch, FlipsBetweenOffAndMinusOne) {
  int flag = -1;
  EXPECT_EQ(toggle_switch(flag), 0);
  EXPECT_EQ(toggle_switch(flag), -1);
  // A bitwise NOT would pass both checks above but turn 1 into -2, so this tells it from a real
  // on/off test.
  flag = 1;  // any non-zero value counts as on
  EXPECT_EQ(toggle_switch(flag), 0);
}

}  // namespace
