// libFuzzer entry of the datafile target (fuzz/targets/fuzz_datafile.cpp).
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return fuzz_datafile(data, size);
}
