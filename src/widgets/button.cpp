// The push button: a face fill, a two-pixel bevel and a shadowed caption,
// pressed with the left mouse button and counted only when released over it.
#include "widgets/button.h"

#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/shell.h"

namespace {

constexpr int kLeftButton = 1;

// Captions use the heading font; before kiv.dat is loaded (unit tests) the
// library's own font stands in.
FONT* caption_font() { return kiv_data ? kiv_font(kKivHeadingFont) : font; }

void click() {
  if (settings.sound_on) play_cue(kCueClick);
}

constexpr int kFocusInset = 3;  // one pixel of face between the bevel and the frame

// The keyboard's focus: a second, inner bevel turned the other way round, so
// the button reads as framed in the game's own relief.
void draw_focus_frame(int x1, int y1, int x2, int y2, int top_left, int bottom_right) {
  const int inset = kFocusInset;
  rect(screen, x1 + inset, y1 + inset, x2 - inset, y2 - inset, bottom_right);
  rect(screen, x1 + inset + 1, y1 + inset + 1, x2 - inset - 1, y2 - inset - 1, top_left);
}

}  // namespace

Button::Button(const char* caption_text, int left, int top, int right, int bottom, int shadow,
               int highlight, BITMAP* face_bitmap)
    : x1(left), x2(right), y1(top), y2(bottom), shadow_color(shadow), highlight_color(highlight),
      face(face_bitmap), caption(), pressed(0) {
  copy_text(caption, sizeof caption, caption_text ? caption_text : "");
}

Button make_button(const char* caption, int x1, int y1, int x2, int y2, int face) {
  return Button(caption, x1, y1, x2, y2, kShadowColor, kHighlightColor, kiv_bitmap(face));
}

Button make_button(const ButtonLayout& layout) {
  return make_button(layout.caption, layout.x1, layout.y1, layout.x2, layout.y2, layout.face);
}

void Button::set_caption(const char* text) { copy_text(caption, sizeof caption, text); }

void Button::draw() {
  PointerHidden hidden;
  if (caption[0] == '\0') {
    // An arrow face shows 1:1 from its corner; the bevel covers its edges.
    blit(face, screen, 0, 0, x1, y1, x2 - x1, y2 - y1);
  } else {
    fill_with_pattern(screen, x1, y1, x2, y2, face);
  }
  int x = x1 + (x2 - x1) / 2;
  int y = y1 + (y2 - y1 - text_height(caption_font())) / 2;
  int top_left = pressed ? shadow_color : highlight_color;
  int bottom_right = pressed ? highlight_color : shadow_color;
  draw_bevel(x1, y1, x2, y2, top_left, bottom_right);
  if (caption[0] != '\0') {
    textout_centre_shadow(screen, caption_font(), caption, x, y, top_left, bottom_right);
  }
  if (focused) draw_focus_frame(x1, y1, x2, y2, top_left, bottom_right);
}

bool Button::poll() {
  if (!mouse_in_rect(x1, y1, x2, y2) || !(mouse_b & kLeftButton)) return false;
  pressed = -1;
  draw();
  click();
  // Follow the pointer until the button is let go: on and off the face
  // show pressed and released, and each return onto it clicks again.
  do {
    if (mouse_in_rect(x1, y1, x2, y2) && pressed == 0) {
      click();
      pressed = -1;
      draw();
    } else if (!mouse_in_rect(x1, y1, x2, y2) && pressed == -1) {
      pressed = 0;
      draw();
    }
    yield_pass();
  } while (mouse_b & kLeftButton);
  bool released_over = pressed != 0;
  pressed = 0;
  draw();
  return released_over;
}

void Button::press_until(bool (*held)()) {
  pressed = -1;
  draw();
  click();
  while (held()) yield_pass();
  pressed = 0;
  draw();
}

bool mouse_in_rect(int x1, int y1, int x2, int y2) {
  return x1 < mouse_x && mouse_x < x2 && y1 < mouse_y && mouse_y < y2;
}

void use_dialog_colours() {
  gui_fg_color = kDialogInk;
  gui_bg_color = kDialogPaper;
  gui_mg_color = kShadowColor;
}

void fill_with_pattern(BITMAP* bmp, int x1, int y1, int x2, int y2, BITMAP* pattern) {
  drawing_mode(DRAW_MODE_COPY_PATTERN, pattern, 0, 0);
  rectfill(bmp, x1, y1, x2, y2, 0);
  solid_mode();
}

void back_up_screen() { blit(screen, screen_backup, 0, 0, 0, 0, kScreenWidth, kScreenHeight); }

void restore_screen() { blit(screen_backup, screen, 0, 0, 0, 0, kScreenWidth, kScreenHeight); }

void draw_bevel(int x1, int y1, int x2, int y2, int top_left_color, int bottom_right_color) {
  // The order decides the corners: bottom-left ends top-left coloured,
  // top-right ends bottom-right coloured.
  hline(screen, x1, y1, x2, top_left_color);
  hline(screen, x1, y2, x2, bottom_right_color);
  vline(screen, x1, y1, y2, top_left_color);
  vline(screen, x2, y1, y2, bottom_right_color);
  hline(screen, x1 + 1, y1 + 1, x2 - 1, top_left_color);
  hline(screen, x1 + 1, y2 - 1, x2 - 1, bottom_right_color);
  vline(screen, x1 + 1, y1 + 1, y2 - 1, top_left_color);
  vline(screen, x2 - 1, y1 + 1, y2 - 1, bottom_right_color);
}

void textout_centre_shadow(BITMAP* bmp, FONT* f, const char* text, int x, int y, int color,
                           int shadow_color) {
  // Leave the library's text background transparent for callers that draw
  // with the plain text calls after us.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  text_mode(-1);
#pragma GCC diagnostic pop
  textout_centre_ex(bmp, f, text, x + 1, y + 1, shadow_color, -1);
  textout_centre_ex(bmp, f, text, x, y, color, -1);
}

void textout_outline(BITMAP* bmp, FONT* f, const char* text, int x, int y, int color,
                     int outline_color) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx || dy) textout_ex(bmp, f, text, x + dx, y + dy, outline_color, -1);
    }
  }
  textout_ex(bmp, f, text, x, y, color, -1);
}

void textout_centre_outline(BITMAP* bmp, FONT* f, const char* text, int x, int y, int color,
                            int outline_color) {
  textout_outline(bmp, f, text, x - text_length(f, text) / 2, y, color, outline_color);
}
