/*
 * Plays weapons through the local player's inventory and mouse buttons, then checks abilities,
 * ammunition, camera and effects. Adding an item is enough to bring the weapon into use, and a
 * button stays down until a test releases it, so several checks depend on a button that is still
 * held. Waits are bounded by RunUntil, and ASSERT is used where the later steps need the state it
 * waits for.
 */
#include "client/interface/camera/MainCamera.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/Reload.h"
#include "client/players/abilities/TakeDamage.h"
#include "client/players/weapons/Weapon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureSheetAnimator.h"
#include "engine/scene/SceneObject.h"
#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {
namespace {

using WeaponsTest = RigFixture;

TEST_F(WeaponsTest, AHeldTriggerEmptiesTheClipReloadsAndEndsWithBareHands)
{
    // The 19 rounds split into a clip of 17 and 2 spare, which gives the counts below: 17, then 0,
    // then 2 after the reload, and no weapon once those are fired.
    Local().Items().Add("Colt45", 19);
    Hold(MouseButton::Left);
    EXPECT_TRUE(Is<Fire>() && Is<Aiming>());
    EXPECT_EQ(Local().Weapon()->AmmoInClip, 17) << "the weapon is raised first";

    // The button is never released, so the reload has to start by itself when the clip runs dry.
    ASSERT_TRUE(RunUntil(Is<Reload>, 20.0f));
    EXPECT_EQ(Local().Weapon()->AmmoInClip, 0);
    ASSERT_TRUE(RunUntil([] { return !Is<Reload>(); }, 5.0f));
    EXPECT_EQ(Local().Weapon()->AmmoInClip, 2);
    EXPECT_TRUE(RunUntil([] { return !Local().Weapon(); }, 5.0f));
}

TEST_F(WeaponsTest, AWallInFrontTurnsAShotIntoAButtKick)
{
    RunSeconds(3.0f); // The camera glides in.
    // Placed straight ahead of the player, who stands at the origin facing +z.
    AddMeshBlock({0.0f, 1.5f, 1.2f}, {4.0f, 3.0f, 1.0f});
    Local().Items().Add("AK-47", 30);
    Hold(MouseButton::Left);
    EXPECT_EQ(Rig().GetAbility<Fire>()->State(), FireState::ButtKick);
    Hold(MouseButton::Left, false);
    EXPECT_TRUE(RunUntil(Is<Moving>, 3.0f));
    // The kick must not cost a round.
    EXPECT_EQ(Local().Items().Count("AK-47"), 30);
}

TEST_F(WeaponsTest, ChangingWeaponInTheViewfinderGivesBodyAndCameraBack)
{
    // Read before aiming, as the viewfinder may change it.
    const float usualDistance = MainCamera::Get().Distance;
    const Drawable& body = *Local().Ped()->GetComponentInTree<Drawable>();
    Local().Items().Add("Camera", 5);
    Hold(MouseButton::Right);
    EXPECT_FALSE(body.IsEnabled());

    // The right button is still down, and no frame runs before the checks, so the weapon change
    // itself must restore the body and the distance.
    Local().Items().Add("Bat", 1);
    EXPECT_TRUE(Is<Aiming>());
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_EQ(MainCamera::Get().Distance, usualDistance);
}

TEST_F(WeaponsTest, BloodStaysOnTheBodyThatWasHitAndPlaysItsSheet)
{
    Players::RemotePlayer& bob = AddRemote({0.0f, 0.0f, 3.0f});
    Local().Items().Add("Colt45", 17);
    ASSERT_TRUE(RunUntil([] { return Local().Weapon() != nullptr; }, 2.0f));
    const Vec3 chest = bob.Object().Position() + Vec3(0.0f, 1.3f, 0.0f);
    // Fired directly, without input or aiming, from 1.5 m in front of the chest on the local
    // player's side.
    Local().Weapon()->Shot(chest + Vec3(0.0f, 0.0f, -1.5f), chest);

    // Searching bob's own tree shows that the effect hangs on the body that was hit.
    const std::vector<TextureSheetAnimator*> sheets = bob.Object().GetComponentsInTree<TextureSheetAnimator>();
    ASSERT_FALSE(sheets.empty());
    for (const TextureSheetAnimator* sheet : sheets) {
        EXPECT_TRUE(sheet->Object().GetComponent<MeshRenderer>());
        // One column by eight rows at 50 frames per second plays through in 0.16 s.
        EXPECT_EQ(sheet->Settings().Columns, 1);
        EXPECT_EQ(sheet->Settings().Rows, 8);
        EXPECT_EQ(sheet->Settings().FramesPerSecond, 50.0f);
    }
}

TEST_F(WeaponsTest, FistsAndABatLandOnSomeoneInReachAndQuickBlowsChain)
{
    const Character& victim = *AddRemote({0.0f, 0.0f, 0.9f}).Controller();
    const Melee& melee = *Rig().GetAbility<Melee>();
    for (const std::string_view weapon : {"Fist", "Bat"}) {
        Local().Items().Add(weapon, 1);
        // Three blows form the chain, and the fourth wraps round to step 0.
        for (const int step : {0, 1, 2, 0}) {
            Hold(MouseButton::Left);
            Hold(MouseButton::Left, false);
            EXPECT_EQ(melee.AnimationIndex(), step) << weapon;
            if (step == 1) {
                EXPECT_TRUE(RunUntil([&] { return melee.HasBeenHit; }, 1.0f)) << weapon;
                EXPECT_TRUE(victim.IsAbilityTypeActive<TakeDamage>()) << weapon;
            }
            // The next press comes as soon as this blow ends, while the stance still lasts; that
            // is what moves the chain on.
            ASSERT_TRUE(RunUntil([&] { return !melee.IsAttacking(); }, 2.0f));
        }
        // The stance has to run out before the bat is added, whose chain is expected to begin at
        // step 0 again.
        EXPECT_TRUE(RunUntil(Is<Moving>, 2.5f)) << "the stance ends by itself";
    }
}

} // namespace
} // namespace Quarro::Testing
