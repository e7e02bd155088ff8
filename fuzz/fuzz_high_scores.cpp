// libFuzzer entry of the high_scores target (fuzz/targets/fuzz_high_scores.cpp).
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return fuzz_high_scores(data, size);
}
