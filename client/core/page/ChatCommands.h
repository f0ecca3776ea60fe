#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quarro {

/// Takes the words of the typed line; the first is the command itself, with its slash.
using ChatCommandEvent = std::function<void(const std::vector<std::string>& words)>;

/// The chat commands that the client handles itself. Case matters.
class ChatCommands {
public:
    void Add(std::string command, ChatCommandEvent handler);

    /// Runs the handlers of the line's first word, in the order they were added. False when it is none of ours.
    bool Run(const std::string& line) const;

private:
    std::map<std::string, std::vector<ChatCommandEvent>> m_Handlers;
};

} // namespace Quarro
