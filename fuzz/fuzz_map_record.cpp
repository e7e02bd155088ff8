// libFuzzer entry of the map_record target (fuzz/targets/fuzz_map_record.cpp).
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return fuzz_map_record(data, size);
}
