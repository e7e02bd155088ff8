// Kiv-Edit, the map editor.
#pragma once

void run_editor();
