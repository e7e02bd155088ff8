// Builds every picture, palette and font of the graphics datafiles as PCX files
// plus a manifest that lists, per datafile, its objects in index order.
//   gh_art <output folder> <font folder>
// With --icons it paints only the desktop icon, one PAM file per size:
//   gh_art --icons <output folder> <size>...
#include "art.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  bool icons = argc >= 3 && std::string(argv[1]) == "--icons";
  if (argc != 3 && !icons) {
    std::fprintf(stderr, "usage: gh_art <output folder> <font folder> | --icons <output folder> <size>...\n");
    return 1;
  }
  std::string folder = argv[1];
  const std::string font_folder = argv[2];
  set_font_folder(font_folder);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "art: cannot start the library\n");
    return 1;
  }
  set_color_depth(8);
  if (icons) {
    std::vector<int> sizes;
    for (int i = 3; i < argc; i++) sizes.push_back(std::atoi(argv[i]));
    write_icons(argv[2], sizes);
    return 0;
  }

  std::ofstream manifest(folder + "/manifest.txt");
  auto list = [&](const std::string& datafile, const std::vector<ArtObject>& objects) {
    for (const ArtObject& o : objects) manifest << datafile << ' ' << o.type << ' ' << o.file << '\n';
  };
  for (int set = 0; set <= kLastWallSet; set++) {
    list(kDatafileNames[kFirstTileSetDatafile + set], make_wall_set(folder, set));
  }
  list(kDatafileNames[kFirstTileSetDatafile + kItemSet], make_item_set(folder));
  list(kDatafileNames[kKiv2Datafile], make_actors(folder));
  list(kDatafileNames[kKivDatafile], make_screens(folder, font_folder));
  manifest.close();
  if (!manifest) {
    std::fprintf(stderr, "art: cannot write the manifest\n");
    return 1;
  }
  return 0;
}
