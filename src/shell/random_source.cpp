// The game's one random source: every monster decision and tune choice draws here.
#include "shell/random_source.h"

#include <cstdlib>

int (*random_source)() = nullptr;

int random_below(int n) {
  int draw = random_source ? random_source() : std::rand();
  return draw % n;
}
