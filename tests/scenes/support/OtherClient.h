#pragma once

#include "tests/scenes/support/GameClient.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <type_traits>

namespace Quarro::Testing {

/// A second whole client, which logs in by itself. A process can hold only one, so this runs in a copy of the test's
/// program, and goes on running between the calls.
///
///     bob.Run([](GameClient& game) { game.Press(Key::W); });
///     const float health = bob.Run([](GameClient&, const Json& id) { return HealthOf(id); }, aliceId);
class OtherClient {
public:
    /// `whileWaiting` keeps the test's own client going. `environment` holds "NAME=value" for the other process.
    OtherClient(const LaunchOptions& options, std::function<void()> whileWaiting,
                std::vector<std::string> environment = {});

    /// Runs a lambda over there and gives its result, which must convert to JSON. It can capture nothing: pass what
    /// it needs as `argument`. Whatever it throws is thrown here.
    template <class Lambda>
    Json Run(Lambda /*lambda*/, const Json& argument = {})
    {
        static_assert(std::is_empty_v<Lambda>, "the other process cannot see what a lambda captures");
        return Call(Invoke<Lambda>, argument);
    }

    /// The errors that it has logged.
    std::vector<std::string> Failures();

    ChildProcess& Process() { return m_Process; }

    using Function = Json (*)(GameClient&, const Json&);

private:
    template <class Lambda>
    static Json Invoke(GameClient& game, const Json& argument)
    {
        const auto call = [&] {
            if constexpr (std::is_invocable_v<Lambda, GameClient&>)
                return Lambda()(game);
            else
                return Lambda()(game, argument);
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    Json Call(Function function, const Json& argument);

    TemporaryFolder m_Mailbox;
    std::function<void()> m_WhileWaiting;
    ChildProcess m_Process;
};

} // namespace Quarro::Testing
