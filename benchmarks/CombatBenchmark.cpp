#include "benchmarks/support/Figure.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Scene.h"
#include "engine/sound/SoundSystem.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

/// What a long fight might leave behind.
struct Leftovers {
    double Objects = 0.0;
    double Sounds = 0.0;
    double Assets = 0.0;

    static Leftovers Count()
    {
        return {.Objects = static_cast<double>(Scene::Get().ObjectCount()),
                .Sounds = static_cast<double>(SoundSystem::Get().PlayingSources()),
                .Assets = static_cast<double>(AssetStore::Get().LiveCount())};
    }
};

class CombatBenchmark : public SceneFixture {
protected:
    CombatBenchmark()
    {
        m_ServerOptions.IsFurnished = false;
        m_Launch.Sound = SoundOutput::Loopback;
        m_Launch.WindowWidth = 320;
        m_Launch.WindowHeight = 180;
    }

    /// Holds the trigger of the submachine gun for so long, on the hand-driven clock, in bursts of half a minute with
    /// the stock topped up between them. Then waits for the last effects to expire.
    void Fire(float gameSeconds)
    {
        constexpr float Stretch = 30.0f;
        constexpr float EffectSeconds = 5.0f;
        constexpr int Stock = 2000;
        Players::LocalPlayer& player = Pools::Players().LocalPlayer();
        for (float fired = 0.0f; fired < gameSeconds; fired += Stretch) {
            // Between bursts, as a player would.
            const Items::WeaponInfo& gun = player.Weapon()->Info();
            player.Items().Add(gun, Stock - player.Items().Count(gun));
            Client().Press(MouseButton::Left);
            Client().FastForward(std::min(Stretch, gameSeconds - fired));
            Client().Release(MouseButton::Left);
            m_Shots += Stock - player.Items().Count(gun);
        }
        Client().FastForward(EffectSeconds + 1.0f);
    }

    int m_Shots = 0;
};

TEST_F(CombatBenchmark, TenMinutesOfAutomaticFire)
{
    GameClient& game = Join();
    const Players::LocalPlayer& player = Pools::Players().LocalPlayer();
    game.Say("/weapon smg");
    game.WaitFor([&] { return player.WeaponID() == 29 && player.Weapon(); }, "the submachine gun");

    // Down at the square in front, so that every shot leaves its mark.
    game.Press(MouseButton::Right);
    game.Play(1.0f);
    const Aiming& aim = *player.Controller()->GetAbility<Aiming>();
    for (int nudge = 0; nudge < 200 && aim.Target().y > aim.CameraPosition().y - 1.5f; ++nudge)
        game.Look({0.0f, 4.0f});

    // The first bursts load the effects and sounds that stay loaded.
    Fire(10.0f);
    const Leftovers before = Leftovers::Count();
    m_Shots = 0;
    Fire(600.0f);
    const Leftovers after = Leftovers::Count();

    EXPECT_GT(m_Shots, 1000) << "the gun hardly fired";
    ReportFigure("scene objects after ten minutes of automatic fire", after.Objects, AtMost(before.Objects), "");
    ReportFigure("sound sources after ten minutes of automatic fire", after.Sounds, AtMost(before.Sounds), "");
    ReportFigure("asset handles after ten minutes of automatic fire", after.Assets, AtMost(before.Assets), "");
}

} // namespace
} // namespace Quarro::Testing
