/*
 * Turns component descriptions from templates into factories that add render components to
 * objects. A reader takes its fields from the source once and returns a closure that keeps the
 * values, so the closure needs no source when it runs. Skins and particle settings are captured as
 * shared pointers, so objects made by one factory share them. Scene nodes are instead looked up in
 * the list passed to each run, which ties bones and levels to that run's own objects.
 */
#include "engine/render/RenderReaders.h"

#include "engine/assets/ComponentReaders.h"
#include "engine/assets/Mesh.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/ShaderLimits.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <array>

namespace Quarro {

namespace {

constexpr std::array<std::string_view, 2> LampKinds = {"point", "spot"};
// In the order of EmitterShape's values; keep the two in step.
constexpr std::array<std::string_view, 3> EmitterShapes = {"cone", "sphere", "disc"};
constexpr int MostParticles = 10'000;

ComponentFactory ReadDrawnMesh(const ComponentSource& source)
{
    // The joint count is checked while reading, before a factory is returned.
    const std::shared_ptr<const Skin> skin = source.OwnSkin();
    if (skin && std::ssize(skin->JointNodes) > ShaderLimits::MaxJoints)
        source.Reject(fmt::format("a mesh with at most {} joints", ShaderLimits::MaxJoints));

    return [mesh = source.OwnMesh(), materials = source.OwnMaterials(), skin](SceneObject& object,
                                                                              const TemplateNodes& nodes) {
        if (!skin) {
            object.AddComponent<MeshRenderer>(mesh, materials);
            return;
        }
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>(mesh, materials);
        renderer.SharedSkin = skin;
        // Bones follow the order of JointNodes, so bone i belongs to joint i of the shared skin.
        for (const int node : skin->JointNodes)
            renderer.Bones.emplace_back(&nodes[node]);
    };
}

ComponentFactory ReadMeshRenderer(const ComponentSource& source)
{
    return [castsShadows = source.Get("castShadows", true)](SceneObject& object, const TemplateNodes&) {
        // This adds no component. It changes a renderer that is already on the object, so the
        // drawn mesh has to be added first, and an object without one is left alone.
        if (auto* renderer = object.GetComponent<MeshRenderer>())
            renderer->CastsShadows = castsShadows;
    };
}

ComponentFactory ReadLight(const ComponentSource& source)
{
    // The fallbacks describe a white point light of intensity 1 and range 10.
    return [kind = source.GetEnum("kind", LampKinds, LightKind::Point), tint = source.Get("color", Colors::White),
            intensity = source.Get("intensity", 1.0f), range = source.Get("range", 10.0f),
            angle = source.Get("spotAngle", 30.0f),
            innerAngle = source.Get("innerSpotAngle", 0.0f)](SceneObject& object, const TemplateNodes&) {
        Light& light = object.AddComponent<Light>();
        light.Kind = kind;
        light.Tint = tint;
        light.Intensity = intensity;
        light.Range = range;
        light.SpotAngle = angle;
        light.InnerSpotAngle = innerAngle;
    };
}

ComponentFactory ReadLodGroup(const ComponentSource& source)
{
    struct Level {
        float ScreenHeight = 0.0f;
        std::vector<int> Nodes;
    };
    // The plan holds node indices rather than pointers, because the nodes are known only when the
    // factory runs.
    std::vector<Level> plan;
    for (const Fields& level : source.List("levels")) {
        plan.push_back({level.Get("height", 0.0f)});
        for (const Fields& node : level.List("nodes"))
            plan.back().Nodes.push_back(source.NodeAt(node));
    }

    // Zero stands for no size of its own, which leaves the measured one in force.
    const float size = source.Get("size", 0.0f);
    return [plan = std::move(plan), size](SceneObject& object, const TemplateNodes& nodes) {
        std::vector<LodLevel> levels;
        for (const Level& level : plan) {
            levels.push_back({level.ScreenHeight});
            for (const int node : level.Nodes)
                levels.back().Drawables.emplace_back(nodes[node].GetComponent<Drawable>());
        }
        LodGroup& group = object.AddComponent<LodGroup>();
        // The order matters: the bounds are measured from the levels just set, and an explicit
        // size must come last or the measurement would overwrite it.
        group.SetLevels(std::move(levels));
        group.RecalculateBounds();
        if (size > 0.0f)
            group.Size = size;
    };
}

ParticleSettings ReadParticleSettings(const Fields& source)
{
    ParticleSettings settings;
    source.Read("duration", settings.Duration);
    source.Read("looping", settings.Looping);
    source.Read("rate", settings.Rate);
    source.Read("burst", settings.Burst);
    // A count of 50,000 becomes 10,000 and a negative one becomes 0. The limit also caps how many
    // particles a system can owe at once.
    settings.MaxParticles = Math::Clamp(source.Get("maxParticles", settings.MaxParticles), 0, MostParticles);
    source.Read("worldSpace", settings.WorldSpace);
    settings.Shape = source.GetEnum("shape", EmitterShapes, settings.Shape);
    source.Read("radius", settings.Radius);
    source.Read("innerRadius", settings.InnerRadius);
    source.Read("angle", settings.Angle);
    source.Read("lifetime", settings.Lifetime);
    source.Read("speed", settings.Speed);
    source.Read("size", settings.Size);
    source.Read("rotation", settings.Rotation);
    source.Read("spin", settings.Spin);
    source.Read("aspect", settings.Aspect);
    // ParticleSystem divides by this count and takes a remainder by it, so it must not be 0.
    settings.Pictures = std::max(source.Get("pictures", 1), 1);
    source.Read("color", settings.Tint);
    source.Read("gravity", settings.Gravity);
    source.Read("drag", settings.Drag);
    source.Read("wind", settings.Wind);
    source.Read("sizeOverLife", settings.SizeOverLife);
    source.Read("alphaOverLife", settings.AlphaOverLife);
    // Without a seed the field stays empty and each system picks its own. With one, all systems
    // made from these settings start the same random sequence.
    if (source.Has("seed"))
        settings.Seed = source.Get<unsigned>("seed");
    return settings;
}

ComponentFactory ReadParticleSystem(const ComponentSource& source)
{
    // Found or made once per reading, so the systems of one factory share the material, and a
    // change to it shows in all of them.
    const std::shared_ptr<Material> material = source.Has("material") ? source.MaterialAt(source.At("material"))
                                                                      : std::make_shared<Material>(Shaders::Particle);
    const auto settings = std::make_shared<const ParticleSettings>(ReadParticleSettings(source));
    return [settings, material](SceneObject& object, const TemplateNodes&) {
        object.AddComponent<ParticleSystem>(settings).SetSharedMaterial(0, material);
    };
}

} // namespace

void AddRenderReaders()
{
    ComponentReaders::Add(ComponentReaders::DrawnMesh, ReadDrawnMesh);
    ComponentReaders::Add("MeshRenderer", ReadMeshRenderer);
    ComponentReaders::Add("Light", ReadLight);
    ComponentReaders::Add("ParticleSystem", ReadParticleSystem);
    // The group refers to drawables on other nodes, so it is built in the link stage rather than
    // along with them.
    ComponentReaders::Add("LodGroup", ReadLodGroup, ComponentStage::Link);
}

} // namespace Quarro
