#include "game/CamelRace.h"
#include "memory/ReviewHistory.h"
