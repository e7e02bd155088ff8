// Game controllers through SDL's controller layer, read on the display thread:
// any pad SDL knows, plugged in before or after the start. The d-pad and the
// left stick steer as the joystick does; the buttons are key presses.
#include <SDL.h>

#include <algorithm>

#include "platform/layer.h"
#include "platform/pad_input.h"
#include "platform/platform.h"

namespace display_layer {

std::atomic<int> pad_x{0};
std::atomic<int> pad_y{0};
std::atomic<int> pad_keys{kPadKeysMenus};

namespace {

// Pads are read this often while one is open (a tenth of a 60 Hz frame late
// at most would be felt; the 5 ms tick of play is finer than a step needs).
constexpr int kPadReadMs = 8;
// Without a pad, a new one is looked for this often.
constexpr int kPadLookMs = 500;
constexpr int kMaxPads = 4;

struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  unsigned buttons = 0;
  int stick_x = 0;
  int stick_y = 0;
};
Pad pads[kMaxPads];
bool pads_on = false;
// The key each held button pressed, so its release lets go of the same key.
int held_key[8] = {};

constexpr PadButton kKeyButtons[] = {kPadA, kPadB, kPadBack, kPadStart};

int character_of(int allegro_key) {
  switch (allegro_key) {
    case KEY_SPACE:
      return ' ';
    case KEY_ENTER:
      return '\r';
    case KEY_ESC:
      return 27;
    case KEY_P:
      return 'p';
    case KEY_Y:
      return 'y';
    case KEY_N:
      return 'n';
    default:
      return 0;
  }
}

unsigned bit_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_A:
      return kPadA;
    case SDL_CONTROLLER_BUTTON_B:
      return kPadB;
    case SDL_CONTROLLER_BUTTON_BACK:
      return kPadBack;
    case SDL_CONTROLLER_BUTTON_START:
      return kPadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return kPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return kPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return kPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return kPadRight;
    default:
      return 0;
  }
}

int slot_of(int bit) {
  int slot = 0;
  while (bit > 1) {
    bit >>= 1;
    ++slot;
  }
  return slot;
}

// Every pad together steers: the first that pushes an axis wins it.
void publish_direction() {
  int x = 0;
  int y = 0;
  for (const Pad& p : pads) {
    if (!p.controller) continue;
    const PadDirection d = pad_direction(p.buttons, p.stick_x, p.stick_y);
    if (x == 0) x = d.x;
    if (y == 0) y = d.y;
  }
  const int was_x = pad_x.exchange(x);
  const int was_y = pad_y.exchange(y);
  // A stick moving within one direction is nothing new to a waiting screen.
  if (was_x != x || was_y != y) note_input();
}

void press_button(unsigned bit, bool down) {
  const int slot = slot_of(static_cast<int>(bit));
  if (down) {
    const int k = pad_button_key(static_cast<PadButton>(bit), static_cast<PadKeys>(pad_keys.load()));
    if (k == 0) return;
    held_key[slot] = k;
    input_key(k, character_of(k), true);
  } else if (held_key[slot]) {
    input_key(held_key[slot], 0, false);
    held_key[slot] = 0;
  }
}

void open_pad(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  for (Pad& p : pads) {
    if (p.controller) continue;
    p.controller = SDL_GameControllerOpen(device_index);
    if (!p.controller) return;
    p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.controller));
    p.buttons = 0;
    p.stick_x = p.stick_y = 0;
    return;
  }
}

Pad* pad_of(SDL_JoystickID id) {
  for (Pad& p : pads) {
    if (p.controller && p.id == id) return &p;
  }
  return nullptr;
}

// A pad pulled out lets go of everything it held: Kiv stops.
void close_pad(Pad& p) {
  for (PadButton b : kKeyButtons) {
    if (p.buttons & b) press_button(b, false);
  }
  SDL_GameControllerClose(p.controller);
  p = Pad();
  publish_direction();
}

bool any_pad() {
  return std::any_of(std::begin(pads), std::end(pads), [](const Pad& p) { return p.controller; });
}

}  // namespace

void start_pads() {
  // The layer reads the pads itself, at its own pace; SDL would otherwise
  // poll them every millisecond while it waits for events.
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
  pads_on = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!pads_on) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open_pad(i);
  start_test_pad();
}

void stop_pads() {
  if (!pads_on) return;
  stop_test_pad();
  for (Pad& p : pads) {
    if (p.controller) close_pad(p);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  pads_on = false;
}

void pad_event(const void* sdl_event) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdl_event);
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (!pad_of(SDL_JoystickGetDeviceInstanceID(e.cdevice.which))) open_pad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (Pad* p = pad_of(e.cdevice.which)) close_pad(*p);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* p = pad_of(e.cbutton.which);
      const unsigned bit = bit_of(e.cbutton.button);
      if (!p || bit == 0) break;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (down == ((p->buttons & bit) != 0)) break;
      p->buttons = down ? p->buttons | bit : p->buttons & ~bit;
      if (std::find(std::begin(kKeyButtons), std::end(kKeyButtons), bit) != std::end(kKeyButtons)) {
        press_button(bit, down);
      }
      publish_direction();
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* p = pad_of(e.caxis.which);
      if (!p) break;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) p->stick_x = e.caxis.value;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) p->stick_y = e.caxis.value;
      publish_direction();
      break;
    }
    default:
      break;
  }
}

int pad_timeout() {
  if (!pads_on) return -1;
  // The tests' pad is read as often as a pad, plugged in or not.
  return any_pad() || test_pad_on() ? kPadReadMs : kPadLookMs;
}

void poll_pads() {
  if (!pads_on) return;
  read_test_pad();
  SDL_GameControllerUpdate();
}

}  // namespace display_layer

void set_pad_keys(PadKeys keys) { display_layer::pad_keys = keys; }
