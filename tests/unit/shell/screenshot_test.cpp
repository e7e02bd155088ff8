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

}  // namespace
