// Key translation from SDL's scancodes to the library's key codes.
#include "platform/key_map.h"

#include <SDL.h>
#include <allegro.h>

namespace {

// Turns what SDL reports about a key press into the numbers Allegro code expects: a key code, a
// character and a set of shift flags. The three public functions keep no state between calls, so
// each result depends on its arguments alone. Letters and digits are converted by arithmetic on
// their ranges, while other keys go through a table of pairs. The character lookup takes an
// Allegro code, not an SDL one, so a key has to be translated before its character is asked for.
struct KeyPair {
  SDL_Scancode sdl;
  int allegro;
};

// Every key but letters and digits, which are ranges.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_RETURN, KEY_ENTER},       {SDL_SCANCODE_ESCAPE, KEY_ESC},
    {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE}, {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_SPACE, KEY_SPACE},        {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_EQUALS, KEY_EQUALS},      {SDL_SCANCODE_LEFTBRACKET, KEY_OPENBRACE},
    {SDL_SCANCODE_RIGHTBRACKET, KEY_CLOSEBRACE}, {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
    {SDL_SCANCODE_NONUSBACKSLASH, KEY_BACKSLASH2}, {SDL_SCANCODE_NONUSHASH, KEY_BACKSLASH},
    {SDL_SCANCODE_SEMICOLON, KEY_COLON},    {SDL_SCANCODE_APOSTROPHE, KEY_QUOTE},
    {SDL_SCANCODE_GRAVE, KEY_TILDE},        {SDL_SCANCODE_COMMA, KEY_COMMA},
    {SDL_SCANCODE_PERIOD, KEY_STOP},        {SDL_SCANCODE_SLASH, KEY_SLASH},
    {SDL_SCANCODE_CAPSLOCK, KEY_CAPSLOCK},  {SDL_SCANCODE_F1, KEY_F1},
    {SDL_SCANCODE_F2, KEY_F2},              {SDL_SCANCODE_F3, KEY_F3},
    {SDL_SCANCODE_F4, KEY_F4},              {SDL_SCANCODE_F5, KEY_F5},
    {SDL_SCANCODE_F6, KEY_F6},              {SDL_SCANCODE_F7, KEY_F7},
    {SDL_SCANCODE_F8, KEY_F8},              {SDL_SCANCODE_F9, KEY_F9},
    {SDL_SCANCODE_F10, KEY_F10},            {SDL_SCANCODE_F11, KEY_F11},
    {SDL_SCANCODE_F12, KEY_F12},            {SDL_SCANCODE_PRINTSCREEN, KEY_PRTSCR},
    {SDL_SCANCODE_SCROLLLOCK, KEY_SCRLOCK}, {SDL_SCANCODE_PAUSE, KEY_PAUSE},
    {SDL_SCANCODE_INSERT, KEY_INSERT},      {SDL_SCANCODE_HOME, KEY_HOME},
    {SDL_SCANCODE_PAGEUP, KEY_PGUP},        {SDL_SCANCODE_DELETE, KEY_DEL},
    {SDL_SCANCODE_END, KEY_END},            {SDL_SCANCODE_PAGEDOWN, KEY_PGDN},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},        {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_DOWN, KEY_DOWN},          {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUMLOCK}, {SDL_SCANCODE_KP_DIVIDE, KEY_SLASH_PAD},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_ASTERISK}, {SDL_SCANCODE_KP_MINUS, KEY_MINUS_PAD},
    {SDL_SCANCODE_KP_PLUS, KEY_PLUS_PAD},   {SDL_SCANCODE_KP_ENTER, KEY_ENTER_PAD},
    {SDL_SCANCODE_KP_1, KEY_1_PAD},         {SDL_SCANCODE_KP_2, KEY_2_PAD},
    {SDL_SCANCODE_KP_3, KEY_3_PAD},         {SDL_SCANCODE_KP_4, KEY_4_PAD},
    {SDL_SCANCODE_KP_5, KEY_5_PAD},         {SDL_SCANCODE_KP_6, KEY_6_PAD},
    {SDL_SCANCODE_KP_7, KEY_7_PAD},         {SDL_SCANCODE_KP_8, KEY_8_PAD},
    {SDL_SCANCODE_KP_9, KEY_9_PAD},         {SDL_SCANCODE_KP_0, KEY_0_PAD},
    {SDL_SCANCODE_KP_PERIOD, KEY_DEL_PAD},  {SDL_SCANCODE_KP_EQUALS, KEY_EQUALS_PAD},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},     {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
    {SDL_SCANCODE_LALT, KEY_ALT},           {SDL_SCANCODE_LGUI, KEY_LWIN},
    {SDL_SCANCODE_RCTRL, KEY_RCONTROL},     {SDL_SCANCODE_RSHIFT, KEY_RSHIFT},
    {SDL_SCANCODE_RALT, KEY_ALTGR},         {SDL_SCANCODE_RGUI, KEY_RWIN},
    {SDL_SCANCODE_APPLICATION, KEY_MENU},
};

// True for Shift, Ctrl, Alt, AltGr, the logo keys and the lock keys.
bool is_modifier_key(int allegro_key) {
  // Allegro numbers its modifier keys last, from KEY_MODIFIERS up. The menu key falls inside that
  // range but is no modifier, so it is excluded by name.
  return allegro_key >= KEY_MODIFIERS && allegro_key != KEY_MENU;
}

}  // namespace

int allegro_key_code(int sdl_scancode, int sdl_keycode) {
  // Letters follow the layout, so the quit question's Y is the key marked Y.
  if (sdl_keycode >= SDLK_a && sdl_keycode <= SDLK_z) return KEY_A + (sdl_keycode - SDLK_a);
  // Reached when the layout gives no Latin letter, as with a Cyrillic one: the key's position then
  // decides, so the physical A key still yields KEY_A.
  if (sdl_scancode >= SDL_SCANCODE_A && sdl_scancode <= SDL_SCANCODE_Z) {
    return KEY_A + (sdl_scancode - SDL_SCANCODE_A);
  }
  if (sdl_scancode >= SDL_SCANCODE_1 && sdl_scancode <= SDL_SCANCODE_9) {
    return KEY_1 + (sdl_scancode - SDL_SCANCODE_1);
  }
  // SDL places 0 after 9 while Allegro places it before 1, so it can't share the range above.
  if (sdl_scancode == SDL_SCANCODE_0) return KEY_0;
  for (const KeyPair& pair : kKeys) {
    if (pair.sdl == sdl_scancode) return pair.allegro;
  }
  // No Allegro key has code 0, so it marks a key without a counterpart.
  return 0;
}

// Returns -1 for a modifier, 0 for a key without a character, and otherwise the character. The
// order of the tests matters: Ctrl with a letter is settled before typed text is considered.
int key_character(int allegro_key, bool ctrl, int typed) {
  if (is_modifier_key(allegro_key)) return -1;
  // Gives the ASCII control codes: Ctrl+C is 1 + 2 = 3.
  if (ctrl && allegro_key >= KEY_A && allegro_key <= KEY_Z) return 1 + allegro_key - KEY_A;
  // Typed text is ignored while Ctrl is down, so Ctrl+Enter still reaches the switch and gives
  // '\r', and Ctrl+1 gives 0.
  if (typed > 0 && !ctrl) return typed;
  switch (allegro_key) {
    case KEY_ENTER:
    case KEY_ENTER_PAD:
      return '\r';
    case KEY_BACKSPACE:
      return '\b';
    case KEY_TAB:
      return '\t';
    case KEY_ESC:
      return 27;
    case KEY_DEL:
      return 127;
    default:
      return 0;
  }
}

int allegro_shifts(int sdl_modifiers) {
  constexpr struct {
    int sdl;
    int flag;
  } kShifts[] = {
      {KMOD_SHIFT, KB_SHIFT_FLAG},   {KMOD_CTRL, KB_CTRL_FLAG},
      {KMOD_LALT, KB_ALT_FLAG},      {KMOD_RALT, KB_ALT_FLAG},
      {KMOD_LGUI, KB_LWIN_FLAG},     {KMOD_RGUI, KB_RWIN_FLAG},
      {KMOD_NUM, KB_NUMLOCK_FLAG},   {KMOD_CAPS, KB_CAPSLOCK_FLAG},
      {KMOD_SCROLL, KB_SCROLOCK_FLAG},
  };
  int flags = 0;
  for (const auto& s : kShifts) {
    // KMOD_SHIFT and KMOD_CTRL cover both sides, so any overlapping bit counts. Left and right Alt
    // set the same flag, and holding both changes nothing.
    if (sdl_modifiers & s.sdl) flags |= s.flag;
  }
  return flags;
}
