// Starting a game: the built-in maze sequence or one custom maze file.
#pragma once

void start_game();
void start_custom_game();
