/*
 * Builds a ground surface from a JSON asset: friction, grip and drag, and the assets for its
 * marks, sound and particles. Load starts from the defaults of GroundMaterial and fills in its
 * members one by one, leaving the nested friction values to ReadPhysicsMaterial.
 */
#include "client/world/configs/GroundMaterial.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/sound/AudioClip.h"

namespace Quarro::Configs {
namespace {

// Both name lists follow the order of their enums, so a new enumerator needs its name at the same
// index: "Soft" is 1 in both.
constexpr std::string_view SurfaceTypeNames[] = {"Hard", "Soft"};
constexpr std::string_view ParticlesModeNames[] = {"PressureAndSkid", "PressureAndVelocity"};

std::shared_ptr<const PhysicsMaterial> ReadPhysicsMaterial(const Fields& fields)
{
    auto material = std::make_shared<PhysicsMaterial>();
    fields.Read("staticFriction", material->StaticFriction);
    fields.Read("dynamicFriction", material->DynamicFriction);
    fields.Read("bounciness", material->Bounciness);
    return material;
}

} // namespace

std::shared_ptr<GroundMaterial> GroundMaterial::Load(AssetSource& source)
{
    const JsonAsset file(source.Text());
    const Fields fields = file.Root();

    auto ground = std::make_shared<GroundMaterial>();
    // Without this key the pointer stays null, which tells a surface with no physics material from
    // one whose material holds default values.
    if (fields.Has("physicMaterial"))
        ground->PhysicMaterial = ReadPhysicsMaterial(fields.At("physicMaterial"));
    ground->TireMarksMaterial = source.OptionalDependency<Material>(fields, "tireMarksMaterial");
    ground->Sound = source.OptionalDependency<AudioClip>(fields, "sound");
    ground->SurfaceType = fields.GetEnum("surfaceType", SurfaceTypeNames, ground->SurfaceType);
    fields.Read("grip", ground->Grip);
    fields.Read("drag", ground->Drag);
    ground->ParticlesMode = fields.GetEnum("particlesMode", ParticlesModeNames, ground->ParticlesMode);
    ground->ParticleSystem = source.OptionalDependency<Template>(fields, "particleSystem");
    return ground;
}

} // namespace Quarro::Configs
