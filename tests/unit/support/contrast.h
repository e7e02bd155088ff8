// How well two palette colours read against each other, for the tests of the
// art and of the screens' colours.
#pragma once

#include <allegro.h>

// Contrast of two colours (6 bits a channel), 1 (none) to 21 (black on white).
double colour_contrast(const RGB& a, const RGB& b);
