/*
 * Connects the tween code to the engine in one call that acts only the first time; a repeated call
 * would otherwise hand the same TweenSystem to the world again and register both enumerations
 * twice.
 */
#include "platform/tween/TweenTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

void RegisterTweenTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    World::Current().AddSystem(TweenSystem::Get());
    TypeRegistry& r = TypeRegistry::Get();
    r.RegisterEnum<Ease>("Ease", EaseNames());
    r.RegisterEnum<LoopType>("LoopType", {{"Restart", LoopType::Restart},
                                          {"Yoyo", LoopType::Yoyo},
                                          {"Incremental", LoopType::Incremental}});
}

}  // namespace engine
