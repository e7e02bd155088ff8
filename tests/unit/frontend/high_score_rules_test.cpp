// Where a finished game lands in the table, what the name entry does with each
// key, and the texts of a table row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "records/high_score_table.h"
#include "shell/shell.h"

namespace {

// Scores 1500, 1400, ..., 100 with names "p1" ... "p15".
HighScoreTable descending_table() {
  HighScoreTable table{};
  for (int i = 0; i < kHighScoreCount; ++i) {
    table.entries[i].score = 1500 - 100 * i;
    table.entries[i].level = i + 1;
    std::string name = "p" + std::to_string(i + 1);
    copy_text(table.entries[i].name, sizeof table.entries[i].name, name.c_str());
  }
  return table;
}

TEST(HighScorePlacement, PlacesEachScoreBelowEqualOnesAndDropsPlaceFifteen) {
  struct Case {
    int score;
    int place;  // -1: does not qualify
  } cases[] = {
      {100, -1},  // equal to place 15
      {50, -1},   // below place 15
      {101, 14},  // just beats place 15
      {1500, 1},  // equal to the top: below the older entry
      {1501, 0},  // new best
      {850, 7},   // between 900 and 800
      {800, 8},   // equal to place 8: goes to place 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    HighScoreTable table = descending_table();
    const HighScoreTable before = table;
    int place = place_high_score(table, c.score, 9);
    EXPECT_EQ(place, c.place);
    if (place < 0) {
      EXPECT_EQ(std::memcmp(&table, &before, sizeof table), 0);
      continue;
    }
    for (int i = 0; i < place; ++i) {
      EXPECT_EQ(table.entries[i].score, before.entries[i].score);
      EXPECT_STREQ(table.entries[i].name, before.entries[i].name);
    }
    EXPECT_EQ(table.entries[place].score, c.score);
    EXPECT_EQ(table.entries[place].level, 9);
    // Everything below moved one place down; the old place 15 is gone.
    for (int i = place + 1; i < kHighScoreCount; ++i) {
      EXPECT_EQ(table.entries[i].score, before.entries[i - 1].score);
      EXPECT_EQ(table.entries[i].level, before.entries[i - 1].level);
      EXPECT_STREQ(table.entries[i].name, before.entries[i - 1].name);
    }
  }
}

TEST(HighScorePlacement, DefaultTableTakesAnyPositiveScoreAtTheTop) {
  HighScoreTable table{};
  for (HighScoreEntry& e : table.entries) {
    e.level = 1;
    copy_text(e.name, sizeof e.name, "Kiv-Killer");
  }
  EXPECT_EQ(place_high_score(table, 0, 1), -1);
  EXPECT_EQ(place_high_score(table, 1, 3), 0);
  EXPECT_EQ(table.entries[0].score, 1);
  EXPECT_EQ(table.entries[1].score, 0);
  EXPECT_STREQ(table.entries[14].name, "Kiv-Killer");
}

TEST(HighScorePlacement, MovedNameKeepsTheLeftOversOfTheLongerOneBelow) {
  // Names are copied as text: bytes after the terminator stay as they were.
  HighScoreTable table = descending_table();
  copy_text(table.entries[0].name, sizeof table.entries[0].name, "Al");
  copy_text(table.entries[1].name, sizeof table.entries[1].name, "Bernadette");
  place_high_score(table, 2000, 1);
  EXPECT_STREQ(table.entries[2].name, "Bernadette");
  EXPECT_STREQ(table.entries[1].name, "Al");
  EXPECT_EQ(table.entries[1].name[3], 'n');  // "Al\0n..." of Bernadette
}

TEST(HighScorePlacement, NameWithoutTerminatorIsCutAtFifteen) {
  HighScoreTable table = descending_table();
  std::memset(table.entries[0].name, 'x', sizeof table.entries[0].name);
  place_high_score(table, 2000, 1);
  EXPECT_EQ(std::string(table.entries[1].name), std::string(15, 'x'));
}

// Feeds characters to an empty name as the box would, with no key held.
std::string type(const std::string& keys) {
  char name[260] = "";
  for (char c : keys) edit_high_score_name(name, sizeof name, c, false, false);
  return name;
}

TEST(NameEntry, KeepsAtMostFourteenPrintableCharacters) {
  EXPECT_EQ(type("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMN");
  EXPECT_EQ(type("a b~"), "a b~");
  EXPECT_EQ(type(std::string("x\x1b\x7f\x1fy")), "xy");  // ESC, DEL, control codes ignored
}

TEST(NameEntry, EachKeyTellsWhatItDid) {
  struct Case {
    const char* before;
    int character;
    bool backspace;
    bool enter;
    NameKey result;
    const char* after;
  } cases[] = {
      {"Kiv", 'a', false, false, kNameAppended, "Kiva"},
      {"ABCDEFGHIJKLMN", 'O', false, false, kNameUnchanged, "ABCDEFGHIJKLMN"},
      {"Kiv", 8, true, false, kNameErased, "Ki"},
      {"", 8, true, false, kNameUnchanged, ""},  // nothing to erase: no click either
      {"Kiv", 13, false, true, kNameDone, "Kiv"},
      {"", 13, false, true, kNameDone, ""},
      {"Kiv", 27, false, false, kNameUnchanged, "Kiv"},  // ESC does not leave
      {"Kiv", 0, false, false, kNameUnchanged, "Kiv"},   // arrows and function keys
      // The key states decide, not the character: a printable key wins over a held BACKSPACE.
      {"Kiv", 'x', true, false, kNameAppended, "Kivx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + std::to_string(c.character));
    char name[260];
    copy_text(name, sizeof name, c.before);
    EXPECT_EQ(edit_high_score_name(name, sizeof name, c.character, c.backspace, c.enter), c.result);
    EXPECT_STREQ(name, c.after);
  }
}

// A letter at a time: each move from a name and a cursor place, and where
// they end.
TEST(NameEntry, TheCursorTurnsMovesOnAndGoesBack) {
  struct Case {
    const char* before;
    bool turning;
    NameMove move;
    NameKey result;
    const char* after;
    bool turning_after;
  } cases[] = {
      {"", false, kNameTurnUp, kNameTurned, "A", true},         // a new letter from the start
      {"", false, kNameTurnDown, kNameTurned, "~", true},       // or from the end, round
      {"Ki", true, kNameTurnUp, kNameTurned, "KA", true},       // a typed i is none of them
      {"KA", true, kNameTurnDown, kNameTurned, "K~", true},
      {"K~", true, kNameTurnUp, kNameTurned, "KA", true},
      {"KZ", true, kNameTurnUp, kNameTurned, "K0", true},
      {"K9", true, kNameTurnUp, kNameTurned, "K ", true},
      {"K ", true, kNameTurnUp, kNameTurned, "K!", true},
      {"KB", false, kNameTurnUp, kNameTurned, "KBA", true},    // after the name: a new letter
      {"KB", true, kNameMoveOn, kNameUnchanged, "KB", false},
      {"KB", false, kNameMoveOn, kNameUnchanged, "KB", false},
      {"KB", false, kNameGoBack, kNameUnchanged, "KB", true},  // onto the last letter
      {"KB", true, kNameGoBack, kNameErased, "K", true},       // that one goes
      {"K", true, kNameGoBack, kNameErased, "", false},
      {"", false, kNameGoBack, kNameUnchanged, "", false},
      {"ABCDEFGHIJKLMN", false, kNameTurnUp, kNameTurned, "ABCDEFGHIJKLMO", true},  // full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " move " + std::to_string(c.move));
    char name[260];
    copy_text(name, sizeof name, c.before);
    bool turning = c.turning;
    EXPECT_EQ(move_in_high_score_name(name, sizeof name, turning, c.move), c.result);
    EXPECT_STREQ(name, c.after);
    EXPECT_EQ(turning, c.turning_after);
  }
}

TEST(NameEntry, LettersAreCapitalsDigitsSpaceAndPunctuationOnce) {
  const std::string letters = kNameLetters;
  EXPECT_EQ(letters.size(), 26u + 10 + 1 + 32);
  for (int c = 32; c <= 126; ++c) {
    const bool wanted = !std::islower(c);
    EXPECT_EQ(wanted ? 1 : 0, std::count(letters.begin(), letters.end(), static_cast<char>(c)))
        << static_cast<char>(c);
  }
  // Round the whole list and back to the start, each way.
  char up = 'A', down = 'A';
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(letters[i], up);
    up = turn_name_letter(up, 1);
    down = turn_name_letter(down, -1);
  }
  EXPECT_EQ(up, 'A');
  EXPECT_EQ(down, 'A');
}

TEST(HighScoreRow, FormatsPlaceNameScoreAndLevel) {
  EXPECT_STREQ(format_place_and_name(1, "Kiv-Killer"), " 1     Kiv-Killer");
  EXPECT_STREQ(format_place_and_name(10, "Kiv-Killer"), "10     Kiv-Killer");
  EXPECT_STREQ(format_place_and_name(3, ""), " 3     ");
  EXPECT_STREQ(format_score(0), "000000");
  EXPECT_STREQ(format_score(35010), "035010");
  EXPECT_STREQ(format_score(1234567), "1234567");
  EXPECT_STREQ(format_level(1), "01");
  EXPECT_STREQ(format_level(26), "26");
}

}  // namespace
