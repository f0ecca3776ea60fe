#pragma once

#include "client/world/streaming/PartUsage.h"
#include "client/world/streaming/WorldItemPart.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quarro {

class SceneObject;
class Template;
class WorldCell;
struct Measurement;

namespace Definitions {
class ObjectDefinition;
}

/// One part of an item as the main thread sees it.
struct WorldItemPartData {
    Handle<SceneObject> Object;
    AssetHandle<Template> AssetsHandle;
    /// Dropping it cancels the load.
    Routine Loading;
    WorldItemLoadingStatus LoadingStatus = WorldItemLoadingStatus::None;
};

/// Anything that streams. It has scene objects only while a target wants one of its parts.
/// Make it with `make_shared`, set it up, and hand it to `WorldStream::AddItem`. Main thread unless a section says
/// otherwise.
class WorldItem : public std::enable_shared_from_this<WorldItem> {
public:
    virtual ~WorldItem() = default;

    /// The job reads these two, so they are fixed once the item has been added. Without a definition it has no
    /// collision.
    const Definitions::ObjectDefinition* ModelInfo = nullptr;
    float DrawDistance = 0.0f;
    /// Kept from the placements; streaming ignores it.
    std::uint8_t Interior = 0;

    virtual std::string Name() const = 0;
    virtual Vec3 GetPosition() const { return m_Position; }
    /// Whether `GetPosition` changes by itself. Fixed once the item has been added.
    virtual bool IsAttached() const { return false; }
    /// Also moves the scene object. For an item that has been added, call `WorldStream::SetItemPosition`.
    void SetPosition(const Vec3& position);

    /// The parent of the parts' objects; null while neither part is loading or loaded.
    SceneObject* Object() const;
    SceneObject* ModelsObject() const;
    const WorldItemPartData& GetPartData(WorldItemPart part) const
    {
        return m_PartData[static_cast<std::size_t>(part)];
    }
    bool IsDestroyed() const { return m_Destroyed; }

    // For the stream

    void SetLoadingStatus(WorldItemPart part, WorldItemLoadingStatus status);
    void StartLoading(WorldItemPart part);
    void DeletePart(WorldItemPart part);
    /// Unloads the item for good.
    virtual void Delete();

    // The job's while it runs

    /// Measures the item against a target, and notes which of its parts the target wants.
    void Update(const WorldStreamTarget& target, Measurement& measurement);
    void TargetRemove(const WorldStreamTarget& target, Measurement& measurement);
    std::optional<int> GetMinLoadingLayer(WorldItemPart part) const;

    WorldCell* Cell() const { return m_Cell; }
    /// A pending collision load is counted in the new cell from now on.
    void SetCell(WorldCell* cell);
    /// The copy of `GetPosition` that the job measures.
    Vec3 MeasuredPosition;

protected:
    /// Leaves the scene object where it is.
    void StorePosition(const Vec3& position) { m_Position = position; }

    /// These call `LoadPart`, or complete the part at once.
    virtual void LoadCollision() {}
    virtual void LoadModels() {}
    /// A template that fails leaves the part completed without an object.
    void LoadPart(WorldItemPart part, const std::string& address);

    virtual void OnSceneObjectCreated() {}
    virtual void OnPartCreated(WorldItemPart, SceneObject&) {}
    virtual void DestroyPartObject(WorldItemPart part, SceneObject* object);

private:
    WorldItemPartData& PartData(WorldItemPart part) { return m_PartData[static_cast<std::size_t>(part)]; }
    bool IsCollisionPending() const;
    Routine CreatePartOnceLoaded(WorldItemPart part);
    void CreatePart(WorldItemPart part, const Template& model);
    void CreateObjectIfNotExists();
    void DestroyObjectIfNotUsed();

    bool AddPartUsage(WorldItemPart part, const WorldStreamTarget& target, float distance);
    bool RemovePartUsage(WorldItemPart part, const WorldStreamTarget& target);
    bool MeasureCollision(const WorldStreamTarget& target, float distance);
    bool MeasureModels(const WorldStreamTarget& target, float distance, const Measurement& measurement);

    Vec3 m_Position;
    bool m_Destroyed = false;
    WorldCell* m_Cell = nullptr;
    Handle<SceneObject> m_SceneObject;
    std::array<PartUsage, WorldItemParts.size()> m_Usage;
    std::array<WorldItemPartData, WorldItemParts.size()> m_PartData;
};

} // namespace Quarro
