/*
 * Makes audio known to the engine: the clip asset, its scene file category, the source component
 * and the frame system, all behind a run-once flag so that the system is added a single time.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneFile.h"

namespace engine {

void RegisterAudioTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterAsset<AudioClip>("AudioClip").Field("length", &AudioClip::length);
    // The second argument must match the asset name registered just above.
    SceneFile::RegisterAssetCategory("clips", "AudioClip");

    // "isPlaying" reads the stored flag but is written through SetPlaying, since a value put
    // straight into the flag would be overwritten by the next Refresh.
    r.RegisterComponent<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("time", &AudioSource::time)
        .Field("isPlaying", &AudioSource::isPlaying_, &AudioSource::SetPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);

    World::Current().AddSystem(AudioSystem::Get());
}

}  // namespace engine
