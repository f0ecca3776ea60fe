/*
 * Builds an engine's set of sound loops from a JSON asset. Load reads the two curves of the whole
 * group, then has ReadSound turn each entry of "sounds" into a config, in file order.
 */
#include "client/world/configs/EngineSoundGroup.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"
#include "engine/sound/AudioClip.h"

namespace Quarro::Configs {
namespace {

// In the order of EngineSoundType, so that a name's index equals its enumerator: "HighRPM" is 3 in
// both.
constexpr std::string_view TypeNames[] = {"Idle", "LowRPM", "MediumRPM", "HighRPM", "MaxRPM", "Aggressive", "Reverse"};

EngineSoundConfig ReadSound(const Fields& fields, AssetSource& source)
{
    EngineSoundConfig sound;
    sound.Type = fields.GetEnum("type", TypeNames, sound.Type);
    sound.Clip = source.OptionalDependency<AudioClip>(fields, "clip");
    fields.Read("volumeCurve", sound.VolumeCurve);
    fields.Read("pitchCurve", sound.PitchCurve);
    return sound;
}

} // namespace

std::shared_ptr<EngineSoundGroup> EngineSoundGroup::Load(AssetSource& source)
{
    // Has to outlive `fields` and the entries taken from it, which refer to this document.
    const JsonAsset file(source.Text());
    const Fields fields = file.Root();

    auto group = std::make_shared<EngineSoundGroup>();
    fields.Read("activeLoadVolumeCurve", group->ActiveLoadVolumeCurve);
    fields.Read("deactiveLoadVolumeCurve", group->DeactiveLoadVolumeCurve);
    for (const Fields& sound : fields.List("sounds"))
        group->Sounds.push_back(ReadSound(sound, source));
    return group;
}

} // namespace Quarro::Configs
