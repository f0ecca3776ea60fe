#pragma once

#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/world/objects/MapObjectPlace.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {

/// Alice on an empty square, facing north from the server's x 100, y 200, and a test that gives the orders.
class WorldScene : public SceneFixture {
protected:
    WorldScene() { m_ServerOptions.IsFurnished = false; }

    void Order(const Sandbox::Server::Post& post) { Server().Send("Alice", post); }

    /// Returns when the client has carried out every order so far, and the server has heard all that it sent before.
    void AwaitOrders()
    {
        using namespace Sandbox::Server;
        const std::size_t echoes = Server().Heard(Rpc::OnInteriorChanged).size();
        Order({Rpc::SetPlayerInterior, Payload().U8(0)});
        Client().WaitFor([&] { return Server().Heard(Rpc::OnInteriorChanged).size() > echoes; },
                         "the orders to arrive");
    }

    static Players::LocalPlayer& Alice() { return Pools::Players().LocalPlayer(); }

    /// The scene object of the server's first object of a model, once that shows.
    SceneObject& WaitForObject(int model)
    {
        SceneObject* shown = nullptr;
        const auto findShown = [&] {
            for (const auto& [id, object] : Pools::Objects().Items()) {
                if (!shown && object->Model == model && object->ModelsObject() && object->Object()->IsActive())
                    shown = object->Object();
            }
            return shown != nullptr;
        };
        Client().WaitFor(findShown, "the object to show");
        return *shown;
    }
};

} // namespace Quarro::Testing
