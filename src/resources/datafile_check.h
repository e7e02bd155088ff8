// Reading a datafile ourselves before the library loads it: the library's
// loader trusts every size and header word in the file, so a damaged or
// crafted file would crash it. Used by resources.cpp and its tests only.
#pragma once

#include <cstddef>
#include <vector>

// What the catalogue needs to know about one object, read from the file (or
// from a loaded datafile): its kind, its size in bytes and, for a bitmap, its
// width and height.
struct DatafileObject {
  int type;
  long size;
  int w;
  int h;
};

struct DATAFILE;  // the library's loaded datafile

// The same of a datafile the library has loaded, object by object (an object
// that did not load counts as of no kind).
std::vector<DatafileObject> loaded_objects(const DATAFILE* data);

enum class DatafileVerdict {
  kGood,           // every object is whole, of a kind the game takes, with sound contents
  kUnreadable,     // not a datafile, or its structure is cut or broken
  kWrongContents,  // walked, but an object's contents are damaged: `fault` says which
};

// Walks the datafile held in `bytes` (as read through the library's packed
// file layer, so with any whole-file packing undone) and checks every object
// down to its contents. Fills `objects` as it goes. On kWrongContents, `fault`
// (of `fault_size` bytes) names `name` and the object.
DatafileVerdict check_datafile_bytes(const char* name, const unsigned char* bytes,
                                     std::size_t count, std::vector<DatafileObject>& objects,
                                     char* fault, std::size_t fault_size);

// The same for the file at `path`: kUnreadable also when it is no regular
// file, cannot be read or unpacks to more than the game's datafiles ever hold.
DatafileVerdict check_datafile_file(const char* path, const char* name,
                                    std::vector<DatafileObject>& objects, char* fault,
                                    std::size_t fault_size);

// The catalogue's rules for the datafile `name` applied to its objects:
// nullptr when they hold, else a message naming the file and the object.
const char* check_catalogue(const char* name, const std::vector<DatafileObject>& objects);

// "patches.dat", the instruments of the library's software synthesiser.
constexpr char kPatchSetName[] = "patches.dat";

// Walks the instrument set at `path` as the synthesiser and the library's
// lookup of its index walk it, and checks every instrument as the synthesiser
// reads it. False when it is damaged or unreadable: `fault` then says how,
// naming the file.
bool check_patch_set_file(const char* path, char* fault, std::size_t fault_size);
