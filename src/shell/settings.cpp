// The one settings record of the run.
#include "shell/settings.h"

Settings settings;
