/*
 * Seats the player in a car on a runway and judges its engine by recording what the game plays.
 * Each test begins with TakeTheWheel, which sets the launch options, joins and waits until the
 * engine sounds. Listen then records a fresh stretch, from which the tests read a pitch or the
 * level of a band. The last test changes the sound by chat commands and checks the file that they
 * save.
 */
#include "client/core/Config.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/players/LocalPlayer.h"
#include "client/vehicles/sounds/EngineSound.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/SoundSystem.h"
#include "tests/engine/sound/Ears.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using Vehicles::Controllers::WheeledVehicle;

class EngineSoundScene : public SceneFixture {
protected:
    WheeledVehicle& TakeTheWheel()
    {
        // Both options must be set before Join, which starts the game with them.
        m_ServerOptions.IsFurnished = false;
        m_Launch.Sound = SoundOutput::Loopback;
        GameClient& game = Join();
        game.Say("/goto runway");
        game.WaitFor([] { return Pools::Players().LocalPlayer().Object().Position().z > 600.0f; }, "the runway");
        // The server's y is the client's z. The car is asked for only once the server, too, has
        // the player on the runway.
        game.WaitFor([&] { return Server().FindPlayer("Alice")->Position.y > 600.0f; });
        game.Say("/vehicle saloon");
        game.WaitFor([] { return Pools::Players().LocalPlayer().IsDriver(); }, "the car");

        auto& car = dynamic_cast<WheeledVehicle&>(*Pools::Players().LocalPlayer().Vehicle());
        game.WaitFor(
            [&] {
                return car.Object().Find("Engine Sounds") &&
                       car.Object().Find("Engine Sounds")->GetComponent<Component>();
            },
            "the engine to sound");
        game.Play(1.0f);
        car.Body().SetRotation(Math::FromEuler(0, 90, 0));
        return car;
    }

    // Each call throws the earlier recording away, so a result covers only its own stretch and the
    // returned reference holds until the next call.
    Ears& Listen(float seconds)
    {
        m_Ears.emplace();
        Client().FastForward(seconds);
        return *m_Ears;
    }

    // Short enough to catch a changing pitch, yet at 15 Hz it still holds almost two waves, 0.12
    // times 15 being 1.8.
    float EnginePitch() { return Listen(0.12f).LoudestFrequency(15.0f, 260.0f); }

    std::optional<Ears> m_Ears;
};

TEST_F(EngineSoundScene, ThePitchFollowsTheRevolutionsAndASkidSqueals)
{
    const Vehicles::WheeledVehiclePhysics& physics = TakeTheWheel().Physics();
    const float idle = EnginePitch();

    Client().Press(Key::W);
    float highest = 0.0f;
    // Gives up after 100 pieces, or 12 seconds of sound, if second gear never comes.
    for (int piece = 0; piece < 100 && physics.Transmission()->Gear() < 2; ++piece)
        highest = std::max(highest, EnginePitch());
    // The lowest of four pieces, since the revolutions may take a moment to drop after the change.
    // With a highest pitch of 100 Hz, one piece must come below 90.
    const float afterChange = std::min({EnginePitch(), EnginePitch(), EnginePitch(), EnginePitch()});
    EXPECT_GT(highest, 2.5f * idle);
    EXPECT_LT(afterChange, 0.9f * highest);

    Client().FastForward(2.0f);
    Client().Release(Key::W);
    // The band lies well above the 260 Hz at which the search for the engine's pitch ends.
    const auto squeal = [&] { return Listen(0.3f).LevelBetween(800.0f, 1200.0f); };
    const float rolling = squeal();
    Client().Press(Key::Space);
    EXPECT_GT(std::max(squeal(), squeal()), 4.0f * rolling);
}

TEST_F(EngineSoundScene, ADeveloperTunesAndSavesAnEngine)
{
    TakeTheWheel();
    Settings::Edit().UseDevelopmentMode = true;
    Vehicles::EngineSound::Initialize();

    // The good commands are mixed with a value that is no number, missing values and a word where
    // a number belongs. The saved text has only the group and the pitch of 1.3, so none of those
    // may leave a trace.
    for (const char* command : {"/engine_sound diesel", "/engine_pitch 1.3", "/engine_pitch nan", "/engine_pitch",
                                "/engine_aggressive loud", "/engine_sound", "/engine_save"})
        Client().Say(command);

    const auto saved = [] {
        // Read from disk at each poll, as the wait is for the file and not for the game's memory.
        return ParseJson(
            Files::Read(Config::ResourcesPath() / "Editable/Vehicles.json"))["cars"]["9001"]["engineSounds"];
    };
    Client().WaitFor([&] { return saved()["group"] == "diesel"; }, "the file to change");
    EXPECT_EQ(DumpJson(saved()), R"({"group":"diesel","pitch":1.3})");
}

} // namespace
} // namespace Quarro::Testing
