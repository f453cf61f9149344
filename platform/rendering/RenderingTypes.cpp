/*
 * Describes rendering's assets, records, enum and components to the type registry by text name,
 * then adds the rendering system to the current world. Each registration ties a name to a member
 * pointer, and for some fields to a setter as well. The core types are registered first, and a
 * flag makes later calls return at once.
 */
#include "platform/rendering/RenderingTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rendering/BlurEffect.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/RenderingSystem.h"
#include "platform/rendering/Texture.h"
#include "platform/rendering/VignetteEffect.h"
#include "platform/rendering/VintageEffect.h"
#include "platform/scene/SceneFile.h"

namespace engine {

void RegisterRenderingTypes() {
    static bool done = false;
    if (done) return;
    // The flag is set before the work starts, so a call that comes back here during registration
    // returns instead of registering twice.
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterAsset<Texture>("Texture");
    r.RegisterRecord<MaterialColor>("MaterialColor").Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
    r.RegisterRecord<MaterialFloat>("MaterialFloat").Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
    r.RegisterAsset<Material>("Material")
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("colors", &Material::colors)
        .Field("floats", &Material::floats)
        .Field("keywords", &Material::keywords);
    // The second argument is the type's registered name, so it has to match the string given to
    // RegisterAsset above.
    SceneFile::RegisterAssetCategory("materials", "Material");
    SceneFile::RegisterAssetCategory("textures", "Texture");

    // shared_ is private and can be named here only because Renderer declares this function a
    // friend. The setter goes along with the member because SetSharedMaterials also drops the
    // instances in use, which a plain write to shared_ would not do.
    r.RegisterComponent<Renderer>("Renderer").Field("materials", &Renderer::shared_, &Renderer::SetSharedMaterials);
    // Renderer is given as the base type, and the materials field is not listed a second time.
    r.RegisterComponent<MeshRenderer, Renderer>("MeshRenderer");

    r.RegisterEnum<LightShadows>("LightShadows",
                                 {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    r.RegisterComponent<Light>("Light")
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("color", &Light::color);

    r.RegisterComponent<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("layerCullDistances", &Camera::layerCullDistances_, &Camera::SetLayerCullDistances);

    // The casts on the operations pick the overload that takes no arguments; a bare member pointer
    // would be ambiguous for an overloaded name.
    r.RegisterComponent<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("isPlaying", &ParticleSystem::playing_, &ParticleSystem::SetPlaying)
        .Operation("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play))
        .Operation("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
        .Operation("Pause", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Pause))
        .Operation("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear));

    r.RegisterComponent<BlurEffect>("BlurEffect").Field("iterations", &BlurEffect::iterations).Field("spread", &BlurEffect::spread);
    r.RegisterComponent<VignetteEffect>("VignetteEffect")
        .Field("center", &VignetteEffect::center)
        .Field("intensity", &VignetteEffect::intensity);
    r.RegisterComponent<VintageEffect>("VintageEffect").Field("amount", &VintageEffect::amount);

    // The system is a function-local static that the world gets by reference, and the flag above
    // keeps it from being added twice.
    World::Current().AddSystem(RenderingSystem::Get());
}

}  // namespace engine
