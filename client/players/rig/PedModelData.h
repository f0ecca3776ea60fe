#pragma once

#include "client/players/rig/Bone.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro::Data {

struct PedBoneData {
    Bone Type = Bone::Root;
    Handle<SceneObject> Transform;
};

/// Tells which of a ped model's objects are which bones.
class PedModelData final : public Component {
public:
    /// Teaches templates this component.
    static void RegisterReader();

    std::vector<PedBoneData> Bones;
};

} // namespace Quarro::Data
