#pragma once
// WaypointManager: the HUD's waypoint markers, an ordered list of markers that each point at a
// target object and carry a hide flag. Game code addresses a marker by its index in the list
// (marker 0 tracks the story target); to show a marker is to clear its flag, to hide it is to set it.
//
// An index outside the list is an error (std::out_of_range naming the index and the list size): the
// engine's containment logs it and stops the calling operation there, as a missing reference would.
//
// Every frame (LateUpdate) the manager works out, for each marker, whether it is drawn this frame: a
// marker is on screen when it is not hidden, its target exists and is active, and the main camera
// sees the target (or there is no main camera). A hidden marker is never drawn; its target may
// still move.
//
// WaypointManager::Current() answers the manager of the running game: the one that woke most
// recently and still exists, else any live one (also on an inactive object), else none.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <vector>

namespace engine {

struct WaypointMarker {
    Ref<Transform> target;  // the object the marker points at
    bool hide = false;      // set: the marker is not shown
    bool onScreen = false;  // run-time: drawn in the last frame
    Vector3 screenPosition{0};  // run-time: where, in screen pixels (z = depth), when drawn
};

class WaypointManager final : public Component {
public:
    std::vector<WaypointMarker> markers;

    // The manager of the running game, or an empty Ref when there is none.
    static Ref<WaypointManager> Current();

    int markerCount() const { return static_cast<int>(markers.size()); }
    // The marker at `index`; throws std::out_of_range outside the list.
    WaypointMarker& Marker(int index);
    const WaypointMarker& Marker(int index) const;

    void ShowMarker(int index) { SetHidden(index, false); }
    void HideMarker(int index) { SetHidden(index, true); }
    void SetHidden(int index, bool hidden);
    bool IsHidden(int index) const { return Marker(index).hide; }
    // Points marker `index` at a new target (shown or hidden as before).
    void SetTarget(int index, Ref<Transform> target);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend void RegisterHudTypes();
    void Place(WaypointMarker& marker) const;
};

}  // namespace engine
