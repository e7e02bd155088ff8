// Writing a whole file so that the file it replaces survives any failure.
#pragma once

#include <cstddef>

// Writes the bytes to "<path>.new" beside the target and renames that over the
// target only after the whole write and close succeeded; otherwise the new file
// is removed and the old one stays as it was. A target the user may not write
// is refused, as opening it for writing would be. Returns whether it worked.
bool write_file_safely(const char* path, const unsigned char* bytes, std::size_t size);
