/*
 * Checks what the radar tells the page and how its zoom and icons behave. The camera rig's current
 * target supplies position, heading and speed, so tests change the target and run frames to see
 * the next update. Server icons take a different route, from a packet through the registered
 * handler to a page script. The last test updates a single icon by hand, without the camera.
 */
#include "client/interface/map/MiniMap.h"

#include "client/core/loading/Loader.h"
#include "client/interface/camera/ICameraTarget.h"
#include "client/interface/camera/IFramedVehicle.h"
#include "client/interface/map/IRadarPed.h"
#include "client/interface/map/MiniMapObject.h"
#include "client/network/PacketData.h"
#include "client/network/RPCs.h"
#include "client/network/raknet/RakNetClient.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Creates its own scene object as it is constructed, without being a component on it. Speed is
// always along positive z, whichever way the car faces.
struct Car final : ICameraTarget, IFramedVehicle {
    SceneObject& Transform() const override { return Object; }
    Vec3 Velocity() const override { return Axis::Forward * Speed; }
    bool AllowedRecentering() const override { return false; }
    VehicleFraming Framing() const override { return {4.0f, 1.5f, IsDriven}; }

    SceneObject& Object = SceneObject::Create("Car");
    float Speed = 0.0f;
    bool IsDriven = true;
};

struct Walker final : Component, ICameraTarget, IRadarPed {
    SceneObject& Transform() const override { return Object(); }
    Vec3 Velocity() const override { return {}; }
    bool AllowedRecentering() const override { return true; }
    std::optional<Vec3> MoverVelocity() const override { return Mover; }

    // Empty means that there is no mover, which is not the same as a mover standing still.
    std::optional<Vec3> Mover;
};

class MiniMapTest : public Testing::InterfaceFixture {
protected:
    MiniMapTest()
    {
        // The map's pictures are missing.
        Loader::OnLoadingFinished.Raise();
        m_Car.Object.SetPose({0.0f, 10.0f, 5.0f}, Math::FromEuler(0.0f, 90.0f, 0.0f));
        m_Rig.SetTarget(m_Car, CameraMode::Vehicle);
    }

    /// The scripts that the next frames run.
    std::vector<std::string> ScriptsOf(int frames)
    {
        // Drops what earlier steps sent, so the result holds only the scripts of these frames.
        m_Page->Scripts.clear();
        RunFrames(frames);
        return m_Page->Scripts;
    }

    Car m_Car;
};

TEST_F(MiniMapTest, TheRadarHearsOfTheTargetOnlyWhileTheHudIsOnAndZoomsOutWithADriversSpeed)
{
    EXPECT_THAT(ScriptsOf(1), IsEmpty());
    UI::SetHudStatus(true);
    // The car stands at (0, 10, 5), and the page gets x and z but not the height. The pattern also
    // accepts 89.99 because the heading may come back from the rotation slightly rounded.
    EXPECT_THAT(ScriptsOf(1), ElementsAre(testing::ContainsRegex("'UpdateRadar'.*0, 5, (90|89.99).*, 1.5, '\\[]'")));

    // Up to 15 the zoom is still the 1.5 of a standing car; 25 gives 1.2 and 80 gives 0.9.
    for (const auto [speed, zoom] : {std::pair(15.0f, 1.5f), {25.0f, 1.2f}, {80.0f, 0.9f}}) {
        m_Car.Speed = speed;
        RunFrames();
        EXPECT_FLOAT_EQ(UI::MiniMap().Zoom(), zoom) << speed;
    }
    // The speed is still 80, so only the change from driver to passenger can bring the zoom back.
    m_Car.IsDriven = false;
    RunFrames();
    EXPECT_EQ(UI::MiniMap().Zoom(), 1.5f);

    // With no mode to follow a target, the radar reports the camera's own x and z.
    m_Rig.SetMode(CameraMode::None);
    m_Rig.SetPosition({7.0f, 8.0f, 9.0f});
    EXPECT_THAT(ScriptsOf(1), ElementsAre(HasSubstr("7, 9, ")));
}

TEST_F(MiniMapTest, OnFootTheRadarZoomsOutWithTheMoversSpeedAndStaysAtOneWithoutAMover)
{
    UI::SetHudStatus(true);
    Walker& walker = SceneObject::Create("Walker").AddComponent<Walker>();
    m_Rig.SetTarget(walker, CameraMode::Ped);
    RunFrames();
    EXPECT_EQ(UI::MiniMap().Zoom(), 1.0f);

    walker.Mover = Axis::Forward * 25.0f;
    RunFrames();
    EXPECT_FLOAT_EQ(UI::MiniMap().Zoom(), 1.2f);
}

TEST_F(MiniMapTest, TheServersIconsReachThePageUnlessItHasNoNameForThem)
{
    using namespace Network;
    const RakNetClient peer;
    RPCs::Registration();
    m_Page->Scripts.clear();
    // Both packets use id 12, but just one of the two icons has a name for the page, so a single
    // creation script is expected. The fields are written in the order the handler reads them: id,
    // position, icon, colour, style.
    for (const std::uint8_t icon : {3, 4}) {
        PacketData data = PacketData::Create();
        data.Write(std::uint8_t{12});
        data.WriteVector3({1.5f, 30.0f, 2.5f});
        data.Write(icon);
        // The page receives the colour as a signed 32-bit number: 0xFF0000FF becomes -16776961.
        data.Write(0xFF0000FFu);
        data.Write(std::uint8_t{1});
        RakNetClient::OnRPC(RPC_Type::SetPlayerMapIcon)(data);
    }
    PacketData removal = PacketData::Create();
    removal.Write(std::uint8_t{12});
    RakNetClient::OnRPC(RPC_Type::RemovePlayerMapIcon)(removal);

    EXPECT_THAT(m_Page->Scripts,
                ElementsAre(HasSubstr("'CreateRadarObject', ['Icon 12', 1.5, 2.5, 'player', -16776961, 1]"),
                            HasSubstr("'RemoveRadarObject', ['Icon 12']")));
}

TEST_F(MiniMapTest, OutOfRangeAGlobalIconStaysAtTheEdgeAndALocalOneGoes)
{
    MiniMapObject icon(UI::MiniMap().Block());
    // Far enough out along z to be beyond the radar's range. Until a style is set, the icon
    // behaves as a local one and is hidden.
    icon.SetPosition({0.0f, 50.0f, 5000.0f});
    icon.Update(Vec3(), 2.0f);
    EXPECT_FALSE(icon.Element().IsDisplayed());

    icon.SetIconStyle(MapIconStyle::Global);
    icon.Update(Vec3(), 2.0f);
    EXPECT_TRUE(icon.Element().IsDisplayed());
    // Positive z is up on the radar, which is a negative offset in the element's y.
    EXPECT_FLOAT_EQ(icon.Element().Transform.Translation.y, -64.0f);
    EXPECT_FALSE(icon.Element().IsShown()) << "the block itself is never seen";
}

} // namespace

} // namespace Quarro
