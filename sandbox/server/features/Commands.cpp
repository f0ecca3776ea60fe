/*
 * Takes each command line that a client sends, looks its first word up in the realm's table and
 * runs the command with the remaining arguments. Commands refuse by throwing CommandRefused, and
 * Run turns that into a chat line in one place, including refusals from its own lookup. The table
 * is read when a player asks, so /help also lists commands of features added later.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

#include <utility>

namespace Quarro::Sandbox::Server {
namespace {

/// A chat shows few lines at once, so the list of commands is packed into lines of about this many characters.
constexpr std::size_t ListLineLength = 64;

/// Runs the commands of all features, and explains them.
class Commands final : public Feature {
public:
    explicit Commands(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::ServerCommand, [this](Player& player, PayloadReader& reader) { Run(player, reader.LongText()); });
        realm.AddCommand(
            {"/help [COMMAND]", "list the commands, or explain one", std::bind_front(&Commands::Help, this)});
    }

private:
    void Run(Player& player, std::string_view line)
    {
        Arguments arguments(line);
        const Command* command = nullptr;
        bool isBare = false;
        try {
            command = &Find(arguments.IsEmpty() ? "" : arguments.Word());
            // This has to be noted before the command runs, since running it may use up the
            // arguments.
            isBare = arguments.IsEmpty();
            command->Run(player, arguments);
        } catch (const CommandRefused& refusal) {
            const std::string reason = refusal.what();
            // Without a command there is no usage to show, so the reason is told even if it is
            // empty; this also keeps the branches below from following a null pointer.
            if (!reason.empty() || !command)
                m_Realm.Tell(player, reason, Ink::Refusal);
            else if (isBare)
                // A newcomer tries a command by its name alone, to see what it does.
                Explain(player, *command);
            else
                m_Realm.Tell(player, "Usage: " + command->Usage, Ink::Refusal);
        }
    }

    const Command& Find(std::string_view name) const
    {
        // The slash is optional and case does not matter: "Help" and "/help" both find "/help".
        const auto found = m_Realm.Commands().find((name.starts_with('/') ? "" : "/") + Text::ToLower(name));
        if (found == m_Realm.Commands().end())
            throw CommandRefused("There is no such command. Try /help.");
        return found->second;
    }

    void Help(const Player& player, Arguments& arguments)
    {
        if (arguments.IsEmpty()) {
            List(player);
            return;
        }
        Explain(player, Find(arguments.Word()));
    }

    void Explain(const Player& player, const Command& command)
    {
        m_Realm.Tell(player, fmt::format("{}: {{FFFFFF}}{}", command.Usage, command.Summary));
    }

    void List(const Player& player)
    {
        m_Realm.Tell(player, "Commands (/help COMMAND explains one):");
        std::string line;
        for (const auto& [name, command] : m_Realm.Commands()) {
            // The joining space is not counted: 59 characters and a name of 5 still fit and make
            // 65, while 60 and 5 start a new line.
            if (line.size() + name.size() > ListLineLength)
                m_Realm.Tell(player, std::exchange(line, {}), Ink::Plain);
            line += (line.empty() ? "" : " ") + name;
        }
        // The loop sends a line only when the next name would overflow it, so the last one is
        // still waiting here.
        m_Realm.Tell(player, line, Ink::Plain);
    }
};

} // namespace

void AddCommands(Realm& realm)
{
    realm.Add<Commands>();
}

} // namespace Quarro::Sandbox::Server
