// The push button: press tracking with a scripted mouse, its drawing, and the
// helpers the dialogs share.
#include <vector>

#include "resources/sound_cues.h"
#include "shell/shell.h"
#include "support/headless.h"
#include "widgets/button.h"

namespace {

// Both colours lie outside the 20 to 119 that make_face paints, so a pixel read back from the
// screen is bevel or text, or face, without doubt.
constexpr int kShadow = 157;
constexpr int kHighlight = 142;
constexpr int kX1 = 10, kY1 = 20, kX2 = 150, kY2 = 45;
constexpr int kInX = 80, kInY = 32;     // well inside
constexpr int kOutX = 300, kOutY = 32;  // well outside
constexpr int kLeft = 1, kRight = 2;

// Shared by the whole file: count_click raises it, SetUp zeroes it for each test, and
// PollTracksThePress zeroes it again for each case.
int clicks = 0;
void count_click(int n) {
  if (n == kCueClick) ++clicks;
}

// A 64x64 face whose every pixel tells where it came from.
BITMAP* make_face() {
  BITMAP* face = create_bitmap(64, 64);
  // For example, pixel (2, 2) gets 20 + 8 = 28 and (27, 13) gets 20 + 66 = 86. The tiling tests
  // rely on nearby offsets giving different values.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) putpixel(face, x, y, 20 + (x + 3 * y) % 100);  // clear of the bevel colours
  return face;
}

class ButtonTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    clicks = 0;
    cue_player = count_click;
    // Any test that expects clicks needs this non-zero; WithSoundOffTheButtonWorksSilently sets it
    // to 0.
    settings.sound_on = -1;
    face = make_face();
  }
  // Runs after the test's own buttons have gone out of scope, so none of them still holds the face
  // when it is destroyed.
  void TearDown() override {
    cue_player = nullptr;
    destroy_bitmap(face);
  }
  BITMAP* face = nullptr;
};

struct PressCase {
  const char* what;
  InputStep start;                 // state when poll is called
  std::vector<InputStep> script;   // one step per pass of the press loop
  bool clicked;                    // what poll returns
  int clicks;                      // click samples heard
};

// A click is heard each time the held pointer comes onto the face, not on release. In "drag off,
// back on, release" the start at (80, 32) gives one, leaving for x = 300 gives none, and the
// return at x = 85 gives the second. Whether poll returns true depends only on where the release
// happens.
TEST_F(ButtonTest, PollTracksThePress) {
  const PressCase cases[] = {
      {"press and release inside", mouse_at(kInX, kInY, kLeft), {mouse_at(kInX, kInY, 0)}, true, 1},
      {"drag off and release outside",
       mouse_at(kInX, kInY, kLeft),
       {mouse_at(kOutX, kOutY, kLeft), nothing(), mouse_at(kOutX, kOutY, 0)},
       false, 1},
      {"drag off, back on, release",
       mouse_at(kInX, kInY, kLeft),
       {mouse_at(kOutX, kOutY, kLeft), mouse_at(kInX + 5, kInY, kLeft), mouse_at(kInX + 5, kInY, 0)},
       true, 2},
      {"released just off the face, on the bevel line",
       mouse_at(kInX, kInY, kLeft),
       {mouse_at(kX2, kInY, kLeft), mouse_at(kX2, kInY, 0)},
       false, 1},
      {"right button", mouse_at(kInX, kInY, kRight), {}, false, 0},
      {"left edge line", mouse_at(kX1, kInY, kLeft), {}, false, 0},
      {"right edge line", mouse_at(kX2, kInY, kLeft), {}, false, 0},
      {"top edge line", mouse_at(kInX, kY1, kLeft), {}, false, 0},
      {"bottom edge line", mouse_at(kInX, kY2, kLeft), {}, false, 0},
      {"pointer outside", mouse_at(kOutX, kOutY, kLeft), {}, false, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one input state, so the pointer and button left by the last case must go
    // before the next begins.
    reset_input();
    clicks = 0;
    Button b("GAME", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
    apply_input(c.start);
    script_input(c.script);
    EXPECT_EQ(c.clicked, b.poll());
    EXPECT_EQ(c.clicks, clicks);
    // Every step must have been used up: a poll that returned before the release would leave some
    // behind.
    EXPECT_TRUE(script_done());
    EXPECT_EQ(0, b.pressed);
    // The test never calls draw itself, so the corners are looked at only where a press should
    // have drawn the button.
    if (c.clicks > 0) {
      // left drawn released: highlight on top and left
      EXPECT_EQ(kHighlight, getpixel(screen, kX1, kY1));
      EXPECT_EQ(kShadow, getpixel(screen, kX2, kY2));
    }
  }
}

TEST_F(ButtonTest, HeldButtonMovedOntoTheFaceStartsAPressOnTheNextPoll) {
  Button b("GAME", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  apply_input(mouse_at(kOutX, kOutY, kLeft));
  EXPECT_FALSE(b.poll());
  EXPECT_EQ(0, clicks);
  // No release comes between the two polls: a press starts from the button being down over the
  // face, not from the moment it goes down.
  apply_input(mouse_at(kInX, kInY, kLeft));
  script_input({mouse_at(kInX, kInY, 0)});
  EXPECT_TRUE(b.poll());
  EXPECT_EQ(1, clicks);
}

TEST_F(ButtonTest, WithSoundOffTheButtonWorksSilently) {
  settings.sound_on = 0;
  Button b("GAME", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  apply_input(mouse_at(kInX, kInY, kLeft));
  // The same path gives two clicks with sound on, so a count of 0 here comes from the setting
  // alone.
  script_input({mouse_at(kOutX, kOutY, kLeft), mouse_at(kInX, kInY, kLeft), mouse_at(kInX, kInY, 0)});
  EXPECT_TRUE(b.poll());
  EXPECT_EQ(0, clicks);
}

TEST_F(ButtonTest, BevelCornersFollowTheDrawingOrder) {
  // The bevel is two pixels thick, so each corner is checked on its outer and its inner line;
  // (102, 102) is the first pixel inside.
  draw_bevel(100, 100, 120, 110, 1, 2);
  EXPECT_EQ(1, getpixel(screen, 100, 100));
  EXPECT_EQ(1, getpixel(screen, 101, 101));
  EXPECT_EQ(2, getpixel(screen, 120, 110));
  EXPECT_EQ(2, getpixel(screen, 119, 109));
  EXPECT_EQ(1, getpixel(screen, 100, 110));  // bottom-left ends top-left coloured
  EXPECT_EQ(1, getpixel(screen, 101, 109));
  EXPECT_EQ(2, getpixel(screen, 120, 100));  // top-right ends bottom-right coloured
  EXPECT_EQ(2, getpixel(screen, 119, 101));
  EXPECT_EQ(0, getpixel(screen, 102, 102));  // the inside is left alone
}

TEST_F(ButtonTest, MouseInRectIsStrictOnAllFourEdges) {
  const struct {
    int x, y;
    bool inside;
  } cases[] = {
      {11, 21, true},  {149, 44, true}, {10, 30, false}, {150, 30, false},
      {80, 20, false}, {80, 45, false}, {9, 30, false},  {80, 46, false},
  };
  // With these edges, x counts as inside from 11 to 149 and y from 21 to 44.
  for (const auto& c : cases) {
    mouse_x = c.x;
    mouse_y = c.y;
    EXPECT_EQ(c.inside, mouse_in_rect(kX1, kY1, kX2, kY2)) << c.x << "," << c.y;
  }
}

TEST_F(ButtonTest, CaptionedFaceIsTiledFromTheScreenOrigin) {
  Button b("A", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  b.draw();
  // At x = 70, y = 22 the face pixel is (6, 22), value 92. Tiling from the button's corner would
  // give (60, 2), value 86, and fail.
  for (int x : {kX1 + 2, kX1 + 60, kX2 - 2}) {
    int y = kY1 + 2;
    EXPECT_EQ(getpixel(face, x % 64, y % 64), getpixel(screen, x, y)) << x;
  }
}

TEST_F(ButtonTest, EmptyCaptionShowsTheFaceOneToOneFromItsCorner) {
  Button b(nullptr, 200, 300, 230, 330, kShadow, kHighlight, face);
  b.draw();
  // Offset (2, 2) has value 28; tiling from the screen origin would show face pixel (10, 46),
  // value 68, instead.
  EXPECT_EQ(getpixel(face, 2, 2), getpixel(screen, 202, 302));
  EXPECT_EQ(getpixel(face, 27, 13), getpixel(screen, 227, 313));
  EXPECT_EQ(0, getpixel(screen, 231, 300));  // nothing beyond the rectangle
}

TEST_F(ButtonTest, PressedButtonInvertsBevelAndCaptionColours) {
  // A caption of one solid block shows which colour lies on top.
  Button b("AAAAAAAA", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  b.pressed = -1;
  b.draw();
  EXPECT_EQ(kShadow, getpixel(screen, kX1, kY1));
  EXPECT_EQ(kHighlight, getpixel(screen, kX2, kY2));
  b.pressed = 0;
  b.draw();
  EXPECT_EQ(kHighlight, getpixel(screen, kX1, kY1));
  EXPECT_EQ(kShadow, getpixel(screen, kX2, kY2));
}

TEST_F(ButtonTest, CaptionIsCentredWithAOnePixelShadow) {
  Button b("W", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  b.draw();
  // Gather the caption's pixels: highlight colour for the text, shadow one
  // pixel down and right of it.
  int min_x = SCREEN_W, max_x = -1, min_y = SCREEN_H;
  // The bounds skip the two-pixel bevel, whose highlight lines would otherwise be taken for text.
  for (int y = kY1 + 2; y < kY2 - 1; ++y)
    for (int x = kX1 + 2; x < kX2 - 1; ++x)
      if (getpixel(screen, x, y) == kHighlight) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        // The neighbour may be text as well, since strokes cover part of their own shadow.
        EXPECT_TRUE(getpixel(screen, x + 1, y + 1) == kShadow ||
                    getpixel(screen, x + 1, y + 1) == kHighlight);
      }
  // Without this, an undrawn caption would pass the checks below, because min_x and min_y would
  // keep their large starting values.
  ASSERT_GE(max_x, 0) << "no caption drawn";
  int w = text_length(font, "W"), h = text_height(font);
  int left = kX1 + (kX2 - kX1) / 2 - w / 2;
  // These are limits, not equalities, because a glyph may have blank columns or rows at its sides.
  // The middle is 10 + 140 / 2 = 80, less half the text width.
  EXPECT_GE(min_x, left);
  EXPECT_LE(max_x, left + w - 1);
  EXPECT_GE(min_y, kY1 + (kY2 - kY1 - h) / 2);
}

// Messages over the playfield: every text pixel is ringed by text or outline,
// never by the picture beneath; the centred form sits centred on x.
TEST_F(ButtonTest, OutlinedTextIsRingedAllRound) {
  constexpr int kText = 15, kOutline = 1, kPicture = 77;
  for (bool centred : {false, true}) {
    SCOPED_TRACE(centred);
    // Wipes the text of the previous form, so the scan sees only the one just drawn.
    clear_to_color(screen, kPicture);
    const char* text = "You Died!!! Wq";
    const int x = centred ? 320 : 100, y = 100;
    if (centred) {
      textout_centre_outline(screen, font, text, x, y, kText, kOutline);
    } else {
      textout_outline(screen, font, text, x, y, kText, kOutline);
    }
    const int left = centred ? x - text_length(font, text) / 2 : x;
    int text_pixels = 0, min_x = SCREEN_W;
    // The two-pixel margin lets the scan find text drawn slightly outside its expected box; text
    // too far left then fails the min_x check.
    for (int py = y - 2; py < y + text_height(font) + 2; ++py) {
      for (int px = left - 2; px < left + text_length(font, text) + 2; ++px) {
        if (getpixel(screen, px, py) != kText) continue;
        ++text_pixels;
        min_x = std::min(min_x, px);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int c = getpixel(screen, px + dx, py + dy);
            ASSERT_TRUE(c == kText || c == kOutline) << px + dx << "," << py + dy;
          }
        }
      }
    }
    // Guards against a scan that found no text and so checked no ring.
    EXPECT_GT(text_pixels, 20);
    EXPECT_GE(min_x, left);
  }
}

TEST_F(ButtonTest, SetCaptionKeepsTwentySevenCharacters) {
  Button b("x", kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  // 31 characters go in and the last four are dropped.
  b.set_caption("0123456789012345678901234567890");
  EXPECT_STREQ("012345678901234567890123456", b.caption);
  Button empty(nullptr, kX1, kY1, kX2, kY2, kShadow, kHighlight, face);
  EXPECT_STREQ("", empty.caption);
  EXPECT_EQ(0, empty.pressed);
}

}  // namespace
