// Writing a whole file so that the file it replaces survives any failure:
// maze files and the high-score table are both saved this way.
#include "maze/safe_write.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

bool write_file_safely(const char* path, const unsigned char* bytes, std::size_t size) {
  // The rename would replace even a write-protected file.
  if (access(path, W_OK) != 0 && errno != ENOENT) return false;
  const std::string new_path = std::string(path) + ".new";
  std::FILE* file = std::fopen(new_path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes, 1, size, file) == size;
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(new_path.c_str(), path) == 0;
  if (!ok) std::remove(new_path.c_str());
  return ok;
}
