// The scripted input of the unit tests reaches the game the way the library
// delivers it: key[], keypressed()/readkey() and the mouse globals, one step
// per yield_pass().
#include "shell/shell.h"
#include "support/headless.h"

namespace {

class ScriptedInput : public HeadlessTest {};

TEST_F(ScriptedInput, StepsArriveOnePerPass) {
  script_input({key_press(KEY_A, 'a'), mouse_at(5, 6, 1), key_release(KEY_A)});
  EXPECT_FALSE(keypressed());
  yield_pass();
  EXPECT_TRUE(key[KEY_A]);
  ASSERT_TRUE(keypressed());
  EXPECT_EQ(KEY_A << 8 | 'a', readkey());
  EXPECT_FALSE(keypressed());
  yield_pass();
  EXPECT_EQ(5, mouse_x);
  EXPECT_EQ(6, mouse_y);
  EXPECT_EQ(1, mouse_b);
  yield_pass();
  EXPECT_FALSE(key[KEY_A]);
  EXPECT_TRUE(script_done());
  EXPECT_EQ(3, input_passes());
  EXPECT_EQ(640, SCREEN_W);
  EXPECT_EQ(480, SCREEN_H);
}

TEST_F(ScriptedInput, ReadkeyWaitsThroughPassesForTheNextKey) {
  script_input({nothing(), nothing(), key_press(KEY_ENTER, '\r')});
  EXPECT_EQ(KEY_ENTER << 8 | '\r', readkey());
  EXPECT_EQ(3, input_passes());
}

TEST_F(ScriptedInput, PaletteAndPointerCallsAreAcceptedHeadless) {
  PALETTE p;
  for (int i = 0; i < PAL_SIZE; ++i) p[i].r = p[i].g = p[i].b = i / 4;
  fade_in(p, 5);
  fade_out(2);
  set_palette(p);
  show_mouse(screen);
  show_mouse(NULL);
  PALETTE now;
  get_palette(now);
  EXPECT_EQ(p[200].g, now[200].g);
}

}  // namespace
