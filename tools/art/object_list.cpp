// The objects of one datafile, written in index order.
#include "art.h"

#include <cstdio>
#include <cstdlib>

// Names each object's file after its place in the list and ends the run with exit code 1 if an
// index differs from the number of objects so far. The add methods call this first, write the
// file, then append the entry, which moves the expected index on by one.
std::string ObjectList::next_name(int index) {
  if (index != static_cast<int>(objects.size())) {
    std::fprintf(stderr, "art: %s object %d comes where object %zu belongs\n", prefix.c_str(), index,
                 objects.size());
    std::exit(1);
  }
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d.pcx", prefix.c_str(), index);
  return name;
}

// Takes over bmp and destroys it after writing, so the caller must not use it again.
void ObjectList::add_picture(int index, BITMAP* bmp, const Palette& pal) {
  const std::string name = next_name(index);
  write_picture(folder, name, bmp, pal);
  destroy_bitmap(bmp);
  objects.push_back({"BMP", name});
}

void ObjectList::add_palette(int index, const Palette& pal) {
  const std::string name = next_name(index);
  BITMAP* carrier = create_bitmap_ex(8, 1, 1);
  clear_to_color(carrier, 0);
  write_picture(folder, name, carrier, pal);
  destroy_bitmap(carrier);
  objects.push_back({"PAL", name});
}

void ObjectList::add_font(int index, const std::string& face_path, int pixel_size) {
  const std::string name = next_name(index);
  write_font(folder, name, face_path, pixel_size);
  objects.push_back({"FONT", name});
}
