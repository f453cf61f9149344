/*
 * Checks two controllers that each work on a plain list of references: one ticks off tasks in list
 * order, the other shows a single map region and hides the rest. Each fixture creates its
 * controller in SetUp, and its helpers build rows or regions and append them to the controller's
 * list, so the order of the helper calls is the list order. The tests then read the state of the
 * whole list as a vector of flags after each operation. Both controllers are also called through
 * the type registry by operation name.
 */
#include "FrameworkTestSupport.h"

#include "game/framework/GameTaskManager.h"
#include "game/framework/GameUITask.h"
#include "game/framework/MapRegionsController.h"

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/core/TypeRegistry.h"

namespace frameworktest {
namespace {

using Game::Scripts::Gameplay::MapRegion;
using Game::Scripts::Gameplay::MapRegionsController;
using Game::Scripts::Gameplay::UI::GameTaskManager;
using Game::Scripts::Gameplay::UI::GameUITask;

// Compared with == against the label's colour, so the components have to be the same float values,
// here about 0.922 for green and 0.016 for blue.
constexpr Color kYellow{1, 235.f / 255, 4.f / 255, 1};

// Each test starts with a manager whose list is empty and adds the rows it needs.
class TaskListTest : public FrameworkTest {
protected:
    // A row with its toggle, label and hidden "done" object, listed on the manager.
    GameUITask& AddTask(const std::string& name) {
        // The task is wired after its component has been added, and the label and the "done"
        // object become children of the row.
        GameObject& row = NewObject(name);
        Ref<GameUITask> task = row.AddComponent<GameUITask>();
        task->toggle = row.AddComponent<Toggle>();
        task->textLabel = NewObject(name + "Label", &row).AddComponent<Text>();
        GameObject& done = NewObject(name + "Done", &row);
        // Hidden at the start, so that seeing it active later proves the task has shown it.
        done.SetActive(false);
        task->textCompleteLabel = done;
        // The position in this list decides when CompleteCurrentTask reaches the task.
        manager->gameTasks.push_back(task);
        return *task;
    }
    // Which tasks show as done, each checked on all four of its marks.
    std::vector<bool> Done() const {
        std::vector<bool> out;
        for (const Ref<GameUITask>& t : manager->gameTasks) {
            // The three visible marks have to agree with IsComplete in both directions. A task
            // flagged as complete whose label kept its colour fails here, and so does one that
            // shows all its marks without the flag.
            const bool shown = t->toggle->isOn() && t->textLabel->color == kYellow && t->textCompleteLabel->activeSelf();
            EXPECT_EQ(shown, t->IsComplete) << t->gameObject().name;
            out.push_back(t->IsComplete);
        }
        return out;
    }

    void SetUp() override {
        FrameworkTest::SetUp();
        manager = NewObject("Tasks").AddComponent<GameTaskManager>().get();
    }
    // Not owned: the component belongs to its GameObject, and SetUp points this at a new one for
    // each test.
    GameTaskManager* manager = nullptr;
};

// With three tasks, three calls fill the list from the front. The fourth call finds no open task
// and has to leave everything as it is, without reporting an error.
TEST_F(TaskListTest, CurrentTaskIsTickedOffInListOrderUntilAllAreDone) {
    AddTask("Elevator");
    AddTask("Jetpack");
    AddTask("Roof");
    EXPECT_EQ(Done(), (std::vector<bool>{false, false, false}));
    manager->CompleteCurrentTask();
    EXPECT_EQ(Done(), (std::vector<bool>{true, false, false}));
    manager->CompleteCurrentTask();
    manager->CompleteCurrentTask();
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, true}));
    // Nothing is left to tick off: nothing happens.
    manager->CompleteCurrentTask();
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(errors.empty());
}

// Jetpack at index 1 is completed out of turn. The next call still takes Elevator at index 0, and
// the one after it passes over Jetpack to Roof at index 2, so two calls are enough to finish the
// list.
TEST_F(TaskListTest, TaskCompletedDirectlyIsSkippedByTheCurrentTask) {
    AddTask("Elevator");
    GameUITask& jetpack = AddTask("Jetpack");
    AddTask("Roof");
    manager->CompleteTask(jetpack);
    EXPECT_EQ(Done(), (std::vector<bool>{false, true, false}));
    manager->CompleteCurrentTask();
    manager->CompleteCurrentTask();
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, true}));
    manager->CompleteTask(jetpack);  // again: no further effect
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, true}));
}

TEST_F(TaskListTest, EmptyListAndSceneCallDoNothingHarmful) {
    // The list has no entries yet, so there is no current task to find.
    manager->CompleteCurrentTask();
    // Bound by name, as a scene or the runner calls it.
    AddTask("Only");
    // The operation is looked up by its text name and gets the manager as the target, and has the
    // same effect as the direct call.
    TypeRegistry::Get().Of<GameTaskManager>().FindOperation("CompleteCurrentTask")->call(*manager);
    EXPECT_EQ(Done(), (std::vector<bool>{true}));
    EXPECT_TRUE(errors.empty());
}

// Keeps listed and unlisted regions apart, since the controller knows only the regions in its
// list.
class MapRegionsTest : public FrameworkTest {
protected:
    // With `listed` false the region exists in the world but the controller has no entry for it.
    MapRegion& Region(const std::string& name, bool listed = true) {
        Ref<MapRegion> region = NewObject(name).AddComponent<MapRegion>();
        if (listed) controller->mapRegions.push_back(region);
        return *region;
    }
    // The flags come in the order of the argument, not of the controller's list, so an unlisted
    // region can be included.
    std::vector<bool> Active(const std::vector<MapRegion*>& regions) const {
        std::vector<bool> out;
        for (MapRegion* r : regions) out.push_back(r->gameObject().activeSelf());
        return out;
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        controller = NewObject("Map").AddComponent<MapRegionsController>().get();
    }
    MapRegionsController* controller = nullptr;
};

TEST_F(MapRegionsTest, TurnOffAllWithoutShowsOneRegionAndKeepsTheList) {
    MapRegion& city = Region("City");
    MapRegion& port = Region("Port");
    MapRegion& hills = Region("Hills");
    MapRegion& island = Region("Island", /*listed=*/false);
    const std::vector<MapRegion*> all{&city, &port, &hills, &island};
    // A copy taken before the first operation. Hiding a region must neither remove it from the
    // list nor reorder it.
    const auto listed = controller->mapRegions;

    controller->TurnOffRegion(city);
    // City is already off and stays off, Port is kept, and Hills is turned off. Island is not in
    // the list, so the call does not touch it and it stays visible.
    controller->TurnOffAllWithout(port);
    EXPECT_EQ(Active(all), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(controller->mapRegions, listed);

    // Island is hidden first, so that finding it visible afterwards proves the next call turned it
    // on.
    controller->TurnOffRegion(island);
    controller->TurnOffAllWithout(island);  // not listed: shown, every listed region hidden
    EXPECT_EQ(Active(all), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(controller->mapRegions, listed);

    // Turning a region on leaves the others alone: Island stays visible beside Hills.
    controller->TurnOnRegion(hills);
    EXPECT_EQ(Active(all), (std::vector<bool>{false, false, true, true}));
}

// The operations that take a region are bound by name with the region as argument, as a scene
// button "@map:MapRegionsController.TurnOffAllWithout(@port)" does; an empty one stops the call.
TEST_F(MapRegionsTest, RegionOperationsAreBoundWithTheRegionAsArgument) {
    MapRegion& city = Region("City");
    MapRegion& port = Region("Port");
    const OperationInfo* op = TypeRegistry::Get().Of<MapRegionsController>().FindOperation("TurnOffAllWithout");
    // An operation that takes an argument has its type recorded, and callWith below relies on
    // that.
    ASSERT_TRUE(op && op->argType);
    // The argument is handed over as the address of a Ref<MapRegion>, even when that reference is
    // empty, as in the last check.
    Ref<MapRegion> arg(port);
    op->callWith(*controller, &arg);
    EXPECT_EQ(Active({&city, &port}), (std::vector<bool>{false, true}));
    Ref<MapRegion> none;
    EXPECT_THROW(op->callWith(*controller, &none), MissingReferenceError);
}

}  // namespace
}  // namespace frameworktest
