// The push button, the one interactive widget, and the drawing helpers it shares with the dialogs.
#pragma once

#include <allegro.h>

struct Button {
  int x1, x2, y1, y2;    // inclusive rectangle on the screen
  int shadow_color;      // bottom/right bevel and caption shadow when released
  int highlight_color;   // top/left bevel and caption when released
  BITMAP* face;          // fill of the button, borrowed from a datafile
  char caption[28];      // at most 27 characters; empty shows only the face
  int pressed;           // 0 released, -1 pressed

  Button(const char* caption, int x1, int y1, int x2, int y2, int shadow_color,
         int highlight_color, BITMAP* face);
  void draw();
  // Tracks a press of the left mouse button; true when it is released over the button.
  bool poll();
  void set_caption(const char* text);
};

// True when the pointer lies strictly inside the rectangle.
bool mouse_in_rect(int x1, int y1, int x2, int y2);
// The library's file selector and alert boxes in the game palette's readable
// pair: dark ink on light paper, a chosen entry as paper on an ink bar, and
// the dark bevel colour for what the library draws in its middle colour.
void use_dialog_colours();
// A two-pixel bevelled frame on the screen.
void draw_bevel(int x1, int y1, int x2, int y2, int top_left_color, int bottom_right_color);
// Centred text with a one-pixel drop shadow, on a transparent background.
void textout_centre_shadow(BITMAP* bmp, FONT* f, const char* text, int x, int y, int color,
                           int shadow_color);
// Text with a one-pixel outline all round, on a transparent background: it
// reads over any picture. Left-aligned at x, or centred on it.
void textout_outline(BITMAP* bmp, FONT* f, const char* text, int x, int y, int color,
                     int outline_color);
void textout_centre_outline(BITMAP* bmp, FONT* f, const char* text, int x, int y, int color,
                            int outline_color);
