// Remembering full screen or window, the window's scale and the scaling.
#include "shell/display_choice_file.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "maze/player_files.h"

namespace {

constexpr std::size_t kLargestFile = 1024;  // a few short lines
constexpr int kLargestScale = 16;

// The choice as the file holds it, or the defaults if it had none usable. save_display_choice
// compares with it to tell whether a write is needed.
DisplayChoice loaded;

// Strips \r as well, so files with Windows line endings parse the same.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A setting of two words: `yes_word` sets it, `no_word` clears it.
bool parse_either(const std::string& value, const char* yes_word, const char* no_word, bool& out) {
  if (value == yes_word) {
    out = true;
  } else if (value == no_word) {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool parse_scale(const std::string& value, int& out) {
  if (value == "auto") {
    out = 0;
    return true;
  }
  // Two digits at most keeps atoi well within range. "16" passes, "17" and "0" fail the check
  // below, and "auto" is stored as 0.
  if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const int n = std::atoi(value.c_str());
  if (n < 1 || n > kLargestScale) return false;
  out = n;
  return true;
}

// An unknown key returns false just as a bad value does, which makes parse_display_choice refuse
// the whole text.
bool apply_setting(const std::string& key, const std::string& value, DisplayChoice& choice) {
  if (key == "full_screen") return parse_either(value, "yes", "no", choice.full_screen);
  if (key == "window_scale") return parse_scale(value, choice.window_scale);
  if (key == "scaling") return parse_either(value, "fit", "whole", choice.fit);
  return false;
}

}  // namespace

bool parse_display_choice(const std::string& text, DisplayChoice& choice) {
  // Works on a copy, so a bad line anywhere leaves the caller's choice untouched. Keys the text
  // does not mention keep the values the caller passed in.
  DisplayChoice read = choice;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) return false;
    if (!apply_setting(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)), read)) {
      return false;
    }
  }
  choice = read;
  return true;
}

// The words must stay those apply_setting accepts, or the next load would refuse the file. The
// first line is skipped there because it starts with #.
std::string format_display_choice(const DisplayChoice& choice) {
  std::string text = "# Gloomhaunt's display, as last left (Alt+Enter or F11 switches).\n";
  text += std::string("full_screen = ") + (choice.full_screen ? "yes" : "no") + "\n";
  text += "window_scale = " +
          (choice.window_scale > 0 ? std::to_string(choice.window_scale) : std::string("auto")) +
          "\n";
  text += std::string("scaling = ") + (choice.fit ? "fit" : "whole") + "\n";
  return text;
}

void load_display_choice() {
  DisplayChoice choice;
  // One byte over the limit, so a file that is too long shows up as 1025 bytes instead of passing
  // as a cut-off 1024.
  unsigned char bytes[kLargestFile + 1];
  const long n = read_file_start(kDisplayChoiceFile, bytes, sizeof bytes);
  // A negative count leaves the defaults in place without a message.
  if (n >= 0) {
    const bool fits = static_cast<std::size_t>(n) <= kLargestFile;
    const std::string text(reinterpret_cast<const char*>(bytes), fits ? n : 0);
    if (!fits || !parse_display_choice(text, choice)) {
      std::printf("%s is damaged: the display starts as by default\n", kDisplayChoiceFile);
      choice = DisplayChoice();
    }
  }
  // Taken before the allegro.cfg values are applied, so that it mirrors the file and not the
  // overrides.
  loaded = choice;
  // allegro.cfg's [display] section has the last word, key by key.
  const char* keys[] = {"full_screen", "window_scale", "scaling"};
  for (const char* name : keys) {
    const char* value = get_config_string("display", name, nullptr);
    // The result is ignored: a value that does not parse leaves that key as the file or the
    // defaults set it.
    if (value) apply_setting(name, trimmed(value), choice);
  }
  set_display_choice(choice);
}

void save_display_choice() {
  const DisplayChoice now = display_choice();
  const std::string text = format_display_choice(now);
  // Comparing the formatted texts covers every stored setting at once and avoids rewriting an
  // unchanged file.
  if (text == format_display_choice(loaded)) return;
  // `loaded` moves on only after a successful write, so after a failure the next save tries again.
  if (write_file_safely(kDisplayChoiceFile, reinterpret_cast<const unsigned char*>(text.data()),
                        text.size())) {
    loaded = now;
  }
}
