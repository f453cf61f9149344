// The commands that play the player's body and hands: moving objects through trigger volumes,
// tapping controls, and the keyboard, axes, touches and mouse.
#include "app/Addressing.h"
#include "app/CommandArgs.h"
#include "app/Runner.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeDesc.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/ColliderBase.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Selectable.h"

#include <cmath>

namespace samcity {
using namespace engine;

namespace {

// Gives up on a command waiting for physics after this many frames of game time standing still.
constexpr int kMaxFramesWithoutStep = 600;
// Room between OBJ and a volume it is placed outside of (touching boxes count as overlapping).
constexpr float kOutsideMargin = 0.1f;

bool TakesPart(const ColliderBase& c) { return c.enabled() && c.gameObject().activeInHierarchy(); }

// The volume of TRIGGER: the bounds of its first trigger collider that takes part (3D or 2D).
Bounds TriggerVolume(GameObject& trigger, std::string_view address) {
    for (const Ref<ColliderBase>& c : trigger.GetComponents<ColliderBase>())
        if (c->isTrigger && TakesPart(*c)) return c->bounds();
    throw ScriptError(std::string(address) + " has no trigger collider that is enabled and active");
}

// Where OBJ's colliders are, as an offset from its position and half sizes; a point when it has none.
struct Extent {
    Vector3 offset{0};
    Vector3 extents{0};
};
Extent ExtentOf(GameObject& go) {
    bool any = false;
    Bounds all;
    for (const Ref<ColliderBase>& c : go.GetComponentsInChildren<ColliderBase>()) {
        if (!TakesPart(*c)) continue;
        const Bounds b = c->bounds();
        if (any)
            all.Encapsulate(b);
        else
            all = b;
        any = true;
    }
    if (!any) return {};
    return {all.center - go.transform().position(), all.extents};
}

// The position that puts OBJ's colliders just outside the volume, beside it at OBJ's height: on the
// side OBJ is on now (along x or z, whichever it is farther out along), or on the -z side when it is
// at the centre. Never above or below, where the ground or a roof would be in the way.
Vector3 JustOutside(GameObject& go, const Bounds& volume) {
    const Extent e = ExtentOf(go);
    const Vector3 from = go.transform().position() + e.offset - volume.center;
    int axis = 2;
    float sign = -1;
    float best = 0;
    for (int i : {0, 2}) {
        const float room = volume.extents[i] + e.extents[i];
        const float out = room > 0 ? std::abs(from[i]) / room : std::abs(from[i]);
        if (out > best + 1e-6f) {
            best = out;
            axis = i;
            sign = from[i] < 0 ? -1.f : 1.f;
        }
    }
    Vector3 place = go.transform().position() + e.offset;
    place[0] = volume.center[0];
    place[2] = volume.center[2];
    place[axis] += sign * (volume.extents[axis] + e.extents[axis] + kOutsideMargin);
    return place - e.offset;
}

Vector3 AtCentre(GameObject& go, const Bounds& volume) { return volume.center - ExtentOf(go).offset; }

std::optional<TouchPhase> ParseTouchPhase(std::string_view word) {
    if (word == "began") return TouchPhase::Began;
    if (word == "moved") return TouchPhase::Moved;
    if (word == "ended") return TouchPhase::Ended;
    if (word == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

KeyCode RequireKey(const std::string& word) {
    const std::string name = Unquote(word);
    if (auto key = ParseKey(name)) return *key;
    throw ScriptError("unknown key " + name + " (key names as W, Space, LeftShift, UpArrow, JoystickButton13)");
}

int MouseButton(const std::string& word) {
    return Count(word, "a mouse button", 2);
}

}  // namespace

void Runner::RunPhysicsSteps(int steps) {
    const PhysicsWorld& physics = PhysicsWorld::Get();
    const int64_t target = physics.stepCount() + steps;
    int idle = 0;
    while (physics.stepCount() < target) {
        if (!World::Current().running()) throw ScriptError("the application is not running");
        const int64_t before = physics.stepCount();
        RunFrames(1);
        idle = physics.stepCount() == before ? idle + 1 : 0;
        if (idle >= kMaxFramesWithoutStep)
            throw ScriptError("no physics step ran in " + std::to_string(kMaxFramesWithoutStep) +
                              " frames (is the time scale 0?)");
    }
}

void Runner::CmdEnter(const ScriptLine& line) {
    Arity(line, 2, 2);
    const HeldObject go(line.words[1]), trigger(line.words[2]);
    const Bounds volume = TriggerVolume(trigger.get(), line.words[2]);
    // A step outside first, so an overlap left over from before is reported as left and the enter
    // below is a fresh one.
    go.get().transform().SetPosition(JustOutside(go.get(), volume));
    RunPhysicsSteps(1);
    go.get().transform().SetPosition(AtCentre(go.get(), TriggerVolume(trigger.get(), line.words[2])));
    RunPhysicsSteps(1);
}

void Runner::CmdLeave(const ScriptLine& line) {
    Arity(line, 2, 2);
    GameObject& go = RequireObject(line.words[1]);
    GameObject& trigger = RequireObject(line.words[2]);
    go.transform().SetPosition(JustOutside(go, TriggerVolume(trigger, line.words[2])));
    RunPhysicsSteps(1);
}

void Runner::CmdWalk(const ScriptLine& line) {
    const auto& w = line.words;
    if (w.size() < 4 || w[2] != "to") UsageError("walk");
    const HeldObject go(w[1]);
    size_t next = 3;
    Vector3 target;
    if (w.size() >= 6 && ParseLiteral(w[3]).IsNumber()) {
        target = Vector3(Number(w[3], "x"), Number(w[4], "y"), Number(w[5], "z"));
        next = 6;
    } else {
        target = RequireObject(w[3]).transform().position();
        next = 4;
    }
    double speed = 5;
    if (next < w.size()) {
        if (w[next] != "speed" || next + 2 != w.size()) UsageError("walk");
        speed = Number(w[next + 1], "a speed in units per second", 0, kMaxSpeed);
        if (speed <= 0) throw ScriptError("the walking speed must be above 0");
    }
    // One straight step per frame; the physics steps of that frame see OBJ where the step put it. The
    // walk is bounded: by the frames its distance takes at this speed (with room for the game moving
    // OBJ on the way), and by a step that moves OBJ at all (far out, a short step is below the float
    // spacing and rounds back to where it was).
    const float step = static_cast<float>(speed * dt_);
    const double distance = glm::distance(go.get().transform().position(), target);
    const double needed = std::ceil(distance / step);
    if (!(needed <= kMaxFrames))
        throw ScriptError("walking " + FormatNumber(distance) + " units at " + FormatNumber(speed) + " units per second takes " +
                          FormatNumber(needed) + " frames of " + FormatNumber(dt_) + " s; one command runs at most " +
                          std::to_string(kMaxFrames));
    const int budget = static_cast<int>(needed) + kMaxFramesWithoutStep;
    for (int frame = 0; glm::distance(go.get().transform().position(), target) > 1e-4f; ++frame) {
        if (!World::Current().running()) throw ScriptError("the application is not running");
        if (frame >= budget)
            throw ScriptError(w[1] + " did not arrive in " + std::to_string(budget) + " frames (the game keeps moving it?)");
        Transform& t = go.get().transform();
        const Vector3 from = t.position();
        const Vector3 to = MoveTowards(from, target, step);
        if (to == from)
            throw ScriptError(w[1] + " makes no progress at " + TypeOf<Vector3>().Format(&from) + ": a step of " +
                              FormatNumber(step) + " is below the float spacing there");
        t.SetPosition(to);
        RunFrames(1);
    }
    // Once more at the end, so a volume it stops in reports the arrival.
    RunPhysicsSteps(1);
}

void Runner::CmdTap(const ScriptLine& line) {
    Arity(line, 1, 1);
    GameObject& go = RequireObject(line.words[1]);
    Ref<Selectable> control = go.GetComponent<Selectable>();
    if (!control) throw ScriptError(line.words[1] + " has no button, toggle or input field");
    ClickResult result;
    World::Current().Guard(control.get(), "click", [&] { result = control->Click(); });
    if (!result) transcript_.Note("tap " + go.Path() + " " + result.Describe());
}

void Runner::CmdKey(const ScriptLine& line) {
    Arity(line, 2, 2);
    const KeyCode key = RequireKey(line.words[2]);
    if (line.words[1] == "down")
        InputFeed::KeyDown(key);
    else if (line.words[1] == "up")
        InputFeed::KeyUp(key);
    else
        UsageError("key");
}

void Runner::CmdAxis(const ScriptLine& line) {
    Arity(line, 2, 2);
    InputFeed::SetAxis(Unquote(line.words[1]), static_cast<float>(Number(line.words[2], "an axis value")));
}

void Runner::CmdTouch(const ScriptLine& line) {
    Arity(line, 4, 4);
    const auto phase = ParseTouchPhase(line.words[1]);
    if (!phase) UsageError("touch");
    InputFeed::Touch(*phase, Count(line.words[2], "a finger number", kMaxFinger), static_cast<float>(Number(line.words[3], "x")),
                     static_cast<float>(Number(line.words[4], "y")));
}

void Runner::CmdMouse(const ScriptLine& line) {
    Arity(line, 2, 2);
    if (line.words[1] == "down") return InputFeed::MouseDown(MouseButton(line.words[2]));
    if (line.words[1] == "up") return InputFeed::MouseUp(MouseButton(line.words[2]));
    InputFeed::MousePosition(static_cast<float>(Number(line.words[1], "x")), static_cast<float>(Number(line.words[2], "y")));
}

void Runner::CmdWheel(const ScriptLine& line) {
    Arity(line, 1, 1);
    InputFeed::Wheel(static_cast<float>(Number(line.words[1], "a wheel value")));
}

}  // namespace samcity
