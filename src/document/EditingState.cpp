#include "document/EditingState.h"

EditingState &Editing()
{
    static EditingState state;
    return state;
}
