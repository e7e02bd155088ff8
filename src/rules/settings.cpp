// The one settings record of the run.
#include "rules/settings.h"

Settings settings;

const char* const difficulty_names[kDifficultyCount] = {"Easy", "Normal", "Hard"};
