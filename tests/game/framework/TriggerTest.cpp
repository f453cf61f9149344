/*
 * Follows a collision from the physics step to the listeners. A zone's event source reports an
 * object that enters, stays or leaves. A Trigger subscribed to that source searches the object for
 * the component types in its tables and calls the listeners registered for each type it finds. The
 * fixture records both ends, the source's events in `reports` and the listener calls in `calls`,
 * so a test can tell an event that was not raised from one that matched no listener. Visitors are
 * moved by setting their position, and nothing is reported until the next Step.
 */
#include "FrameworkTestSupport.h"

#include "game/framework/Trigger.h"
#include "game/framework/TriggerEventsHandler2D.h"
#include "game/framework/TriggerEventsHandler3D.h"
#include "game/framework/TriggerGizmo.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace frameworktest {
namespace {

using namespace Game::Scripts::Components::Triggers;
using Lines = std::vector<std::string>;

// Listened component types; `label` tells instances apart in the call log.
class Kind : public Component {
public:
    std::string label;
};
// Marker and Badge are siblings, so neither matches a listener of the other. SpecialMarker is
// there to be found through its base type Marker.
class Marker : public Kind {};
class Badge : public Kind {};
class SpecialMarker : public Marker {};

// "Listener:label" for every listener call, in call order.
Lines calls;

// Offers two operations on one target, so delegates can differ by operation alone as well as by
// target.
class Listener : public Component {
public:
    std::function<void(Listener&, Trigger&)> then;  // runs after the call is logged
    // The cast to a reference throws if the component handed over is not a Kind, so a wrong match
    // cannot be logged as a right one.
    void Heard(Trigger& trigger, Component& found) {
        calls.push_back(gameObject().name + ":" + dynamic_cast<Kind&>(found).label);
        if (then) then(*this, trigger);
    }
    // Leaves out the label, which makes its log entry different from that of Heard for the same
    // component.
    void Echo(Trigger&, Component&) { calls.push_back(gameObject().name + ":echo"); }
    // Builds a new delegate on each call. Removal still finds the registered one, because
    // delegates with the same target and operation compare equal.
    TriggerDelegate heard() { return {this, &Listener::Heard}; }
    TriggerDelegate echo() { return {this, &Listener::Echo}; }
};

// Zones lie at the origin and visitors wait at x = 10. Zones are made first and dispatchers
// second, since a dispatcher needs its source when it is enabled.
class TriggerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The call log is a global, so it would carry entries over from the test before.
        calls.clear();
        reports.clear();
    }

    // A 3D trigger volume of size 4 at the origin with its event source; every event it raises is
    // logged in `reports` as "Enter:Object".
    TriggerEventsHandler3D& Zone3D() {
        // A size of 4 around the origin reaches from -2 to 2 on each axis. A visitor of size 1 at
        // x = 10 begins at 9.5, well outside.
        GameObject& zone = NewObject("Zone");
        zone.AddComponent<BoxCollider>()->isTrigger = true;
        zone.GetComponent<BoxCollider>()->size = Vector3(4);
        return Watched(*zone.AddComponent<TriggerEventsHandler3D>());
    }
    TriggerEventsHandler2D& Zone2D(bool raiseOnStay) {
        GameObject& zone = NewObject("Zone2D");
        Ref<BoxCollider2D> box = zone.AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = Vector2(4);
        Ref<TriggerEventsHandler2D> handler = zone.AddComponent<TriggerEventsHandler2D>();
        // The 2D source passes stay events on only with this switch set, and the tests use it both
        // ways.
        handler->_raiseOnStayEvent = raiseOnStay;
        return Watched(*handler);
    }
    // Takes and returns the concrete handler type, so the caller can still set members of the 2D
    // or 3D class. It adds one subscriber to each of the three events, which the tests that count
    // subscribers have to allow for.
    template <class H>
    H& Watched(H& handler) {
        // The delegate keeps the bare pointer `what`, which works because string literals last for
        // the whole program. It also keeps the fixture, whose `reports` it appends to.
        auto note = [this](const char* what) {
            return Delegate<void(TriggerEventsHandler&, GameObject&)>::FromFunction(
                [this, what](TriggerEventsHandler&, GameObject& o) { reports.push_back(std::string(what) + ":" + o.name); });
        };
        handler.OnEnterTrigger.Subscribe(note("Enter"));
        handler.OnStayInTrigger.Subscribe(note("Stay"));
        handler.OnExitTrigger.Subscribe(note("Exit"));
        return handler;
    }
    // A dispatcher on an object of its own, wired before it is enabled, as a scene would.
    static Trigger& Dispatcher(TriggerEventsHandler& source, const std::string& name = "Dispatcher") {
        GameObject& go = NewObject(name);
        // The trigger subscribes to its source when it is enabled, so `_handler` has to be set
        // while the object is still inactive.
        go.SetActive(false);
        Ref<Trigger> trigger = go.AddComponent<Trigger>();
        trigger->_handler = source;
        go.SetActive(true);
        return *trigger;
    }
    static Listener& NewListener(const std::string& name) { return *NewObject(name).AddComponent<Listener>(); }
    // A solid box of size 1 far from the zones.
    static GameObject& Visitor(const std::string& name, GameObject* parent = nullptr) {
        // The object gets no component to be found by; Carry adds those, in the order in which the
        // test calls it.
        GameObject& go = NewObject(name, parent);
        go.transform().SetPosition(Vector3(10, 0, 0));
        go.AddComponent<BoxCollider>();
        return go;
    }
    template <class K>
    static void Carry(GameObject& go, const std::string& label) {
        // Components are searched in the order they were added, so the order of Carry calls
        // decides which of two equal types is found.
        go.AddComponent<K>()->label = label;
    }
    // The step is what makes the physics notice the move. This first step raises the enter event,
    // and later steps with the object inside raise stay events.
    static void EnterZone(GameObject& go) {
        go.transform().SetPosition(Vector3(0));
        Step();
    }
    // Moves the object back out to where Visitor put it, so the next EnterZone counts as a new
    // entry.
    static void LeaveZone(GameObject& go) {
        go.transform().SetPosition(Vector3(10, 0, 0));
        Step();
    }
    // Hands over the log and leaves an empty one, so each expectation covers only the calls since
    // the last Take.
    static Lines Take() { return std::exchange(calls, {}); }

    // Not emptied by Take, so it holds the events of the whole test unless a test clears it.
    Lines reports;
};

// The listener is in all three tables, so a match on any event would show up in the log.
TEST_F(TriggerTest, ObjectWithoutAListenedTypeCallsNoListener) {
    Trigger& trigger = Dispatcher(Zone3D());
    Listener& a = NewListener("A");
    trigger.AddListenerToEnter<Marker>(a.heard());
    trigger.AddListenerToStay<Marker>(a.heard());
    trigger.AddListenerToExit<Marker>(a.heard());
    // Only the reported object is searched: a Marker on its parent or its child does not count.
    GameObject& holder = NewObject("Holder");
    Carry<Marker>(holder, "parent");
    GameObject& visitor = Visitor("Visitor", &holder);
    Carry<Badge>(visitor, "badge");
    Carry<Marker>(NewObject("Pocket", &visitor), "child");

    EnterZone(visitor);
    // One step beyond the entry, which is what produces the single stay event expected below.
    Step();
    LeaveZone(visitor);
    // The source reports all three events, so the empty call log comes from the search for a
    // Marker and not from a lack of events.
    EXPECT_EQ(reports, (Lines{"Enter:Visitor", "Stay:Visitor", "Exit:Visitor"}));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(errors.empty());
}

// Three orders are nested here, and the test sets each of them against another plausible one, such
// as the order of components on the object.
TEST_F(TriggerTest, MatchesAreCalledInTableOrderThenChainOrderThenSubscriptionOrder) {
    TriggerEventsHandler3D& zone = Zone3D();
    Trigger& first = Dispatcher(zone, "First");
    Trigger& second = Dispatcher(zone, "Second");
    Listener& a = NewListener("A");
    Listener& b = NewListener("B");
    Listener& c = NewListener("C");
    first.AddListenerToEnter<Badge>(a.heard());
    first.AddListenerToEnter<Marker>(a.heard());
    // Joins the existing Badge entry instead of opening a new one. First's table becomes Badge
    // with A and B, then Marker with A, and Second's holds only Marker with C.
    first.AddListenerToEnter<Badge>(b.heard());
    second.AddListenerToEnter<Marker>(c.heard());

    // Components in the opposite order of the table; of two Badges the first is taken; a derived
    // type matches its base's entry.
    GameObject& visitor = Visitor("Visitor");
    Carry<SpecialMarker>(visitor, "special");
    Carry<Badge>(visitor, "badge1");
    Carry<Badge>(visitor, "badge2");
    EnterZone(visitor);
    // Badge comes first although the SpecialMarker was added to the visitor earlier, and "badge2"
    // does not appear. C is last because Second subscribed to the zone after First.
    EXPECT_EQ(Take(), (Lines{"A:badge1", "B:badge1", "A:special", "C:special"}));
    EXPECT_TRUE(errors.empty());
}

// A dispatch collects its listeners before calling any, so a listener may change the tables while
// it runs.
TEST_F(TriggerTest, ListenersChangedDuringDispatchTakeEffectFromTheNextReport) {
    Trigger& trigger = Dispatcher(Zone3D());
    Listener& a = NewListener("A");
    Listener& b = NewListener("B");
    Listener& c = NewListener("C");
    Listener& d = NewListener("D");
    trigger.AddListenerToEnter<Marker>(a.heard());
    trigger.AddListenerToEnter<Marker>(b.heard());
    // The enter table now holds Marker with A and B, then Badge with D.
    trigger.AddListenerToEnter<Badge>(d.heard());
    // A removes itself and D, and adds C; this dispatch still calls what it collected.
    a.then = [&](Listener& self, Trigger& t) {
        t.RemoveListenerFromEnter<Marker>(self.heard());
        t.RemoveListenerFromEnter<Badge>(d.heard());
        t.AddListenerToEnter<Badge>(c.heard());
    };
    GameObject& visitor = Visitor("Visitor");
    Carry<Marker>(visitor, "marker");
    Carry<Badge>(visitor, "badge");

    EnterZone(visitor);
    // B follows A although A has just removed itself, D is called although it has been removed,
    // and C, just added, is not called yet.
    EXPECT_EQ(Take(), (Lines{"A:marker", "B:marker", "D:badge"}));
    LeaveZone(visitor);
    EnterZone(visitor);
    // The tables now hold Marker with B and Badge with C. A is no longer called, so its hook does
    // not run a second time.
    EXPECT_EQ(Take(), (Lines{"B:marker", "C:badge"}));
    EXPECT_TRUE(errors.empty());
}

// Both registered listeners belong to A, one for each type and with different operations, so each
// attempt below can miss in a single respect.
TEST_F(TriggerTest, RemovingAListenerThatIsNotThereChangesNothing) {
    Trigger& trigger = Dispatcher(Zone3D());
    Listener& a = NewListener("A");
    Listener& other = NewListener("Other");
    trigger.AddListenerToEnter<Marker>(a.heard());
    trigger.AddListenerToEnter<Badge>(a.echo());
    GameObject& visitor = Visitor("Visitor");
    Carry<Marker>(visitor, "marker");
    Carry<Badge>(visitor, "badge");

    // The attempts run one after another on the same trigger, and after each the two original
    // listeners have to be called. Removal looks for the exact type: SpecialMarker has no entry,
    // even though a SpecialMarker component would match the Marker entry in a dispatch.
    const std::vector<std::pair<const char*, std::function<void()>>> removals = {
        {"same target, other operation", [&] { trigger.RemoveListenerFromEnter<Marker>(a.echo()); }},
        {"other target, same operation", [&] { trigger.RemoveListenerFromEnter<Marker>(other.heard()); }},
        {"type without an entry", [&] { trigger.RemoveListenerFromEnter<SpecialMarker>(a.heard()); }},
        {"the exit table", [&] { trigger.RemoveListenerFromExit<Marker>(a.heard()); }},
        {"the stay table", [&] { trigger.RemoveListenerFromStay<Badge>(a.echo()); }},
        {"a plain function", [&] {
             // A delegate made from a function has no target object and does not equal a bound
             // one.
             trigger.RemoveListenerFromEnter<Marker>(TriggerDelegate::FromFunction([](Trigger&, Component&) {}));
         }},
    };
    for (const auto& [what, remove] : removals) {
        SCOPED_TRACE(what);
        remove();
        EnterZone(visitor);
        // Leaving makes the next attempt's EnterZone a fresh entry. Exit events call nobody, as
        // the exit table has no listeners.
        LeaveZone(visitor);
        EXPECT_EQ(Take(), (Lines{"A:marker", "A:echo"}));
    }
    EXPECT_TRUE(errors.empty());
}

// The same listener may be registered more than once, and each registration is a call of its own.
TEST_F(TriggerTest, RemovalTakesTheLastEqualListenerAndAnEmptiedEntryLeavesTheTable) {
    Trigger& trigger = Dispatcher(Zone3D());
    Listener& a = NewListener("A");
    Listener& b = NewListener("B");
    GameObject& visitor = Visitor("Visitor");
    Carry<Marker>(visitor, "marker");
    Carry<Badge>(visitor, "badge");
    trigger.AddListenerToEnter<Marker>(a.heard());
    trigger.AddListenerToEnter<Marker>(b.heard());
    trigger.AddListenerToEnter<Marker>(a.heard());  // chained twice: called twice
    trigger.AddListenerToEnter<Badge>(b.heard());
    EnterZone(visitor);
    LeaveZone(visitor);
    EXPECT_EQ(Take(), (Lines{"A:marker", "B:marker", "A:marker", "B:badge"}));

    // The chain A, B, A loses its last element and becomes A, B. Taking the first A instead would
    // leave B, A, which the expectation below tells apart.
    trigger.RemoveListenerFromEnter<Marker>(a.heard());  // a freshly made, equal listener
    EnterZone(visitor);
    LeaveZone(visitor);
    EXPECT_EQ(Take(), (Lines{"A:marker", "B:marker", "B:badge"}));

    // Emptying the Marker entry removes it, so adding again puts Marker after Badge.
    trigger.RemoveListenerFromEnter<Marker>(a.heard());
    // With B gone too, the Marker entry has no listeners left and is dropped from the table.
    trigger.RemoveListenerFromEnter<Marker>(b.heard());
    trigger.AddListenerToEnter<Marker>(a.heard());
    EnterZone(visitor);
    // Before the removals Marker was called ahead of Badge. The order is now reversed, because the
    // new Marker entry was added behind the Badge entry.
    EXPECT_EQ(Take(), (Lines{"B:badge", "A:marker"}));
}

// The 3D source has no switch to set, so that case leaves `raiseOnStay` false and still expects
// its three stay events.
TEST_F(TriggerTest, StayIsPassedOnByThe3DSourceAndBy2DOnlyWhenAsked) {
    struct Case {
        const char* what;
        bool is2D;
        bool raiseOnStay;
        size_t stays;
    };
    for (const Case& c : {Case{"3D", false, false, 3}, Case{"2D, switch off", true, false, 0},
                          Case{"2D, switch on", true, true, 3}}) {
        SCOPED_TRACE(c.what);
        // Each case begins a new run. A zone left over from the case before would report the new
        // visitor too and add lines to the log.
        World::Current().BeginRun();
        calls.clear();
        reports.clear();
        // Casting one branch to the base gives both the same type, so the conditional yields a
        // reference to the handler and not a copy.
        TriggerEventsHandler& zone = c.is2D ? static_cast<TriggerEventsHandler&>(Zone2D(c.raiseOnStay)) : Zone3D();
        Trigger& trigger = Dispatcher(zone);
        Listener& a = NewListener("A");
        trigger.AddListenerToStay<Marker>(a.heard());

        GameObject& visitor = NewObject("Visitor");
        visitor.transform().SetPosition(Vector3(10, 0, 0));
        // The collider has to be of the same physics as the zone, since 2D and 3D colliders do not
        // meet.
        if (c.is2D) visitor.AddComponent<BoxCollider2D>();
        else visitor.AddComponent<BoxCollider>();
        Carry<Marker>(visitor, "marker");
        EnterZone(visitor);
        // The entry used one step, so these three give three stay events, and the step in
        // LeaveZone gives the exit event.
        Step(3);
        LeaveZone(visitor);

        Lines expected{"Enter:Visitor"};
        // Inserts the stay line `stays` times. With 0 nothing is inserted, and the exit event
        // directly follows the enter event.
        expected.insert(expected.end(), c.stays, "Stay:Visitor");
        expected.push_back("Exit:Visitor");
        EXPECT_EQ(reports, expected);
        // The parentheses select the constructor that repeats one value, so 3 gives three equal
        // lines and 0 an empty list.
        EXPECT_EQ(calls, Lines(c.stays, "A:marker"));
    }
    EXPECT_TRUE(errors.empty());
}

// A character's collider on a child of the object that carries its body and its Marker.
TEST_F(TriggerTest, CheckAttachRigidbodyChoosesTheBodysObjectOrTheCollidersOwn) {
    struct Case {
        const char* what;
        bool is2D;
        bool checkAttachRigidbody;
        const char* reported;
        Lines calls;
    };
    // Only the body carries a Marker. With the check the body's object is reported and the
    // listener finds it; without the check the child is reported and the search comes up empty.
    const std::vector<Case> cases = {
        {"3D, check", false, true, "Body", {"A:body"}},
        {"3D, no check", false, false, "Child", {}},
        {"2D, check", true, true, "Body", {"A:body"}},
        {"2D, no check", true, false, "Child", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Current().BeginRun();
        calls.clear();
        reports.clear();
        TriggerEventsHandler* zone = nullptr;
        if (c.is2D) {
            // The switch is set through the concrete type, before the handler is passed on as its
            // base.
            TriggerEventsHandler2D& h = Zone2D(false);
            h.checkAttachRigidbody = c.checkAttachRigidbody;
            zone = &h;
        } else {
            TriggerEventsHandler3D& h = Zone3D();
            h.checkAttachRigidbody = c.checkAttachRigidbody;
            zone = &h;
        }
        Trigger& trigger = Dispatcher(*zone);
        Listener& a = NewListener("A");
        trigger.AddListenerToEnter<Marker>(a.heard());

        GameObject& body = NewObject("Body");
        // A kinematic body goes only where the test puts it, without falling or being pushed.
        if (c.is2D) body.AddComponent<Rigidbody2D>()->isKinematic = true;
        else body.AddComponent<Rigidbody>()->isKinematic = true;
        Carry<Marker>(body, "body");
        GameObject& child = NewObject("Child", &body);
        if (c.is2D) child.AddComponent<BoxCollider2D>();
        else child.AddComponent<BoxCollider>();
        // The body was created at the origin, inside the zone. It has to move out before the first
        // step, or that step would already report an entry.
        body.transform().SetPosition(Vector3(10, 0, 0));
        Step();
        // Makes sure the single event checked below comes from the move that follows.
        ASSERT_TRUE(reports.empty());

        // Moving the body takes the child along, and with it the only collider.
        EnterZone(body);
                EXPECT_EQ(reports, (Lines{std::string("Enter:") + c.reported}));
        EXPECT_EQ(calls, c.calls);
    }
    EXPECT_TRUE(errors.empty());
}

// Counts the subscribers directly as well as the calls, since a leftover subscription could stay
// unnoticed in a single dispatch.
TEST_F(TriggerTest, SubscriptionFollowsTheEnabledState) {
    TriggerEventsHandler3D& zone = Zone3D();
    Trigger& trigger = Dispatcher(zone);
    Listener& a = NewListener("A");
    trigger.AddListenerToEnter<Marker>(a.heard());
    GameObject& visitor = Visitor("Visitor");
    Carry<Marker>(visitor, "marker");
    const size_t watchers = 1;  // the fixture's own report log

    // Every enabling subscribes and every disabling has to undo it. If the old subscriptions
    // stayed, three rounds would leave 1 + 4 = 5 subscribers per event instead of 2.
    for (int i = 0; i < 3; ++i) {
        trigger.SetEnabled(false);
        trigger.SetEnabled(true);
    }
    EXPECT_EQ(zone.OnEnterTrigger.size(), watchers + 1);
    EXPECT_EQ(zone.OnExitTrigger.size(), watchers + 1);
    EXPECT_EQ(zone.OnStayInTrigger.size(), watchers + 1);
    EnterZone(visitor);
    LeaveZone(visitor);
    EXPECT_EQ(Take(), (Lines{"A:marker"}));

    trigger.SetEnabled(false);
    // Only the report log is left, so the entry below is still reported by the source but reaches
    // no listener.
    EXPECT_EQ(zone.OnEnterTrigger.size(), watchers);
    EnterZone(visitor);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(reports.back(), "Enter:Visitor");

    // A dispatcher outliving its source (as at a scene unload) is disabled without a fault.
    trigger.SetEnabled(true);
    // The step lets the destruction take effect, so the source is really gone when the trigger
    // next tries to unsubscribe from it.
    Destroy(zone.gameObject());
    Step();
    trigger.SetEnabled(false);
    Destroy(trigger.gameObject());
    Step();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The trigger types as scene files name them: a dispatcher wired to a source on another object.
TEST_F(TriggerTest, SceneFileWiresDispatcherToItsSource) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const auto file = std::filesystem::temp_directory_path() / ("trigger_scene_" + std::to_string(getpid()) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read back.
    std::ofstream(file) << R"({
      "objects": [
        { "id": "zone", "name": "Zone", "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
            { "type": "TriggerEventsHandler3D", "_collider": "@zone", "checkAttachRigidbody": false } ] },
        { "id": "dispatcher", "name": "Dispatcher", "components": [ { "type": "Trigger", "_handler": "@zone" } ] }
      ]
    })";
    std::string error;
    auto loaded = SceneFile::ReadScene(file, error);
    // Removed before the result is checked, so a failed load does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << error;
    // Moves the loaded objects into the active scene, where Find and the physics can reach them.
    World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());

    GameObject& zoneObject = *GameObject::Find("Zone");
    TriggerEventsHandler3D& zone = *zoneObject.GetComponent<TriggerEventsHandler3D>();
    EXPECT_FALSE(zone.checkAttachRigidbody);
    // "@zone" names an object, and the type of the field selects the component on it: the collider
    // here, the event source for `_handler` below.
    EXPECT_EQ(zone._collider.get(), zoneObject.GetComponent<BoxCollider>().get());
    Trigger& trigger = *GameObject::Find("Dispatcher")->GetComponent<Trigger>();
    EXPECT_EQ(trigger._handler.get(), &zone);

    Listener& a = NewListener("A");
    trigger.AddListenerToEnter<Marker>(a.heard());
    GameObject& visitor = Visitor("Visitor");
    Carry<Marker>(visitor, "marker");
    // Shows that the wiring read from the file works like the one made by Dispatcher.
    EnterZone(visitor);
    EXPECT_EQ(Take(), (Lines{"A:marker"}));
    EXPECT_TRUE(errors.empty());
}

// The gizmo follows the collider that `_collider` refers to, not whichever colliders the object
// happens to have.
TEST_F(TriggerTest, SelectedGizmoDrawsTheColliderVolumeInTranslucentRed) {
    GameObject& go = NewObject("Zone");
    go.transform().SetPosition(Vector3(2, 0, 0));
    Ref<TriggerEventsHandler3D> h3 = go.AddComponent<TriggerEventsHandler3D>();
    Ref<TriggerEventsHandler2D> h2 = go.AddComponent<TriggerEventsHandler2D>();
    // With no collider assigned there is nothing to draw, and the result is empty.
    EXPECT_FALSE(SelectedGizmo(*h3));
    EXPECT_FALSE(SelectedGizmo(*h2));

    Ref<SphereCollider> sphere = go.AddComponent<SphereCollider>();
    sphere->radius = 1.5f;
    sphere->center = Vector3(0, 1, 0);
    h3->_collider = sphere;
    auto g = SelectedGizmo(*h3);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, TriggerGizmo::Kind::Sphere);
    // The object's position (2, 0, 0) plus the collider's centre (0, 1, 0).
    EXPECT_EQ(g->center, Vector3(2, 1, 0));
    EXPECT_EQ(g->radius, 1.5f);
    EXPECT_EQ(g->color, (Color{1, 0, 0, 0.4f}));

    Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
    box->size = Vector3(2, 3, 4);
    // The sphere is still on the object, so the change of shape comes from this reference alone.
    h3->_collider = box;
    g = SelectedGizmo(*h3);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, TriggerGizmo::Kind::Box);
    EXPECT_EQ(g->center, Vector3(2, 0, 0));
    EXPECT_EQ(g->size, Vector3(2, 3, 4));

    Ref<CircleCollider2D> circle = go.AddComponent<CircleCollider2D>();
    circle->radius = 0.7f;
    h2->_collider = circle;
    g = SelectedGizmo(*h2);
    ASSERT_TRUE(g);
    // A 2D circle is drawn as a sphere of the same radius.
    EXPECT_EQ(g->kind, TriggerGizmo::Kind::Sphere);
    EXPECT_EQ(g->radius, 0.7f);

    Ref<BoxCollider2D> box2 = go.AddComponent<BoxCollider2D>();
    box2->size = Vector2(3, 1);
    h2->_collider = box2;
    g = SelectedGizmo(*h2);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, TriggerGizmo::Kind::Box);
    // Only width and height are compared, the two dimensions a 2D box defines.
    EXPECT_EQ(g->size.x, 3.f);
    EXPECT_EQ(g->size.y, 1.f);
}

}  // namespace
}  // namespace frameworktest
