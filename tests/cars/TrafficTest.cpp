// Traffic: a car removes itself once the player has left it behind, unless its self-removal is off
// or the player drives it; and the package's types as scene files write them.
#include "CarsFixture.h"

#include "platform/cars/FollowCamera.h"
#include "platform/cars/TrafficAIController.h"
#include "platform/cars/TrafficSelfRemoval.h"
#include "platform/scene/SceneFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace carstest {
namespace {

// Builds a car that removes itself beyond 100 units. The tests place cars on either side of that
// distance, so changing it changes which ones count as near.
TrafficSelfRemoval& TrafficCar(const std::string& name, const Vector3& position) {
    Vehicle& car = CarsTest::Car(name, position);
    TrafficSelfRemoval& removal = *car.gameObject().AddComponent<TrafficSelfRemoval>();
    removal.removeDistance = 100;
    return removal;
}

TEST_F(CarsTest, TrafficLeftBehindRemovesItselfUnlessKeptOrDriven) {
    VehicleDriver& sam = Player(Vector3(0));
    Ref<GameObject> passed = TrafficCar("Passed", Vector3(50, 0, 0)).gameObject();
    Ref<GameObject> police = TrafficCar("Police", Vector3(60, 0, 0)).gameObject();
    Ref<GameObject> taken = TrafficCar("Taken", Vector3(70, 0, 0)).gameObject();
    Ref<GameObject> distant = TrafficCar("Distant", Vector3(500, 0, 0)).gameObject();
    // This frame marks the cars at 50, 60 and 70 as seen, while the one at 500 stays unseen. It
    // has to run before the player moves away, because a car never seen is not removed.
    Frames();
    EXPECT_TRUE(passed->GetComponent<TrafficSelfRemoval>()->seen);
    EXPECT_FALSE(distant->GetComponent<TrafficSelfRemoval>()->seen);

    police->GetComponent<TrafficSelfRemoval>()->SetEnabled(false);  // it gives chase
    Driving::Board(*taken->GetComponent<Vehicle>());
    // Car and driver are moved to the same spot, so the player is at -300 whichever of the two is
    // asked. Police is then 360 away and Distant 800, both far beyond 100; being disabled saves
    // the first and never having been seen saves the second.
    taken->transform().SetPosition(Vector3(-300, 0, 0));  // the player drives off in it
    sam.transform().SetPosition(Vector3(-300, 0, 0));
    Frames();

    EXPECT_FALSE(passed);  // was near, now 350 away
    EXPECT_TRUE(police);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(distant);  // never near the player: placed cars far away stay until met

    Driving::Unboard();  // left on the spot: near the player, so it stays
    Frames();
    EXPECT_TRUE(taken);
    EXPECT_TRUE(errors.empty());
}

// With neither a driver nor a boarded car there is no player position to measure from, so even a
// car at the origin is not marked as seen.
TEST_F(CarsTest, WithoutAPlayerNoTrafficIsRemoved) {
    Ref<GameObject> car = TrafficCar("Car", Vector3(0)).gameObject();
    Frames(3);
    EXPECT_TRUE(car);
    EXPECT_FALSE(car->GetComponent<TrafficSelfRemoval>()->seen);
}

TEST_F(CarsTest, SceneFilesNameTheCarTypesAndTheirFields) {
    const auto file = std::filesystem::temp_directory_path() / ("cars_scene_" + std::to_string(getpid()) + ".json");
    // References may point forward: sam names "@car" before the car is listed. The temporary
    // stream closes the file at the end of the statement, so it is complete when read.
    std::ofstream(file) << R"({"objects": [
      { "id": "sam", "name": "Sam", "tag": "dambul",
        "components": [ { "type": "VehicleDriver", "vehicle": "@car" } ] },
      { "id": "car", "name": "Car",
        "components": [ { "type": "Vehicle", "speed": 42, "status": "Player" }, { "type": "TrafficSelfRemoval" } ] },
      { "id": "cam", "name": "Camera", "components": [
          { "type": "FollowCamera", "target": "@sam", "distance": 3.18, "targetOffset": [0, 1.66, 0] } ] },
      { "id": "ai", "name": "AI", "active": false,
        "components": [ { "type": "TrafficAIController", "maxPedestrians": 20, "maxVehicles": 12 } ] }
    ]})";
    std::string error;
    auto loaded = SceneFile::ReadScene(file, error);
    // Removed before the assertion, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << error;
    World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());

    GameObject& sam = *GameObject::Find("Sam");
    Vehicle& car = *GameObject::Find("Car")->GetComponent<Vehicle>();
    EXPECT_EQ(car.status, VehicleStatus::Player);
    // The driver has no speed in the file; the 42 comes from the car its reference was resolved
    // to.
    EXPECT_EQ(sam.GetComponent<VehicleDriver>()->speed(), 42);
    FollowCamera& camera = *GameObject::Find("Camera")->GetComponent<FollowCamera>();
    EXPECT_EQ(camera.target.get(), &sam.transform());
    EXPECT_FLOAT_EQ(camera.distance, 3.18f);

    EXPECT_FALSE(TrafficAIController::Running());  // its object is inactive: no traffic
    // The walk also reaches components on inactive objects. Activating the object inside it is
    // what makes the later Running check pass, so that check also proves the controller was found.
    World::Current().ForEachLiveComponent([](Component& c) {
        if (auto* ai = dynamic_cast<TrafficAIController*>(&c)) {
            EXPECT_EQ(ai->maxVehicles, 12);
            EXPECT_EQ(ai->maxPedestrians, 20);
            ai->gameObject().SetActive(true);
        }
    });
    EXPECT_TRUE(TrafficAIController::Running());

    // No Board call was made in this test: leaving works from the status and vehicle reference
    // that the scene file set.
    Driving::Unboard();
    EXPECT_EQ(car.status, VehicleStatus::AI);
    EXPECT_FALSE(sam.GetComponent<VehicleDriver>()->vehicle);
}

}  // namespace
}  // namespace carstest
