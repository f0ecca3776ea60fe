#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/items/ItemInfo.h"
#include "client/players/rig/Character.h"
#include "client/world/time/WorldTime.h"
#include "engine/html/Script.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/weapons/Arsenal.h"
#include "tests/scenes/support/SceneFixture.h"

#include <fmt/format.h>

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

/// What the newcomer reads after typing a command as the guide suggests it.
TEST_F(ArmouryScene, AWeaponCommandAloneAnswersWithItsHelpAndAnUnknownWeaponIsRefused)
{
    GameClient& game = Join("Alice");
    const auto type = [&game](std::string_view line) {
        game.Tap(Key::T);
        game.WaitForPage("document.activeElement.id === 'chat-input'");
        game.Type(line);
        game.Tap(Key::Enter);
    };
    // The colour in which the page shows the chat line that begins so.
    const auto colourOf = [&game](std::string_view beginning) {
        game.WaitForChat(beginning);
        return game
            .Evaluate(fmt::format("getComputedStyle([...document.querySelectorAll('#chat-lines li')]"
                                  ".findLast(line => line.textContent.startsWith({})).firstElementChild).color",
                                  Script::Literal(beginning)))
            .get<std::string>();
    };
    const std::string help = "rgb(159, 216, 255)";
    const std::string refusal = "rgb(255, 179, 122)";

    type("/weapon");
    EXPECT_EQ(colourOf("/weapon NAME|NUMBER [AMMO]: take a weapon, one of fist, knuckles, "), help);
    game.TakePicture("armoury-weapon-help");
    type("/vehicle");
    EXPECT_EQ(colourOf("/vehicle NAME: get a "), help);
    type("/time 22");
    game.WaitFor([] { return std::abs(WorldTime::TimeOfDay() - 22.0f) < 0.5f; }, "the night");
    type("/weapon spoon");
    EXPECT_EQ(colourOf("The weapons are: fist, "), refusal);
    type("/time 25");
    EXPECT_EQ(colourOf("Usage: /time HOUR [MINUTE]"), refusal);
    game.TakePicture("armoury-weapon-refused");
}

} // namespace
} // namespace Quarro::Testing
