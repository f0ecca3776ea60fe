/*
 * Sends hand-made server orders to a joined client and checks the world that results. The helpers
 * build the posts, Order sends them to Alice, and AwaitOrders uses a harmless order with an answer
 * as a marker that the earlier ones are done. The tests go from an NPC's walk and looks, through
 * freezing, teleport and death, to a reset during a spawn and a long random mix of arrivals and
 * departures. What they share is that orders overtake slower work such as loading, and the last
 * valid one has to win.
 */
#include "client/core/Game.h"
#include "client/core/pools/ActorPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/rig/Character.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/support/Matchers.h"

#include <random>

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;
using Entities::Actor;

// In the server's axes, with the height last: the client has this as (100, 10, 206), its feet a
// metre below the 11 given here.
constexpr Vec3 Ahead{100.0f, 206.0f, 11.0f};

Post Joins(std::uint16_t id)
{
    return {Rpc::ServerJoin, Payload().U16(id).Zeros(40).ShortText("Stranger")};
}

// The fields have no names on the wire, so their order and widths are the format; changing one
// shifts whatever follows it.
Post Appears(std::uint16_t id, int skin)
{
    return {Rpc::WorldPlayerAdd,
            Payload().U16(id).U8(0).I32(skin).Vector(Ahead).Float(180).U32(0xFF000000).U8(0).Bit(true)};
}

Post NpcAppears(int id, int skin, const Vec3& position)
{
    return {Rpc::NpcCreate,
            Payload().I32(id).I32(skin).Vector(position).Float(0).Float(150).Float(100).Float(5).I32(0)};
}

class ServerOrdersScene : public SceneFixture {
protected:
    ServerOrdersScene() { m_ServerOptions.IsFurnished = false; }

    void Order(const Post& post) { Server().Send("Alice", post); }

    /// Returns when the client has carried out every order so far.
    void AwaitOrders()
    {
        // The interior order makes the client answer with OnInteriorChanged. Orders are carried
        // out in sequence, so an answer beyond this count means that those sent before it are
        // done. Loading that they started may still be running.
        const std::size_t echoes = Server().Heard(Rpc::OnInteriorChanged).size();
        Order({Rpc::SetPlayerInterior, Payload().U8(0)});
        Client().WaitFor([&] { return Server().Heard(Rpc::OnInteriorChanged).size() > echoes; },
                         "the orders to arrive");
    }
};

TEST_F(ServerOrdersScene, AnNpcFindsTheGroundWalksTurnsAndChangesItsLooks)
{
    GameClient& game = Join("Alice");
    // Thirty metres above Ahead, at a height of 41, so the NPC has to come down to the ground at
    // 10 before it can arrive.
    Order(NpcAppears(5, 2, Ahead + Vec3(0, 0, 30)));
    Order({Rpc::NpcSetModel, Payload().I32(5).I32(3)});
    Order({Rpc::NpcSetModel, Payload().I32(5).I32(4)});
    // Follows two other models without a pause. The looks must end at 4, so model 1000 may not
    // replace it, nor may a late load of 3.
    Order({Rpc::NpcSetModel, Payload().I32(5).I32(1000)});
    Order({Rpc::NpcGoTo, Payload().I32(5).Vector(Ahead + Vec3(2, 0, 0)).I32(0).Float(2).Float(0).Bit(false)});
    Order({Rpc::WorldActorAdd, Payload().U16(7).I32(4).Vector(Ahead - Vec3(2, 0, 0)).Float(180)});
    AwaitOrders();

    // The NPC's id 5 becomes 1005 in the pool, while the plain actor keeps its 7; the two kinds
    // share one pool without clashing.
    const Actor& npc = *Pools::Actors().Get(1005);
    const Actor& twin = *Pools::Actors().Get(7);
    EXPECT_EQ(npc.Health(), 100.0f);
    game.WaitFor([&] { return glm::distance(npc.Object().Position(), Vec3(102, 10, 206)) < 0.2f; },
                 "the NPC to arrive");
    game.WaitFor([&] { return twin.Ped() && npc.Controller()->ModelInfo().ID == 4; }, "the NPC's new looks");
    // The twin was created with skin 4 from the start. The same mesh on both proves that the new
    // model is what is drawn, beyond the id that ModelInfo gives.
    EXPECT_EQ(npc.Ped()->GetComponentInTree<SkinnedMeshRenderer>()->SharedMesh(),
              twin.Ped()->GetComponentInTree<SkinnedMeshRenderer>()->SharedMesh());

    game.Play(0.5f);
    Order({Rpc::NpcSetFacingAngle, Payload().I32(5).Float(180)});
    // A dot product above 0.99 allows about eight degrees of error.
    game.WaitFor([&] { return glm::dot(npc.Object().Forward(), Axis::Back) > 0.99f; }, "the NPC to turn");
    // The orders for the NPC must not touch the actor, which still stands at 100 - 2 = 98.
    EXPECT_THAT(twin.Object().Position(), IsNear(Vec3(98, 10, 206), 0.15f));
    game.TakePicture("npc-and-actor");
}

TEST_F(ServerOrdersScene, TheServerFreezesTeleportsAndKillsThePlayer)
{
    GameClient& game = Join("Alice");
    const Players::LocalPlayer& player = Pools::Players().LocalPlayer();

    // The freeze precedes the teleport, which must still work; half a second of W afterwards must
    // not move her by more than 0.1.
    Order({Rpc::TogglePlayerControllable, Payload().U8(0)});
    Order({Rpc::SetPlayerPos, Payload().Vector(Ahead)});
    game.WaitFor([&] { return player.Object().Position().z > 205.0f; }, "the teleport");
    game.Press(Key::W);
    game.Play(0.5f);
    game.Release(Key::W);
    EXPECT_THAT(player.Object().Position(), IsNear(Vec3(100, 10, 206), 0.1f));

    // Half a point is above zero but still counts as death, since less than one whole point is
    // left.
    Order({Rpc::SetPlayerHealth, Payload().Float(0.5f)});
    // The first spawn was the one at joining, so the respawn makes two.
    game.WaitFor([&] { return Server().Heard(Rpc::Spawn).size() == 2; }, "the respawn");
    EXPECT_THAT(Server().Heard(Rpc::Death).at(0).Data, testing::ElementsAre(255, 255, 255));
    EXPECT_FALSE(player.IsFreezed());
    EXPECT_EQ(player.Health(), 100.0f);
}

TEST_F(ServerOrdersScene, AResetAbandonsASpawnThatIsWaiting)
{
    // Without this the server would spawn Alice at joining, and the check for no Spawn at the end
    // would fail for the wrong reason.
    m_ServerOptions.SpawnsPlayers = false;
    GameClient& game = Join("Alice");
    Players::LocalPlayer& player = Pools::Players().LocalPlayer();

    player.SetSpawnInfo({.Skin = 1, .Position = {100, 10, 200}});
    player.RequestSpawn();
    player.ToggleSpectating(true);
    // No frame is played between the request and the reset, so the spawn is still pending here.
    // The second played afterwards gives it time to go through if it was not abandoned, and
    // AwaitOrders makes sure the server would have heard of it.
    Game::Reset();
    game.Play(1.0f);
    AwaitOrders();

    EXPECT_THAT(Server().Heard(Rpc::Spawn), testing::IsEmpty());
    EXPECT_FALSE(player.Object().IsActive() || player.IsFreezed() || player.IsSpectating());
}

TEST_F(ServerOrdersScene, PeopleMayComeAndGoAtAnyMomentOfTheirLoading)
{
    GameClient& game = Join("Alice");
    // The set includes orders for people who may not exist yet or any more, and a walk to a target
    // of NaN. The final sequence uses orders[3], the removal, so entries must not be inserted
    // before it.
    const Post orders[] = {
        Joins(9),
        Appears(9, 2),
        Appears(9, 6),
        {Rpc::WorldPlayerRemove, Payload().U16(9)},
        {Rpc::ServerQuit, Payload().U16(9)},
        {Rpc::SetPlayerSkin, Payload().I32(9).I32(7)},
        {Rpc::WorldPlayerDeath, Payload().U16(9)},
        {Rpc::ApplyAnimation, Payload().U16(9).ShortText("PED").ShortText("IDLE_chat").Float(1).U8(0xF0).I32(0)},
        NpcAppears(1, 3, Ahead),
        {Rpc::NpcSetModel, Payload().I32(1).I32(8)},
        {Rpc::NpcGoTo, Payload().I32(1).Vector(Vec3(NAN)).I32(0).Float(2).Float(0).Bit(true)},
        {Rpc::NpcDestroy, Payload().I32(1)},
    };

    // A fixed seed and plain remainders give the same sequence on every run and platform, so a
    // failure can be repeated.
    std::mt19937 dice(1);
    for (int round = 0; round < 600; ++round) {
        Order(orders[dice() % std::size(orders)]);
        // One frame in about four orders, so several orders often meet within a frame and loads
        // get cut off at different stages.
        if (dice() % 4 == 0)
            game.Tick();
    }

    Order({Rpc::NpcDestroy, Payload().I32(1)});
    // Whatever the dice left behind, this ends with the stranger removed while skin 2 may still be
    // loading, then present with skin 6. A late result of the first load must not win.
    for (const Post& order : {Joins(9), Appears(9, 2), orders[3], Appears(9, 6)})
        Order(order);
    AwaitOrders();

    const Players::RemotePlayer& stranger = *Pools::Players().GetRemote(9);
    game.WaitFor([&] { return stranger.IsCharacterStarted(); }, "the stranger's last spawn");
    game.Tick();
    EXPECT_EQ(stranger.Controller()->ModelInfo().ID, 6);
    // A single Character, one player in stream and two children under the players' transform:
    // bodies left over from abandoned loads would raise these counts.
    EXPECT_EQ(stranger.Object().GetComponents<Character>().size(), 1u);
    EXPECT_EQ(Pools::Players().PlayersInStream.size(), 1u);
    EXPECT_EQ(Pools::Players().PlayersTransform().Children().size(), 2u);
}

} // namespace
} // namespace Quarro::Testing
