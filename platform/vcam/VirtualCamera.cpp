/*
 * Keeps one list of the enabled virtual cameras and picks the live one from it on each request, so
 * a changed priority counts at the next call of Live.
 */
#include "platform/vcam/VirtualCamera.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// Virtual cameras enabled on active objects; each leaves on OnDisable (also when destroyed).
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t enableCounter = 0;

void Forget(VirtualCamera* camera) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}
}  // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    // With priorities 10, 10 and 5, enabled in that order, the second camera wins: it ties with
    // the first on priority and has the higher enabledOrder_.
    for (VirtualCamera* c : Enabled())
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledOrder_ > best->enabledOrder_))
            best = c;
    return best;
}

void VirtualCamera::OnEnable() {
    enabledOrder_ = ++enableCounter;
    // Removing the camera before adding it keeps it in the list at most once.
    Forget(this);
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() { Forget(this); }

VirtualCamera::~VirtualCamera() { Forget(this); }

void VirtualCamera::UpdatePose() {
    Transform& t = transform();
    if (follow) t.SetPosition(follow->position() + followOffset);
    // Aims from the position set by the line above, so following must come before looking.
    if (lookAt && SqrMagnitude(lookAt->position() - t.position()) > 1e-8f) t.LookAt(lookAt->position());
}

}  // namespace engine
