// The keyboard focus over a row of buttons: the rule, the keys behind it, a
// press as a click, and the pointer taking over.
#include <vector>

#include "shell/shell.h"
#include "rules/cues.h"
#include "support/headless.h"
#include "widgets/focus.h"
#include "widgets/menu_input.h"

namespace {

constexpr int kShadow = 157;
constexpr int kHighlight = 142;

TEST(FocusRule, FirstKeyShowsAnEndLaterKeysStepAndStopAtTheEnds) {
  constexpr int kCount = 4;
  const struct {
    int from;
    MenuAction action;
    int to;
  } cases[] = {
      {kNoFocus, kMenuDown, 0},  {kNoFocus, kMenuRight, 0}, {kNoFocus, kMenuNext, 0},
      {kNoFocus, kMenuUp, 3},    {kNoFocus, kMenuLeft, 3},  {kNoFocus, kMenuPrevious, 3},
      {kNoFocus, kMenuFirst, 0}, {kNoFocus, kMenuLast, 3},  {kNoFocus, kMenuPress, kNoFocus},
      {kNoFocus, kMenuBack, kNoFocus},
      {1, kMenuDown, 2},         {1, kMenuNext, 2},         {1, kMenuRight, 2},
      {1, kMenuUp, 0},           {1, kMenuPrevious, 0},     {1, kMenuLeft, 0},
      {3, kMenuDown, 3},         {3, kMenuNext, 3},         {0, kMenuUp, 0},
      {0, kMenuPrevious, 0},     {2, kMenuFirst, 0},        {1, kMenuLast, 3},
      {2, kMenuPress, 2},        {2, kMenuNone, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.to, next_focus(c.from, c.action, kCount)) << c.from << " by " << c.action;
  }
  // Whatever comes, the focus stays on a button once shown.
  for (int count = 1; count <= 12; ++count) {
    for (int from = kNoFocus; from < count; ++from) {
      for (int a = kMenuNone; a <= kMenuBack; ++a) {
        const int to = next_focus(from, static_cast<MenuAction>(a), count);
        if (from != kNoFocus) {
          ASSERT_TRUE(to >= 0 && to < count) << from << " " << a;
        }
      }
    }
  }
}

TEST(MenuKeys, EachKeyHasOneAction) {
  const struct {
    int scancode;
    bool shift;
    MenuAction action;
  } cases[] = {
      {KEY_UP, false, kMenuUp},       {KEY_DOWN, false, kMenuDown},    {KEY_LEFT, false, kMenuLeft},
      {KEY_RIGHT, false, kMenuRight}, {KEY_TAB, false, kMenuNext},     {KEY_TAB, true, kMenuPrevious},
      {KEY_HOME, false, kMenuFirst},  {KEY_END, false, kMenuLast},     {KEY_ENTER, false, kMenuPress},
      {KEY_ENTER_PAD, false, kMenuPress}, {KEY_SPACE, false, kMenuPress}, {KEY_ESC, false, kMenuBack},
      {KEY_A, false, kMenuNone},      {KEY_F10, false, kMenuNone},     {KEY_DOWN, true, kMenuDown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.action, menu_action_for_key(c.scancode, c.shift)) << c.scancode << " " << c.shift;
  }
}

// A push of one stick axis is one move; holding it, or letting it go, none.
TEST(MenuKeys, StickPushesMoveOnceEach) {
  const struct {
    int was, now;
    MenuAction action;
  } cases[] = {
      {0, 1, kMenuDown}, {0, -1, kMenuUp},   {1, 1, kMenuNone},  {-1, -1, kMenuNone},
      {1, 0, kMenuNone}, {0, 0, kMenuNone},  {-1, 1, kMenuDown}, {1, -1, kMenuUp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.action, stick_push(c.was, c.now, kMenuUp, kMenuDown)) << c.was << " to " << c.now;
  }
}

int clicks = 0;
void count_click(int n) {
  if (n == kCueClick) ++clicks;
}

// Three buttons in a column on a plain face, the pointer resting well away.
class FocusTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    clicks = 0;
    cue_player = count_click;
    settings.sound_on = -1;
    face = create_bitmap(64, 64);
    clear_to_color(face, 30);
    for (int i = 0; i < 3; ++i) {
      buttons[i] = Button("B", 10, 20 + 40 * i, 150, 45 + 40 * i, kShadow, kHighlight, face);
      order[i] = &buttons[i];
      buttons[i].draw();
    }
    apply_input(mouse_at(400, 400, 0));
  }
  void TearDown() override {
    cue_player = nullptr;
    destroy_bitmap(face);
  }
  // The screen as a list of pixels, to compare whole pictures.
  static std::vector<int> pixels() {
    std::vector<int> all;
    for (int y = 0; y < SCREEN_H; ++y)
      for (int x = 0; x < SCREEN_W; ++x) all.push_back(getpixel(screen, x, y));
    return all;
  }
  // Runs passes of the focus over the steps; the buttons pressed, in order.
  std::vector<int> run(MenuFocus& focus, const std::vector<InputStep>& steps) {
    script_input(steps);
    std::vector<int> pressed;
    while (!script_done()) {
      const int b = focus_pass(focus);
      if (b != kNoFocus) pressed.push_back(b);
      yield_pass();
    }
    const int b = focus_pass(focus);  // the last step's key
    if (b != kNoFocus) pressed.push_back(b);
    return pressed;
  }
  BITMAP* face = nullptr;
  Button buttons[3];
  Button* order[3];
};

void add_key(std::vector<InputStep>& steps, int scancode, int ascii = 0) {
  steps.push_back(key_press(scancode, ascii));
  steps.push_back(key_release(scancode));
}

TEST_F(FocusTest, ShownOnlyAfterAKeyAndHiddenByThePointerToTheSamePixels) {
  const std::vector<int> untouched = pixels();
  MenuFocus focus;
  start_focus(focus, order, 3);
  EXPECT_EQ(untouched, pixels()) << "no focus shown on entering";

  std::vector<InputStep> steps;
  add_key(steps, KEY_DOWN);
  EXPECT_TRUE(run(focus, steps).empty());
  EXPECT_EQ(0, focus.current);
  EXPECT_TRUE(buttons[0].focused);
  EXPECT_NE(untouched, pixels()) << "the focus frame shows";
  // The frame lies inside the bevel, in the bevel's own colours.
  EXPECT_EQ(kShadow, getpixel(screen, 13, 23));
  EXPECT_EQ(kHighlight, getpixel(screen, 14, 24));
  EXPECT_EQ(30, getpixel(screen, 12, 22));

  EXPECT_TRUE(run(focus, {mouse_at(401, 400, 0)}).empty());
  EXPECT_EQ(kNoFocus, focus.current);
  EXPECT_FALSE(buttons[0].focused);
  EXPECT_EQ(untouched, pixels()) << "the pointer's move leaves the screen as it was";

  // With the focus hidden, Return presses nothing; the next Down shows the first again.
  steps.clear();
  add_key(steps, KEY_ENTER, 13);
  EXPECT_TRUE(run(focus, steps).empty());
  EXPECT_EQ(0, clicks);
}

TEST_F(FocusTest, ReturnAndSpacePressAsAClickOnRelease) {
  MenuFocus focus;
  start_focus(focus, order, 3);
  std::vector<InputStep> steps;
  add_key(steps, KEY_END);
  steps.push_back(key_press(KEY_SPACE, ' '));
  steps.push_back(nothing());
  steps.push_back(nothing());
  steps.push_back(key_release(KEY_SPACE));
  add_key(steps, KEY_UP);
  add_key(steps, KEY_ENTER, 13);
  EXPECT_EQ((std::vector<int>{2, 1}), run(focus, steps));
  EXPECT_EQ(2, clicks);
  EXPECT_EQ(0, buttons[2].pressed);
  EXPECT_TRUE(buttons[1].focused) << "the focus stays on the pressed button";
}

TEST_F(FocusTest, PressKeyHeldFromTheScreenBeforePressesNothing) {
  apply_input(key_press(KEY_ENTER, 13));  // down since before the screen showed
  MenuFocus focus;
  start_focus(focus, order, 3);
  std::vector<InputStep> steps;
  add_key(steps, KEY_DOWN);
  steps.push_back(key_press(KEY_ENTER, 13));  // a repeat of the held key
  steps.push_back(key_release(KEY_ENTER));
  add_key(steps, KEY_ENTER, 13);  // a fresh press
  EXPECT_EQ((std::vector<int>{0}), run(focus, steps));
  EXPECT_EQ(1, clicks);
}

TEST_F(FocusTest, MoveKeyHeldFromTheScreenBeforeMovesNothingUntilLetGo) {
  apply_input(key_press(KEY_DOWN));  // held from play
  MenuFocus focus;
  start_focus(focus, order, 3);
  std::vector<InputStep> steps;
  steps.push_back(key_press(KEY_DOWN));  // its repeats
  steps.push_back(key_press(KEY_DOWN));
  steps.push_back(key_release(KEY_DOWN));
  add_key(steps, KEY_DOWN);
  EXPECT_TRUE(run(focus, steps).empty());
  EXPECT_EQ(0, focus.current);
}

TEST_F(FocusTest, AMouseButtonDownHidesTheFocus) {
  MenuFocus focus;
  start_focus(focus, order, 3);
  std::vector<InputStep> steps;
  add_key(steps, KEY_TAB, 9);
  steps.push_back(mouse_at(400, 400, 1));
  EXPECT_TRUE(run(focus, steps).empty());
  EXPECT_EQ(kNoFocus, focus.current);
  // Shift+Tab from nothing shows the last.
  steps.clear();
  steps.push_back(mouse_at(400, 400, 0));
  steps.push_back(key_press(KEY_LSHIFT));
  add_key(steps, KEY_TAB, 9);
  steps.push_back(key_release(KEY_LSHIFT));
  EXPECT_TRUE(run(focus, steps).empty());
  EXPECT_EQ(2, focus.current);
}

}  // namespace
