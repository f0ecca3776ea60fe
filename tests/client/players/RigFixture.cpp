/*
 * Builds a live scene around a local player and gives tests helpers that add characters, feed
 * input and wait for results. The constructor works in a fixed order: camera and input, then
 * people, weapons and item data, then the pools, then the spawn, which needs the skin registered
 * before it. Helpers that place a character end in WaitUntilStanding, so a test gets one that is
 * ready to act. Remote players and actors take their ids from one shared counter.
 */
#include "tests/client/players/RigFixture.h"

#include "client/core/input/DeviceInput.h"
#include "client/core/pools/ActorPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/world/definitions/PedDefinition.h"
#include "client/world/definitions/WeaponDefinition.h"
#include "engine/assets/JsonAsset.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "sandbox/content/people/People.h"
#include "sandbox/content/weapons/Arsenal.h"
#include "sandbox/content/weapons/Weapons.h"

namespace Quarro::Testing {
namespace {

constexpr int Skin = 1;
// Added to a design's number to give its model id, so design 3 is registered as 8003.
constexpr int FirstWeaponModel = 8000;

} // namespace

RigFixture::RigFixture()
{
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.AddComponent<Camera>();
    camera.AddComponent<MainCamera>();
    SceneObject::Create("Input").AddComponent<DeviceInput>(
        DeviceInputOptions{.ForceInput = ForceInputType::Standalone});
    LoadPeople();
    // As in the game, the local player is made once the items are known.
    m_Pools.emplace();

    Local().SetSpawnInfo({.Skin = Skin, .Position = {}});
    Local().RequestSpawn();
    WaitUntilStanding(Local());
}

Players::LocalPlayer& RigFixture::Local()
{
    return Pools::Players().LocalPlayer();
}

void RigFixture::StandAt(Vec3 position, float yaw)
{
    // SetPosition gives back a routine that Start has to run; the wait at the end covers the
    // frames it takes.
    Local().Start(Local().SetPosition(position, false));
    Local().SetRotation(yaw);
    MainCamera::Get().BackToTarget();
    WaitUntilStanding(Local());
}

Players::RemotePlayer& RigFixture::AddRemote(Vec3 position)
{
    // The counter starts at 100 and is raised before use, so the first character added gets 101.
    Pools::Players().Create(++m_LastID, "Bob");
    Players::RemotePlayer& player = *Pools::Players().GetRemote(m_LastID);
    player.Spawn(0, Skin, position, 0.0f, 0, 0, true);
    WaitUntilStanding(player);
    return player;
}

Entities::Actor& RigFixture::AddActor(Vec3 position, bool isNpc)
{
    Pools::Actors().Create({.ID = ++m_LastID, .Skin = Skin, .Position = position, .CustomMovement = isNpc});
    Entities::Actor& actor = *Pools::Actors().Get(m_LastID);
    WaitUntilStanding(actor);
    return actor;
}

void RigFixture::Tap(Key key)
{
    Press(key);
    // Frames run while the key is down; otherwise press and release would fall into the same
    // frame.
    RunFrames();
    Release(key);
    RunFrames();
}

void RigFixture::Hold(MouseButton button, bool isDown)
{
    Window::Get().Inject(MouseButtonEvent{button, isDown, {}});
    RunFrames();
}

bool RigFixture::CanWalk()
{
    if (!RunUntil([] { return Is<Moving>() && Rig().IsMoverRunning() && !Local().InVehicle(); }, 10.0f))
        return false;
    // Something may stand in the way ahead, but not behind as well.
    const Vec3 start = Feet();
    for (const Key key : {Key::W, Key::S}) {
        Press(key);
        // Both tries measure from the same start: if W gained 0.4 m before being blocked, S has to
        // cover 1.4 m.
        const bool hasMoved = RunUntil([&] { return glm::distance(Feet(), start) > 1.0f; }, 3.0f);
        Release(key);
        if (hasMoved)
            return true;
    }
    return false;
}

void RigFixture::LoadPeople()
{
    Sandbox::ContentSet people;
    for (const auto add : {Sandbox::AddPeople, Sandbox::AddWeapons, Sandbox::AddWeaponClips, Sandbox::AddWeaponSounds,
                           Sandbox::AddShotEffects})
        add(people);
    for (const auto& [address, bytes] : people.Assets())
        m_Content.Add(address, bytes);

    for (const Sandbox::Weapons::Design& design : Sandbox::Weapons::Arsenal()) {
        auto weapon = std::make_unique<Definitions::WeaponDefinition>();
        // The doubled braces are fmt escapes for single ones in the JSON.
        const std::string item = fmt::format(
            R"({{"name": "{}", "textures": "", "drawDistance": 50, "ammoInClip": {}}})", design.Id, design.ClipSize);
        weapon->Parse(JsonAsset(item).Root());
        Definitions::DefinitionDatabase::Add(FirstWeaponModel + design.Number, std::move(weapon));
    }

    RoutineScope loading;
    loading.Start(Animations::Load());
    loading.Start(Items::ItemsData::Load());
    loading.Start(Vehicles::VehicleManager::Load());
    // The three loaders run side by side, and RunUntil supplies the frames they advance on.
    EXPECT_TRUE(RunUntil([&] { return loading.IsIdle(); }));

    auto definition = std::make_unique<Definitions::PedDefinition>();
    definition->Parse(JsonAsset(R"({"model": "newcomer", "textures": ""})").Root());
    Definitions::DefinitionDatabase::Add(Skin, std::move(definition));
}

void RigFixture::WaitUntilStanding(const Entities::Actor& actor)
{
    // Frames pass before the first check, so that a stance from before a move isn't taken for the
    // result.
    RunFrames(6);
    const auto stands = [&] {
        const Character* rig = actor.Controller();
        // A rig without a movement skips the ground check.
        return rig && !actor.IsFreezed() && rig->IsAbilityTypeActive<Moving>() &&
               (!rig->Movement() || rig->Movement()->IsOnWalkableGround());
    };
    // A failed ASSERT would only return from this function and let the caller carry on; an
    // exception ends the setup or test.
    if (!RunUntil(stands))
        throw std::runtime_error("The character never came to stand");
}

} // namespace Quarro::Testing
