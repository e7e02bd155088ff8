// Keys of the window system as the library's key[] and key buffer see them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <allegro.h>

#include "platform/key_map.h"
#include "platform/pad_input.h"

namespace {

TEST(KeyMap, KeysBecomeTheLibrarysCodes) {
  const struct {
    SDL_Scancode sc;
    SDL_Keycode sym;
    int want;
  } cases[] = {
      {SDL_SCANCODE_A, SDLK_a, KEY_A},
      {SDL_SCANCODE_Z, SDLK_y, KEY_Y},  // a German Y sits where US keyboards have Z
      {SDL_SCANCODE_Y, SDLK_z, KEY_Z},
      {SDL_SCANCODE_UNKNOWN, SDLK_t, KEY_T},  // a key made up by an input tool
      {SDL_SCANCODE_1, SDLK_1, KEY_1},
      {SDL_SCANCODE_0, SDLK_0, KEY_0},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KEY_ESC},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KEY_ENTER},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KEY_ENTER_PAD},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, KEY_SPACE},
      {SDL_SCANCODE_F10, SDLK_F10, KEY_F10},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KEY_LEFT},
      {SDL_SCANCODE_UP, SDLK_UP, KEY_UP},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KEY_BACKSPACE},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KEY_LSHIFT},
      {SDL_SCANCODE_RALT, SDLK_RALT, KEY_ALTGR},
      {SDL_SCANCODE_KP_7, SDLK_KP_7, KEY_7_PAD},
      {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.want, allegro_key_code(c.sc, c.sym)) << SDL_GetScancodeName(c.sc);
  }
}

TEST(KeyMap, PressesPutTheTypedCharacterInTheBuffer) {
  const struct {
    int key;
    bool ctrl;
    int typed;
    int want;
  } cases[] = {
      {KEY_A, false, 'a', 'a'},
      {KEY_A, false, 'A', 'A'},
      {KEY_2, false, '"', '"'},         // a layout's own symbol
      {KEY_QUOTE, false, 0xE4, 0xE4},  // a letter beyond ASCII
      {KEY_C, true, 0, 3},             // Ctrl+C
      {KEY_Z, true, 'z', 26},
      {KEY_ENTER, false, 0, '\r'},
      {KEY_BACKSPACE, false, 0, '\b'},
      {KEY_ESC, false, 0, 27},
      {KEY_DEL, false, 0, 127},
      {KEY_LEFT, false, 0, 0},
      {KEY_F10, false, 0, 0},
      {KEY_LSHIFT, false, 0, -1},  // modifiers alone leave no entry
      {KEY_RCONTROL, true, 0, -1},
      {KEY_CAPSLOCK, false, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.want, key_character(c.key, c.ctrl, c.typed)) << "key " << c.key;
  }
}

TEST(KeyMap, ModifiersBecomeShiftFlags) {
  EXPECT_EQ(0, allegro_shifts(KMOD_NONE));
  EXPECT_EQ(KB_SHIFT_FLAG, allegro_shifts(KMOD_LSHIFT));
  EXPECT_EQ(KB_CTRL_FLAG | KB_ALT_FLAG, allegro_shifts(KMOD_RCTRL | KMOD_LALT));
  EXPECT_EQ(KB_NUMLOCK_FLAG | KB_CAPSLOCK_FLAG, allegro_shifts(KMOD_NUM | KMOD_CAPS));
}

TEST(PadInput, DpadAndStickSteerWithTheDpadFirst) {
  const struct {
    unsigned buttons;
    int sx, sy;
    int x, y;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {kPadLeft, 0, 0, -1, 0},
      {kPadDown, 0, 0, 0, 1},
      {kPadUp | kPadRight, 0, 0, 1, -1},
      {kPadLeft | kPadRight, 0, 0, 0, 0},            // both: neither
      {0, 32767, 0, 1, 0},
      {0, -32768, -20000, -1, -1},
      {0, kStickDeadZone - 1, -(kStickDeadZone - 1), 0, 0},  // inside the dead zone
      {kPadLeft, 32767, 0, -1, 0},                   // the d-pad wins its axis
  };
  for (const auto& c : cases) {
    const PadDirection d = pad_direction(c.buttons, c.sx, c.sy);
    EXPECT_EQ(c.x, d.x) << "buttons " << c.buttons << " stick " << c.sx << "," << c.sy;
    EXPECT_EQ(c.y, d.y) << "buttons " << c.buttons << " stick " << c.sx << "," << c.sy;
  }
}

TEST(PadInput, ButtonsAreTheKeysOfTheScreenShown) {
  const struct {
    PadKeys keys;
    int a, b, back, start;
  } cases[] = {
      {kPadKeysMenus, KEY_ENTER, KEY_ESC, KEY_ESC, KEY_P},     // alerts and the file selector too
      {kPadKeysPlay, KEY_SPACE, 0, KEY_ESC, KEY_P},            // B does nothing in play
      {kPadKeysQuestion, KEY_Y, KEY_N, KEY_ESC, KEY_P},
      {kPadKeysName, KEY_RIGHT, KEY_LEFT, KEY_ESC, KEY_ENTER},  // on, back, done
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a, pad_button_key(kPadA, c.keys)) << "screen " << c.keys;
    EXPECT_EQ(c.b, pad_button_key(kPadB, c.keys)) << "screen " << c.keys;
    EXPECT_EQ(c.back, pad_button_key(kPadBack, c.keys)) << "screen " << c.keys;
    EXPECT_EQ(c.start, pad_button_key(kPadStart, c.keys)) << "screen " << c.keys;
    // The d-pad steers through the joystick, never as keys.
    for (PadButton d : {kPadUp, kPadDown, kPadLeft, kPadRight}) {
      EXPECT_EQ(0, pad_button_key(d, c.keys)) << "screen " << c.keys;
    }
  }
}

}  // namespace
