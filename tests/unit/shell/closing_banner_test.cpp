// The closing banner printed after the library has shut down.
#include <sstream>
#include <string>
#include <vector>

#include "app/shutdown.h"
#include "support/headless.h"
#include "version.h"

namespace {

// Splits the banner into lines and checks its layout, then its wording. getline yields no extra
// entry after the final newline, so the three newlines at the end give the last text line its
// ending plus two empty entries. The wording checks strip the padding that the layout loop has
// already measured.
std::vector<std::string> banner_lines(const std::string& banner) {
  std::vector<std::string> lines;
  std::istringstream in(banner);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string kRule = " " + std::string(69, '-') + " ";

TEST(ClosingBanner, LinesAreCentredInSeventyOneColumnsBetweenRules) {
  std::string banner = closing_banner();
  // Stops here on a shorter banner, where size() - 3 would wrap round and substr would throw.
  ASSERT_GE(banner.size(), 3u);
  EXPECT_EQ("\n\n\n", banner.substr(banner.size() - 3));

  std::vector<std::string> lines = banner_lines(banner);
  ASSERT_EQ(19u, lines.size());  // 17 lines of text, then two blank lines
  EXPECT_EQ("", lines[17]);
  EXPECT_EQ("", lines[18]);
  for (int rule : {0, 3, 8, 15}) EXPECT_EQ(kRule, lines[rule]) << "line " << rule + 1;

  for (std::size_t i = 0; i < 17; ++i) {
    const std::string& line = lines[i];
    EXPECT_EQ(71u, line.size()) << "line " << i + 1;
    if (line == kRule) continue;
    std::size_t left = line.find_first_not_of(' ');
    std::size_t right = line.size() - 1 - line.find_last_not_of(' ');
    ASSERT_NE(std::string::npos, left) << "line " << i + 1;
    // An odd space goes to the right: the 14 characters of "Programing  by" leave 57 spaces, 28 on
    // the left and 29 on the right.
    EXPECT_LE(left, right) << "line " << i + 1;
    EXPECT_LE(right - left, 1u) << "line " << i + 1 << " is not centred: '" << line << "'";
  }
  auto text = [&](int i) {
    const std::string& l = lines[i];
    return l.substr(l.find_first_not_of(' '), l.find_last_not_of(' ') - l.find_first_not_of(' ') + 1);
  };
  EXPECT_EQ(std::string("G L O O M H A U N T   v") + kGameVersion, text(1));
  EXPECT_EQ("Programing  by", text(4));
  EXPECT_EQ("Graphics by", text(6));
  EXPECT_EQ("Special Thanks To:", text(9));
  EXPECT_NE(std::string::npos, banner.find("the Gloomhaunt developers"));
}

}  // namespace
