#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/items/ItemInfo.h"
#include "client/players/rig/Character.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/weapons/Arsenal.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using Items::WeaponInfo;
using Items::WeaponUseType;

std::vector<std::string> ClipsNeededBy(const WeaponInfo& weapon)
{
    std::vector<std::string> names = {"Idle",           "MoveForward",    "MoveBack",          "MoveLeft",
                                      "MoveRight",      "CrouchIdle",     "CrouchMoveForward", "CrouchMoveBack",
                                      "CrouchRollLeft", "CrouchRollRight"};
    if (weapon.WeaponType == WeaponUseType::Melee)
        names.insert(names.end(), {"Attack", "AttackOnMove", "Hit"});
    else
        names.emplace_back("Aiming");
    if (weapon.WeaponType == WeaponUseType::InstantHit) {
        for (const std::string name : {"Aiming", "AimingStart", "Fire", "Reload", "ButtKick"})
            names.insert(names.end(), {name, "Crouch" + name});
    }
    return names;
}

class ArmouryScene : public SceneFixture {};

TEST_F(ArmouryScene, EveryWeaponIsHandedOutWithItsModelClipsAndSounds)
{
    GameClient& game = Join("Alice");
    auto& player = Pools::Players().LocalPlayer();
    for (const Sandbox::Weapons::Design& design : Sandbox::Weapons::Arsenal()) {
        SCOPED_TRACE(design.Id);
        game.Say("/weapon " + design.Word);
        game.WaitFor([&] { return player.WeaponID() == design.Number; }, design.Id);

        const WeaponInfo& weapon = *player.Items().ActiveWeapon();
        const bool isMelee = weapon.WeaponType == WeaponUseType::Melee;
        for (const std::string& name : ClipsNeededBy(weapon))
            EXPECT_TRUE(weapon.GetAnimation(name)) << name;
        EXPECT_EQ(weapon.GetAnimation("Attack", 2) != nullptr, isMelee);
        if (weapon.WeaponType != WeaponUseType::Camera) {
            EXPECT_TRUE(weapon.GetSound(isMelee ? "Hit" : "Shot"));
        }
        if (design.Draw) {
            const SceneObject* hand = player.Controller()->BoneTransform(Bone::RightHand);
            EXPECT_TRUE(hand->Find(design.Id + (isMelee ? "/HitBox" : "/Shot")));
        }
    }

    game.Say("/weapon spoon");
    game.WaitForChat("The weapons are: fist, ");
    game.Say("/weapon 29 5");
    game.WaitFor([&] { return player.Items().Count("MP5") == 305; }, "ten clips and five rounds");
    game.Say("/disarm");
    game.WaitFor([&] { return !player.Items().Has("MP5"); }, "empty pockets");
}

} // namespace
} // namespace Quarro::Testing
