#include "AppState.h"

AppState &App()
{
    static AppState state;
    return state;
}

void setInterfaceLanguage(int language)
{
    App().APL = language == 1 ? 1 : 0;
}
