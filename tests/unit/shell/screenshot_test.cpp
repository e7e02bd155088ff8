// F10's screenshot: the whole screen as a PCX file, and none left behind
// when the disk cannot take it.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <string>

#include "shell/shell.h"
#include "support/headless.h"
#include "support/scratch.h"

namespace {

// Fills a file on the working directory's disk until the disk takes no more.
void fill_disk(const char* name) {
  FILE* f = std::fopen(name, "wb");
  ASSERT_NE(nullptr, f);
  const std::string block(4096, 'x');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
  }
  std::fclose(f);
}

TEST(Screenshot, AFailedScreenshotLeavesNoFile) {
  start_headless();
  clear_to_color(screen, 7);
  ScratchDir dir;
  dir.enter();
  save_screenshot("kivgame.pcx");
  EXPECT_GT(read_file("kivgame.pcx").size(), 128u) << "a PCX header and the picture";

  for (rlim_t room : {rlim_t{0}, rlim_t{1000}}) {  // a disk full at once, or part of the way
    SCOPED_TRACE(room);
    FileSizeLimit full(room);
    save_screenshot("kivedit.pcx");
    EXPECT_FALSE(file_exists("kivedit.pcx", FA_ALL, nullptr));
  }

  // A disk really full: a tiny one of its own, where the system lets the test make one.
  if (!running_as_root()) return;
  ASSERT_EQ(0, mkdir("disk", 0755));
  if (mount("tmpfs", "disk", "tmpfs", 0, "size=64k") != 0) return;
  fill_disk("disk/filler");
  save_screenshot("disk/editor.pcx");
  EXPECT_FALSE(file_exists("disk/editor.pcx", FA_ALL, nullptr));
  EXPECT_EQ(0, umount2("disk", MNT_DETACH));
}

// F10 over a picture already there: one the player may write is replaced by a
// new file renamed over it, with nothing left beside; one the player may not
// write is left as it was, never removed.
TEST(Screenshot, AnOldPictureIsReplacedWholeOrLeftAlone) {
  start_headless();
  clear_to_color(screen, 9);
  ScratchDir dir;
  dir.enter();
  const struct {
    const char* name;
    bool write_protected;
  } cases[] = {{"kivgame.pcx", false}, {"kivedit.pcx", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = "the player's own picture";
    if (c.write_protected) {
      ASSERT_TRUE(write_protected_file(c.name, old));
    } else {
      write_file(c.name, old);
    }
    const std::string name = c.name;
    EXPECT_EQ(0, run_in_child(
                     [&] {
                       save_screenshot(name.c_str());
                       return 0;
                     },
                     c.write_protected ? kOrdinaryUser : kSameUser));
    const std::string now = read_file(c.name);
    if (c.write_protected) {
      EXPECT_EQ(old, now);
    } else {
      EXPECT_GT(now.size(), 128u) << "a PCX header and the picture";
    }
  }
  EXPECT_EQ(0, system("test \"$(ls -A)\" = \"$(printf 'kivedit.pcx\\nkivgame.pcx')\""))
      << "nothing left beside the pictures";
}

}  // namespace
