/*
 * Collects node indices and material slots when the component's source is read, and turns them
 * into an instance's own lights and slots when the factory runs.
 */
#include "client/world/models/LightModelData.h"

#include "engine/assets/ComponentReaders.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Data {
namespace {

ComponentFactory Read(const ComponentSource& source)
{
    std::vector<int> lights;
    for (const Fields& light : source.List("lights"))
        lights.push_back(source.NodeAt(light));

    return [lights, slots = SlotList(source, source)](SceneObject& object, const TemplateNodes& nodes) {
        LightModelData& data = object.AddComponent<LightModelData>();
        data.Materials = slots.In(nodes);
        for (const int node : lights) {
            // A listed node without a Light is skipped, so Lights can be shorter than the source's
            // list and its positions need not match.
            if (Light* const light = nodes[node].GetComponent<Light>())
                data.Lights.emplace_back(light);
        }
    };
}

} // namespace

void LightModelData::RegisterReader()
{
    ComponentReaders::Add("LightModelData", &Read, ComponentStage::Link);
}

} // namespace Quarro::Data
