/*
 * Gives each player at most one sliding gate, made of three scenery objects: a frame, a leaf and a
 * beacon. Every tick checks whether the gate's state still matches the presence of living players
 * near the frame, and slides the leaf if it does not. The frame stays put and serves as the
 * reference for both distance and movement.
 */
#include "sandbox/content/furnishings/Furnishings.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Scenery.h"
#include "sandbox/server/wire/Axes.h"

#include <algorithm>

namespace Quarro::Sandbox::Server {
namespace {

using Furnishings::GateHeight;
using Furnishings::GateWidth;

/// Metres, and metres a second.
constexpr float BuildDistance = 10.0f;
// This is less than BuildDistance, so a new gate does not open at once for its builder.
constexpr float OpeningDistance = 7.0f;
constexpr float SlideSpeed = 2.5f;

/// Sliding gates that open for whoever comes near. Each has a beacon attached to its leaf.
class Gates final : public Feature {
public:
    explicit Gates(Realm& realm) : Feature(realm), m_Scenery(realm.Get<Scenery>())
    {
        realm.AddCommand(
            {"/gate", "build a sliding gate ahead of you", [this](Player& player, Arguments&) { Build(player); }});
    }

    void OnTick() override
    {
        for (auto& [owner, gate] : m_Gates) {
            gate.SecondsToRest -= Realm::TickSeconds;
            // The wait comes first, so a leaf on its way is not turned round and the players are
            // not searched meanwhile.
            if (gate.SecondsToRest <= 0.0f && IsAnyoneNear(gate) != gate.IsOpen)
                Slide(gate);
        }
    }

    void OnQuit(Player& player) override { Demolish(player); }

private:
    struct Gate {
        SceneryId Frame = NoId;
        SceneryId Leaf = NoId;
        SceneryId Beacon = NoId;
        bool IsOpen = false;
        float SecondsToRest = 0.0f;
    };

    void Build(const Player& player)
    {
        const Vec3 position = GroundAhead(player, BuildDistance);
        const Vec3 angles(0.0f, 0.0f, player.Heading);
        Demolish(player);

        Gate& gate = m_Gates[player.Id];
        gate.Frame = m_Scenery.AddObject({Furnishings::GateFrame, position, angles});
        gate.Leaf = m_Scenery.AddObject({Furnishings::GateLeaf, position, angles});
        // The beacon's position is relative to the leaf, its parent, so the leaf must exist first
        // and its id be known.
        gate.Beacon = m_Scenery.AddObject(
            {.Model = Furnishings::Beacon, .Position = {0.0f, 0.0f, GateHeight}, .Parent = gate.Leaf});
    }

    void Demolish(const Player& owner)
    {
        if (const auto gate = m_Gates.extract(owner.Id)) {
            for (const SceneryId part : {gate.mapped().Beacon, gate.mapped().Leaf, gate.mapped().Frame})
                m_Scenery.Remove(part);
        }
    }

    bool IsAnyoneNear(const Gate& gate)
    {
        const Vec3 position = m_Scenery.ObjectAt(gate.Frame).Position;
        return std::ranges::any_of(m_Realm.Players(), [&](const Player& player) {
            return player.IsAlive() && glm::distance(player.Position, position) < OpeningDistance;
        });
    }

    void Slide(Gate& gate)
    {
        const SceneryObject& frame = m_Scenery.ObjectAt(gate.Frame);
        const Vec3 right = DirectionOf(frame.Angles.z - 90.0f);

        gate.IsOpen = !gate.IsOpen;
        // The rest lasts as long as the slide: a leaf 5 metres wide would take 2 seconds at 2.5
        // metres a second.
        gate.SecondsToRest = GateWidth / SlideSpeed;
        // The target is worked out from the frame and not from the leaf's present position, so
        // repeated opening and closing adds up no error.
        m_Scenery.Move(gate.Leaf, frame.Position + right * (gate.IsOpen ? GateWidth : 0.0f), SlideSpeed);
    }

    Scenery& m_Scenery;
    std::map<PlayerId, Gate> m_Gates;
};

} // namespace

void AddGates(Realm& realm)
{
    realm.Add<Gates>();
}

} // namespace Quarro::Sandbox::Server
