// The push button, the one interactive widget, and the drawing helpers it shares with the dialogs.
#pragma once

#include <allegro.h>

// Where a screen's button sits and what it shows: one row of the screen's
// table. A null caption shows only the face (arrows) or is set when the
// button is made (read-outs whose caption is a setting).
struct ButtonLayout {
  const char* caption;
  int x1, y1, x2, y2;  // inclusive rectangle on the screen
  int face;            // kiv.dat object filling the button
};

struct Button {
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // inclusive rectangle on the screen
  int shadow_color = 0;      // bottom/right bevel and caption shadow when released
  int highlight_color = 0;   // top/left bevel and caption when released
  BITMAP* face = nullptr;    // fill of the button, borrowed from a datafile
  char caption[28] = {};     // at most 27 characters; empty shows only the face
  int pressed = 0;           // 0 released, -1 pressed
  bool focused = false;      // the keyboard's focus frame shows inside the bevel

  // Buttons are values: a screen keeps them as locals or in its own record,
  // so they go when it is left.
  Button() = default;
  Button(const char* caption, int x1, int y1, int x2, int y2, int shadow_color,
         int highlight_color, BITMAP* face);
  void draw();
  // Tracks a press of the left mouse button; true when it is released over the button.
  bool poll();
  // A press by other input than the mouse: shown pressed with a click at
  // once, released when `held` turns false, as a click ends when the mouse
  // button comes up. The caller then runs the button's command.
  void press_until(bool (*held)());
  void set_caption(const char* text);
};

// A button in the usual bevel colours with kiv.dat object `face` as its fill.
Button make_button(const char* caption, int x1, int y1, int x2, int y2, int face);
Button make_button(const ButtonLayout& layout);

// Hides the pointer for the scope of a drawing to the screen and shows it
// again on leaving, as a show_mouse(NULL) ... show_mouse(screen) pair does.
class PointerHidden {
 public:
  PointerHidden() { show_mouse(nullptr); }
  ~PointerHidden() { show_mouse(screen); }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;
};

// True when the pointer lies strictly inside the rectangle.
bool mouse_in_rect(int x1, int y1, int x2, int y2);
// The library's file selector and alert boxes in the game palette's readable
// pair: dark ink on light paper, a chosen entry as paper on an ink bar, and
// the dark bevel colour for what the library draws in its middle colour.
void use_dialog_colours();
// Fills a rectangle of `bmp` (inclusive) with a datafile pattern anchored at
// the screen origin, so neighbouring fills share one texture.
void fill_with_pattern(BITMAP* bmp, int x1, int y1, int x2, int y2, BITMAP* pattern);
// The screen kept in the screen backup while a dialog covers it, and put
// back afterwards. The caller hides the pointer.
void back_up_screen();
void restore_screen();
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
