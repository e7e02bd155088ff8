// Shutdown after the title screen, with the closing banner.
#pragma once

#include <string>

// Music off, fade out, write "kiv.hsc" (and "display.cfg" when the player
// changed the display), shut the library down, print the banner.
void shut_down();
// The closing banner exactly as printed: 71-column centred lines and rules.
std::string closing_banner();
