// The twelve datafiles: loading them at start-up, checking that every object
// sits where the game looks for it, and typed access to the objects.
#include "resources/resources.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "resources/datafile_check.h"
#include "shell/shell.h"

// Each datafile is vetted on both sides of the library's load: first its raw bytes and object
// list, then the objects as loaded, with the same catalogue rules applied both times. A failure
// leaves its message in the caller's buffer, which start-up hands to fatal_error. Datafiles that
// pass are kept in these globals, and the accessors return borrowed pointers into them, valid only
// while the datafile stays loaded. The kiv accessors need load_datafiles to have run and an index
// of the right kind, whereas tile_bitmap checks its code first.
DATAFILE* kiv_data = nullptr;
DATAFILE* kiv2_data = nullptr;
DATAFILE* maps_data = nullptr;
DATAFILE* sounds_data = nullptr;
DATAFILE* tile_sets[kTileSetCount] = {};

BITMAP* kiv_bitmap(int index) { return static_cast<BITMAP*>(kiv_data[index].dat); }
RGB* kiv_palette(int index) { return static_cast<RGB*>(kiv_data[index].dat); }
FONT* kiv_font(int index) { return static_cast<FONT*>(kiv_data[index].dat); }
BITMAP* kiv2_bitmap(int index) { return static_cast<BITMAP*>(kiv2_data[index].dat); }

namespace {

// Objects in a loaded datafile, up to its DAT_END entry.
int object_count(const DATAFILE* data) {
  int n = 0;
  while (data[n].type != DAT_END) ++n;
  return n;
}

}  // namespace

DATAFILE* load_game_datafile(const char* path, const char* name, char* message,
                             std::size_t message_size) {
  char fault[200];
  std::vector<DatafileObject> objects;
  DatafileVerdict verdict = check_datafile_file(path, name, objects, fault, sizeof fault);
  if (verdict == DatafileVerdict::kUnreadable) {
    std::snprintf(message, message_size, "Cannot load file %s", name);
    return nullptr;
  }
  // `fault` is read only on kWrongContents; the catalogue's rules are applied only once the
  // contents have passed.
  const char* wrong = verdict == DatafileVerdict::kWrongContents ? fault
                                                                  : check_catalogue(name, objects);
  if (wrong) {
    std::snprintf(message, message_size, "Wrong contents in file %s: %s", name, wrong);
    return nullptr;
  }
  DATAFILE* data = load_datafile(path);
  if (!data) {
    std::snprintf(message, message_size, "Cannot load file %s", name);
    return nullptr;
  }
  // The file may have changed since it was checked: check what was loaded too.
  if (const char* fault_loaded = check_datafile_layout(name, data)) {
    // The message is copied out before the unload, and the caller never owns a rejected datafile.
    std::snprintf(message, message_size, "Wrong contents in file %s: %s", name, fault_loaded);
    unload_datafile(data);
    return nullptr;
  }
  return data;
}

const char* check_datafile_layout(const char* name, DATAFILE* data) {
  // Static so that the returned pointer outlives the call; the next call with a null datafile
  // overwrites it.
  static char message[100];
  if (!data) {
    std::snprintf(message, sizeof message, "%s is not loaded", name);
    return message;
  }
  return check_catalogue(name, loaded_objects(data));
}

std::vector<DatafileObject> loaded_objects(const DATAFILE* data) {
  std::vector<DatafileObject> objects;
  for (int i = 0; data[i].type != DAT_END; ++i) {
    // Type 0 for an object without data also keeps the bitmap branch below from following a null
    // pointer.
    DatafileObject o{data[i].dat ? data[i].type : 0, data[i].size, 0, 0};
    if (o.type == DAT_BITMAP) {
      const BITMAP* bmp = static_cast<const BITMAP*>(data[i].dat);
      o.w = bmp->w;
      o.h = bmp->h;
    }
    objects.push_back(o);
  }
  return objects;
}

BITMAP* tile_bitmap(int code) {
  // Code 316 is object 16 of set 3; code 800 gives set 8 and is refused.
  int s = code / 100;  // truncates toward zero: -5 is set 0, index -5
  int k = code % 100;
  if (s < 0 || s >= kTileSetCount || k < 0) return nullptr;
  DATAFILE* set = tile_sets[s];
  // The count is tested before set[k] is read, since an index past DAT_END would run off the
  // array.
  if (!set || k >= object_count(set) || set[k].type != DAT_BITMAP) return nullptr;
  return static_cast<BITMAP*>(set[k].dat);
}

namespace {

DATAFILE* load_checked(const char* name) {
  char message[300];
  // The name doubles as the path, so it is resolved against the current directory.
  DATAFILE* data = load_game_datafile(name, name, message, sizeof message);
  if (!data) fatal_error(message);
  return data;
}

}  // namespace

void load_datafiles() {
  std::printf("Loading set graphics ...\n");
  for (int s = 0; s < kTileSetCount; ++s) tile_sets[s] = load_checked(kDatafileNames[kFirstTileSetDatafile + s]);
  kiv2_data = load_checked(kDatafileNames[kKiv2Datafile]);
  maps_data = load_checked(kDatafileNames[kMapsDatafile]);
  std::printf("Loading title graphics ... \n");
  kiv_data = load_checked(kDatafileNames[kKivDatafile]);
  std::printf("Loading sounds ...\n");
  sounds_data = load_checked(kDatafileNames[kSoundsDatafile]);
}
