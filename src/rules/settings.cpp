// The one settings record of the run.
#include "rules/settings.h"

Settings settings;
