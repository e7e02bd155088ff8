// The end-to-end tests' way in for a game controller: when GLOOMHAUNT_TEST_PAD
// names a FIFO, a virtual pad is plugged in and the tests work it through the
// FIFO, one command a line:
//   press NAME, release NAME    NAME: a b back start up down left right
//   axis leftx|lefty VALUE      -32768 to 32767
//   unplug, plug
// The pad comes and goes through SDL as a real one does. Other lines, and
// presses while it is pulled out, are ignored; nothing is printed. Without
// the variable none of this runs.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/layer.h"

namespace display_layer {

namespace {

int fifo = -1;
SDL_Joystick* joystick = nullptr;  // the layer's own hold on the virtual pad
char line[128];
std::size_t line_length = 0;
bool line_too_long = false;

struct Named {
  const char* name;
  int index;
};
constexpr Named kButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
constexpr Named kAxes[] = {{"leftx", SDL_CONTROLLER_AXIS_LEFTX},
                           {"lefty", SDL_CONTROLLER_AXIS_LEFTY}};

template <std::size_t N>
int index_of(const Named (&table)[N], const char* name) {
  if (!name) return -1;
  for (const Named& n : table) {
    if (std::strcmp(n.name, name) == 0) return n.index;
  }
  return -1;
}

// SDL's virtual controller maps its buttons and axes onto the controller's
// own numbering, so an index above is the joystick's index too.
void plug() {
  if (joystick) return;
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device >= 0) joystick = SDL_JoystickOpen(device);
}

void unplug() {
  if (!joystick) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  }
  SDL_JoystickClose(joystick);
  joystick = nullptr;
}

void obey(char* text) {
  char* rest = nullptr;
  const char* word = strtok_r(text, " \t\r", &rest);
  const char* name = strtok_r(nullptr, " \t\r", &rest);
  if (!word) return;
  if (std::strcmp(word, "plug") == 0) {
    plug();
  } else if (std::strcmp(word, "unplug") == 0) {
    unplug();
  } else if (!joystick) {
    return;
  } else if (std::strcmp(word, "press") == 0 || std::strcmp(word, "release") == 0) {
    const int button = index_of(kButtons, name);
    if (button >= 0) SDL_JoystickSetVirtualButton(joystick, button, word[0] == 'p');
  } else if (std::strcmp(word, "axis") == 0) {
    const int axis = index_of(kAxes, name);
    const char* value = strtok_r(nullptr, " \t\r", &rest);
    if (axis < 0 || !value) return;
    const long v = std::clamp(std::strtol(value, nullptr, 10), -32768L, 32767L);
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(v));
  }
}

}  // namespace

void start_test_pad() {
  const char* path = std::getenv("GLOOMHAUNT_TEST_PAD");
  if (!path || !*path) return;
  // Not blocked by a FIFO with no writer yet; with none, reads find nothing.
  fifo = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fifo < 0) return;
  plug();
}

void stop_test_pad() {
  if (fifo < 0) return;
  unplug();
  close(fifo);
  fifo = -1;
}

bool test_pad_on() { return fifo >= 0; }

void read_test_pad() {
  if (fifo < 0) return;
  char chunk[256];
  for (;;) {
    const ssize_t n = read(fifo, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // Nothing more for now (EAGAIN), or no writer (0): the FIFO stays open
    // for the next one.
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) {
      if (chunk[i] != '\n') {
        if (line_length + 1 < sizeof line) {
          line[line_length++] = chunk[i];
        } else {
          line_too_long = true;
        }
        continue;
      }
      line[line_length] = '\0';
      if (!line_too_long) obey(line);
      line_length = 0;
      line_too_long = false;
    }
  }
}

}  // namespace display_layer
