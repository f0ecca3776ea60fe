/*
 * Turns each fuzz input into the bytes of a file and gives those same bytes to several asset
 * loaders. A loader may refuse them with an exception; a crash, or a clip whose rotation is not
 * finite, is a finding. A model that loads is also instantiated and run for one tick. The engine
 * is built once and shared by all inputs, so each of them ends with a shutdown.
 */
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/roads/RoadNetwork.h"
#include "engine/assets/AnimationClip.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/assets/GltfSamples.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace Quarro::Testing {
namespace {

ComponentFactory ReadEverything(const ComponentSource& source)
{
    source.OwnSkin();
    source.OwnMaterials();
    // The number is read now and captured by value; the factory looks it up later, among the nodes
    // it is handed.
    const int node = source.NodeAt(source.At("node"));
    return [node](SceneObject&, const TemplateNodes& nodes) { static_cast<void>(nodes[node].Name()); };
}

/// The sample, with every component that map objects and vehicles may carry.
GlbFile FurnishedSample()
{
    GlbFile file = SampleGlb();
    // The node, mesh and material numbers in here refer to the lists of SampleGlb, so a change to
    // that sample has to be matched here.
    file.Document["nodes"][0]["extras"] = ParseJson(R"({"components": [
        {"type": "RigidBody", "mass": 5, "drag": 0.1},
        {"type": "HingeJoint", "anchor": [0, 1, 0], "axis": [0, 1, 0], "limits": {"min": -5, "max": 5},
         "spring": {"spring": 1, "damper": 1, "targetPosition": 0}},
        {"type": "BoxCollider", "center": [0, 0, 0], "size": [1, 1, 1]},
        {"type": "CapsuleCollider", "radius": 1, "height": 3},
        {"type": "MeshCollider", "mesh": 0, "convex": true},
        {"type": "Light", "kind": "spot", "range": 5, "spotAngle": 90},
        {"type": "LodGroup", "levels": [{"height": 0.1, "nodes": [1]}]},
        {"type": "ParticleSystem", "material": 0, "rate": 5, "burst": 2, "maxParticles": 9, "duration": 1, "looping": true,
         "lifetime": [1, 2], "sizeOverLife": [[0, 1], [1, 0]]},
        {"type": "LightModelData", "materials": [{"renderer": 1, "index": 0}], "lights": [0]},
        {"type": "VehicleModelData", "visuals": [{"type": "FirstColor", "materials": [{"renderer": 1, "index": 1}]}],
         "transforms": [{"type": "Chassis", "transform": 2}]}]})");
    return file;
}

Json ArbitraryValue(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        // Small numbers fall on both sides of valid indices: -2 is below any list, and 12 may be
        // past the end of a short one.
        return input.ConsumeIntegralInRange(-2, 12);
    case 1:
        return input.ConsumeIntegral<std::uint64_t>();
    case 2:
        return input.ConsumeFloatingPoint<float>();
    case 3:
        return input.ConsumeIntegralInRange(5120, 5126); // glTF's component types
    default:
        return input.PickValueInArray({"SCALAR", "VEC2", "VEC3", "VEC4", "MAT4", "CUBICSPLINE", "scale", ""});
    }
}

std::string Damaged(std::string bytes, FuzzedDataProvider& input)
{
    // None is a possible count too, which leaves the file sound. The bytes must not be empty, or
    // the upper bound of the index would wrap around.
    for (int flips = input.ConsumeIntegralInRange(0, 6); flips > 0; --flips)
        bytes[input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1)] = input.ConsumeIntegral<char>();
    return bytes;
}

/// Random bytes hardly ever get past a parser, so most inputs are damage done to a sound file: a model, a picture or
/// a road network.
std::string ArbitraryFile(FuzzedDataProvider& input)
{
    // Built once and independent of the input, so the same input makes the same file in every run.
    // Flattening gives one path for each value in the document.
    static const GlbFile sample = FurnishedSample();
    static const Json leaves = sample.Document.flatten();

    // Five of the eight numbers, 3 to 7, lead to the model.
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return input.ConsumeRemainingBytesAsString();
    case 1:
        return Damaged(SamplePng(), input);
    case 2:
        return Damaged(R"([[1, 0, 0, 0, 1, [2]], [2, 10, 5, 0, 1, [1, 3]], [3, 10, 9, 0, 2, []]])", input);
    default:
        break;
    }

    GlbFile file = sample;
    for (int lies = input.ConsumeIntegralInRange(0, 6); lies > 0; --lies) {
        const auto leaf = std::next(leaves.begin(), input.ConsumeIntegralInRange<int>(0, leaves.size() - 1));
        // A leaf is only swapped for another single value, so the paths taken from the sample stay
        // valid after any number of changes. The JSON stays well formed, and the lies reach the
        // code behind the parser.
        file.Document[Json::json_pointer(leaf.key())] = ArbitraryValue(input);
    }
    // This damage comes after the file is put together, so it can also hit the container around
    // the JSON.
    return Damaged(file.Bytes(), input);
}

template <class T>
std::shared_ptr<T> TryLoad(std::string_view bytes)
{
    AssetEntry entry("Assets/Fuzzed", &LoadUntyped<T>);
    AssetSource source(AssetStore::Get(), entry, bytes);
    try {
        return T::Load(source);
    } catch (const std::exception&) {
        return nullptr;
    }
}

struct Engine {
    Engine()
    {
        Log::SetConsoleEnabled(false);
        ComponentReaders::Add("Probe", &ReadEverything);
    }

    Runtime Core{1};
    AssetStore Store;
    PhysicsWorld Physics;
    Renderer Drawing;
    Definitions::DefinitionDatabase Models;
};

void Fuzz(FuzzedDataProvider input)
{
    // Made on the first input and kept until the process ends.
    static Engine engine;
    const std::string bytes = ArbitraryFile(input);

    // Each loader gets the bytes whatever they were made from, so it also meets sound files of the
    // wrong kind.
    TryLoad<Texture>(bytes);
    TryLoad<Material>(bytes);
    TryLoad<Global::Navigation::RoadNetwork>(bytes);
    if (const auto model = TryLoad<Template>(bytes)) {
        model->Instantiate();
        engine.Core.Tick(0.1f);
    }
    if (const auto clip = TryLoad<AnimationClip>(bytes)) {
        for (const AnimationTrack& track : clip->Tracks) {
            // A track without rotation keys has nothing to sample. For the others, a clip that
            // loaded must give a finite rotation at half its length; the abort makes the fuzzer
            // keep the input that broke this.
            if (!track.Rotation.Empty() && !Math::IsFinite(track.Rotation.Sample(clip->Length / 2.0f)))
                std::abort();
        }
    }
    // Reached even if nothing loaded, since the next input uses the same engine.
    engine.Core.Shutdown();
}

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Quarro::Testing::Fuzz({data, size});
    return 0;
}
