// The editor loop (placeholder until the editor lands).
#include "editor/editor.h"

void run_editor() {}
