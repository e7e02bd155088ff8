// What the layer's parts share: the library drivers (system_driver.cpp,
// library_drivers.cpp) and the display thread that owns every SDL call
// (display_thread.cpp). Nothing outside src/platform includes this.
#pragma once

#include <allegro.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/picture_fit.h"

namespace display_layer {

// --- the display thread (display_thread.cpp) ---

// Starts the thread and SDL's video on an X11 or Wayland display; false (and
// the reason in allegro_error) when there is none.
bool start_display_thread();
void stop_display_thread();
// The picture's window: opened by the graphics driver, closed at its exit.
bool open_window();
void close_window();
// The desktop's size, known once the thread has started.
void desktop_size(int* w, int* h);

// Reasons to wake the display thread.
enum Wake : unsigned {
  kWakeFrame = 1,    // a whole frame was staged: present it
  kWakeChanged = 2,  // the screen changed outside a frame: present it soon
  kWakePointer = 4,  // the pointer was shown, hidden or given a new sprite
  kWakeCommand = 8,  // a request from the game's thread waits
  kWakeStop = 16,
};
void wake_display(unsigned reasons);

// --- the picture as the game last finished it ---

// The screen bitmap's own pixels (the library draws there) and its palette.
extern BITMAP* layer_screen;
// Set by any drawing on the screen since the last copy to the staged frame.
extern std::atomic<bool> screen_changed;
// When the game last ended a frame (present_frame), in steady-clock ns. While
// frames come this often and the display thread watches them, drawing needs no
// wake of its own: the frame's end presents it, or, when frames stop coming
// (an alert, the file selector), the watch does.
extern std::atomic<long long> frame_end_ns;
extern std::atomic<bool> watching_frames;
constexpr long long kFramesComeNs = 50'000'000;
long long steady_ns();

// The frame the display thread presents, guarded by frame_mutex.
struct StagedFrame {
  unsigned char pixels[kPictureWidth * kPictureHeight];
  std::uint32_t palette[PAL_SIZE];  // 0xAARRGGBB
};
extern std::mutex frame_mutex;
extern StagedFrame staged;
// Copies the screen into the staged frame (takes frame_mutex).
void stage_screen();

// For the benchmarks (GLOOMHAUNT_PRESENT_TIMES set): when the last whole frame
// was staged (steady clock, ns), and each key press's arrival on stderr.
extern bool timing_presents;
extern std::atomic<long long> staged_at_ns;

// --- the pointer, drawn by the display thread over the frame ---

struct PointerImage {
  unsigned char pixels[64 * 64];  // 8-bit; 0 is transparent
  int w = 0, h = 0;
  int focus_x = 0, focus_y = 0;
  bool shown = false;
};
extern std::mutex pointer_mutex;
extern PointerImage pointer;
// Set when the library has just handed the pointer to the layer: the timer it
// installs next only moves a pointer that the display thread draws anyway.
extern std::atomic<bool> pointer_timer_expected;

// --- input from the display thread into the library ---

void input_key(int allegro_key, int character, bool pressed);
// Counts one input and wakes whoever waits for it (after the library has it).
void note_input();
// The window's close button or a termination signal: the game is asked to end
// (quit_request.cpp).
void request_quit();
void input_release_all_keys();
// The KB_*_FLAG shifts in force.
void input_shifts(int flags);
// The pointer's place on the picture and its buttons (bit 0 left, 1 right, 2 middle).
void input_mouse(int x, int y, int buttons, int wheel_steps);
// The range the library clamps the pointer to.
void mouse_range(int* x1, int* y1, int* x2, int* y2);

// --- the library's timers (timer_driver.cpp) ---

// Fills in the layer's timer driver; call before the library installs it.
void set_up_timer_driver();

// --- the system below (system_quirks.cpp) ---

// A display connection that dies ends the program with one line, status 1.
void watch_display_connection();
// The sound library reports nothing on the console (the game says what it found).
void quiet_sound_library();

// --- game controllers (gamepads.cpp, on the display thread) ---

// Where the pads steer, for the joystick driver: -1, 0 or 1 on each axis.
extern std::atomic<int> pad_x;
extern std::atomic<int> pad_y;
extern std::atomic<int> pad_keys;  // a PadKeys: what the buttons stand for
void start_pads();
void stop_pads();
void pad_event(const void* sdl_event);
// Milliseconds until the pads want reading again.
int pad_timeout();
void poll_pads();

// The tests' virtual pad (test_pad.cpp), on only with GLOOMHAUNT_TEST_PAD set.
void start_test_pad();
void stop_test_pad();
bool test_pad_on();
// Carries out the commands that came since the last call.
void read_test_pad();

}  // namespace display_layer
