/*
 * Takes one named node at a time out of each fleet model, drives the result and checks that it
 * warns once and keeps finite positions and velocities. Each round alters the model, clears the
 * log, spawns and drives the vehicle, then removes it, so no round sees the traces of another.
 */
#include "client/core/input/DeviceInput.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/physics/RigidBody.h"
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using NamedNodesTest = VehicleFixture;

// One row of the table: a fleet model and the nodes to take away, one per round. The views point
// at string literals, which outlive the test.
struct NodesOfModel {
    Sandbox::FleetVehicle Model;
    std::vector<std::string_view> Nodes;
};

// The velocities are checked along with the parts, since a body can hold a bad velocity before any
// part has moved. Once false, the result stays false for the rest of the tree.
bool IsFinite(const Vehicles::Controllers::BaseVehicle& vehicle)
{
    bool isFinite = Math::IsFinite(vehicle.Body().Velocity()) && Math::IsFinite(vehicle.Body().AngularVelocity());
    vehicle.Object().ForEachInTree([&](const SceneObject& part) {
        isFinite = isFinite && Math::IsFinite(part.Position()) && Math::IsFinite(part.Rotation());
    });
    return isFinite;
}

TEST_F(NamedNodesTest, AModelThatLacksAnyOneNamedNodeWarnsOnceAndMovesOnlyByFiniteSteps)
{
    SceneObject::Create("Input").AddComponent<DeviceInput>(DeviceInputOptions{ForceInputType::Standalone});
    const NodesOfModel table[] = {
        {Fleet::Motorbike, {"wheel_front", "wheel_rear", "forks_front", "handlebars", "mudguard", "forks_rear"}},
        {Fleet::Bicycle, {"wheel_front", "wheel_rear", "forks_front", "handlebars", "chainset", "pedal_l", "pedal_r"}},
        {Fleet::Quad,
         {"wheel_lf_dummy", "wheel_rf_dummy", "wheel_lb_dummy", "wheel_rb_dummy", "rear_axle", "handlebars"}},
        {Fleet::Helicopter,
         {"static_rotor", "static_rotor2", "moving_rotor", "moving_rotor2", "wheel_lf_dummy", "wheel_rf_dummy",
          "wheel_lb_dummy", "wheel_rb_dummy"}},
        {Fleet::Aeroplane,
         {"gear_l", "gear_r", "misc_a", "wheel_lf_dummy", "wheel_rf_dummy", "wheel_lb_dummy", "wheel_rb_dummy",
          "engine", "propdom", "propdum", "aileron_l", "aileron_r", "aileron_pos", "elevator_r", "rudder",
          "rudder_pos"}},
        {Fleet::Reefer, {"boat_hi"}},
        {Fleet::Dinghy,
         {"boat_rearflap_right", "boat_rearflap_left", "moving_prop", "moving_prop2", "static_prop", "static_prop2"}},
        {Fleet::Jetmax, {"rudder", "rudder2", "move_prop", "move_prop2", "static_prop", "static_prop2"}},
    };

    // Both keys stay down through all rounds, so each vehicle is under power and steering as soon
    // as its wheel is taken.
    Press(Key::W);
    Press(Key::D);
    for (const auto& [model, nodes] : table) {
        for (const std::string_view node : nodes) {
            SCOPED_TRACE(fmt::format("{} without {}", model.Name, node));
            RemodelWithout(model, node);
            // Cleared before the spawn, because the warning may be logged while the vehicle is
            // being set up and has to be counted.
            m_Log.Clear();
            BaseVehicle& vehicle = Spawn<BaseVehicle>(model);
            TakeWheel(vehicle);
            // An aeroplane takes stock of its parts once its sound has loaded.
            EXPECT_TRUE(RunUntil([&] { return m_Log.Count("lacks") > 0; }));
            // The extra time lets a second warning show up, for example one repeated on each
            // frame, and lets the missing part affect the motion.
            RunSeconds(2.0f);
            EXPECT_EQ(m_Log.Count("lacks"), 1);
            EXPECT_TRUE(IsFinite(vehicle));
            EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
            // The next vehicle is spawned on the same spot, so this one has to go first. The
            // reference must not be used after this.
            Pools::Vehicles().Remove(vehicle.ID);
        }
    }
}

} // namespace
} // namespace Quarro::Testing
