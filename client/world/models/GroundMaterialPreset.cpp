/*
 * Looks up the named ground material once, when the component's source is read; the factory then
 * hands that same shared object to the component it adds to each instance.
 */
#include "client/world/models/GroundMaterialPreset.h"

#include "engine/assets/ComponentReaders.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Data {
namespace {

ComponentFactory Read(const ComponentSource& source)
{
    auto ground = source.Asset().Dependency<Configs::GroundMaterial>(source.Get<std::string>("groundMaterial"));
    return [ground](SceneObject& object, const TemplateNodes&) {
        object.AddComponent<GroundMaterialPreset>().GroundMaterial = ground;
    };
}

} // namespace

void GroundMaterialPreset::RegisterReader()
{
    ComponentReaders::Add("GroundMaterialPreset", &Read);
}

} // namespace Quarro::Data
