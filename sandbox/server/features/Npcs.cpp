/*
 * Runs a few characters on the square that chat, dance, patrol and recover from being knocked
 * over. The server holds their state and sends posts when something changes, while the clients do
 * the animating and walking. Each tick counts down a character's wait and then lets it get up or
 * patrol. A player is sent them all at the first spawn, and from then on follows them through the
 * posts that go to everyone.
 */
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/AnimationRequest.h"
#include "sandbox/server/wire/Axes.h"

#include <algorithm>
#include <vector>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float FullHealth = 100.0f;
constexpr float WalkSpeed = 1.45f;
constexpr float RecoverySeconds = 8.0f;
constexpr float PatrolRestSeconds = 3.0f;

struct Npc {
    std::int32_t Id = 0;
    std::int32_t Skin = 0;
    Vec3 Position;
    float Heading = 0.0f;
    /// "library/name", looped; or empty.
    std::string_view Pastime;
    /// Where one who patrols is going, and will turn round.
    std::optional<Vec3> Goal;
    // Starts as a copy of Position, so it has to be declared after it. Patrol swaps it with Goal
    // at each end of the walk.
    Vec3 Origin = Position;

    float Health = FullHealth;
    /// Until the next move: getting up, or setting off again.
    float WaitSeconds = 0.0f;
    bool IsWalking = false;
};

// The offsets are added after the conversion from layout axes, so they are in the server's own: x
// east and y north.
Vec3 OnSquare(float east, float north)
{
    return FromLayout(Layout::SquareCenter) + Vec3(east, north, 0.0f) + WaistHeight;
}

Post Animation(const Npc& npc, std::string_view clip, bool isLooped)
{
    const AnimationEnd end = isLooped ? AnimationEnd::Loop : AnimationEnd::Freeze;
    return {Rpc::NpcApplyAnimation, AddAnimationRequest(Payload().I32(npc.Id), clip, end)};
}

// Needs a Goal. IsWalking is set only in Patrol, which runs only for an NPC that has one, so Show
// may rely on that flag.
Post Walk(const Npc& npc)
{
    return {Rpc::NpcGoTo, Payload().I32(npc.Id).Vector(*npc.Goal).I32(0).Float(WalkSpeed).Float(0.0f).Bit(false)};
}

/// The square's regulars: two who talk, one who dances, and one who walks up and down. They can be knocked over, and
/// get up again.
class Npcs final : public Feature {
public:
    explicit Npcs(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::NpcTakeDamage, [this](Player&, PayloadReader& reader) { OnDamage(reader); });
        // Without furnishings the list stays empty, so ticks and spawns find nothing to do and a
        // damage report matches no one.
        if (!realm.Options().IsFurnished)
            return;

        m_Npcs = {
            {.Id = 0, .Skin = 5, .Position = OnSquare(-9.0f, 15.0f), .Heading = 270.0f, .Pastime = "ped/idle_chat"},
            {.Id = 1, .Skin = 3, .Position = OnSquare(-7.6f, 15.0f), .Heading = 90.0f, .Pastime = "ped/idle_chat"},
            {.Id = 2, .Skin = 2, .Position = OnSquare(11.0f, 18.0f), .Heading = 150.0f, .Pastime = "gestures/dance"},
            {.Id = 3, .Skin = 6, .Position = OnSquare(8.0f, 30.0f), .Heading = 270.0f, .Goal = OnSquare(30.0f, 30.0f)},
        };
    }

    /// An NPC looks for the ground as it is created, so a client gets them only once it has some.
    void OnSpawn(Player& player) override
    {
        // The insertion succeeds once per player, so a later spawn does not create the NPCs a
        // second time.
        if (player.IsBot() || !m_Audience.insert(player.Id).second)
            return;
        for (const Npc& npc : m_Npcs)
            Show(player, npc);
    }

    void OnQuit(Player& player) override { m_Audience.erase(player.Id); }

    void OnTick() override
    {
        for (Npc& npc : m_Npcs) {
            // One timer serves both rests and knock-outs; health tells which has ended.
            npc.WaitSeconds = std::max(0.0f, npc.WaitSeconds - Realm::TickSeconds);
            if (npc.WaitSeconds > 0.0f)
                continue;
            if (npc.Health <= 0.0f)
                GetUp(npc);
            else if (npc.Goal)
                Patrol(npc);
        }
    }

private:
    void Show(const Player& player, const Npc& npc)
    {
        Payload payload;
        payload.I32(npc.Id).I32(npc.Skin).Vector(npc.Position).Float(npc.Heading);
        payload.Float(npc.Health).Float(FullHealth).Float(0.0f).I32(0);
        // Creation goes first, since the posts after it refer to the NPC by its id. A walker is
        // created where it is now and sent on to its present goal.
        m_Realm.Send(player, {Rpc::NpcCreate, payload});
        if (npc.IsWalking)
            m_Realm.Send(player, Walk(npc));
        else if (!npc.Pastime.empty())
            m_Realm.Send(player, Animation(npc, npc.Pastime, true));
    }

    /// Clients walk the NPC themselves; the server keeps pace, to know where a newcomer should see it.
    void Patrol(Npc& npc)
    {
        // The walk is announced once per leg, and again after a knock-out has cleared the flag.
        if (!npc.IsWalking) {
            npc.IsWalking = true;
            npc.Heading = HeadingAlong(*npc.Goal - npc.Position);
            m_Realm.SendToAll(Walk(npc));
        }
        // The speed is the one sent to the clients, so both keep the same pace. The 22 m between
        // the ends take about 15 seconds.
        npc.Position = Math::MoveTowards(npc.Position, *npc.Goal, WalkSpeed * Realm::TickSeconds);
        if (npc.Position == *npc.Goal) {
            // The end just reached becomes the origin and the old origin the next goal, so the
            // same two points serve for good.
            std::swap(*npc.Goal, npc.Origin);
            npc.IsWalking = false;
            npc.WaitSeconds = PatrolRestSeconds;
        }
    }

    void OnDamage(PayloadReader& reader)
    {
        const auto npc = std::ranges::find(m_Npcs, reader.I32(), &Npc::Id);
        const float damage = std::max(0.0f, reader.Float());
        // Hits on someone already down are ignored, or they would start the recovery over.
        if (npc == m_Npcs.end() || npc->Health <= 0.0f)
            return;

        SetHealth(*npc, std::max(0.0f, npc->Health - damage));
        if (npc->Health > 0.0f)
            return;
        // Clearing the flag makes Patrol announce the walk again after recovery. The wait replaces
        // any patrol rest that was still running.
        npc->IsWalking = false;
        npc->WaitSeconds = RecoverySeconds;
        m_Realm.SendToAll({Rpc::NpcStopMoving, Payload().I32(npc->Id)});
        m_Realm.SendToAll(Animation(*npc, "ped/ko_shot_front", false));
    }

    void GetUp(Npc& npc)
    {
        // Health has to rise above zero here, or the next tick would get the NPC up again.
        SetHealth(npc, FullHealth);
        // The knock-out clip freezes at its end, so it is cleared before the pastime starts again.
        m_Realm.SendToAll({Rpc::NpcClearAnimation, Payload().I32(npc.Id)});
        m_Realm.SendToAll({Rpc::NpcSetPosition, Payload().I32(npc.Id).Vector(npc.Position)});
        if (!npc.Pastime.empty())
            m_Realm.SendToAll(Animation(npc, npc.Pastime, true));
    }

    void SetHealth(Npc& npc, float points)
    {
        npc.Health = points;
        m_Realm.SendToAll({Rpc::NpcSetHealth, Payload().I32(npc.Id).Float(points)});
    }

    std::vector<Npc> m_Npcs;
    std::set<PlayerId> m_Audience;
};

} // namespace

void AddNpcs(Realm& realm)
{
    realm.Add<Npcs>();
}

} // namespace Quarro::Sandbox::Server
