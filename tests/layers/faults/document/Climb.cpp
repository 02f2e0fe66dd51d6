#include "../shell/PlugIns.h"
