/*
 * Writes small handling tables as JSON, loads them through the real loader and checks which column
 * ends in which field and what a bad row does. Each load starts from fresh content and an emptied
 * shared table, so what is found afterwards comes from that load alone.
 */
#include "client/vehicles/handling/Handlings.h"

#include "engine/base/Json.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quarro::Testing {
namespace {

using namespace Vehicles;

/// Every column holds its own number, unless `changes` says otherwise.
Json Row(std::string_view name, const Json& changes = Json::object())
{
    Json row;
    for (int column = 2; column <= 36; ++column)
        row[fmt::format("Data{}", column)] = std::to_string(column);
    // The changes are merged last, so they win over the numbered defaults.
    row["Data1"] = name;
    row.update(changes);
    return row;
}

class HandlingsTest : public RuntimeFixture {
protected:
    /// False when the load fails.
    bool Load(const Json& rows)
    {
        m_Content.emplace().Add("Assets/Data/Handlings.json", Json{{"vehicleData", rows}}.dump());
        // The table is shared by all loads, so rows of the previous one would otherwise pass for
        // rows of this one.
        Handlings::CommonData().clear();
        bool hasLoaded = false;
        RoutineScope scope;
        // The flag is passed as a parameter because a coroutine copies its parameters into its
        // frame, while captures would die with this temporary lambda. If the load throws, the flag
        // is never set.
        scope.Start([](bool* done) -> Routine {
            co_await Handlings::Load();
            *done = true;
        }(&hasLoaded));
        EXPECT_TRUE(RunUntil([&] { return scope.IsIdle(); }));
        return hasLoaded;
    }

    std::optional<TestContent> m_Content;
    Handlings m_Handlings;
};

TEST_F(HandlingsTest, EachColumnReachesItsField)
{
    ASSERT_TRUE(Load(
        {Row("rear", {{"Data14", "10"}, {"Data16", "R"}, {"Data20", "1"}, {"Data26", "-0.15"}, {"Data32", " C0 "}}),
         Row("all", {{"Data14", "10"}, {"Data16", "4"}, {"Data20", "1.0"}})}));

    // Columns 6 and 7 swap places in the centre of mass. An acceleration of 10 becomes 4 with rear
    // drive and 2 with all-wheel drive. " C0 " is read as hexadecimal despite its spaces, 12 * 16
    // = 192. Fields expected as 0, such as EngineType, show columns that are not taken over.
    EXPECT_EQ(Handlings::CommonData().at("rear").ToString(),
              "Mass: 2, TurnMass: 3, DragMultiplier: 4, CenterOfMass: (5.00, 7.00, 6.00), PercentSubmerged: 8, "
              "TractionMultiplier: 9, TractionLoss: 10, TractionBias: 11, NumberOfGears: 12, "
              "MaxGearVelocity: 13, EngineAcceleration: 4, EngineInertia: 15, DriveType: RWD, "
              "EngineType: 0, BrakeDeceleration: 18, BrakeBias: 19, ABS: true, SteeringLock: 21, "
              "SuspensionForceLevel: 22, SuspensionDampingLevel: 23, SuspensionHighSpdComDamp: 0, "
              "SuspensionUpperLimit: 25, SuspensionLowerLimit: -0.15, SuspensionBiasBetweenFrontAndRear: 27, "
              "SuspensionAntiDiveMultiplier: 0, SeatOffsetDistance: 0, CollisionDamageMultiplier: 0, "
              "ModelFlags: 0, HandlingFlags: 192, MonetaryValue: 0, FrontLights: 0, RearLights: 0, "
              "AnimGroup: 0, MaxSpeedForward: 13");
    const CommonVehicleHandling& all = Handlings::CommonData().at("all");
    EXPECT_EQ(all.DriveType, DriveType::AWD);
    EXPECT_FLOAT_EQ(all.EngineAcceleration, 2.0f);
    // Only "1" switches it on; "1.0" does not.
    EXPECT_FALSE(all.ABS);
}

TEST_F(HandlingsTest, ABadOrRepeatedRowEndsTheLoadAndKeepsThoseBefore)
{
    // The cases are a repeated name, a hexadecimal prefix, an empty number, an empty drive type, a
    // value one above a byte's 255 and a fraction where a whole number belongs. "late" is valid,
    // so its absence shows that loading stopped at the bad row.
    for (const Json& bad :
         {Row("good"), Row("bad", {{"Data32", "0x10"}}), Row("bad", {{"Data2", ""}}), Row("bad", {{"Data16", ""}}),
          Row("bad", {{"Data8", "256"}}), Row("bad", {{"Data12", "4.5"}})}) {
        EXPECT_FALSE(Load({Row("good"), bad, Row("late")})) << bad.dump();
        EXPECT_THAT(Handlings::CommonData(), testing::ElementsAre(testing::Key("good")));
    }
}

} // namespace
} // namespace Quarro::Testing
