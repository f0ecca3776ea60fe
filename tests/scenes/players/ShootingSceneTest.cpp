/*
 * Fires weapons in real clients and follows each shot to the server, the victim, the HUD and the
 * loudspeakers. Most tests arm Alice, lower her aim, and only then work out from Sights where a
 * target must stand, because that place depends on the aim. The shooter's client sends the bullet
 * record and the victim's client the damage report, so the tests count both on the server. A held
 * button can fire more than once in a slow frame, and expected numbers are therefore often derived
 * from the counts heard.
 */
#include "client/core/Config.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Fire.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"
#include "engine/assets/Texture.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/SoundSystem.h"
#include "sandbox/server/wire/Records.h"
#include "tests/engine/sound/Ears.h"
#include "tests/scenes/players/Duel.h"

namespace Quarro::Testing {
namespace {

using Sandbox::Server::BulletRecord;
using Sandbox::Server::Packet;
using Sandbox::Server::Rpc;
using ShootingScene = Duel;

constexpr int Pistol = 22;
// A quarter of full health, so four shots bring a player from 100 to 0.
constexpr float PistolDamage = 25.0f;
// The reload test gives 20 cartridges: 17 fill the first clip and 3 are left for the second.
constexpr int PistolClip = 17;
/// Over the square, where the aim crosses a chest.
constexpr float ChestHeight = 1.3f;

Players::LocalPlayer& Alice()
{
    return Pools::Players().LocalPlayer();
}

TEST_F(ShootingScene, TheServerHearsOfAShotFromBothEndsAndLowersTheVictimsHealth)
{
    Meet();
    GameClient& game = Client();
    const int aliceID = Server().FindPlayer("Alice")->Id;
    const int bobID = BobsId();

    Arm("/weapon pistol", Pistol);
    // Alice lowers her aim from above head height, and Bob steps into it.
    AimLow();
    // Sights gives the spot on the ground over which the aim passes at 1.3 metres, so the line of
    // fire crosses Bob's chest when his feet are there.
    PutBob(Sights(ChestHeight));
    game.TakePicture("shooting-aim");

    game.Press(MouseButton::Left);
    game.Release(MouseButton::Left);
    game.TakePicture("shooting-blood");
    game.WaitFor([&] { return BulletsHeard() > 0; }, "the bullet record");
    const auto bullets = Server().Heard(Packet::BulletSync);
    Sandbox::Server::PayloadReader reader = bullets.front().Read();
    const BulletRecord bullet = BulletRecord::Read(reader);
    // A hit of type 1 goes with a player's id in HitId.
    EXPECT_EQ(bullet.HitType, 1);
    EXPECT_EQ(bullet.HitId, bobID);
    EXPECT_EQ(bullet.Weapon, Pistol);

    game.WaitFor([&] { return BobSeen().Health() < 100.0f; }, "Bob's wound");
    game.WaitFor([&] { return !DamageReportsFrom(bobID).empty(); }, "Bob's report of the wound");
    const DamageReport report = DamageReportsFrom(bobID).front();
    EXPECT_TRUE(report.IsTaken);
    EXPECT_EQ(report.OtherId, aliceID);
    EXPECT_EQ(report.Damage, PistolDamage);
    EXPECT_EQ(report.Weapon, Pistol);
    game.WaitFor(
        [&] {
            // Counted again at each poll, as a slow frame may have fired twice: one wound must
            // leave 75, two must leave 50.
            const auto wounds = static_cast<float>(DamageReportsFrom(bobID).size());
            return Server().FindPlayer("Bob")->Health == 100.0f - wounds * PistolDamage;
        },
        "the server to lower Bob's health by the pistol's damage");
    EXPECT_THAT(DamageReportsFrom(aliceID), testing::IsEmpty()) << "the shooter reports nothing";

    // A frame that outlasts the fire clip, as a busy machine makes them, fires again while the button is held.
    game.WaitFor(
        [&] {
            // Both sides are read at each poll, so a second shot does no harm: one bullet heard
            // means 16 in the clip, two mean 15.
            return game.Evaluate("interface('Hud').info.ammoInClip") == PistolClip - static_cast<int>(BulletsHeard());
        },
        "one cartridge fewer in the clip for each shot");
}

TEST_F(ShootingScene, TheVictimFlinchesFallsAndGetsUpAgain)
{
    Meet();
    GameClient& game = Client();
    // A diary starts with the first call to OwnDiary in a process. Asked for only at the end, it
    // would have missed Bob's flinch and fall.
    Bob().Run([](GameClient&) { OwnDiary(); });
    const Diary seen(BobsId());
    // Kept before PutBob moves him, since Bob is expected here again after his respawn.
    const Vec3 spawnPoint = BobSeen().Object().Position();

    Arm("/weapon pistol", Pistol);
    AimLow();
    const Vec3 sights = Sights(ChestHeight);
    const auto isAlive = [&] { return Server().FindPlayer("Bob")->Health >= 1.0f; };
    // Four shots should do. The limit of ten ends the loop if the health does not fall, and the
    // count of reports then fails the test.
    for (int shot = 0; shot < 10 && isAlive(); ++shot) {
        // Needed before each shot: it waits until Bob no longer reels and puts him back into the
        // sights.
        PutBob(sights);
        const std::size_t wounds = DamageReportsFrom(BobsId()).size();
        game.Press(MouseButton::Left);
        game.Release(MouseButton::Left);
        game.WaitFor([&] { return DamageReportsFrom(BobsId()).size() > wounds; }, "a wound");
        // The diary is not cleared between shots, so after the first flinch this wait would pass
        // at once and prove nothing.
        if (shot == 0) {
            game.WaitFor([&] { return seen.Has("reacting"); }, "Bob to flinch before Alice");
            game.TakePicture("shooting-flinch");
        }
    }
    const std::vector<DamageReport> reports = DamageReportsFrom(BobsId());
    EXPECT_EQ(reports.size(), 4u) << "a hundred points of health at " << PistolDamage << " a shot";
    EXPECT_FALSE(isAlive());

    game.WaitFor([&] { return BobsRigSeen() && IsDoing(*BobsRigSeen(), "dying"); }, "Alice to see Bob fall");
    game.WaitForChat("Alice knocked out Bob.");
    game.Play(1.0f);
    game.TakePicture("shooting-knocked-out");
    // Counts the spawns sent by Bob alone, because Alice's are in the same list. His first is from
    // joining, the second follows the knockout.
    const auto hasSpawned = [&] {
        return std::ranges::count(Server().Heard(Rpc::Spawn), BobsId(), &Sandbox::Server::Heard::From);
    };
    game.WaitFor([&] { return hasSpawned() == 2; }, "Bob's new spawn");
    game.WaitFor(
        [&] {
            // Fetched at each poll, since there may be no body for a while during the respawn.
            // Standing is not enough; he must also be within 0.2 of the old spawn point.
            const Character* bob = BobsRigSeen();
            return bob && !IsDoing(*bob, "dying") && glm::distance(bob->Object().Position(), spawnPoint) < 0.2f;
        },
        "Alice to see Bob back on his feet at his spawn point");
    EXPECT_TRUE(Server().FindPlayer("Bob")->IsAlive());
    EXPECT_EQ(Server().FindPlayer("Bob")->Health, 100.0f);

    // Bob's diary lives in his own process, so its deeds come back as Json.
    const Json ownDeeds = Bob().Run([](GameClient&) { return OwnDiary().Deeds(); });
    EXPECT_THAT(ownDeeds, testing::AllOf(testing::Contains("reacting"), testing::Contains("dying")));
    EXPECT_EQ(Bob().Run([](GameClient&) { return Pools::Players().LocalPlayer().Health(); }), 100.0f);
}

TEST_F(ShootingScene, AnEmptiedClipIsReloadedAndTheFistTakesOverFromTheLastCartridge)
{
    GameClient& game = Join("Alice");
    const Diary done;
    const auto hudShows = [&](int inClip, int total) {
        // Both numbers must match at the same moment. The total includes the clip: 17 and 20 at
        // first, then 3 and 3 after the reload.
        game.WaitForPage(fmt::format(
            "interface('Hud').info.ammoInClip === {} && interface('Hud').info.totalAmmo === {}", inClip, total));
    };
    Arm("/weapon pistol 20", Pistol);
    hudShows(PistolClip, 20);
    AimLow();

    // Held down so that the pistol goes on firing until the clip is empty. It is released once the
    // reload has begun, or the new clip would be fired off as well.
    game.Press(MouseButton::Left);
    game.WaitFor([&] { return done.Has("reloading"); }, "the reload");
    game.Release(MouseButton::Left);
    EXPECT_EQ(BulletsHeard(), PistolClip);
    game.WaitFor([&] { return !IsDoing(*Alice().Controller(), "reloading"); }, "the end of the reload");
    hudShows(3, 3);
    EXPECT_EQ(Alice().Weapon()->AmmoInClip, 3);

    game.Press(MouseButton::Left);
    game.WaitFor([&] { return BulletsHeard() == 20; }, "the last three shots");
    hudShows(0, 0);
    // The button is still down here, so the last check also shows that the fist taking over sends
    // no further bullet.
    game.WaitFor([&] { return Alice().WeaponID() == 0; }, "the fist");
    EXPECT_EQ(BulletsHeard(), 20u);
}

TEST_F(ShootingScene, AClickWithinOneFrameFiresOneShot)
{
    GameClient& game = Join("Alice");
    Arm("/weapon pistol", Pistol);
    AimLow();

    // A touchpad's tap reports the press and the release at once.
    Window::Get().Inject(MouseButtonEvent{MouseButton::Left, true});
    // Injected straight into the window with no frame in between. By the time the game looks, the
    // button is up again, and the press must count all the same.
    Window::Get().Inject(MouseButtonEvent{MouseButton::Left, false});
    game.WaitFor([&] { return BulletsHeard() > 0; }, "the shot");
    game.WaitFor([] { return Alice().Controller()->GetAbility<Fire>()->State() == FireState::None; }, "its end");
    // The first shot is already over; this time is for a wrong second one to show itself before
    // the count.
    game.Play(0.5f);
    EXPECT_EQ(BulletsHeard(), 1u);
}

TEST_F(ShootingScene, APhotoIsAPictureOfTheSquareThatThePageShows)
{
    GameClient& game = Join("Alice");
    constexpr int Camera = 43;
    Arm("/weapon camera", Camera);
    const int film = Alice().Items().Count("Camera");
    game.Press(MouseButton::Right);
    game.WaitFor([] { return Alice().Controller()->GetAbility<Aiming>()->IsActive(); }, "the viewfinder");
    game.Play(1.0f);
    // Taken before the shutter, as the measure for the photo later on.
    const Picture view = game.TakePicture("photo-viewfinder");

    game.Press(MouseButton::Left);
    game.Release(MouseButton::Left);
    // A picture that failed to load also counts as complete in a browser, so the natural width has
    // to be above zero too.
    game.WaitForPage(
        "(p => p.src.includes('photo/') && p.complete && p.naturalWidth > 0)(document.getElementById('photo'))");
    // The attribute keeps the path as it was written, relative to the page, where src would give a
    // full address that cannot be joined to WebViewPath.
    const std::string file = game.Evaluate("document.getElementById('photo').getAttribute('src')");
    game.TakePicture("photo-shown");

    const std::string bytes = Files::Read(Config::WebViewPath() / file);
    const std::shared_ptr<Texture> photo =
        Texture::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // Ends the test here, since the lines below dereference the photo.
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Width, m_Launch.WindowWidth);
    EXPECT_EQ(photo->Height, m_Launch.WindowHeight);
    const Picture picture(*photo);
    EXPECT_GT(picture.CountColors(), 50) << "a blank photo";
    // The page's frame is drawn over the window, but not into the photo.
    constexpr Rect Middle{0.25f, 0.25f, 0.5f, 0.5f};
    EXPECT_LT(picture.DifferenceFrom(view, Middle), 0.25f) << "not the square that the viewfinder showed";

    // One photo uses up one film, and the click must not reach the server as a bullet.
    EXPECT_EQ(Alice().Items().Count("Camera"), film - 1);
    EXPECT_EQ(BulletsHeard(), 0u);
}

TEST_F(ShootingScene, AShotOnTheLeftIsHeardOnTheLeft)
{
    // Has to be set before Meet, which starts the client with these launch options.
    m_Launch.Sound = SoundOutput::Loopback;
    Meet();
    GameClient& game = Client();
    Diary seen(BobsId());
    // Bob arms himself in his own client and keeps the right button down, so he stays on aim for
    // both rounds.
    Bob().Run([](GameClient& bobs) {
        bobs.Say("/weapon pistol");
        bobs.WaitFor([] { return Pools::Players().LocalPlayer().UseInstantHitWeapon(); }, "the pistol");
        bobs.Press(MouseButton::Right);
    });

    const SceneObject& body = Alice().Object();
    const Vec3 feet = body.Position();
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0.0f ? "on the left" : "on the right");
        // Six metres to the side and four ahead, so he is clearly on one side and still in the
        // picture.
        PutBob(feet + body.Right() * side * 6.0f + body.Forward() * 4.0f);
        // Clip space has negative x on the left, so x times side is positive when he is on the
        // expected side.
        const Vec4 onScreen = Camera::Main()->CurrentView().ClipFromWorld() * Vec4(BobSeen().Object().Position(), 1.0f);
        ASSERT_GT(onScreen.x * side, 0.0f) << "Bob is not on that side of the picture";
        game.TakePicture(side < 0.0f ? "shot-on-the-left" : "shot-on-the-right");

        seen.Clear();
        // New in each round, so the shot from the other side does not enter into this measurement.
        Ears ears;
        const std::size_t bullets = BulletsHeard();
        Bob().Run([](GameClient& bobs) {
            bobs.Press(MouseButton::Left);
            bobs.Release(MouseButton::Left);
        });
        game.WaitFor([&] { return BulletsHeard() > bullets; }, "Bob's shot");
        // Waits until the firing has been seen and is over, so that the levels are read after the
        // shot and not during it.
        game.WaitFor([&] { return seen.Has("firing") && BobsRigSeen() && !IsDoing(*BobsRigSeen(), "firing"); },
                     "Alice to see Bob's shot");
        const float near = side < 0.0f ? ears.Left() : ears.Right();
        const float far = side < 0.0f ? ears.Right() : ears.Left();
        // Rules out silence first. The ratio then asks for a clear difference: with 0.01 on the
        // near side, the far side must stay below 0.005.
        EXPECT_GT(near, 0.002f) << "no shot was heard";
        EXPECT_GT(near, 2.0f * far);
    }
}

} // namespace
} // namespace Quarro::Testing
