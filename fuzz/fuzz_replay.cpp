// libFuzzer entry of the replay target (fuzz/targets/fuzz_replay.cpp).
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return fuzz_replay(data, size);
}
