#include "game/register.h"

#include "platform/app/PlatformTypes.h"

// Each folder's Components.def lists its component types, base types first; a new component costs
// its two files and one line there. The lists are read twice: to declare each RegisterNAME()
// (defined at the end of the class's source file), then to call them in order.
#define SAMCITY_COMPONENT(T) void Register##T();
#include "game/Components.def"
#undef SAMCITY_COMPONENT

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPlatformTypes();
#define SAMCITY_COMPONENT(T) Register##T();
#include "game/Components.def"
#undef SAMCITY_COMPONENT
}
