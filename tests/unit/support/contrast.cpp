// Colour contrast for the tests (see contrast.h): the ratio of the colours'
// relative luminances, as web pages are judged.
#include "support/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const RGB& c) {
  auto channel = [](int six_bit) {
    double v = six_bit / 63.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

double colour_contrast(const RGB& a, const RGB& b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
