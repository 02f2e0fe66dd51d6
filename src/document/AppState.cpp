#include "document/AppState.h"

AppState &App()
{
    static AppState state;
    return state;
}

