// The remembered display choice: read back as written, and a damaged file
// refused whole rather than half taken.
#include <gtest/gtest.h>

#include <string>

#include "shell/display_choice_file.h"

namespace {

// Checks the parser and the formatter against each other and against hand-made text, comparing all
// three fields through one helper. Parsing fills a choice the caller supplies, so what that object
// held beforehand matters to each test.
bool same(const DisplayChoice& a, const DisplayChoice& b) {
  return a.full_screen == b.full_screen && a.window_scale == b.window_scale && a.fit == b.fit;
}

TEST(DisplayChoiceFile, WrittenChoicesReadBackTheSame) {
  const DisplayChoice choices[] = {
      {true, 0, false}, {false, 2, false}, {false, 3, true}, {true, 16, true}};
  for (const DisplayChoice& c : choices) {
    DisplayChoice read;
    // Starts from the opposite value, so a parse that never set full_screen would fail the
    // comparison.
    read.full_screen = !c.full_screen;
    ASSERT_TRUE(parse_display_choice(format_display_choice(c), read)) << format_display_choice(c);
    EXPECT_TRUE(same(c, read)) << format_display_choice(c);
  }
}

TEST(DisplayChoiceFile, ReadsHandWrittenLinesAndKeepsWhatTheyDoNotSay) {
  DisplayChoice c;
  ASSERT_TRUE(parse_display_choice("\n# mine\n  window_scale =3 \r\nscaling= fit\n", c));
  // No line above names full_screen, so it keeps its default of true.
  EXPECT_TRUE(c.full_screen);
  EXPECT_EQ(3, c.window_scale);
  EXPECT_TRUE(c.fit);
  DisplayChoice empty;
  EXPECT_TRUE(parse_display_choice("", empty));
  EXPECT_TRUE(same(DisplayChoice(), empty));
}

TEST(DisplayChoiceFile, DamagedTextIsRefusedWhole) {
  const char* damaged[] = {
      "full_screen = maybe\n",
      "full_screen = no\nwindow_scale = 0\n",  // the scale a first line set is not kept either
      "window_scale = 17\n",
      "window_scale = -1\n",
      "window_scale = 2x\n",
      "scaling = stretch\n",
      "colour = blue\n",
      "full_screen no\n",
      "\x01\x02\x03",
  };
  // The second text begins with a valid full_screen = no, so comparing with the default also
  // catches a parser that stores fields before it has accepted every line.
  for (const char* text : damaged) {
    DisplayChoice c;
    EXPECT_FALSE(parse_display_choice(text, c)) << text;
    EXPECT_TRUE(same(DisplayChoice(), c)) << text;
  }
}

}  // namespace
