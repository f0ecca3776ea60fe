/*
 * Sets up a world that streams through the frame loop and fills it with map objects for tests.
 * Define derives the template paths from an id and registers a definition under it, Place looks
 * that definition up by the same id, and LetStream runs frames for a set time so that parts can
 * load or unload. Define must therefore come before Place.
 */
#include "tests/client/world/WorldFixture.h"

#include "client/network/RPCs.h"
#include "engine/assets/JsonAsset.h"

#include <fmt/format.h>

namespace Quarro::Testing {

WorldFixture::WorldFixture()
{
    m_Renderer.DrawsEveryFrame = false;
    WorldStream::SetDistance(300.0f);
    // m_RootWork is the last member and so is destroyed first, ahead of the stream, the timers and
    // the pools.
    m_RootWork.push_back(FrameLoop::Get().OnPhysicsStep.Subscribe(&WorldStream::Update));
    m_RootWork.push_back(FrameLoop::Get().OnInterpolate.Subscribe(&Intervals::Update));
    // The optional holds the pools back until the other members and the subscriptions exist.
    m_Pools.emplace();
    Network::RPCs::Registration();
    // The local player has missed their fist, as there are no items here.
    m_Log.Clear();
}

Definitions::ObjectDefinition& WorldFixture::Define(int id, std::string_view model, std::string_view collision)
{
    m_Content.AddTemplate(fmt::format("Assets/Prefabs/Props/Models/m{}.prefab", id), model);
    if (!collision.empty())
        m_Content.AddTemplate(fmt::format("Assets/Prefabs/Props/Collision/Solid/m{}.prefab", id), collision);

    const JsonAsset entry(fmt::format(
        R"({{"model": "m{}", "category": "Props", "drawDistance": 100, "flags": 0, "collision": "Solid"}})", id));
    auto definition = std::make_unique<Definitions::ObjectDefinition>();
    definition->Parse(entry.Root());
    Definitions::DefinitionDatabase::Add(id, std::move(definition));
    return *Definitions::DefinitionDatabase::Get<Definitions::ObjectDefinition>(id);
}

MapObjectPlace& WorldFixture::Place(int id, const Vec3& position)
{
    const auto object =
        std::make_shared<MapObjectPlace>(*Definitions::DefinitionDatabase::Get<Definitions::ObjectDefinition>(id));
    object->SetPosition(position);
    object->DrawDistance = object->ModelInfo->DrawDistance;
    WorldStream::AddItem(object, false);
    return *object;
}

SceneObject& WorldFixture::AddViewer(const Vec3& position)
{
    return WorldStream::CreateTargetObject(position, 0.0f, true);
}

void WorldFixture::LetStream(float seconds)
{
    // The condition never holds, so this runs for the full time and its result says nothing.
    static_cast<void>(RunUntil([] { return false; }, seconds));
}

void WorldFixture::Write(Network::PacketData& payload, const Vec3& vector)
{
    for (const float component : {vector.x, vector.y, vector.z})
        payload.Write(component);
}

} // namespace Quarro::Testing
