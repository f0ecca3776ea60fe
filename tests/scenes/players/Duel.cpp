#include "tests/scenes/players/Duel.h"

#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Death.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/Moving.h"
#include "client/players/abilities/Reload.h"
#include "client/players/abilities/TakeDamage.h"
#include "client/players/rig/Character.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Layout.h"

namespace Quarro::Testing {
namespace {

using Sandbox::Server::Rpc;

template <class Kind>
bool Does(const Character& rig)
{
    return rig.IsAbilityTypeActive<Kind>();
}

using Test = bool (*)(const Character&);

constexpr std::pair<std::string_view, Test> Tests[] = {
    {"reacting", Does<TakeDamage>}, {"dying", Does<Death>},    {"firing", Does<Fire>},
    {"reloading", Does<Reload>},    {"striking", Does<Melee>},
};

} // namespace

bool IsDoing(const Character& rig, const std::string& deed)
{
    const auto* entry = std::ranges::find(Tests, deed, &std::pair<std::string_view, Test>::first);
    if (entry == std::end(Tests))
        throw std::invalid_argument("No such deed: " + deed);
    return entry->second(rig);
}

Diary::Diary(std::optional<int> playerId)
    : m_PlayerId(playerId), m_Frames(FrameLoop::Get().OnDraw.Subscribe([this] { Note(); }))
{}

void Diary::Note()
{
    const Players::Player* player = m_PlayerId ? Pools::Players().Get(*m_PlayerId) : Pools::Players().FindLocalPlayer();
    const Character* rig = player ? player->Controller() : nullptr;
    if (!rig)
        return;
    for (const auto& [name, does] : Tests) {
        if (does(*rig))
            m_Deeds.emplace(name);
    }
}

Diary& OwnDiary()
{
    // Never destroyed, since the frame loop may go first.
    static auto* const diary = new Diary();
    return *diary;
}

void Duel::Meet()
{
    Join("Alice");
    m_Bob = &JoinOther("Bob");
    m_BobId = Server().FindPlayer("Bob")->Id;
    Client().WaitFor(
        [&] {
            const Players::Player* bob = Pools::Players().Get(m_BobId);
            return bob && bob->Controller() && bob->IsCharacterStarted();
        },
        "Bob");
}

const Players::Player& Duel::BobSeen() const
{
    const Players::Player* bob = Pools::Players().Get(m_BobId);
    if (!bob || !bob->Controller())
        throw std::runtime_error("Alice does not see Bob");
    return *bob;
}

const Character* Duel::BobsRigSeen() const
{
    const Players::Player* bob = Pools::Players().Get(m_BobId);
    return bob ? bob->Controller() : nullptr;
}

void Duel::BobSays(const std::string& text)
{
    Bob().Run([](GameClient& bobs, const Json& line) { bobs.Say(line.get<std::string>()); }, text);
}

bool Duel::IsBobDoing(const std::string& deed)
{
    return Bob().Run(
        [](GameClient&, const Json& name) {
            const Character* rig = Pools::Players().LocalPlayer().Controller();
            return rig && IsDoing(*rig, name.get<std::string>());
        },
        deed);
}

void Duel::Arm(const std::string& command, int number)
{
    const Players::Player& alice = Pools::Players().LocalPlayer();
    Client().Say(command);
    // The bare hand has no model.
    Client().WaitFor([&] { return alice.WeaponID() == number && (number == 0 || alice.Weapon()); }, command);
}

void Duel::AimLow()
{
    GameClient& game = Client();
    game.Press(MouseButton::Right);
    game.Play(1.5f);
    const Aiming& aim = *Pools::Players().LocalPlayer().Controller()->GetAbility<Aiming>();
    ASSERT_TRUE(aim.IsActive());
    for (int nudge = 0; nudge < 200 && aim.Target().y > aim.CameraPosition().y - 1.0f; ++nudge)
        game.Look({0.0f, 4.0f});
    game.Play(0.3f);
}

Vec3 Duel::Sights(float height) const
{
    const Aiming& aim = *Pools::Players().LocalPlayer().Controller()->GetAbility<Aiming>();
    const Vec3 from = aim.CameraPosition();
    const Vec3 to = aim.Target();
    const float ground = Sandbox::Layout::SquareCenter.y;
    Vec3 place = Math::Lerp(from, to, (ground + height - from.y) / (to.y - from.y));
    place.y = ground;
    return place;
}

void Duel::PutBob(const Vec3& feet)
{
    BobSays(fmt::format("/pos {} {} {}", feet.x, feet.z, feet.y + 1.0f));
    Client().WaitFor(
        [&] {
            const Character* bob = BobsRigSeen();
            return bob && glm::distance(bob->Object().Position(), feet) < 0.1f &&
                   !bob->IsAbilityTypeActive<TakeDamage, Death>();
        },
        "Bob there");
    Client().WaitFor([&] { return !IsBobDoing("reacting") && !IsBobDoing("dying"); }, "Bob at ease");
    Client().Play(0.3f);
}

std::vector<DamageReport> Duel::DamageReportsFrom(int playerId)
{
    std::vector<DamageReport> reports;
    for (const Sandbox::Server::Heard& heard : Server().Heard(Rpc::PlayerGiveTakeDamage)) {
        if (heard.From != playerId)
            continue;
        Sandbox::Server::PayloadReader reader = heard.Read();
        DamageReport& report = reports.emplace_back();
        report.IsTaken = reader.Bit();
        report.OtherId = reader.U16();
        report.Damage = reader.Float();
        report.Weapon = reader.I32();
    }
    return reports;
}

} // namespace Quarro::Testing
