#include "engine/async/Time.h"
#include "tests/client/players/RigFixture.h"

#include <array>
#include <random>

namespace Quarro::Testing {
namespace {

/// A player who mashes the keys, on a server that interrupts whatever they are doing.
class RandomPlayTest : public RigFixture {
protected:
    static constexpr std::uint16_t VehicleID = 1;

    RandomPlayTest()
    {
        AddMeshBlock({0.0f, 1.0f, 9.0f}, {20.0f, 2.0f, 4.0f});
        AddMeshBlock({-9.0f, 1.5f, 0.0f}, {4.0f, 3.0f, 14.0f});
    }

    int Below(std::size_t count) { return static_cast<int>(m_Dice() % count); }

    auto Pick(const auto& choices) { return choices.at(static_cast<std::size_t>(Below(choices.size()))); }

    /// Loads finish between these frames. The frames that a key runs do not wait for them, and a load may even be done
    /// when it is asked for, so a seed does not always play out the same: a run may take a path that another did not.
    void RunEvenly(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            JobSystem::Get().WaitForAll();
            RunFrames(1, Time::FixedDelta());
        }
    }

    void UseKeys()
    {
        if (Below(4) == 0) {
            const MouseButton button = Pick(Buttons);
            Hold(button, Below(2) == 0);
            return;
        }
        const Key key = Pick(Keys);
        if (Below(3) == 0)
            Press(key);
        else
            Tap(key);
    }

    void ReplaceVehicle()
    {
        const Sandbox::FleetVehicle model = Pick(std::array{Fleet::Saloon, Fleet::Sports, Fleet::Bicycle, Fleet::Quad});
        Pools::Vehicles().Create({.ID = VehicleID, .Model = model.Id, .Position = {4.0f, model.OriginHeight, 0.0f}});
    }

    void Interrupt()
    {
        const std::vector<std::function<void()>> orders = {
            [&] { Local().Start(Local().SetPosition(Vec3(Below(8) - 6, Below(4), Below(12) - 6), false)); },
            [&] { Local().Start(Local().SetPosition({-6.0f, 0.0f, 6.0f}, false)); },
            [&] { Local().SetHealth(Below(4) == 0 ? 0.0f : 50.0f); },
            [&] { Local().Damage(&m_Rival, nullptr); },
            [&] {
                const auto name = Pick(std::array{"ped/idle_chat", "gestures/wave", "gestures/dance", "no/clip"});
                Local().ApplyAnimation({.Name = name, .Loop = Below(3) == 0, .Freeze = Below(4) == 0});
            },
            [&] { Local().ClearAnimations(); },
            [&] { Local().SetModelIndex(1); },
            [&] { Local().ToggleFreeze(Players::LocalPlayer::ServerFreeze, Below(4) == 0, false); },
            [&] { Local().PutInVehicle(VehicleID, static_cast<std::uint8_t>(Below(5))); },
            [&] { Local().RemoveFromVehicle(false); },
            [&] { m_Rival.PutInVehicle(VehicleID, static_cast<std::uint8_t>(Below(2))); },
            [&] { m_Rival.RemoveFromVehicle(Below(2) == 0); },
            [&] { Pools::Vehicles().Remove(VehicleID); },
            [&] { ReplaceVehicle(); },
            [&] { Local().Items().Add(Pick(std::array{"Colt45", "Shotgun", "AK-47", "Bat"}), 1 + Below(40)); },
            [&] { Local().Items().NextWeapon(); },
            [&] { Local().Items().RemoveWeapons(); },
        };
        Pick(orders)();
    }

    /// Undoes only what the server itself has to: its vehicle, its animation and its freeze.
    void Relent()
    {
        for (const Key key : Keys)
            Release(key);
        for (const MouseButton button : Buttons)
            Hold(button, false);
        Pools::Vehicles().Remove(VehicleID);
        Local().ClearAnimations();
        Local().ToggleFreeze(Players::LocalPlayer::ServerFreeze, false, false);
        RunEvenly(350);
        // Someone who hangs from a ledge may do so for ever.
        Tap(Key::F);
    }

    static std::string Describe()
    {
        std::string state = fmt::format(", at {:.2f} {:.2f} {:.2f} with", Feet().x, Feet().y, Feet().z);
        for (const Ability* ability : Rig().ActiveAbilities())
            state += fmt::format(" {}", typeid(*ability).name());
        return state;
    }

private:
    static constexpr std::array Keys = {Key::W,         Key::A, Key::S, Key::D, Key::Space,
                                        Key::LeftShift, Key::C, Key::F, Key::G};
    static constexpr std::array Buttons = {MouseButton::Left, MouseButton::Right};

    std::mt19937 m_Dice{7};
    Players::RemotePlayer& m_Rival = AddRemote({8.0f, 0.0f, -4.0f});
};

TEST_F(RandomPlayTest, AfterAnHourOfAnythingThePlayerCanStillWalk)
{
    for (int minute = 1; minute <= 60; ++minute) {
        ReplaceVehicle();
        while (Time::Now() < minute * 60.0) {
            if (Below(3) == 0)
                Interrupt();
            else
                UseKeys();
            RunEvenly(Below(30));
        }
        Relent();
        ASSERT_TRUE(CanWalk()) << "in minute " << minute << Describe();
        ASSERT_GT(Feet().y, -0.1f) << "in minute " << minute;
        ASSERT_TRUE(Local().NetworkUpdate() && !Local().IsWaitingForVehicle()) << "in minute " << minute;
        ASSERT_THAT(m_Log.Failures(), testing::IsEmpty()) << "in minute " << minute;
    }
}

} // namespace
} // namespace Quarro::Testing
