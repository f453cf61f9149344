/*
 * Holds the in-world advert SDK's state in one function-local object, which the setters write and
 * trace and the getters read. The calls don't check one another, so consent, initialisation and
 * camera can come in any order.
 */
#include "platform/ads/InWorldAds.h"

#include "platform/core/Debug.h"
#include "platform/core/TypeDesc.h"
#include "platform/rendering/Camera.h"

#include <string>

namespace engine {
namespace {
struct InWorldState {
    bool initialized = false;
    bool gdprConsent = false;
    Ref<Camera> camera;
    int cameraChanges = 0;
};
InWorldState& S() {
    static InWorldState state;
    return state;
}
}  // namespace

void InWorldAds::SetGdprConsent(bool consent) {
    S().gdprConsent = consent;
    Trace::Emit(TraceKind::Ads, std::string("in-world ads GDPR consent ") + (consent ? "true" : "false"));
}

void InWorldAds::Init() {
    S().initialized = true;
    Trace::Emit(TraceKind::Ads, "in-world ads initialised");
}

void InWorldAds::Terminate() {
    // Consent, camera and the change count outlive termination; ResetRun is what clears them.
    S().initialized = false;
    Trace::Emit(TraceKind::Ads, "in-world ads terminated");
}

void InWorldAds::SetMainCamera(const Ref<Camera>& camera) {
    // Setting the same camera again still counts as a change below.
    S().camera = camera;
    ++S().cameraChanges;
    Trace::Emit(TraceKind::Ads, "in-world ads camera " + ReferenceText(camera.get()));
}

bool InWorldAds::initialized() { return S().initialized; }
bool InWorldAds::gdprConsent() { return S().gdprConsent; }
Ref<Camera> InWorldAds::mainCamera() { return S().camera; }
int InWorldAds::cameraChanges() { return S().cameraChanges; }
void InWorldAds::ResetRun() { S() = InWorldState{}; }

}  // namespace engine
