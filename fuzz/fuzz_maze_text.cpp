// libFuzzer entry of the maze_text target (fuzz/targets/fuzz_maze_text.cpp).
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return fuzz_maze_text(data, size);
}
