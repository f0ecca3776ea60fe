#include "engine/assets/AnimationClip.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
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
    const int node = source.NodeAt(source.At("node"));
    return [node](SceneObject&, const TemplateNodes& nodes) { static_cast<void>(nodes[node].Name()); };
}

Json ArbitraryValue(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return input.ConsumeIntegralInRange(-2, 12);
    case 1:
        return input.ConsumeIntegral<std::uint64_t>();
    case 2:
        return input.ConsumeFloatingPoint<double>();
    case 3:
        return input.ConsumeIntegralInRange(5120, 5126); // glTF's component types
    default:
        return input.PickValueInArray({"SCALAR", "VEC2", "VEC3", "VEC4", "MAT4", "CUBICSPLINE", "scale", ""});
    }
}

/// Random bytes hardly ever get past the parser, so most inputs are damage done to a sound file.
std::string ArbitraryFile(FuzzedDataProvider& input)
{
    static const GlbFile sample = SampleGlb();
    static const Json leaves = sample.Document.flatten();

    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeRemainingBytesAsString();

    GlbFile file = sample;
    for (int lies = input.ConsumeIntegralInRange(0, 6); lies > 0; --lies) {
        const auto leaf = std::next(leaves.begin(), input.ConsumeIntegralInRange<int>(0, leaves.size() - 1));
        file.Document[Json::json_pointer(leaf.key())] = ArbitraryValue(input);
    }
    std::string bytes = file.Bytes();
    for (int flips = input.ConsumeIntegralInRange(0, 6); flips > 0; --flips)
        bytes[input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1)] = input.ConsumeIntegral<char>();
    return bytes;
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
};

void Fuzz(FuzzedDataProvider input)
{
    static Engine engine;
    const std::string bytes = ArbitraryFile(input);

    TryLoad<Texture>(bytes);
    TryLoad<Material>(bytes);
    if (const auto model = TryLoad<Template>(bytes))
        model->Instantiate();
    if (const auto clip = TryLoad<AnimationClip>(bytes)) {
        for (const AnimationTrack& track : clip->Tracks) {
            if (!track.Rotation.Empty() && !Math::IsFinite(track.Rotation.Sample(clip->Length / 2.0f)))
                std::abort();
        }
    }
    engine.Core.Shutdown();
}

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Quarro::Testing::Fuzz({data, size});
    return 0;
}
