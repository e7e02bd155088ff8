// The library's graphics, keyboard and mouse drivers on the layer: the screen
// is a 640x480 bitmap in memory whose changes are noticed, the palette and the
// pointer are kept for the display thread, and input arrives the way the
// library's own drivers deliver it.
#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/layer.h"
#include "platform/platform.h"

namespace display_layer {

// Null outside a graphics mode: gfx_init sets it and gfx_exit clears it, and stage_screen and
// present_frame return at once while it is null.
BITMAP* layer_screen = nullptr;
std::atomic<bool> screen_changed{false};
std::mutex frame_mutex;
StagedFrame staged;
std::mutex pointer_mutex;
PointerImage pointer;
std::atomic<bool> pointer_timer_expected{false};
bool timing_presents = std::getenv("GLOOMHAUNT_PRESENT_TIMES") != nullptr;
std::atomic<long long> staged_at_ns{0};
std::atomic<long long> frame_end_ns{0};
std::atomic<bool> watching_frames{false};

long long steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

namespace {

// Guards the inputs counter that input_arrived signals; note_input writes it, input_count and
// wait_for_input read it.
std::mutex input_mutex;
std::condition_variable input_arrived;
unsigned inputs = 0;

unsigned char* screen_pixels = nullptr;
// A new palette writes no pixels and so leaves screen_changed alone; this flag makes the next
// present_frame present it anyway.
std::atomic<bool> palette_changed{false};
char empty_string[] = "";

// Every drawing call of the library on the screen asks for the line it
// writes: the one place that sees all of them.
uintptr_t note_screen_write(BITMAP* bmp, int line) {
  // Runs for each line drawn, so the plain load comes first and is cheap once the flag is up. The
  // exchange lets just one caller see the change from false to true, so a picture of 480 lines
  // causes at most one wake until stage_screen lowers the flag.
  if (!screen_changed.load(std::memory_order_relaxed) && !screen_changed.exchange(true)) {
    if (!watching_frames.load() || steady_ns() - frame_end_ns.load() > kFramesComeNs) {
      wake_display(kWakeChanged);
    }
  }
  // The library draws at the address returned here, so it must be the line's real memory.
  return reinterpret_cast<uintptr_t>(bmp->line[line]);
}

// --- graphics ---

BITMAP* gfx_init(int w, int h, int v_w, int v_h, int color_depth);
void gfx_exit(BITMAP* b);

void gfx_set_palette(const RGB* p, int from, int to, int retracesync) {
  // Both ends of the range are included. The display thread presents staged under the same mutex,
  // so it can't meet a half-written palette.
  std::lock_guard<std::mutex> lock(frame_mutex);
  for (int i = from; i <= to; ++i) {
    // 6-bit components to 8 bits, the top bits repeated so 63 is 255.
    const std::uint32_t r = (p[i].r << 2) | (p[i].r >> 4);
    const std::uint32_t g = (p[i].g << 2) | (p[i].g >> 4);
    const std::uint32_t b = (p[i].b << 2) | (p[i].b >> 4);
    // Opaque alpha on top, then red, green and blue: components 63, 32, 0 become 255, 130, 0 and
    // the entry 0xFFFF8200.
    staged.palette[i] = 0xFF000000u | (r << 16) | (g << 8) | b;
  }
  palette_changed = true;
}

int gfx_set_mouse_sprite(BITMAP* sprite, int xfocus, int yfocus) {
  // The limits match PointerImage: 64 by 64 bytes of 8-bit pixels. A non-zero result declines the
  // sprite.
  if (!sprite || bitmap_color_depth(sprite) != 8 || sprite->w > 64 || sprite->h > 64) return -1;
  std::lock_guard<std::mutex> lock(pointer_mutex);
  pointer.w = sprite->w;
  pointer.h = sprite->h;
  pointer.focus_x = xfocus;
  pointer.focus_y = yfocus;
  for (int y = 0; y < sprite->h; ++y) {
    // Rows are packed at the sprite's own width, not at 64: in a sprite 16 wide, row 2 starts at
    // byte 32. Readers must step by pointer.w.
    std::memcpy(pointer.pixels + y * sprite->w, sprite->line[y], sprite->w);
  }
  return 0;
}

int gfx_show_mouse(BITMAP* bmp, int x, int y) {
  {
    // The inner block ends the lock before the wake, so the display thread needn't wait for the
    // mutex when it comes to read the pointer.
    std::lock_guard<std::mutex> lock(pointer_mutex);
    pointer.shown = true;
  }
  pointer_timer_expected = true;
  wake_display(kWakePointer);
  return 0;
}

void gfx_hide_mouse() {
  {
    std::lock_guard<std::mutex> lock(pointer_mutex);
    // Hiding a hidden pointer changes nothing, so it costs no wake.
    if (!pointer.shown) return;
    pointer.shown = false;
  }
  wake_display(kWakePointer);
}

// The pointer is drawn where the layer last put it; its moves come from there.
void gfx_move_mouse(int x, int y) {}

// Filled by position, so an entry moved or left out shifts all those after it. The table names
// gfx_init and gfx_init names the table, hence the declarations ahead of it.
GFX_DRIVER gfx_layer = {
    AL_ID('S', 'D', 'L', '2'),
    empty_string,
    empty_string,
    "SDL2 window",
    gfx_init,
    gfx_exit,
    nullptr,  // scroll
    nullptr,  // vsync
    gfx_set_palette,
    nullptr,  // request_scroll
    nullptr,  // poll_scroll
    nullptr,  // enable_triple_buffer
    nullptr,  // create_video_bitmap
    nullptr,  // destroy_video_bitmap
    nullptr,  // show_video_bitmap
    nullptr,  // request_video_bitmap
    nullptr,  // create_system_bitmap
    nullptr,  // destroy_system_bitmap
    gfx_set_mouse_sprite,
    gfx_show_mouse,
    gfx_hide_mouse,
    gfx_move_mouse,
    nullptr,  // drawing_mode
    nullptr,  // save_video_state
    nullptr,  // restore_video_state
    nullptr,  // set_blender_mode
    nullptr,  // fetch_mode_list
    kPictureWidth,
    kPictureHeight,
    TRUE,  // linear
    0,
    0,
    kPictureWidth * kPictureHeight,
    0,
    TRUE,  // windowed: the library never switches the monitor's mode
};

BITMAP* gfx_init(int w, int h, int v_w, int v_h, int color_depth) {
  // One mode only; a virtual size may be 0 or the same size. stage_screen relies on this: it
  // copies a fixed 640 by 480 bytes out of screen_pixels.
  if (w != kPictureWidth || h != kPictureHeight || color_depth != 8 ||
      (v_w != 0 && v_w != w) || (v_h != 0 && v_h != h)) {
    ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Unsupported screen size"));
    return nullptr;
  }
  // Zeroed, so the picture starts in colour 0 throughout.
  screen_pixels = static_cast<unsigned char*>(std::calloc(w * h, 1));
  if (!screen_pixels) return nullptr;
  BITMAP* b = _make_bitmap(w, h, reinterpret_cast<uintptr_t>(screen_pixels), &gfx_layer, 8, w);
  if (!b) {
    std::free(screen_pixels);
    screen_pixels = nullptr;
    return nullptr;
  }
  // Only writing is hooked, so reading the screen doesn't mark it as changed.
  b->write_bank = reinterpret_cast<void*>(note_screen_write);
  // Set before the window opens, so that layer code running meanwhile finds a screen; the failure
  // branch takes it back.
  layer_screen = b;
  if (!open_window()) {
    ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Cannot open a window"));
    layer_screen = nullptr;
    destroy_bitmap(b);
    std::free(screen_pixels);
    screen_pixels = nullptr;
    return nullptr;
  }
  return b;
}

void gfx_exit(BITMAP* b) {
  close_window();
  {
    std::lock_guard<std::mutex> lock(pointer_mutex);
    pointer.shown = false;
  }
  // Cleared before the pixels are freed, because stage_screen takes a non-null layer_screen to
  // mean that screen_pixels can be read.
  layer_screen = nullptr;
  std::free(screen_pixels);
  screen_pixels = nullptr;
}

// --- keyboard ---

int keyboard_init() { return 0; }
void keyboard_exit() {}

// No poll entry: keys are pushed in by input_key, which also compares keyboard_driver with this
// table's address to see whether the library is using it.
KEYBOARD_DRIVER keyboard_layer = {
    AL_ID('S', 'D', 'L', '2'),
    empty_string,
    empty_string,
    "SDL2 keyboard",
    FALSE,  // the window system repeats keys itself
    keyboard_init,
    keyboard_exit,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// --- mouse ---

constexpr int kMouseButtonCount = 3;
// Guards the range, the mickeys and the last position, which the library's calls and input_mouse
// both touch.
std::mutex mouse_mutex;
int range_x1 = 0;
int range_y1 = 0;
int range_x2 = kPictureWidth - 1;
int range_y2 = kPictureHeight - 1;
// Movement added up since mouse_get_mickeys last took it; last_x and last_y are where the next
// movement is measured from.
int mickey_x = 0;
int mickey_y = 0;
int last_x = 0;
int last_y = 0;

int mouse_init() { return kMouseButtonCount; }
void mouse_exit() {}

void mouse_position(int x, int y) {
  std::lock_guard<std::mutex> lock(mouse_mutex);
  _mouse_x = last_x = x;
  _mouse_y = last_y = y;
  // Placing the pointer is not movement. With last_x now at 320, a following input at 325 counts
  // 5, not the jump before it.
  mickey_x = mickey_y = 0;
}

void mouse_set_range(int x1, int y1, int x2, int y2) {
  std::lock_guard<std::mutex> lock(mouse_mutex);
  range_x1 = x1;
  range_y1 = y1;
  range_x2 = x2;
  range_y2 = y2;
}

void mouse_get_mickeys(int* x, int* y) {
  std::lock_guard<std::mutex> lock(mouse_mutex);
  *x = mickey_x;
  *y = mickey_y;
  // Read and reset under one lock, so movement arriving in between is neither lost nor counted
  // twice.
  mickey_x = mickey_y = 0;
}

MOUSE_DRIVER mouse_layer = {
    AL_ID('S', 'D', 'L', '2'),
    empty_string,
    empty_string,
    "SDL2 mouse",
    mouse_init,
    mouse_exit,
    nullptr,  // poll
    nullptr,  // timer_poll
    mouse_position,
    mouse_set_range,
    nullptr,  // set_speed
    mouse_get_mickeys,
    nullptr,  // analyse_data
    nullptr,  // enable_hardware_cursor
    nullptr,  // select_system_cursor
};

// --- joystick: the game controllers' one stick ---

char stick_name[] = "Pad";
char axis_x_name[] = "X";
char axis_y_name[] = "Y";
constexpr int kAxisReach = 127;

// Fills the analogue and the digital view together: -1 gives pos -127 with d1 set, 1 gives 127
// with d2 set, 0 clears all three.
void set_axis(JOYSTICK_AXIS_INFO& axis, int direction) {
  axis.pos = direction * kAxisReach;
  axis.d1 = direction < 0;
  axis.d2 = direction > 0;
}

int joystick_poll() {
  JOYSTICK_STICK_INFO& stick = joy[0].stick[0];
  set_axis(stick.axis[0], pad_x.load());
  set_axis(stick.axis[1], pad_y.load());
  return 0;
}

int joystick_init() {
  // One joystick is reported whether or not a pad is connected; without a push it simply reads as
  // centred.
  num_joysticks = 1;
  JOYSTICK_INFO& j = joy[0];
  j.flags = JOYFLAG_DIGITAL | JOYFLAG_ANALOGUE;
  j.num_sticks = 1;
  // None here, since the pad's buttons reach the game as keys.
  j.num_buttons = 0;
  JOYSTICK_STICK_INFO& stick = j.stick[0];
  stick.flags = JOYFLAG_DIGITAL | JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
  stick.num_axis = 2;
  stick.name = stick_name;
  stick.axis[0].name = axis_x_name;
  stick.axis[1].name = axis_y_name;
  return joystick_poll();
}

void joystick_exit() {}

JOYSTICK_DRIVER joystick_layer = {
    AL_ID('S', 'D', 'L', '2'),
    empty_string,
    empty_string,
    "SDL2 game controllers",
    joystick_init,
    joystick_exit,
    joystick_poll,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

// These lists stand outside the unnamed namespace because system_driver.cpp refers to them by
// extern. The zero entry ends each one.
_DRIVER_INFO joystick_driver_list[] = {
    {AL_ID('S', 'D', 'L', '2'), &joystick_layer, TRUE},
    {0, nullptr, 0},
};
_DRIVER_INFO gfx_driver_list[] = {
    {AL_ID('S', 'D', 'L', '2'), &gfx_layer, TRUE},
    {0, nullptr, 0},
};
_DRIVER_INFO keyboard_driver_list[] = {
    {AL_ID('S', 'D', 'L', '2'), &keyboard_layer, TRUE},
    {0, nullptr, 0},
};
_DRIVER_INFO mouse_driver_list[] = {
    {AL_ID('S', 'D', 'L', '2'), &mouse_layer, TRUE},
    {0, nullptr, 0},
};

void stage_screen() {
  if (!layer_screen) return;
  std::lock_guard<std::mutex> lock(frame_mutex);
  // Lowered before the copy: drawing that lands during it raises the flag again and is staged next
  // time. Lowered afterwards, that change could be forgotten.
  screen_changed = false;
  std::memcpy(staged.pixels, screen_pixels, sizeof staged.pixels);
}

void mouse_range(int* x1, int* y1, int* x2, int* y2) {
  std::lock_guard<std::mutex> lock(mouse_mutex);
  *x1 = range_x1;
  *y1 = range_y1;
  *x2 = range_x2;
  *y2 = range_y2;
}

void input_mouse(int x, int y, int buttons, int wheel_steps) {
  {
    std::lock_guard<std::mutex> lock(mouse_mutex);
    mickey_x += x - last_x;
    mickey_y += y - last_y;
    last_x = x;
    last_y = y;
    _mouse_x = x;
    _mouse_y = y;
    _mouse_b = buttons;
    _mouse_z += wheel_steps;
  }
  // Called with mouse_mutex released, since the library may run a mouse callback here, and one
  // that moves the pointer would come back through mouse_position and lock it again.
  _handle_mouse_input();
  note_input();
}

void input_key(int allegro_key, int character, bool pressed) {
  if (keyboard_driver != &keyboard_layer) return;
  if (timing_presents && pressed) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "key %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
  }
  if (pressed) {
    // The library takes the character first and the key code second, the reverse of this method's
    // order.
    _handle_key_press(character, allegro_key);
  } else {
    _handle_key_release(allegro_key);
  }
  note_input();
}

void input_shifts(int flags) {
  _key_shifts = flags;
  note_input();
}

void note_input() {
  {
    std::lock_guard<std::mutex> lock(input_mutex);
    // Counted under the mutex, so a waiter can't check the old count and then sleep through this
    // notification.
    ++inputs;
  }
  input_arrived.notify_all();
}

void input_release_all_keys() {
  if (keyboard_driver != &keyboard_layer) return;
  for (int k = 1; k < KEY_MAX; ++k) {
    if (key[k]) _handle_key_release(k);
  }
  // Held shifts are dropped with their keys, but the lock states are toggles and stay.
  _key_shifts &= KB_NUMLOCK_FLAG | KB_CAPSLOCK_FLAG | KB_SCROLOCK_FLAG;
  note_input();
}

}  // namespace display_layer

// Take the count before looking at the input, then pass it to wait_for_input: if it was 7 and a
// key makes it 8 meanwhile, the wait returns at once.
unsigned input_count() {
  std::lock_guard<std::mutex> lock(display_layer::input_mutex);
  return display_layer::inputs;
}

void wait_for_input(unsigned seen, int timeout_ms) {
  using namespace display_layer;
  // A pad held in a direction repeats its move by the frame clock: no sleep.
  if (pad_x.load() != 0 || pad_y.load() != 0) return;
  std::unique_lock<std::mutex> lock(input_mutex);
  input_arrived.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                         [seen] { return inputs != seen; });
}

void present_frame() {
  using namespace display_layer;
  if (!layer_screen) return;
  // Recorded even when nothing changed, so idle frames also keep note_screen_write from waking the
  // display thread.
  frame_end_ns = steady_ns();
  // Taken before the tests and the copy, so a palette set later keeps its flag for the next frame.
  const bool palette = palette_changed.exchange(false);
  if (!screen_changed.load() && !palette) return;
  stage_screen();
  if (timing_presents) staged_at_ns = steady_ns();
  wake_display(kWakeFrame);
}
