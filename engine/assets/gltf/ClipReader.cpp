/*
 * Turns the file's first animation into an `AnimationClip`. `ReadClip` walks the channels, finds
 * or makes the track of the node each one moves, and has `ReadKeys` fetch times and values through
 * `GltfFile`, converted to the engine's axes. The clip's length grows to the latest key met.
 * Tracks are bound to nodes by name, not by index.
 */
#include "engine/assets/gltf/ClipReader.h"

#include "engine/assets/gltf/GltfFile.h"

#include <algorithm>
#include <type_traits>

namespace Quarro {
namespace {

template <typename Stored, typename Convert>
auto ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, Convert convert)
{
    KeyFrames<std::invoke_result_t<Convert, Stored>> keys;
    keys.Times = file.Read<float>(sampler.input);
    keys.Stepped = sampler.interpolation == "STEP";
    // `Read` rejects an empty accessor, so `front` has a key to look at.
    if (keys.Times.front() < 0.0f || !std::ranges::is_sorted(keys.Times))
        throw AssetError("the times of a channel's keys must ascend from 0");

    // A cubic key is three values: in-tangent, value, out-tangent.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Stored> values = file.Read<Stored>(sampler.output);
    if (values.size() != keys.Times.size() * valuesPerKey)
        throw AssetError("a channel has not as many values as times");
    // A cubic sampler gives 3 / 2 = 1, so the values at 1, 4, 7 are kept and the tangents dropped;
    // the other kinds start at 0 and keep all.
    for (std::size_t index = valuesPerKey / 2; index < values.size(); index += valuesPerKey)
        keys.Values.push_back(convert(values[index]));
    return keys;
}

// Nodes of the same name share one track.
AnimationTrack& TrackOf(AnimationClip& clip, const std::string& node)
{
    const auto found = std::ranges::find(clip.Tracks, node, &AnimationTrack::Node);
    if (found != clip.Tracks.end())
        return *found;
    AnimationTrack& track = clip.Tracks.emplace_back();
    track.Node = node;
    return track;
}

void ReadChannel(const GltfFile& file, const tinygltf::AnimationSampler& sampler, std::string_view property,
                 AnimationTrack& track)
{
    // Scale is the same in a mirror, so it passes unchanged. Another property, such as morph
    // weights, adds no keys.
    if (property == "translation")
        track.Translation = ReadKeys<Vec3>(file, sampler, [](const Vec3& value) { return ToEngineAxes(value); });
    else if (property == "rotation")
        track.Rotation = ReadKeys<Vec4>(file, sampler, &ToEngineRotation);
    else if (property == "scale")
        track.Scale = ReadKeys<Vec3>(file, sampler, [](const Vec3& value) { return value; });
}

float LastKeyTime(const AnimationTrack& track)
{
    float last = 0.0f;
    for (const std::vector<float>* times : {&track.Translation.Times, &track.Rotation.Times, &track.Scale.Times}) {
        if (!times->empty())
            last = std::max(last, times->back());
    }
    return last;
}

} // namespace

AnimationClip ReadClip(const GltfFile& file)
{
    const tinygltf::Animation& animation = GltfFile::At(file.Model().animations, 0, "animation");

    AnimationClip clip;
    clip.Name = animation.name;
    clip.Looping = file.Extras("animations", 0).Get("loop", false);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // The reference holds until the next `TrackOf`, which may grow the vector and move its
        // tracks.
        AnimationTrack& track = TrackOf(clip, GltfFile::At(file.Model().nodes, channel.target_node, "node").name);
        ReadChannel(file, GltfFile::At(animation.samplers, channel.sampler, "sampler"), channel.target_path, track);
        clip.Length = std::max(clip.Length, LastKeyTime(track));
    }
    return clip;
}

} // namespace Quarro
