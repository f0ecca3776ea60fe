#pragma once

#include "client/core/pools/Pools.h"
#include "client/core/tasks/Intervals.h"
#include "client/network/PacketData.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/players/animations/Animations.h"
#include "client/players/items/ItemsData.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/objects/MapObjectPlace.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/client/core/input/InputFixture.h"
#include "tests/engine/assets/TestContent.h"

#include <optional>

namespace Quarro::Testing {

/// An empty world that streams, with its pools and the RPC handlers that fill them. Models stream up to 300 m.
class WorldFixture : public InputFixture {
protected:
    /// Templates, as the JSON text of their nodes: a drawn square, and a solid slab of 10 m with its top at 0.
    static constexpr std::string_view Square = R"([{"mesh": 0}])";
    static constexpr std::string_view Slab =
        R"([{"extras": {"components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [10, 1, 10]}]}}])";

    WorldFixture();

    /// A map object with a draw distance of 100 m. With an empty `collision` it has none.
    Definitions::ObjectDefinition& Define(int id, std::string_view model = Square, std::string_view collision = Slab);
    /// Adds one as a placement file would, with its definition's own draw distance.
    MapObjectPlace& Place(int id, const Vec3& position);
    /// A full stream target.
    SceneObject& AddViewer(const Vec3& position);
    /// Long enough for a few hundred parts to load or unload.
    void LetStream(float seconds = 1.0f);

    /// Runs an RPC's handlers on a payload of these values. A vector is three floats, in the server's axes.
    template <class... Values>
    void Receive(Network::RPC_Type id, const Values&... values)
    {
        Network::PacketData payload = Network::PacketData::Create();
        (Write(payload, values), ...);
        Network::RakNetClient::OnRPC(id)(payload);
    }

    TestContent m_Content;
    PhysicsWorld m_Physics;
    Renderer m_Renderer;
    Intervals m_Timers;
    Animations m_Animations;
    Definitions::DefinitionDatabase m_Definitions;
    Items::ItemsData m_Items;
    SceneObject& m_Map = SceneObject::Create("Map");
    WorldStream m_Stream{&m_Map};
    Network::RakNetClient m_Peer;
    std::optional<Pools> m_Pools;

private:
    static void Write(Network::PacketData& payload, const auto& value) { payload.Write(value); }
    static void Write(Network::PacketData& payload, const Vec3& vector);

    Subscriptions m_RootWork;
};

} // namespace Quarro::Testing
