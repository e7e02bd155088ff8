// SAVE and OPEN: the working copy to and from map files, through the library's
// file selector and alert boxes.
#pragma once

#include <cstddef>

void save_map();
void open_map();

// The alert boxes' shortcut codes for their first ("OK") and second buttons.
constexpr int kAlertOkKey = 28;
constexpr int kAlertCancelKey = 1;

// The file selector and the alert box, behind pointers so the tests can answer
// them without a display. choose_file edits `path` (of `size` bytes) and gives
// 0 when cancelled; ask_user answers 1 or 2 for the button chosen.
extern int (*choose_file)(const char* title, char* path, const char* ext, std::size_t size);
extern int (*ask_user)(const char* line1, const char* line2, const char* line3,
                       const char* button1, const char* button2, int key1, int key2);
