// The game's one random source: every monster decision and tune choice draws here.
#include "rules/random_source.h"

#include <cstdlib>

namespace {

std::uint64_t seeded_state = 0;

// A 64-bit linear congruential generator: the same draws on every machine.
int seeded_draw() {
  seeded_state = seeded_state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<int>(seeded_state >> 33);
}

}  // namespace

int (*random_source)() = nullptr;

int random_below(int n) {
  int draw = random_source ? random_source() : std::rand();
  return draw % n;
}

void seed_random_source(std::uint64_t seed) {
  seeded_state = seed;
  random_source = seeded_draw;
}
