#include "platform/app/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/rendering/RenderingTypes.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"

namespace engine {

void RegisterPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    SceneManager::Install();
    RegisterPhysicsTypes();
    RegisterInputTypes();
    RegisterRenderingTypes();
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterTweenTypes();
}

}  // namespace engine
