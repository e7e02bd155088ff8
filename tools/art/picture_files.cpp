// The generator's output files: pictures as PCX, and where the DejaVu faces are.
#include "art.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::string font_folder_path;
}  // namespace

void set_font_folder(const std::string& folder) { font_folder_path = folder; }

std::string dejavu(const std::string& file) { return font_folder_path + "/" + file; }

void write_picture(const std::string& folder, const std::string& name, BITMAP* bmp,
                   const Palette& pal) {
  PALETTE out;
  to_allegro_palette(pal, out);
  std::string path = folder + "/" + name;
  if (save_pcx(path.c_str(), bmp, out) != 0) {
    std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}
