#pragma once
// Sound assets made in code for the suites that register the audio types: a clip kept by the running
// world as a scene's clips are, and a source holding a new clip.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <string>
#include <utility>

namespace testsupport {

// A clip named `name`, `length` seconds long, owned by the running world.
inline engine::Ref<engine::AudioClip> Clip(const std::string& name, float length = 0) {
    auto made = engine::TypeRegistry::Get().Create(engine::TypeRegistry::Get().Of<engine::AudioClip>());
    auto* clip = static_cast<engine::AudioClip*>(made.get());
    clip->name = name;
    clip->length = length;
    engine::World::Current().KeepAsset(std::move(made));
    return engine::Ref<engine::AudioClip>(clip);
}

// A new AudioSource on `on` holding a new clip of `length` seconds, named `clip` or, without one,
// "<object name> Clip".
inline engine::Ref<engine::AudioSource> Speaker(engine::GameObject& on, float length, const std::string& clip = {}) {
    engine::Ref<engine::AudioSource> source = on.AddComponent<engine::AudioSource>();
    source->clip = Clip(clip.empty() ? on.name + " Clip" : clip, length);
    return source;
}

}  // namespace testsupport
