/*
 * Holds the objects, pickups and labels of the world and keeps the clients informed of them. Each
 * entry stores two ready messages: one that creates the thing, sent to everyone at once and to
 * each later joiner, and one that destroys it, sent on removal. Objects also keep their data in
 * m_Objects, from which the creation message is rebuilt after a change, so that newcomers get the
 * present state.
 */
#include "sandbox/server/features/Scenery.h"

#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

namespace Quarro::Sandbox::Server {

SceneryId Scenery::AddObject(const SceneryObject& object)
{
    const SceneryId id = FreeId();
    // The object must be stored first, because CreationOf reads it back from m_Objects.
    m_Objects.emplace(id, object);
    return Add(id, {CreationOf(id), {Rpc::DestroyObject, Payload().U16(id)}});
}

SceneryId Scenery::AddPickup(std::int32_t model, const Vec3& position)
{
    constexpr std::int32_t AnyType = 1;
    const SceneryId id = FreeId();
    return Add(id, {{Rpc::CreatePickup, Payload().I32(id).I32(model).I32(AnyType).Vector(position)},
                    {Rpc::DestroyPickup, Payload().I32(id)}});
}

SceneryId Scenery::AddLabel(std::string_view text, const Vec3& position, float drawDistance)
{
    constexpr std::uint8_t HiddenByWalls = 1;
    const SceneryId id = FreeId();
    Payload label;
    label.U16(id)
        .U32(Ink::Plain)
        .Vector(position)
        .Float(drawDistance)
        .U8(HiddenByWalls)
        .U16(NoId)
        .U16(NoId)
        .PackedText(text);
    return Add(id, {{Rpc::Create3DTextLabel, label}, {Rpc::Destroy3DTextLabel, Payload().U16(id)}});
}

void Scenery::Remove(SceneryId id)
{
    // Pickups and labels have nothing here, so for them this erases nothing.
    m_Objects.erase(id);
    if (const auto entry = m_Entries.extract(id))
        m_Realm.SendToAll(entry.mapped().Removal);
}

void Scenery::Place(SceneryId id, const Vec3& position, const Vec3& angles)
{
    // For an id that is not an object, at() throws before anything is changed or sent.
    m_Objects.at(id).Position = position;
    m_Objects.at(id).Angles = angles;
    // This is for those who join later; players already here get the two messages below.
    m_Entries.at(id).Creation = CreationOf(id);
    m_Realm.SendToAll({Rpc::SetObjectPos, Payload().U16(id).Vector(position)});
    m_Realm.SendToAll({Rpc::SetObjectRot, Payload().U16(id).Vector(angles)});
}

void Scenery::Move(SceneryId id, const Vec3& position, float speed)
{
    SceneryObject& object = m_Objects.at(id);
    // The message carries the starting point as well as the target, so it is built before the
    // position is overwritten.
    m_Realm.SendToAll({Rpc::MoveObject,
                       Payload().U16(id).Vector(object.Position).Vector(position).Float(speed).Vector(object.Angles)});
    object.Position = position;
    m_Entries.at(id).Creation = CreationOf(id);
}

void Scenery::OnJoin(Player& player)
{
    for (const auto& [id, entry] : m_Entries)
        m_Realm.Send(player, entry.Creation);
}

SceneryId Scenery::FreeId() const
{
    // Gives the lowest id not in use: with 0, 1 and 3 taken, it is 2. The id is not reserved until
    // Add stores the entry.
    SceneryId id = 0;
    while (m_Entries.contains(id))
        ++id;
    return id;
}

SceneryId Scenery::Add(SceneryId id, Entry entry)
{
    // Sent first, since the entry is moved from on the next line.
    m_Realm.SendToAll(entry.Creation);
    m_Entries.emplace(id, std::move(entry));
    return id;
}

Post Scenery::CreationOf(SceneryId id) const
{
    constexpr float ModelsOwnDrawDistance = 0.0f;
    const SceneryObject& object = m_Objects.at(id);

    Payload payload;
    payload.U16(id).I32(object.Model).Vector(object.Position).Vector(object.Angles).Float(ModelsOwnDrawDistance).U8(0);
    payload.U16(NoId).U16(object.Parent);
    // An attached object repeats its offset and angles after the parent's id; for any other the
    // message ends here.
    if (object.Parent != NoId)
        payload.Vector(object.Position).Vector(object.Angles).U8(1);
    return {Rpc::CreateObject, payload};
}

Vec3 GroundAhead(const Player& player, float distance, float degreesRight)
{
    if (player.State != PlayerState::OnFoot)
        throw CommandRefused("You have to be on foot.");
    // Player positions are at waist height, so that is taken off to reach the ground. Turning
    // right lowers the heading: 90 with 30 degrees right looks along 60.
    return player.Position - WaistHeight + DirectionOf(player.Heading - degreesRight) * distance;
}

void AddScenery(Realm& realm)
{
    realm.Add<Scenery>();
}

} // namespace Quarro::Sandbox::Server
