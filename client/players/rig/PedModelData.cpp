/*
 * Turns the bone list of a stored template into a PedModelData component. Read resolves types and
 * node indices once, and the factory it returns looks those indices up among the objects of each
 * new instance.
 */
#include "client/players/rig/PedModelData.h"

#include "engine/assets/ComponentReaders.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro::Data {

namespace {

ComponentFactory Read(const ComponentSource& source)
{
    std::vector<std::pair<Bone, int>> bones;
    for (const Fields& bone : source.List("bones"))
        bones.emplace_back(bone.GetEnum<Bone>("type", BoneNames), source.NodeAt(bone.At("transform")));

    // The factory owns its list, so it needs nothing of `source` later.
    return [bones = std::move(bones)](SceneObject& object, const TemplateNodes& nodes) {
        PedModelData& data = object.AddComponent<PedModelData>();
        for (const auto& [type, node] : bones)
            data.Bones.push_back({type, &nodes[node]});
    };
}

} // namespace

void PedModelData::RegisterReader()
{
    ComponentReaders::Add("PedModelData", Read);
}

} // namespace Quarro::Data
