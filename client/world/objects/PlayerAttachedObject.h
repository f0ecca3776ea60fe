#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro {
class EditObject;
class Template;
} // namespace Quarro

namespace Quarro::Definitions {
class ObjectDefinition;
}

namespace Quarro::Entities {

/// What the server says of an object on a player's bone, in engine axes.
struct AttachedObjectParams {
    /// The player's slot.
    int Index = 0;
    int Model = 0;
    /// The server's number of the bone.
    int BoneIndex = 0;
    Vec3 Offset;
    /// Degrees about the object's own x, then z, then y.
    Vec3 Rotation;
    Vec3 Scale{1.0f};
};

/// A map object's model that hangs on a player's bone, such as a hat. It collides with nothing.
class PlayerAttachedObject final : public Component {
public:
    /// Null, with a warning, for a model that is no map object; also for a pose that is not finite.
    static PlayerAttachedObject* Create(const AttachedObjectParams& params, SceneObject& bone);

    PlayerAttachedObject(int index, int boneIndex, const Definitions::ObjectDefinition& modelInfo);

    int Index() const { return m_Index; }
    int BoneIndex() const { return m_BoneIndex; }
    const Definitions::ObjectDefinition& ModelInfo() const { return m_ModelInfo; }

    /// Makes this the one that the local player edits. The gizmo comes a frame later.
    void StartEdit();
    /// Without a word to the server.
    void StopEdit();

private:
    Routine ShowModel();
    Routine ShowGizmo();
    void ForgetEdit();

    int m_Index;
    int m_BoneIndex;
    const Definitions::ObjectDefinition& m_ModelInfo;
    AssetHandle<Template> m_Handle;
    Handle<EditObject> m_Edit;
    Subscription m_EditEnd;
};

} // namespace Quarro::Entities
