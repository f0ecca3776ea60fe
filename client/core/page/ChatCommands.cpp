/*
 * Keeps handlers by command word and runs those that match a typed line.
 */
#include "client/core/page/ChatCommands.h"

#include "engine/base/Text.h"

namespace Quarro {

void ChatCommands::Add(std::string command, ChatCommandEvent handler)
{
    m_Handlers[std::move(command)].push_back(std::move(handler));
}

bool ChatCommands::Run(const std::string& line) const
{
    const std::vector<std::string> words = Text::Split(line, ' ');
    const auto command = m_Handlers.find(words.front());
    if (command == m_Handlers.end())
        return false;

    // A copy, since a handler may add commands.
    for (const ChatCommandEvent& handler : std::vector(command->second)) {
        // Calling an empty std::function would throw, so it is skipped; the command still counts
        // as handled.
        if (handler)
            handler(words);
    }
    return true;
}

} // namespace Quarro
