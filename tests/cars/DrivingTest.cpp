// The player's seat: boarding, switching cars and leaving keep the cars' vehicle status and the
// driver's vehicle in step; speed values come from the cars.
#include "CarsFixture.h"

namespace carstest {
namespace {

TEST_F(CarsTest, BoardingSwitchingAndLeavingKeepStatusAndDriverInStep) {
    Vehicle& green = Car("Green");
    Vehicle& red = Car("Red");
    VehicleDriver& sam = Player();
    sam.gameObject().SetActive(false);  // a hidden player still has the seat
    EXPECT_EQ(green.status, VehicleStatus::AI);
    EXPECT_FALSE(Driving::Driven());
    EXPECT_EQ(sam.speed(), 0);

    Driving::Board(green);
    Driving::SetSpeed(green, 60);
    EXPECT_EQ(green.status, VehicleStatus::Player);
    EXPECT_EQ(sam.vehicle.get(), &green);
    EXPECT_EQ(sam.speed(), 60);
    EXPECT_EQ(Driving::Driven().get(), &green);

    Driving::Board(red);  // only one car is the player's
    EXPECT_EQ(green.status, VehicleStatus::AI);
    EXPECT_EQ(red.status, VehicleStatus::Player);
    EXPECT_EQ(sam.vehicle.get(), &red);
    EXPECT_EQ(sam.speed(), 0);

    Driving::Unboard();
    EXPECT_EQ(red.status, VehicleStatus::AI);
    EXPECT_FALSE(sam.vehicle);
    EXPECT_FALSE(Driving::Driven());
    EXPECT_EQ(green.speed, 60);  // leaving a car does not change what it reports
    EXPECT_TRUE(errors.empty());
}

TEST_F(CarsTest, BoardingByObjectFindsTheCarAboveAndRefusesObjectsWithoutOne) {
    Vehicle& car = Car("Car");
    GameObject& body = *GameObject::Create("Body");
    body.transform().SetParent(&car.transform());
    GameObject& lamp = *GameObject::Create("Lamp");
    VehicleDriver& sam = Player();

    EXPECT_FALSE(Driving::Board(lamp));
    EXPECT_FALSE(Driving::SetSpeed(lamp, 10));
    EXPECT_FALSE(sam.vehicle);

    EXPECT_TRUE(Driving::Board(body));
    EXPECT_TRUE(Driving::SetSpeed(body, 75));
    EXPECT_EQ(car.status, VehicleStatus::Player);
    EXPECT_EQ(sam.speed(), 75);
}

TEST_F(CarsTest, ADestroyedCarLeavesThePlayerOnFoot) {
    Vehicle& car = Car("Car");
    VehicleDriver& sam = Player();
    Driving::Board(car);
    Destroy(car.gameObject());
    Frames();
    EXPECT_FALSE(sam.vehicle);
    EXPECT_EQ(sam.speed(), 0);
    EXPECT_FALSE(Driving::Driven());
    Driving::Unboard();  // nothing left to leave: harmless
    EXPECT_TRUE(errors.empty());
}

TEST_F(CarsTest, BoardingWithoutADriverStillSeatsThePlayer) {
    Vehicle& car = Car("Car", Vector3(5, 0, 0));
    EXPECT_FALSE(Driving::PlayerPosition());
    Driving::Board(car);
    EXPECT_EQ(car.status, VehicleStatus::Player);
    ASSERT_TRUE(Driving::PlayerPosition());
    EXPECT_EQ(*Driving::PlayerPosition(), Vector3(5, 0, 0));
}

}  // namespace
}  // namespace carstest
