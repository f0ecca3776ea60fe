/*
 * Reads from JSON which parameter name drives each tone control, then sets the controls' values by
 * those names.
 */
#include "engine/sound/AudioMixer.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"
#include "engine/base/Math.h"

#include <algorithm>

namespace Quarro {

std::shared_ptr<AudioMixer> AudioMixer::Load(AssetSource& source)
{
    // In the order of Control, since Value indexes m_Controls by the enum.
    constexpr std::string_view Members[] = {"low", "middle", "high", "lowPass"};

    const JsonAsset file(source.Text());
    auto mixer = std::make_shared<AudioMixer>();
    for (std::size_t control = 0; control < std::size(Members); ++control)
        file.Root().Read(Members[control], mixer->m_Controls[control].Name);
    return mixer;
}

bool AudioMixer::SetParameter(std::string_view name, float value)
{
    const auto parameter = std::ranges::find(m_Controls, name, &Parameter::Name);
    if (parameter == m_Controls.end())
        return false;
    // A value that is not finite leaves the old one in place, though the name still counts as
    // found.
    if (Math::IsFinite(value))
        parameter->Value = value;
    return true;
}

} // namespace Quarro
