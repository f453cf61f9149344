/*
 * Brings up all platform packages through one call, each package registering its own types. Core
 * comes first because the others build on it, and packages such as audio also add their engine
 * system to the world as they register, so the sequence of calls fixes the order in which those
 * systems are added.
 */
#include "platform/app/PlatformTypes.h"

#include "platform/ads/AdsTypes.h"
#include "platform/aeroplane/AeroplaneTypes.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/birds/BirdsTypes.h"
#include "platform/cars/CarsTypes.h"
#include "platform/character/CharacterTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/hud/HudTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/joystick/JoystickTypes.h"
#include "platform/loader/LoaderTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/rendering/RenderingTypes.h"
#include "platform/review/ReviewTypes.h"
#include "platform/scene/SceneManager.h"
#include "platform/sky/SkyTypes.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/vcam/VcamTypes.h"

namespace engine {

void RegisterPlatformTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of starting over. It is never reset: registration happens once per process, not
    // once per application run.
    done = true;
    RegisterCoreTypes();
    RegisterAdsTypes();
    SceneManager::Install();
    RegisterPhysicsTypes();
    RegisterInputTypes();
    RegisterRenderingTypes();
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterTweenTypes();
    RegisterVcamTypes();
    RegisterJoystickTypes();
    RegisterHudTypes();
    RegisterSkyTypes();
    RegisterBirdsTypes();
    RegisterCharacterTypes();
    RegisterCarsTypes();
    RegisterAeroplaneTypes();
    RegisterAnalyticsTypes();
    RegisterReviewTypes();
    RegisterLoaderTypes();
}

}  // namespace engine
