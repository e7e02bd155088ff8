// SAVE and OPEN with scripted answers from the file selector and the alert box.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "editor/editor_screen.h"
#include "editor_fixture.h"
#include "support/scratch.h"

namespace {

// What the stand-in selector and alert box were asked, and what they answer.
struct Dialogs {
  std::string chosen_path;  // empty: the selector is cancelled
  int overwrite_answer = 1;
  std::string offered_path;
  std::size_t offered_size = 0;
  std::vector<std::string> alerts;
  std::vector<std::string> second_lines;
};
Dialogs dialogs;

int scripted_choose_file(const char*, char* path, const char*, std::size_t size) {
  dialogs.offered_path = path;
  dialogs.offered_size = size;
  if (dialogs.chosen_path.empty()) return 0;
  copy_text(path, size, dialogs.chosen_path.c_str());
  return 1;
}

int scripted_ask(const char* line1, const char* line2, const char*, const char*, const char*, int,
                 int) {
  dialogs.alerts.push_back(line1);
  dialogs.second_lines.push_back(line2 ? line2 : "");
  return dialogs.alerts.back() == "File already exists." ? dialogs.overwrite_answer : 1;
}

std::string encoded(const MapRecord& map) {
  unsigned char bytes[kMapRecordBytes];
  encode_map_record(map, bytes);
  return std::string(reinterpret_cast<char*>(bytes), sizeof bytes);
}

class MapFilesTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    dir_ = scratch_.path();
    dialogs = Dialogs();
    choose_file = scripted_choose_file;
    ask_user = scripted_ask;
    editor.pretty_on = 0;
  }
  ScratchDir scratch_;
  std::string dir_;
};

}  // namespace

TEST_F(MapFilesTest, SaveRecountsWritesTheRecordAndKeepsOnlyTheFileName) {
  mkdir((dir_ + "/mazes").c_str(), 0755);
  copy_text(editor.map_name, sizeof editor.map_name, "castle.map");
  editor_map.tiles[2][3] = 701;
  editor_map.tiles[4][4] = 704;
  editor_map.tiles[5][6] = kStartMarker;
  dialogs.chosen_path = dir_ + "/mazes/crypt.map";
  save_map();

  EXPECT_EQ(dialogs.offered_path, "castle.map");
  EXPECT_EQ(dialogs.offered_size, kPathBufferSize);
  EXPECT_TRUE(dialogs.alerts.empty());
  EXPECT_STREQ(editor.map_name, "crypt.map");
  EXPECT_EQ(editor_map.dot_count, 2);
  EXPECT_EQ(editor_map.start_x, 5);
  EXPECT_EQ(editor_map.start_y, 6);
  const std::string saved = read_file(dialogs.chosen_path);
  EXPECT_EQ(saved.size(), kMapRecordBytes);
  EXPECT_EQ(saved, encoded(editor_map));
}

// A maze that could never be finished is still saved, and then its maker is
// told why, in the words Custom Game uses to refuse it.
TEST_F(MapFilesTest, SaveOfAMazeThatCannotEndStillWritesAndSaysWhere) {
  editor_map.tiles[3][3] = kStartMarker;
  editor_map.tiles[2][3] = 701;
  editor_map.tiles[21][5] = 702;  // Kiv wraps past column 21, never onto it
  dialogs.chosen_path = dir_ + "/unfinished.map";
  save_map();

  EXPECT_EQ(read_file(dialogs.chosen_path), encoded(editor_map));
  EXPECT_STREQ(editor.map_name, "unfinished.map");
  ASSERT_EQ(dialogs.alerts.size(), 1u);
  EXPECT_EQ(dialogs.alerts[0], "Saved. The maze cannot be finished yet:");
  EXPECT_EQ(dialogs.second_lines[0], "A dot at column 21, row 5 cannot be reached.");
}

TEST_F(MapFilesTest, OverwriteOnlyAfterOk) {
  const std::string path = dir_ + "/old.map";
  write_file(path, "old contents");
  dialogs.chosen_path = path;
  dialogs.overwrite_answer = 2;  // Cancel
  save_map();
  EXPECT_EQ(read_file(path), "old contents");
  EXPECT_STREQ(editor.map_name, "Untitled.map");
  ASSERT_EQ(dialogs.alerts.size(), 1u);
  EXPECT_EQ(dialogs.alerts[0], "File already exists.");

  dialogs.overwrite_answer = 1;  // OK
  save_map();
  EXPECT_EQ(read_file(path), encoded(editor_map));
  EXPECT_STREQ(editor.map_name, "old.map");
  EXPECT_EQ(dialogs.alerts.size(), 2u);
}

TEST_F(MapFilesTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  const std::string path = dir_ + "/keep.map";
  write_file(path, "a good maze");
  dialogs.chosen_path = path;
  {
    FileSizeLimit full(100);  // the write itself fails, as on a full disk
    save_map();
  }

  EXPECT_EQ(read_file(path), "a good maze");
  EXPECT_STREQ(editor.map_name, "Untitled.map");
  ASSERT_EQ(dialogs.alerts.size(), 2u);
  EXPECT_EQ(dialogs.alerts[1], "Error saving file.");

  // A file that cannot be created at all is reported the same way.
  dialogs = Dialogs();
  dialogs.chosen_path = dir_ + "/no/such/dir/new.map";
  save_map();
  EXPECT_EQ(dialogs.alerts, std::vector<std::string>{"Error saving file."});
  EXPECT_STREQ(editor.map_name, "Untitled.map");
}

TEST_F(MapFilesTest, AWriteProtectedFileIsReportedNotReplaced) {
  // Root may write any file: the player here is an ordinary user.
  const std::string path = dir_ + "/guarded.map";
  ASSERT_TRUE(write_protected_file(path, "a guarded maze"));
  dialogs.chosen_path = path;
  const int saved = run_in_child(
      [] {
        save_map();
        const bool refused =
            dialogs.alerts ==
                std::vector<std::string>{"File already exists.", "Error saving file."} &&
            std::string(editor.map_name) == "Untitled.map";
        return refused ? 0 : 1;
      },
      kOrdinaryUser);
  EXPECT_EQ(0, saved) << "no refusal, or the name changed";
  EXPECT_EQ(read_file(path), "a guarded maze");
}

TEST_F(MapFilesTest, LongFileNamesAreKeptWholeAndCutOnlyInTheNameBox) {
  const std::string long_name = "averyveryverylongmapname.map";
  const std::string path = dir_ + "/" + long_name;
  MapRecord other;
  reset_map(other);
  other.tiles[4][4] = 305;
  write_file(path, encoded(other));

  // OPEN, change a tile, SAVE again: the very file opened takes the change.
  dialogs.chosen_path = path;
  open_map();
  EXPECT_EQ(long_name, editor.map_name);
  editor_map.tiles[6][6] = 702;
  dialogs.chosen_path.clear();
  ScratchDir elsewhere;
  elsewhere.enter();  // a bare name names a file in the working directory
  int (*offer_as_given)(const char*, char*, const char*, std::size_t) =
      [](const char*, char* offered, const char*, std::size_t size) {
        dialogs.offered_path = offered;
        return 1;
      };
  choose_file = offer_as_given;
  save_map();
  EXPECT_EQ(dialogs.offered_path, long_name);
  EXPECT_EQ(read_file(elsewhere.file(long_name)), encoded(editor_map));
  EXPECT_EQ(read_file(elsewhere.file("averyveryverylongma.map")), "") << "a second, cut file";
  EXPECT_EQ(long_name, editor.map_name);

  // The name box shows the first 19 characters, as it shows a 19-character name.
  auto name_box = [] {
    draw_name_box();
    std::vector<int> pixels;
    for (int y = 440; y < 460; ++y)
      for (int x = 445; x < kScreenWidth; ++x) pixels.push_back(getpixel(screen, x, y));
    return pixels;
  };
  const std::vector<int> shown_long = name_box();
  copy_text(editor.map_name, sizeof editor.map_name, "averyveryverylongma");
  EXPECT_EQ(shown_long, name_box());
  copy_text(editor.map_name, sizeof editor.map_name, "averyveryverylongmX");
  EXPECT_NE(shown_long, name_box()) << "the comparison sees the last character";
}

TEST_F(MapFilesTest, CancelledSaveStillRecounts) {
  editor_map.tiles[1][1] = 703;
  save_map();
  EXPECT_EQ(editor_map.dot_count, 1);
  EXPECT_TRUE(dialogs.alerts.empty());
  EXPECT_STREQ(editor.map_name, "Untitled.map");
}

TEST_F(MapFilesTest, OpenReadsShortEmptyAndMissingFiles) {
  MapRecord other;
  reset_map(other);
  other.home_x = 7;
  other.tiles[0][0] = 205;
  other.item_values[7] = 1500;
  const std::string whole = encoded(other);

  // A whole file, opened with an empty starting path.
  write_file(dir_ + "/whole.map", whole);
  dialogs.chosen_path = dir_ + "/whole.map";
  copy_text(path_buffer, sizeof path_buffer, "left over");
  open_map();
  EXPECT_EQ(dialogs.offered_path, "");
  EXPECT_EQ(dialogs.offered_size, kPathBufferSize);
  EXPECT_EQ(encoded(editor_map), whole);
  EXPECT_STREQ(editor.map_name, "whole.map");
  EXPECT_EQ(getpixel(screen, 10, 10), stand_in_tile_color(2, 5)) << "maze recomposed";

  // A short file replaces only its leading words.
  reset_map(editor_map);
  const MapRecord before = editor_map;
  write_file(dir_ + "/short.map", whole.substr(0, 14));  // the header and the first tile
  dialogs.chosen_path = dir_ + "/short.map";
  open_map();
  EXPECT_EQ(editor_map.home_x, 7);
  EXPECT_EQ(editor_map.tiles[0][0], 205);
  EXPECT_EQ(editor_map.tiles[0][1], before.tiles[0][1]);
  EXPECT_EQ(editor_map.item_values[7], before.item_values[7]);
  EXPECT_STREQ(editor.map_name, "short.map");

  // An empty file changes nothing but the name.
  const std::string kept = encoded(editor_map);
  write_file(dir_ + "/empty.map", "");
  dialogs.chosen_path = dir_ + "/empty.map";
  open_map();
  EXPECT_EQ(encoded(editor_map), kept);
  EXPECT_STREQ(editor.map_name, "empty.map");

  // A missing file is reported and changes nothing.
  dialogs.chosen_path = dir_ + "/missing.map";
  open_map();
  EXPECT_EQ(dialogs.alerts, std::vector<std::string>{"Error opening file."});
  EXPECT_EQ(encoded(editor_map), kept);
  EXPECT_STREQ(editor.map_name, "empty.map");
}

TEST_F(MapFilesTest, OpenWithPrettyOnReshapesTheLoadedWalls) {
  MapRecord other;
  reset_map(other);
  other.tiles[3][3] = 401;  // a lone wall
  write_file(dir_ + "/lone.map", encoded(other));
  dialogs.chosen_path = dir_ + "/lone.map";
  editor.pretty_on = -1;
  open_map();
  EXPECT_EQ(editor_map.tiles[3][3], 415);
}
