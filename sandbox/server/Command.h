#pragma once

#include "engine/base/Text.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarro::Sandbox::Server {

struct Player;

/// Ends a command. The player is told the reason or, when it is empty, how the command is used.
struct CommandRefused : std::runtime_error {
    explicit CommandRefused(const std::string& reason = {}) : std::runtime_error(reason) {}
};

/// The words after a command's name, taken from the left. One that is missing or unfit throws `CommandRefused`.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_Rest(Text::Trim(text)) {}

    bool IsEmpty() const { return m_Rest.empty(); }

    std::string_view Word()
    {
        if (IsEmpty())
            throw CommandRefused();
        const std::string_view word = m_Rest.substr(0, m_Rest.find(' '));
        m_Rest = Text::Trim(m_Rest.substr(word.size()));
        return word;
    }

    /// Both limits are allowed.
    template <class T>
    T Number(T least, T most)
    {
        const std::optional<T> number = Text::Parse<T>(Word());
        if (!number || !(*number >= least && *number <= most))
            throw CommandRefused();
        return *number;
    }

    /// All that is left, which may be nothing.
    std::string_view Rest() const { return m_Rest; }

private:
    std::string_view m_Rest;
};

struct Command {
    /// The name and then the arguments, as `/help` shows them: "/time HOUR [MINUTE]".
    std::string Usage;
    /// A few words, without a full stop.
    std::string Summary;
    std::function<void(Player&, Arguments&)> Run;

    std::string Name() const { return Usage.substr(0, Usage.find(' ')); }
};

} // namespace Quarro::Sandbox::Server
