#include "game/register.h"

#include "platform/app/PlatformTypes.h"

// Each game class has one registration function at the end of its source file (its scene-facing
// surface). They are listed here by subsystem; a class registers after the classes it derives from.
// -- registration functions --

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPlatformTypes();
    // -- registration calls --
}
