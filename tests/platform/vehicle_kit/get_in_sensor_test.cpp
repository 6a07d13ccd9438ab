/*
 * Seats a player in a car and puts them out again through GetInSensor, checking the button,
 * cameras, driver flag, mesh and collider on the way. build() lays out the scene,
 * stand_at_handle() sets the trigger contact, and each test then flips drive_request and runs a
 * frame before reading seated(). Contact is passed on by physics steps and requests by frames, so
 * both have to run.
 */
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "platform/media/rendering.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/get_in_sensor.h"
#include "platform/vehicle_kit/on_foot_character.h"

using namespace engine;

class GetInTest : public CarTest {
protected:
    SceneObject* car = nullptr;
    SceneObject* handle = nullptr;
    SceneObject* player = nullptr;
    SceneObject* button = nullptr;
    GetInSensor* sensor = nullptr;
    VehicleCamera* vehicle_cam = nullptr;
    OnFootCamera* foot_cam = nullptr;

    void build(bool with_camera = true, bool handle_on_car = true) {
        flat_ground();
        car = &make_car("Police_car");
        // make_car() seats a driver by default. Clearing the flag means a later true can only come
        // from the player getting in.
        car->get<VehicleCar>()->has_driver = false;
        handle = &trigger("Police_car_handle", {-1.55f, 0.4f, 0.7f}, {1.2f, 1.9f, 1.1f},
                          handle_on_car ? car : nullptr);
        if (!handle_on_car) handle->transform.set_position({-1.55f, 1.0f, 0.7f});
        handle->tag = "HandleTrigger";
        player = &scene().create("Player_man");
        player->tag = "Player";
        player->transform.set_position({-2.5f, 0, 0.7f});
        player->add<OnFootCharacter>();
        player->add<MeshRenderer>();
        button = &scene().create("getInVehicle");
        // Starts hidden, so finding it active later shows that the sensor switched it on.
        button->set_active(false);
        sensor = &player->add<GetInSensor>();
        sensor->getInVehicle = button;
        if (with_camera) {
            auto& cam = scene().create("Main Camera");
            vehicle_cam = &cam.add<VehicleCamera>();
            // Begins in the on-foot state, with only the on-foot camera running, so that getting
            // in has something to swap.
            vehicle_cam->enabled = false;
            foot_cam = &cam.add<OnFootCamera>();
            foot_cam->target = player;
        }
        steps(10);
    }
    void stand_at_handle(bool at) {
        // Sets the contact directly instead of walking the player there. The step afterwards lets
        // the sensor hear of it.
        world().force_overlap(*handle->get<Collider>(), *player->get<Collider>(), at);
        steps(1);
    }
};

TEST_F(GetInTest, SeatsThePlayerAtTheHandleAndPutsThemOutBesideIt) {
    build();
    stand_at_handle(true);
    EXPECT_EQ(sensor->car_at_handle(), car->get<VehicleCar>());
    EXPECT_TRUE(button->active_self());
    sensor->drive_request = true;
    frames(1);
    ASSERT_TRUE(sensor->seated());
    // Losing the contact hides the button but must not unseat the player: a driver is still
    // expected below.
    stand_at_handle(false);
    EXPECT_FALSE(button->active_self());
    EXPECT_TRUE(car->get<VehicleCar>()->has_driver);
    EXPECT_TRUE(vehicle_cam->enabled);
    EXPECT_EQ(vehicle_cam->target.get(), car);
    EXPECT_FALSE(foot_cam->enabled);
    EXPECT_FALSE(player->get<MeshRenderer>()->visible);
    EXPECT_FALSE(player->get<Collider>()->enabled);

    // Driving: the hidden body keeps up with the car.
    car->get<VehicleCar>()->controls.accel_forward = 1;
    steps(100);
    EXPECT_LT(distance(player->transform.position(), car->transform.position()), 1.0f);

    car->get<VehicleCar>()->controls.accel_forward = 0;
    // Six seconds without throttle let the car slow down before the player gets out.
    steps(300);
    sensor->drive_request = false;
    frames(1);
    EXPECT_FALSE(sensor->seated());
    EXPECT_FALSE(car->get<VehicleCar>()->has_driver);
    EXPECT_FALSE(vehicle_cam->enabled);
    EXPECT_TRUE(foot_cam->enabled);
    EXPECT_TRUE(player->get<MeshRenderer>()->visible);
    // Beside the driver's door (the car's left), on the ground.
    const Vec3 local = car->transform.inverse_transform_point(player->transform.position());
    // The body is 1.9 wide, so its left side is at x -0.95 and this leaves at least 0.85 clear of
    // it.
    EXPECT_LT(local.x, -1.8f);
    EXPECT_NEAR(player->transform.position().y, 0.0f, 0.1f);
    steps(20);
    EXPECT_NEAR(player->transform.position().y, 0.0f, 0.05f);
}

TEST_F(GetInTest, AwayFromTheHandleNothingHappens) {
    build();
    sensor->drive_request = true;
    frames(3);
    EXPECT_FALSE(sensor->seated());
    EXPECT_FALSE(car->get<VehicleCar>()->has_driver);
}

TEST_F(GetInTest, AHandleWithNoCarShowsNothingToGetInto) {
    // The handle has no parent here, so touching it leads to no car.
    build(true, false);
    stand_at_handle(true);
    EXPECT_EQ(sensor->car_at_handle(), nullptr);
    sensor->drive_request = true;
    frames(2);
    EXPECT_FALSE(sensor->seated());
}

TEST_F(GetInTest, WorksWithoutACamera) {
    build(false);
    stand_at_handle(true);
    sensor->drive_request = true;
    frames(1);
    EXPECT_TRUE(sensor->seated());
    sensor->drive_request = false;
    frames(1);
    EXPECT_FALSE(sensor->seated());
}

TEST_F(GetInTest, TheCarGoingAwayPutsThePlayerOut) {
    build();
    stand_at_handle(true);
    sensor->drive_request = true;
    frames(1);
    ASSERT_TRUE(sensor->seated());
    // drive_request stays true, so it is the loss of the car that ends the ride. The fixture's car
    // pointer must not be used after this.
    scene().destroy(*car);
    frames(1);
    EXPECT_FALSE(sensor->seated());
    EXPECT_TRUE(player->get<Collider>()->enabled);
}
