// The keyboard as the library's key[] and key buffer know it: a key of the
// window system becomes the library's key code and the character it types.
#pragma once

// The library's KEY_* code of a key, from its position (SDL scancode) and,
// for letters, the symbol the layout gives it (SDL keycode), so KEY_Y is the
// key that shows Y. 0 for a key the library has no code for.
int allegro_key_code(int sdl_scancode, int sdl_keycode);

// The character a press puts in the key buffer: -1 for a modifier alone (no
// buffer entry), Ctrl+letter 1 to 26, the typed character when there is one,
// else the control character of Enter, Backspace, Tab, Esc and Delete, else 0.
int key_character(int allegro_key, bool ctrl, int typed);

// The library's KB_*_FLAG shift flags of SDL's modifier state.
int allegro_shifts(int sdl_modifiers);
