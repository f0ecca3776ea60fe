#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

#include <utility>
#include <variant>
#include <vector>

namespace Quarro::Sandbox::Server {
namespace {

/// The only kind of call that a client makes: a function of the server's scripts, by name.
constexpr std::int32_t ExecutePublic = 0;

/// An argument as its tag announced it.
using Value = std::variant<std::string, bool, std::int32_t, float>;

struct Call {
    std::string Name;
    std::vector<Value> Arguments;

    /// The integer at `index`, or nothing when there is none.
    std::optional<std::int32_t> Integer(std::size_t index) const
    {
        if (index >= Arguments.size() || !std::holds_alternative<std::int32_t>(Arguments[index]))
            return std::nullopt;
        return std::get<std::int32_t>(Arguments[index]);
    }
};

Value ReadValue(PayloadReader& reader)
{
    switch (const char tag = static_cast<char>(reader.U8())) {
    case 's':
        return reader.LongText();
    case 'b':
        return reader.Bit();
    case 'd':
        return reader.I32();
    case 'f':
        return reader.Float();
    default:
        throw MalformedPayload(fmt::format("an argument has the unknown tag {}", static_cast<int>(tag)));
    }
}

/// Nothing for a call of another kind.
std::optional<Call> ReadCall(PayloadReader& reader)
{
    if (reader.I32() != ExecutePublic)
        return std::nullopt;
    Call call{.Name = reader.LongText(), .Arguments = {}};
    // The count takes in the tags as well as the values.
    const std::int32_t count = reader.I32();
    if (count < 0 || count % 2 != 0)
        throw MalformedPayload("the count of arguments is odd");
    for (std::int32_t read = 0; read < count; read += 2)
        call.Arguments.push_back(ReadValue(reader));
    return call;
}

/// What the server's scripts answer when a client calls them: a tap on someone in the game, a wave from the list.
class ClientCalls final : public Feature {
public:
    explicit ClientCalls(Realm& realm) : Feature(realm)
    {
        realm.On(CustomRpc::ScriptingEvent, [this](Player& player, PayloadReader& reader) {
            if (const std::optional<Call> call = ReadCall(reader))
                OnCall(player, *call);
        });
    }

private:
    enum class Picked : std::int32_t { Player = 1, Vehicle = 2 };

    void OnCall(const Player& caller, const Call& call)
    {
        if (call.Name == "OnEntitySelected")
            OnEntitySelected(caller, call.Integer(0), call.Integer(1));
        else if (call.Name == "OnWave")
            OnWave(caller, call.Integer(0));
    }

    void OnEntitySelected(const Player& caller, std::optional<std::int32_t> kind, std::optional<std::int32_t> id)
    {
        if (!kind || !id)
            return;
        if (*kind == static_cast<std::int32_t>(Picked::Vehicle)) {
            m_Realm.Tell(caller, fmt::format("You picked the vehicle {}.", *id), Ink::Quiet);
        } else if (*kind == static_cast<std::int32_t>(Picked::Player)) {
            if (const Player* picked = Find(*id))
                m_Realm.Tell(caller, fmt::format("You picked {} ({}).", picked->Name, picked->Id), Ink::Quiet);
        }
    }

    void OnWave(const Player& caller, std::optional<std::int32_t> id)
    {
        const Player* waved = id ? Find(*id) : nullptr;
        if (!waved || waved->Id == caller.Id)
            return;
        m_Realm.Tell(*waved, fmt::format("{} waves at you.", caller.Name));
        m_Realm.Tell(caller, fmt::format("You waved at {}.", waved->Name), Ink::Quiet);
    }

    const Player* Find(std::int32_t id)
    {
        return std::in_range<PlayerId>(id) ? m_Realm.FindPlayer(static_cast<PlayerId>(id)) : nullptr;
    }
};

} // namespace

void AddClientCalls(Realm& realm)
{
    realm.Add<ClientCalls>();
}

} // namespace Quarro::Sandbox::Server
