#include "client/world/objects/Placements.h"

#include "client/core/tasks/MainThreadLoadBalance.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/objects/Barrier.h"
#include "client/world/streaming/WorldStream.h"
#include "client/world/water/WaterPlane.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/base/Log.h"

#include <cmath>

namespace Quarro::Placements {
namespace {

constexpr float DrawDistanceFactor = 3.0f;
/// Metres from the origin: the map's border, less a tolerance, and where the planes of the ocean cells begin.
constexpr float MapBorder = 2999.9f;
constexpr float OceanBorder = 3075.0f;

Vec3 ReadVector(const Fields& fields)
{
    return {fields.Get<float>("x"), fields.Get<float>("y"), fields.Get<float>("z")};
}

void AddObject(const Fields& entry)
{
    const auto* const definition =
        Definitions::DefinitionDatabase::Get<Definitions::ObjectDefinition>(entry.Get<int>("id"));
    if (!definition)
        return;

    const std::shared_ptr<MapObjectPlace> object = definition->ID == Barrier::ModelID
                                                       ? std::make_shared<Barrier>(*definition)
                                                       : std::make_shared<MapObjectPlace>(*definition);
    object->Interior = static_cast<std::uint8_t>(entry.Get<int>("interior"));
    object->SetPosition(ReadVector(entry));
    object->Rotation = Math::Normalized(
        Quat{entry.Get<float>("rw"), entry.Get<float>("rx"), entry.Get<float>("ry"), entry.Get<float>("rz")});
    object->DrawDistance = definition->DrawDistance * DrawDistanceFactor;
    if (entry.Has("scale"))
        object->Scale = ReadVector(entry.At("scale"));
    WorldStream::AddItem(object, false);
}

WaterPlane::Point ReadWaterPoint(const Fields& entry)
{
    WaterPlane::Point point{
        .Position = ReadVector(entry),
        .Direction = {entry.Get<float>("directionX"), entry.Get<float>("directionY")},
        .WavesHeight = entry.Get<float>("wavesHeight"),
    };
    for (float* const coordinate : {&point.Position.x, &point.Position.z}) {
        if (std::abs(*coordinate) > MapBorder) {
            *coordinate = std::copysign(OceanBorder, *coordinate);
            point.WavesHeight = WaterPlane::OceanWavesHeight;
        }
    }
    return point;
}

void AddWater(const Fields& entry, const std::string& address)
{
    const int flags = entry.Get<int>("flags");
    std::vector<WaterPlane::Point> points;
    for (const Fields& point : entry.At("points").Elements())
        points.push_back(ReadWaterPoint(point));

    if (points.size() < WaterPlane::CornerCount)
        Log::Warning("Skipped a water area of {} that has only {} points", address, points.size());
    else
        WorldStream::AddItem(std::make_shared<WaterPlane>(std::move(points), flags), false);
}

} // namespace

Task<void> LoadFile(std::string path)
{
    const std::string address = fmt::format("Assets/Data/Placements/{}.json", path);
    const std::shared_ptr<JsonAsset> file = co_await Assets::Require<JsonAsset>(address);

    try {
        for (const Fields& entry : file->Root().List("inst")) {
            co_await MainThreadLoadBalance::Update(MainThreadLoadBalance::LoadingFrameTime);
            AddObject(entry);
        }
        for (const Fields& entry : file->Root().List("water")) {
            co_await MainThreadLoadBalance::Update(MainThreadLoadBalance::LoadingFrameTime);
            AddWater(entry, address);
        }
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}: {}", address, error.what()));
    }
}

} // namespace Quarro::Placements
