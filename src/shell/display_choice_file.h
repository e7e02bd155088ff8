// The display choice remembered between runs: "display.cfg" beside kiv.hsc,
// a few "key = value" lines; allegro.cfg's [display] section overrides it.
#pragma once

#include <string>

#include "platform/platform.h"

constexpr char kDisplayChoiceFile[] = "display.cfg";

// Reads the lines of the file into `choice`; false (and `choice` untouched)
// when a line is not one of the known keys with a valid value.
bool parse_display_choice(const std::string& text, DisplayChoice& choice);
// The file's text for a choice.
std::string format_display_choice(const DisplayChoice& choice);

// The choice to start with: the file's (one console line when it is damaged,
// the defaults when it is missing), then allegro.cfg's. Needs the library.
void load_display_choice();
// Writes the choice the player leaves with, when it differs from the one read.
void save_display_choice();
