// F10's screenshot: the whole screen as a PCX file, and none left behind
// when the disk cannot take it.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "support/headless.h"
#include "support/scratch.h"

namespace {

TEST(Screenshot, AFailedScreenshotLeavesNoFile) {
  start_headless();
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
}

}  // namespace
