// SAVE and OPEN: the working copy to and from map files.
#include "editor/map_files.h"

#include <allegro.h>

#include <cstring>

#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "maze/maze_check.h"
#include "shell/shell.h"
#include "widgets/button.h"

namespace {

// The selector's edit field takes a quarter of its buffer's bytes in
// characters (room for four bytes of UTF-8 each): a buffer of the path
// buffer's size would cut a path at 64 characters.
constexpr std::size_t kSelectorBytes = kPathBufferSize * 4;
char selector_path[kSelectorBytes];

int library_file_select(const char* title, char* path, const char* ext, std::size_t size) {
  // The selector is told the buffer's size, so nothing typed can run past it;
  // it keeps the classic selector's size.
  return file_select_ex(title, path, ext, static_cast<int>(size), OLD_FILESEL_WIDTH,
                        OLD_FILESEL_HEIGHT);
}

int library_alert(const char* line1, const char* line2, const char* line3, const char* button1,
                  const char* button2, int key1, int key2) {
  return alert(line1, line2, line3, button1, button2, key1, key2);
}

// A maze in progress is saved as it is; its maker is then told what still keeps
// it from ever being finished.
void tell_if_endless() {
  MazeProblem problem;
  if (find_endless_problem(editor_map, problem))
    ask_user("Saved. The maze cannot be finished yet:", problem.message.c_str(), nullptr, "OK",
             nullptr, kAlertOkKey, 0);
}

// Writes the working copy to `path`; false when the file could not be written
// whole (an existing file is then left as it was).
bool store_map(const char* path) {
  if (file_present(path) && ask_user("File already exists.", "Overwrite", nullptr, "OK", "Cancel",
                                     kAlertOkKey, kAlertCancelKey) != 1) {
    return true;  // the user kept the old file: nothing to report
  }
  if (!write_map_file(path, editor_map)) return false;
  set_map_name_from_path(path);
  tell_if_endless();
  return true;
}

// Lets the user pick a file, starting from the path buffer; true with the
// path chosen in the path buffer. A path too long for it is refused rather
// than cut, which would name another file.
bool choose_map_path(const char* title) {
  copy_text(selector_path, sizeof selector_path, path_buffer);
  if (choose_file(title, selector_path, "map", sizeof selector_path) == 0) return false;
  if (strnlen(selector_path, sizeof selector_path) >= kPathBufferSize) {
    ask_user("File name too long.", nullptr, nullptr, "OK", nullptr, kAlertOkKey, 0);
    return false;
  }
  copy_text(path_buffer, sizeof path_buffer, selector_path);
  return true;
}

}  // namespace

int (*choose_file)(const char*, char*, const char*, std::size_t) = library_file_select;
int (*ask_user)(const char*, const char*, const char*, const char*, const char*, int,
                int) = library_alert;

void save_map() {
  recount_map(editor_map);
  {
    PointerHidden hidden;
    back_up_screen();
  }
  copy_text(path_buffer, sizeof path_buffer, editor.map_name);
  if (choose_map_path("Save Map") && !store_map(path_buffer)) {
    ask_user("Error saving file.", nullptr, nullptr, "OK", nullptr, kAlertOkKey, 0);
  }
  {
    PointerHidden hidden;
    restore_screen();
  }
  draw_name_box();
}

void open_map() {
  {
    PointerHidden hidden;
    back_up_screen();
  }
  path_buffer[0] = '\0';
  if (choose_map_path("Open Map")) {
    // A short file replaces only the leading words it holds.
    if (read_map_file(path_buffer, editor_map) < 0) {
      ask_user("Error opening file.", nullptr, nullptr, "OK", nullptr, kAlertOkKey, 0);
    } else {
      set_map_name_from_path(path_buffer);
    }
  }
  {
    PointerHidden hidden;
    restore_screen();
    compose_maze();
  }
  draw_name_box();
}
