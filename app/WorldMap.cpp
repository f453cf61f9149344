/*
 * Keeps a trail of the player's positions, copies the live world into plain lists of footprints
 * and markers, and renders those lists as SVG text. Sample feeds the trail frame by frame, Capture
 * walks the loaded scenes and copies the trail in, and Svg draws from the copy alone. Svg gets one
 * Projection from Fit, and the shapes, labels and scale bar go through it, so they agree on
 * position and size. List order carries meaning: Capture sorts footprints largest first, Svg
 * paints in that order, and the trigger labels are placed in the reverse order.
 */
#include "app/WorldMap.h"

#include "app/Svg.h"
#include "game/economy/Point.h"
#include "game/story/Mission_Script.h"
#include "game/vehicles/FlyingCar.h"
#include "game/vehicles/HeliMovement_MultiplePads.h"
#include "game/vehicles/HeliPadFlight.h"
#include "game/vehicles/Helicopter.h"
#include "game/vehicles/Samalot.h"
#include "platform/cars/Vehicle.h"
#include "platform/cars/VehicleDriver.h"
#include "platform/character/CharacterInput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/hud/WaypointManager.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace samcity {
using namespace engine;

namespace {

// The player robot carries this tag in every scene; coin pickups and triggers count it.
constexpr std::string_view kPlayerTag = "dambul";
// A jump longer than this within one frame is a teleport, not a move: the path breaks there.
constexpr float kPathJump = 30;
constexpr float kPathStep = 0.25f;  // samples closer than this to the last one are dropped

// The player robot: the object with its tag, else (a level without the tag) the object its input drives.
GameObject* FindPlayer() {
    if (const Ref<GameObject> tagged = GameObject::FindWithTag(kPlayerTag)) return tagged.get();
    const Ref<CharacterInput> input = FindObjectOfType<CharacterInput>();
    return input ? &input->gameObject() : nullptr;
}

// Height is dropped and the world's z lands in the point's y, so every `.y` of a MapPoint below is
// a world z.
MapPoint Flat(const Vector3& v) { return {v.x, v.z}; }

// An object that faces straight up or down has next to no forward left on the map. Dividing by
// that length would give a wild or undefined direction, so it counts as facing +z.
MapPoint Heading(const Transform& t) {
    MapPoint f = Flat(t.forward());
    const float length = glm::length(f);
    return length > 1e-4f ? f / length : MapPoint(0, 1);
}

WorldMap::Footprint FootprintOf(const GameObject& go, const Shape& s) {
    WorldMap::Footprint f;
    f.name = go.name;
    switch (s.kind) {
        case Shape::Kind::Box: {
            // The box seen from above: its outline through the two axes that lie flattest.
            const glm::vec3 ax = s.axes[0] * s.halfExtents.x, ay = s.axes[1] * s.halfExtents.y,
                            az = s.axes[2] * s.halfExtents.z;
            // The outline starts from the box's x and z half edges, and its y half edge replaces
            // one that stands steeper. A box rolled onto its side has ax pointing up and ay lying
            // flat, so ay and az span its outline. The length test keeps out a y edge that is
            // exactly vertical, which would squash the outline to a line.
            glm::vec3 a = ax, b = az;
            if (std::fabs(ax.y) > std::fabs(ay.y) && glm::length(Flat(ay)) > 0) a = ay;
            else if (std::fabs(az.y) > std::fabs(ay.y) && glm::length(Flat(ay)) > 0) b = ay;
            const MapPoint c = Flat(s.center), u = Flat(a), v = Flat(b);
            f.center = c;
            // The corners run round the outline, so the polygon does not cross itself and
            // neighbours in the list share a side. With u = (2, 0) and v = (0, 1) around the
            // origin they are (2, 1), (2, -1), (-2, -1), (-2, 1). The area sort in Capture relies
            // on this order.
            f.corners = {c + u + v, c + u - v, c - u - v, c - u + v};
            break;
        }
        case Shape::Kind::Sphere:
            f.round = true;
            f.center = Flat(s.center);
            f.radius = s.radius;
            break;
        case Shape::Kind::Capsule: {
            f.round = true;
            f.center = Flat((s.segmentA + s.segmentB) * 0.5f);
            // A capsule becomes the circle that encloses its flattened shape. Upright, both ends
            // fall on one point and the plain radius stays; lying flat with radius 0.5 and ends 2
            // apart, the circle has radius 1.5.
            f.radius = s.radius + glm::length(Flat(s.segmentA - s.segmentB)) * 0.5f;
            break;
        }
    }
    return f;
}

}  // namespace

// Where the player is: the car he drives, else himself, else (aboard a flying vehicle, with Sam
// hidden) the object that carries the player's tag then.
const GameObject* PlayerBody() {
    if (const GameObject* player = FindPlayer()) {
        // A driver component alone is not enough: the car stands in for the player only while it
        // reports that he drives it. Otherwise his own object is the answer.
        if (const Ref<VehicleDriver> driver = player->GetComponent<VehicleDriver>();
            driver && driver->vehicle && driver->vehicle->drivenByPlayer())
            return &driver->vehicle->gameObject();
        return player;
    }
    // Aboard: the vehicle among those tagged "Player" whose own camera is on.
    const GameObject* any = nullptr;
    for (const Ref<GameObject>& vehicle : GameObject::FindGameObjectsWithTag("Player")) {
        // The first tagged object is kept in case no camera is on. With nothing tagged the result
        // is null, and callers must check for it.
        if (!any) any = vehicle.get();
        if (const Ref<Camera> camera = vehicle->GetComponentInChildren<Camera>(); camera && camera->enabled())
            return vehicle.get();
    }
    return any;
}

// Nothing is recorded while the world is not running or no player is found; the old segments then
// stay as they are. A segment is created with its first point in it and so is never empty, which
// the back() and front() calls here and in Svg depend on.
void PathTrail::Sample() {
    World& world = World::Current();
    if (!world.running()) return;
    const std::string scene = SceneManager::GetActiveScene().name();
    // The reset comes before the player lookup, so the old scene's points are gone even when the
    // new scene has no player yet.
    if (scene != scene_) {
        segments_.clear();
        scene_ = scene;
    }
    const GameObject* player = PlayerBody();
    if (!player) return;
    const MapPoint at = Flat(player->transform().position());
    // The empty test must come first, since back() on an empty list is undefined. A distance of
    // exactly 30 still counts as a move.
    if (segments_.empty() || glm::distance(segments_.back().back(), at) > kPathJump) {
        segments_.push_back({at});
        return;
    }
    // The distance is taken to the last point kept, not to the last frame, so slow movement adds
    // up. At 0.1 units a frame along a line, the third frame is 0.3 away and is kept.
    if (glm::distance(segments_.back().back(), at) >= kPathStep) segments_.back().push_back(at);
}

// Cars, coins and waypoints are left out of the bounds, so a far one does not widen the view.
MapFocus WorldMap::AroundPath() const {
    MapPoint lo{0}, hi{0};
    bool any = false;
    // The first point sets both bounds. Starting from the zeros above would pull the origin into
    // every view.
    auto add = [&](MapPoint p) {
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
    };
    for (const auto& segment : path)
        for (const auto& p : segment) add(p);
    for (const auto* list : {&players, &targets})
        for (const auto& m : *list) add(m.at);
    MapFocus focus;
    focus.center = (lo + hi) * 0.5f;
    // Half the longer side plus 15 percent, and never under 40. Points spread 100 by 60 give 50 *
    // 1.15 = 57.5; with no points at all the view is 40 units to each side of the origin.
    focus.radius = std::max(40.f, std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f * 1.15f);
    return focus;
}

WorldMap WorldMap::Capture(const PathTrail& trail) {
    WorldMap map;
    map.gameTime = Time::time;
    World& world = World::Current();
    const std::string active = world.running() ? SceneManager::GetActiveScene().name() : std::string();
    // This filters only the list of names. The walk below visits each loaded scene, so active
    // objects in DontDestroyOnLoad are still drawn although its name is not shown.
    for (const auto& scene : world.scenes())
        if (scene->GetRootGameObjects().empty() || scene->name() == "DontDestroyOnLoad") continue;
        else if (scene->name() == active) map.scenes.insert(map.scenes.begin(), scene->name());
        else map.scenes.push_back(scene->name());

    // The flying vehicles are the objects their boarding components fly (and the pad helicopter
    // flies itself); the other cars are the objects with a car controller.
    std::set<const GameObject*> flying;
    // Kept apart from the flying set until the walk is over: an object with a car controller may
    // be visited before the component that marks it as flying.
    std::vector<const GameObject*> vehicles;
    for (const auto& scene : world.scenes()) {
        // A depth-first walk with its own stack. Roots and children are pushed in reverse so that
        // they are popped in scene order, each parent before its children; the stable sorts below
        // keep that order among equal areas.
        std::vector<GameObject*> stack(scene->GetRootGameObjects().rbegin(), scene->GetRootGameObjects().rend());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (!go->activeInHierarchy()) continue;  // nor its children
            const auto& children = go->transform().children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());

            // Each enabled collider gives its own footprint, so an object with two of them appears
            // twice under one name. Solid colliders attached to a dynamic body are skipped, while
            // triggers are listed whatever they are attached to.
            for (const Ref<Collider>& c : go->GetComponents<Collider>()) {
                if (!c->enabled()) continue;
                if (c->isTrigger) map.triggers.push_back(FootprintOf(*go, c->shape()));
                else if (!c->attachment().dynamic) map.statics.push_back(FootprintOf(*go, c->shape()));
            }
            const Marker marker{go->name, Flat(go->transform().position()), Heading(go->transform())};
            // What goes into the set is the object being flown, not the one carrying the boarding
            // component. Being a set, it holds a helicopter once even when several components lead
            // to it.
            if (const Ref<Helicopter> h = go->GetComponent<Helicopter>(); h && h->Helic) flying.insert(h->Helic.get());
            if (const Ref<Samalot> s = go->GetComponent<Samalot>(); s && s->Helic) flying.insert(s->Helic.get());
            // Here the flying object is the parent of the one with the component; without a parent
            // nothing is added.
            if (go->GetComponent<FlyingCar>() && go->transform().parent())
                flying.insert(&go->transform().parent()->gameObject());
            if (go->GetComponent<HeliPadFlight>() || go->GetComponent<HeliMovement_MultiplePads>()) flying.insert(go);
            if (go->GetComponent<Vehicle>()) vehicles.push_back(go);
            // A Point with any other trigerNumber gets no coin marker.
            if (const Ref<Point> point = go->GetComponent<Point>(); point && point->trigerNumber == 4)
                map.coins.push_back(marker);
            if (const Ref<Mission_Script> story = go->GetComponent<Mission_Script>()) {
                // If several active objects carry a Mission_Script, the last one visited sets the
                // step, while each adds its own active target. The fixed heading has no effect, as
                // targets are drawn as rings.
                map.storyStep = story->tiv;
                if (story->Target && story->Target->activeInHierarchy())
                    map.targets.push_back(Marker{story->Target->name, Flat(story->Target->transform().position()), MapPoint(0, 1)});
            }
        }
    }
    // The marker comes from FindPlayer but the trail from PlayerBody. While the player drives, the
    // path therefore follows the car and the marker stays on his own object.
    if (const GameObject* player = FindPlayer())
        map.players.push_back(Marker{player->name, Flat(player->transform().position()), Heading(player->transform())});
    // Activity is tested again because these objects were reached through references from others,
    // and the walk may have skipped them as inactive.
    for (const GameObject* go : flying)
        if (go->activeInHierarchy())
            map.flying.push_back(Marker{go->name, Flat(go->transform().position()), Heading(go->transform())});
    // The set is ordered by address, which can differ from run to run. Sorting by name gives the
    // drawing and its labels a steadier order.
    std::sort(map.flying.begin(), map.flying.end(), [](const Marker& a, const Marker& b) { return a.name < b.name; });
    // A flying vehicle that also has a car controller is left out here, so it is drawn once, as
    // flying.
    for (const GameObject* go : vehicles)
        if (!flying.count(go))
            map.cars.push_back(Marker{go->name, Flat(go->transform().position()), Heading(go->transform())});
    if (const Ref<WaypointManager> hud = WaypointManager::Current())
        for (const WaypointMarker& m : hud->markers)
            if (!m.hide && m.target && m.target->gameObject().activeInHierarchy())
                map.waypoints.push_back(Marker{m.target->gameObject().name, Flat(m.target->position()), MapPoint(0, 1)});
    map.path = trail.segments();
    // Largest footprints first, so the small ones stay visible on top of them.
    auto area = [](const Footprint& f) {
        if (f.round) return f.radius * f.radius * 3.1416f;
        // Two neighbouring sides, multiplied. For the corners (2, 1), (2, -1), (-2, -1) they are 2
        // and 4, so the area is 8. The value only ranks footprints, so it may run high for the
        // skewed outline of a tilted box.
        const MapPoint u = f.corners[0] - f.corners[1], v = f.corners[1] - f.corners[2];
        return glm::length(u) * glm::length(v);
    };
    std::stable_sort(map.statics.begin(), map.statics.end(), [&](auto& a, auto& b) { return area(a) > area(b); });
    std::stable_sort(map.triggers.begin(), map.triggers.end(), [&](auto& a, auto& b) { return area(a) > area(b); });
    return map;
}

namespace {

constexpr double kMapSide = 900;    // the longer side of the map, in pixels
constexpr double kMargin = 20;
constexpr double kHeader = 64;
constexpr double kLegendWidth = 262;

// These are attribute lists for the SVG elements. The map and the legend share them, so a change
// here reaches both. The target's inner dot and the mark label colours are written out where they
// are used and must be changed along with them.
const char* kStatic = R"(fill="#c8c8c8" stroke="#8a8a8a" stroke-width="0.8")";
const char* kTrigger = R"(fill="#2e9d4b" fill-opacity="0.08" stroke="#2e9d4b" stroke-width="1.2")";
const char* kPath = R"(fill="none" stroke="#1f5fd1" stroke-width="2" stroke-dasharray="5 3" stroke-linejoin="round")";
const char* kJump = R"(stroke="#1f5fd1" stroke-opacity="0.35" stroke-width="1" stroke-dasharray="1 4")";
const char* kPlayer = R"(fill="#1f5fd1" stroke="#ffffff" stroke-width="1.5")";
const char* kCar = R"(fill="#e8831a" stroke="#6b3a06" stroke-width="1")";
const char* kFlying = R"(fill="#8e44ad" stroke="#3d1452" stroke-width="1")";
const char* kCoin = R"(fill="#f2c200" stroke="#8a6d00" stroke-width="1")";
const char* kTarget = R"(fill="none" stroke="#d62728" stroke-width="3")";
const char* kWaypoint = R"(fill="#d62728" stroke="#ffffff" stroke-width="1")";
// With the stroke painted first, the white outline lies under the letters and keeps them readable
// over shapes. The font size must match the size passed to the label helper in Svg, which reserves
// room by it.
const char* kLabel = R"(font-size="10" fill="#1d5e2e" paint-order="stroke" stroke="#ffffff" stroke-width="3")";
std::string MarkLabel(std::string_view fill) {
    return fmt::format(R"(font-size="11" font-weight="bold" fill="{}" paint-order="stroke" stroke="#ffffff" stroke-width="3")", fill);
}

// World (x, z) to picture pixels.
struct Projection {
    MapPoint min{0}, max{0};
    double scale = 1;
    double X(float x) const { return kMargin + (x - min.x) * scale; }
    // SVG's y grows downwards while z should grow upwards, hence the subtraction from the top
    // edge. For a view from 0 to 100 at scale 9, z = 100 lands at 64, just under the header, and z
    // = 0 at 964.
    double Y(float z) const { return kHeader + (max.y - z) * scale; }
    double width() const { return (max.x - min.x) * scale; }
    double height() const { return (max.y - min.y) * scale; }
};

// Growing bounds; lo and hi mean nothing until `any` is set by the first point.
struct Box {
    MapPoint lo{0}, hi{0};
    bool any = false;
    void Add(MapPoint p) {
        // One infinite or undefined coordinate could spoil the bounds and with them the scale of
        // the whole picture, so such points are skipped.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
    }
    void Add(const WorldMap::Footprint& f) {
        if (f.round) {
            Add(f.center - MapPoint(f.radius));
            Add(f.center + MapPoint(f.radius));
        }
        for (const auto& c : f.corners) Add(c);
    }
    // False when either box is empty. With no triggers, markers or path to compare against, no
    // static collider is taken for the ground and all of them are fitted.
    bool Contains(const Box& b) const { return any && b.any && lo.x <= b.lo.x && lo.y <= b.lo.y && hi.x >= b.hi.x && hi.y >= b.hi.y; }
};

// The view: what the map is about (trigger volumes, markers, the path) with the static colliders among
// them; a footprint that covers all of that is the ground, drawn but not fitted.
Projection Fit(const WorldMap& map, const MapFocus* focus) {
    Box box;
    // A focus replaces the fit altogether. Whatever lies outside it is still drawn but cut off by
    // the clip area in Svg.
    if (focus) {
        box.Add(focus->center - MapPoint(focus->radius));
        box.Add(focus->center + MapPoint(focus->radius));
    } else {
        for (const auto& f : map.triggers) box.Add(f);
        for (const auto* list : {&map.players, &map.cars, &map.flying, &map.coins, &map.targets, &map.waypoints})
            for (const auto& m : *list) box.Add(m.at);
        for (const auto& segment : map.path)
            for (const auto& p : segment) box.Add(p);
        // A copy taken before the statics are added, so the ground test does not depend on their
        // order. If the core spans 0 to 50 both ways, a floor from -100 to 200 contains it and is
        // not fitted, while a wall from 48 to 60 does not and widens the view to 60.
        const Box core = box;
        for (const auto& f : map.statics) {
            Box one;
            one.Add(f);
            if (!one.Contains(core)) box.Add(f);
        }
    }
    // With nothing to fit the view falls back to the origin, and the minimum below makes it 20
    // units across.
    if (!box.any) box.lo = box.hi = MapPoint(0);
    // At least 20 units across, and a margin of 4% so markers at the edge stay whole.
    const MapPoint center = (box.lo + box.hi) * 0.5f;
    // These are half sizes, so 0.52 means half the content plus 4 percent of its size in total.
    // Content of 100 by 40 gives 52 by 20.8, and the longer half, 52, sets the scale at 900 / 104,
    // about 8.65 pixels a unit. A focus is taken exactly, with a floor of 1 that keeps the scale
    // finite.
    const MapPoint half = glm::max((box.hi - box.lo) * (focus ? 0.5f : 0.52f), MapPoint(focus ? 1 : 10));
    const float side = std::max(half.x, half.y);
    Projection p;
    // The longer half is used both ways, so the view is square and both axes share one scale;
    // circles stay round.
    p.min = center - MapPoint(side);
    p.max = center + MapPoint(side);
    p.scale = kMapSide / (2.0 * side);
    return p;
}

// Labels that would overlap one placed before are left out (the shape keeps its name as a tooltip).
class Labels {
public:
    Labels(double x0, double y0, double x1, double y1) : area_{x0, y0, x1, y1} {}
    // Returns whether the text may be drawn, and reserves its room only in that case. Whoever asks
    // first wins, so the order of calls is the order of priority.
    bool Place(double x, double y, std::string_view text, double size, bool centred) {
        // The width is an estimate of 0.58 of the font size for each byte: seven ASCII letters at
        // size 11 take about 45 pixels. y is the baseline, so the box reaches up by the font size
        // and 2 pixels down.
        const double w = 0.58 * size * static_cast<double>(text.size()), h = size;
        const Rect r{centred ? x - w / 2 : x, y - h, centred ? x + w / 2 : x + w, y + 2};
        // A label that would stick out of the map is dropped, not shifted. Labels are drawn
        // outside the clip group, so this test is what keeps them off the header and legend.
        if (r.x0 < area_.x0 || r.y0 < area_.y0 || r.x1 > area_.x1 || r.y1 > area_.y1) return false;
        for (const Rect& o : placed_)
            if (r.x0 < o.x1 && o.x0 < r.x1 && r.y0 < o.y1 && o.y0 < r.y1) return false;
        placed_.push_back(r);
        return true;
    }

private:
    struct Rect {
        double x0, y0, x1, y1;
    };
    Rect area_;
    std::vector<Rect> placed_;
};

// The shapes are drawn pointing right, and SVG's rotate turns clockwise on screen, so the
// heading's z is negated. Facing +z, (0, 1), gives -90 and turns the shape to point up.
double Degrees(MapPoint heading) { return std::atan2(-heading.y, heading.x) * 180 / 3.14159265358979; }

// 1, 2 or 5 times a power of ten, about a seventh of the map's width.
double ScaleLength(const Projection& p) {
    // A view 104 units wide wants about 14.9: the power is 10, 50 and 20 are too long, and 10 is
    // chosen. A view 350 wide wants 50 and gets it. The return after the loop covers a logarithm
    // rounded to just above the wanted length.
    const double want = (p.max.x - p.min.x) / 7;
    const double power = std::pow(10.0, std::floor(std::log10(want)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= want) return step * power;
    return power;
}

// Hours, minutes and seconds with one decimal: 3725.5 becomes 1:02:05.5.
std::string Clock(double seconds) {
    const long whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}:{:04.1f}", whole / 3600, whole / 60 % 60, std::fmod(seconds, 60.0));
}

void DrawFootprint(Svg& svg, const Projection& p, const WorldMap::Footprint& f, const char* style) {
    if (f.round) {
        // A floor of 1.5 pixels keeps tiny round colliders visible; at 8.65 pixels a unit, a
        // radius of 0.1 would be under one pixel.
        svg.Circle(p.X(f.center.x), p.Y(f.center.y), std::max(1.5, f.radius * p.scale), style);
        return;
    }
    Svg::Points points;
    for (const auto& c : f.corners) points.emplace_back(p.X(c.x), p.Y(c.y));
    svg.Polygon(points, style);
}

void CarShape(Svg& svg, double x, double y, double angle, std::string_view name) {
    // The shape is laid out around its own origin, and the group turns it first and then moves it
    // into place. Its measures are pixels, so markers keep their size at every zoom.
    svg.BeginGroup(fmt::format("transform=\"translate({:.2f},{:.2f}) rotate({:.1f})\"", x, y, angle), name);
    svg.Rect(-9, -5, 18, 10, kCar);
    svg.Polygon({{9, -4}, {14, 0}, {9, 4}}, kCar);  // the bonnet points where it faces
    svg.EndGroup();
}

void FlyingShape(Svg& svg, double x, double y, double angle, std::string_view name) {
    svg.BeginGroup(fmt::format("transform=\"translate({:.2f},{:.2f}) rotate({:.1f})\"", x, y, angle), name);
    svg.Polygon({{14, 0}, {-8, -10}, {-3, 0}, {-8, 10}}, kFlying);
    svg.EndGroup();
}

void PlayerShape(Svg& svg, double x, double y, double angle, std::string_view name) {
    svg.BeginGroup(fmt::format("transform=\"translate({:.2f},{:.2f}) rotate({:.1f})\"", x, y, angle), name);
    svg.Polygon({{15, 0}, {6, -5}, {6, 5}}, kPlayer);
    // Painted after the triangle, so the disc covers part of its base and the tip stays out as the
    // nose.
    svg.Circle(0, 0, 7, kPlayer);
    svg.EndGroup();
}

void WaypointShape(Svg& svg, double x, double y) {
    // A map pin standing on its point.
    svg.Polygon({{x, y}, {x - 7, y - 14}, {x - 7, y - 20}, {x, y - 26}, {x + 7, y - 20}, {x + 7, y - 14}}, kWaypoint);
    svg.Circle(x, y - 19, 3, R"(fill="#ffffff")");
}

}  // namespace

std::string WorldMap::Svg(const std::string& title, const MapFocus* focus) const {
    const Projection p = Fit(*this, focus);
    const double width = kMargin + p.width() + kMargin + kLegendWidth;
    // The legend box is 400 tall from the header down, so 420 leaves room for it even if the map
    // were made smaller than its present 900.
    const double height = std::max(kHeader + p.height() + kMargin, kHeader + 420.0);
    // Inside this method the plain name Svg means the method itself, so the class needs its
    // namespace. `Svg::Points` further down works without it, because a name before `::` is looked
    // up among types and namespaces only.
    samcity::Svg svg(width, height);
    svg.Rect(0, 0, width, height, R"(fill="#ffffff")");
    svg.Raw(fmt::format(R"(<defs><clipPath id="mapArea"><rect x="{}" y="{}" width="{:.2f}" height="{:.2f}"/></clipPath></defs>)",
                        kMargin, kHeader, p.width(), p.height()));
    svg.Rect(kMargin, kHeader, p.width(), p.height(), R"(fill="#f4f1ea" stroke="#999" stroke-width="1")");

    std::string sceneList;
    for (const auto& s : scenes) sceneList += (sceneList.empty() ? "" : ", ") + s;
    svg.Text(kMargin, 26, title, R"(font-size="18" font-weight="bold" fill="#222")");
    svg.Text(kMargin, 48,
             fmt::format("game time {} ({:.2f} s)   scene {}{}", Clock(gameTime), gameTime,
                         sceneList.empty() ? "none" : sceneList,
                         storyStep >= 0 ? fmt::format("   story step {}", storyStep) : std::string()) +
                 (players.empty() ? std::string()
                                  : fmt::format("   {} at ({:.1f}, {:.1f})", players.front().name, players.front().at.x,
                                                players.front().at.y)),
             R"(font-size="13" fill="#444")");

    // Shapes outside the view, such as ground that was not fitted or anything beyond a focus,
    // would otherwise run over the header and the legend. The group stays open across all the
    // layers and is closed after the players.
    svg.BeginGroup(R"x(clip-path="url(#mapArea)")x");
    svg.BeginGroup(R"(id="statics")", "static colliders");
    for (const auto& f : statics) DrawFootprint(svg, p, f, kStatic);
    svg.EndGroup();
    svg.BeginGroup(R"(id="triggers")", "trigger volumes");
    for (const auto& f : triggers) {
        svg.BeginGroup("", f.name);
        DrawFootprint(svg, p, f, kTrigger);
        svg.EndGroup();
    }
    svg.EndGroup();
    svg.BeginGroup(R"(id="path")", "the player's path since the previous snapshot");
    // Jumps (placed, respawned, boarded) as faint lines, so the order of the pieces shows.
    for (size_t i = 1; i < path.size(); ++i) {
        // Reads the ends of both segments without a test, which holds as long as PathTrail never
        // stores an empty one.
        const MapPoint a = path[i - 1].back(), b = path[i].front();
        svg.Line(p.X(a.x), p.Y(a.y), p.X(b.x), p.Y(b.y), kJump);
    }
    for (const auto& segment : path) {
        Svg::Points points;
        for (const auto& q : segment) points.emplace_back(p.X(q.x), p.Y(q.y));
        if (points.size() == 1) points.push_back(points.front());
        svg.Polyline(points, kPath);
    }
    svg.EndGroup();
    svg.BeginGroup(R"(id="coins")", "coins");
    for (const auto& m : coins) svg.Circle(p.X(m.at.x), p.Y(m.at.y), 4, kCoin);
    svg.EndGroup();
    svg.BeginGroup(R"(id="targets")", "story target");
    for (const auto& m : targets) {
        svg.Circle(p.X(m.at.x), p.Y(m.at.y), 12, kTarget);
        svg.Circle(p.X(m.at.x), p.Y(m.at.y), 4, R"(fill="#d62728")");
    }
    svg.EndGroup();
    svg.BeginGroup(R"(id="waypoints")", "waypoint markers");
    for (const auto& m : waypoints) WaypointShape(svg, p.X(m.at.x), p.Y(m.at.y));
    svg.EndGroup();
    svg.BeginGroup(R"(id="cars")", "cars");
    for (const auto& m : cars) CarShape(svg, p.X(m.at.x), p.Y(m.at.y), Degrees(m.heading), m.name);
    svg.EndGroup();
    svg.BeginGroup(R"(id="flying")", "flying vehicles");
    for (const auto& m : flying) FlyingShape(svg, p.X(m.at.x), p.Y(m.at.y), Degrees(m.heading), m.name);
    svg.EndGroup();
    svg.BeginGroup(R"(id="players")", "the player");
    for (const auto& m : players) PlayerShape(svg, p.X(m.at.x), p.Y(m.at.y), Degrees(m.heading), m.name);
    svg.EndGroup();
    svg.EndGroup();

    // Labels last, above every shape, the most telling first: a later one that would overlap is left out.
    Labels labels(kMargin, kHeader, kMargin + p.width(), kHeader + p.height());
    svg.BeginGroup(R"(id="labels")");
    auto label = [&](double x, double y, const std::string& text, const std::string& style, double size, bool centred) {
        // `size` must equal the font size inside `style`, since the reserved room is worked out
        // from it.
        if (labels.Place(x, y, text, size, centred)) svg.Text(x, y, text, style + (centred ? R"( text-anchor="middle")" : ""));
    };
    for (const auto& m : players) label(p.X(m.at.x) + 12, p.Y(m.at.y) - 10, m.name, MarkLabel("#1f5fd1"), 11, false);
    for (const auto& m : targets) label(p.X(m.at.x) + 14, p.Y(m.at.y) + 16, "target: " + m.name, MarkLabel("#d62728"), 11, false);
    for (const auto* list : {&flying, &cars})
        for (const auto& m : *list) label(p.X(m.at.x) + 12, p.Y(m.at.y) + 14, m.name, MarkLabel("#222"), 11, false);
    // Small volumes first: a big one can carry its name elsewhere less than a small one can.
    for (auto it = triggers.rbegin(); it != triggers.rend(); ++it) {
        const Footprint& f = *it;
        // The label sits centred, 2 pixels above the shape's highest point. For a round volume
        // that is the centre less the radius; for an outline it is the smallest pixel y among its
        // corners, which is the greatest z.
        double top = p.Y(f.center.y) - f.radius * p.scale;
        if (!f.round) {
            top = p.Y(f.corners[0].y);
            for (const auto& c : f.corners) top = std::min(top, p.Y(c.y));
        }
        label(p.X(f.center.x), top - 2, f.name, kLabel, 10, true);
    }
    svg.EndGroup();

    // The scale bar, bottom left of the map.
    const double length = ScaleLength(p);
    const double barX = kMargin + 12, barY = kHeader + p.height() - 14;
    svg.BeginGroup(R"(id="scale")", "scale");
    // The white backing is 68 pixels wider than the bar: 4 at each end and 60 for the figure.
    svg.Rect(barX - 4, barY - 18, length * p.scale + 8 + 60, 26, R"(fill="#ffffff" fill-opacity="0.8")");
    svg.Line(barX, barY, barX + length * p.scale, barY, R"(stroke="#222" stroke-width="3")");
    svg.Line(barX, barY - 5, barX, barY + 3, R"(stroke="#222" stroke-width="2")");
    svg.Line(barX + length * p.scale, barY - 5, barX + length * p.scale, barY + 3, R"(stroke="#222" stroke-width="2")");
    svg.Text(barX + length * p.scale + 6, barY + 4, fmt::format("{:g} m", length), R"(font-size="12" fill="#222")");
    svg.EndGroup();
    // North: z grows upwards.
    svg.Text(kMargin + p.width() - 30, kHeader + 20, "+z \xe2\x86\x91", R"(font-size="12" fill="#444")");

    // The legend, right of the map.
    const double lx = kMargin * 2 + p.width(), ly = kHeader;
    svg.BeginGroup(R"(id="legend")", "legend");
    svg.Rect(lx, ly, kLegendWidth - kMargin + 10, 400, R"(fill="#fafafa" stroke="#bbb")");
    svg.Text(lx + 12, ly + 22, "Legend", R"(font-size="14" font-weight="bold" fill="#222")");
    double row = ly + 50;
    // Each entry draws its symbol a little above the text's baseline and moves 30 pixels down. The
    // ten rows run from 114 to 384 and the box ends at 464, so much longer a list needs a taller
    // box and a greater minimum height.
    auto entry = [&](auto draw, const std::string& text) {
        draw(lx + 24, row - 4);
        svg.Text(lx + 48, row, text, R"(font-size="12" fill="#222")");
        row += 30;
    };
    entry([&](double x, double y) { svg.Rect(x - 10, y - 7, 20, 14, kStatic); },
          fmt::format("static collider ({})", statics.size()));
    entry([&](double x, double y) { svg.Rect(x - 10, y - 7, 20, 14, kTrigger); },
          fmt::format("trigger volume ({})", triggers.size()));
    entry([&](double x, double y) { PlayerShape(svg, x - 3, y, 0, ""); }, fmt::format("player, facing ({})", players.size()));
    entry([&](double x, double y) { CarShape(svg, x - 2, y, 0, ""); }, fmt::format("car, facing ({})", cars.size()));
    entry([&](double x, double y) { FlyingShape(svg, x - 2, y, 0, ""); }, fmt::format("flying vehicle ({})", flying.size()));
    entry([&](double x, double y) {
        svg.Circle(x, y, 9, kTarget);
        svg.Circle(x, y, 3, R"(fill="#d62728")");
    }, fmt::format("story target ({})", targets.size()));
    // The pin stands on the point it is given and reaches 26 pixels up, so it is lowered here to
    // sit about level with its text.
    entry([&](double x, double y) { WaypointShape(svg, x, y + 10); }, fmt::format("waypoint marker ({})", waypoints.size()));
    entry([&](double x, double y) { svg.Circle(x, y, 4, kCoin); }, fmt::format("coin ({})", coins.size()));
    size_t pathPoints = 0;
    for (const auto& segment : path) pathPoints += segment.size();
    entry([&](double x, double y) { svg.Line(x - 12, y, x + 12, y, kPath); },
          fmt::format("path since snapshot ({} pts)", pathPoints));
    entry([&](double x, double y) { svg.Line(x - 12, y, x + 12, y, kJump); }, "jump (placed, boarded)");
    svg.EndGroup();
    return svg.str();
}

}  // namespace samcity
