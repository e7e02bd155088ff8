// The game menu: Start Game, Custom Game, Options, View High Scores, Credits, Previous Menu.
#pragma once

void run_game_menu();
