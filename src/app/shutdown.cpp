// Shutdown: music off, fade to black, the high scores to disk, back to the
// text screen, and the closing banner.
#include "app/shutdown.h"

#include <cstdio>

#include "records/high_score_table.h"
#include "shell/display_choice_file.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "version.h"

namespace {

constexpr int kBannerWidth = 71;
constexpr int kShutdownFadeSpeed = 2;

// One space, 69 dashes, one space.
std::string rule_line() { return " " + std::string(kBannerWidth - 2, '-') + " \n"; }

// The text centred with spaces in 71 columns, then a newline.
std::string centred_line(const std::string& text) {
  std::size_t left = (kBannerWidth - text.size()) / 2;
  std::size_t right = kBannerWidth - text.size() - left;
  return std::string(left, ' ') + text + std::string(right, ' ') + "\n";
}

}  // namespace

std::string closing_banner() {
  std::string banner;
  banner += rule_line();
  banner += centred_line(std::string("G L O O M H A U N T   v") + kGameVersion);
  banner += centred_line("a maze-chase game made with free software");
  banner += rule_line();
  banner += centred_line("Programing  by");
  banner += centred_line("the Gloomhaunt developers");
  banner += centred_line("Graphics by");
  banner += centred_line("the Gloomhaunt developers");
  banner += rule_line();
  banner += centred_line("Special Thanks To:");
  banner += centred_line("the GCC developers, for the GNU compilers and toolchain");
  banner += centred_line("the Allegro library and its developers, for the game library");
  banner += centred_line("the Debian project, for the system the game is built on");
  banner += centred_line("the makers of CMake, SoX, abcMIDI, FreeType and the DejaVu fonts");
  banner += centred_line("and everyone else who works on free development tools");
  banner += rule_line();
  // The last line ends in the three newlines that close the banner.
  std::string last = centred_line("Thank you for playing!");
  last.pop_back();
  banner += last + "\n\n\n";
  return banner;
}

void shut_down() {
  stop_midi();
  paced_fade_out(kShutdownFadeSpeed);
  save_high_scores();
  save_display_choice();
  allegro_exit();
  std::fputs(closing_banner().c_str(), stdout);
  std::fflush(stdout);
}
