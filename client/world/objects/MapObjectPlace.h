#pragma once

#include "client/core/pools/CreateParams.h"
#include "client/world/streaming/WorldItem.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <memory>

namespace Quarro {

class EditObject;
class MapObjectLights;
class Movement;

/// One object of the city, from a placement file or from the server.
class MapObjectPlace : public WorldItem {
public:
    explicit MapObjectPlace(const Definitions::ObjectDefinition& definition);
    ~MapObjectPlace() override;

    /// The server's id; none for a placed object.
    std::uint16_t ID = NoID;
    const int Model;
    Quat Rotation;
    /// Only an object that is not attached is scaled.
    Vec3 Scale{1.0f};

    /// What it hangs on, and its pose there. Fixed once the object has been added to the stream.
    std::uint16_t AttachToObjectID = NoID;
    std::uint16_t AttachToVehicleID = NoID;
    Vec3 AttachOffset;
    Quat AttachRotation;

    std::string Name() const override;
    /// For an attached object, its parent's position plus the offset, unturned: good enough to stream by.
    Vec3 GetPosition() const override;
    bool IsAttached() const override { return AttachToObjectID != NoID || AttachToVehicleID != NoID; }

    /// Euler angles. Those that are not finite are ignored.
    void SetRotation(const Vec3& degrees);
    /// One frame of a movement, in the stream and in the scene. Unlike a teleport it takes along what stands on the
    /// object.
    void MoveOn(const Vec3& position, const Quat& rotation);

    /// Glides to a pose at `speed` metres a second, starting from wherever the object is.
    void Move(const Vec3& position, const Quat& rotation, float speed);
    void StopMove();

    /// Hands the object to the player's gizmo as soon as it is in the scene, which ends any other object's edit.
    void StartEdit(bool playerObject);
    /// Ends the edit, or the wait for it, without a word to the server.
    void StopEdit();

    void SetLightsEnabled(bool enabled);

    void Delete() override;

protected:
    void LoadCollision() override;
    void LoadModels() override;
    void OnSceneObjectCreated() override;
    void OnPartCreated(WorldItemPart part, SceneObject& object) override;
    void DestroyPartObject(WorldItemPart part, SceneObject* object) override;

private:
    void CreateCollision(SceneObject& collision) const;
    void CreateModels(SceneObject& models);
    Routine EditOnceInScene(bool playerObject);
    void ForgetEdit();

    std::unique_ptr<MapObjectLights> m_Lights;
    std::unique_ptr<Movement> m_Movement;
    Handle<EditObject> m_Edit;
    Subscription m_EditEnd;
    Routine m_EditWait;
};

} // namespace Quarro
