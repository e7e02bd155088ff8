// The layer as the library's system driver: Unix's module loader (so the ALSA
// sound drivers load), config lookup and mutexes, with the display thread for
// graphics and input, a timer thread that sleeps until a timer is due
// (timer_driver.cpp), and a background manager that runs the sound drivers'
// updates only while they are registered.
#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/layer.h"
#include "platform/platform.h"

namespace display_layer {
extern _DRIVER_INFO gfx_driver_list[];
extern _DRIVER_INFO keyboard_driver_list[];
extern _DRIVER_INFO mouse_driver_list[];
extern _DRIVER_INFO joystick_driver_list[];
extern _DRIVER_INFO timer_driver_list[];
}  // namespace display_layer

namespace {

constexpr int kSystemId = AL_ID('S', 'D', 'L', '2');
// The sound drivers mix and refill their buffers this often.
constexpr auto kBackgroundPeriod = std::chrono::milliseconds(10);

char empty_string[] = "";
bool layer_active = false;

// --- the background manager: the sound drivers' periodic updates ---

std::mutex bg_mutex;
std::condition_variable bg_changed;
std::vector<bg_func> bg_funcs;
std::thread bg_thread;
bool bg_stop = false;
// Held while the updates run; the library's DISABLE() takes it too.
std::recursive_mutex interrupts;

void bg_loop() {
  std::unique_lock<std::mutex> lock(bg_mutex);
  while (!bg_stop) {
    if (bg_funcs.empty()) {
      // Nothing registered: sleep until something is, instead of polling.
      bg_changed.wait(lock, [] { return bg_stop || !bg_funcs.empty(); });
      continue;
    }
    bg_changed.wait_for(lock, kBackgroundPeriod, [] { return bg_stop; });
    if (bg_stop) break;
    const std::vector<bg_func> funcs = bg_funcs;
    lock.unlock();
    {
      std::lock_guard<std::recursive_mutex> held(interrupts);
      for (bg_func f : funcs) f(1);
    }
    lock.lock();
  }
}

int bg_init() {
  bg_stop = false;
  bg_thread = std::thread(bg_loop);
  return 0;
}

void bg_exit() {
  {
    std::lock_guard<std::mutex> lock(bg_mutex);
    bg_stop = true;
    bg_funcs.clear();
  }
  bg_changed.notify_all();
  if (bg_thread.joinable()) bg_thread.join();
}

int bg_register(bg_func f) {
  std::lock_guard<std::mutex> lock(bg_mutex);
  bg_funcs.push_back(f);
  bg_changed.notify_all();
  return 0;
}

int bg_unregister(bg_func f) {
  // An update running now finishes first: the sound driver frees what its
  // update writes from as soon as this returns.
  std::lock_guard<std::recursive_mutex> held(interrupts);
  std::lock_guard<std::mutex> lock(bg_mutex);
  bg_funcs.erase(std::remove(bg_funcs.begin(), bg_funcs.end(), f), bg_funcs.end());
  return 0;
}

int interrupts_held = 0;
void bg_enable_interrupts() {
  --interrupts_held;
  interrupts.unlock();
}
void bg_disable_interrupts() {
  interrupts.lock();
  ++interrupts_held;
}
int bg_interrupts_disabled() { return interrupts_held > 0; }

bg_manager bg_layer = {
    1, bg_init, bg_exit, bg_register, bg_unregister,
    bg_enable_interrupts, bg_disable_interrupts, bg_interrupts_disabled,
};

// --- the system driver ---

// allegro.cfg's gfx_card naming one of the library's X drivers asks for them.
bool x_drivers_asked_for() {
  const int card = get_config_id("graphics", "gfx_card", GFX_AUTODETECT);
  return card == GFX_XWINDOWS || card == GFX_XWINDOWS_FULLSCREEN;
}

void sys_exit();

int sys_init() {
  if (x_drivers_asked_for()) return -1;
  display_layer::set_up_timer_driver();
  _unix_read_os_type();
  _unix_bg_man = &bg_layer;
  _unix_driver_lists_init();
  _unix_load_modules(kSystemId);
  display_layer::quiet_sound_library();
  if (_unix_bg_man->init() != 0 || !display_layer::start_display_thread()) {
    sys_exit();
    return -1;
  }
  layer_active = true;
  return 0;
}

void sys_exit() {
  display_layer::stop_display_thread();
  if (_unix_bg_man == &bg_layer) _unix_bg_man->exit();
  _unix_unload_modules();
  _unix_driver_lists_shutdown();
  layer_active = false;
}

void sys_set_window_title(const char* name) {}

int sys_set_close_button_callback(void (*proc)()) { return 0; }

void sys_message(const char* msg) {
  char* text = static_cast<char*>(std::malloc(ALLEGRO_MESSAGE_SIZE));
  if (!text) return;
  std::fputs(uconvert(msg, U_CURRENT, text, U_ASCII, ALLEGRO_MESSAGE_SIZE), stdout);
  std::free(text);
}

int sys_set_display_switch_mode(int mode) {
  return mode == SWITCH_BACKGROUND || mode == SWITCH_PAUSE ? 0 : -1;
}

int sys_desktop_color_depth() { return 32; }

int sys_get_desktop_resolution(int* w, int* h) {
  display_layer::desktop_size(w, h);
  return 0;
}

void sys_get_gfx_safe_mode(int* driver, GFX_MODE* mode) {
  *driver = kSystemId;
  mode->width = kPictureWidth;
  mode->height = kPictureHeight;
  mode->bpp = 8;
}

_DRIVER_INFO* sys_gfx_drivers() { return display_layer::gfx_driver_list; }
_DRIVER_INFO* sys_digi_drivers() { return _unix_digi_driver_list; }
_DRIVER_INFO* sys_midi_drivers() { return _unix_midi_driver_list; }
_DRIVER_INFO* sys_keyboard_drivers() { return display_layer::keyboard_driver_list; }
_DRIVER_INFO* sys_mouse_drivers() { return display_layer::mouse_driver_list; }
_DRIVER_INFO* sys_joystick_drivers() { return display_layer::joystick_driver_list; }
_DRIVER_INFO* sys_timer_drivers() { return display_layer::timer_driver_list; }

SYSTEM_DRIVER system_layer = {
    kSystemId,
    empty_string,
    empty_string,
    "SDL2",
    sys_init,
    sys_exit,
    _unix_get_executable_name,
    _unix_find_resource,
    sys_set_window_title,
    sys_set_close_button_callback,
    sys_message,
    nullptr,  // assert
    nullptr,  // save_console_state
    nullptr,  // restore_console_state
    nullptr,  // create_bitmap
    nullptr,  // created_bitmap
    nullptr,  // create_sub_bitmap
    nullptr,  // created_sub_bitmap
    nullptr,  // destroy_bitmap
    nullptr,  // read_hardware_palette
    nullptr,  // set_palette_range
    nullptr,  // get_vtable
    sys_set_display_switch_mode,
    nullptr,  // display_switch_lock
    sys_desktop_color_depth,
    sys_get_desktop_resolution,
    sys_get_gfx_safe_mode,
    _unix_yield_timeslice,
    _unix_create_mutex,
    _unix_destroy_mutex,
    _unix_lock_mutex,
    _unix_unlock_mutex,
    sys_gfx_drivers,
    sys_digi_drivers,
    sys_midi_drivers,
    sys_keyboard_drivers,
    sys_mouse_drivers,
    sys_joystick_drivers,
    sys_timer_drivers,
};

}  // namespace

void register_display_layer() {
  // The list cannot grow: the layer takes the slot of a driver the game never
  // runs on (the console's, else the headless one that only tests ask for by
  // name), so the X driver stays behind it.
  _DRIVER_INFO* list = _system_driver_list;
  int count = 0;
  while (list[count].driver) {
    if (list[count].driver == &system_layer) return;
    ++count;
  }
  std::vector<_DRIVER_INFO> kept;
  kept.push_back({kSystemId, &system_layer, TRUE});
  for (int i = 0; i < count; ++i) {
    if (list[i].id != SYSTEM_LINUX) kept.push_back(list[i]);
  }
  if (static_cast<int>(kept.size()) > count) {
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [](const _DRIVER_INFO& d) { return d.id == SYSTEM_NONE; }),
               kept.end());
  }
  if (static_cast<int>(kept.size()) > count) return;
  for (std::size_t i = 0; i < kept.size(); ++i) list[i] = kept[i];
  list[kept.size()] = {0, nullptr, 0};
}

bool display_layer_active() { return layer_active; }
