#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Quarro {

class AssetSource;

/// Shapes the tone of the sources that play through it. Its file names the parameter behind each control. Main thread.
class AudioMixer {
public:
    /// The three band gains are flat at 1. `LowPass` runs from 0, muffled, to 1, open.
    enum class Control { Low, Middle, High, LowPass };

    static std::shared_ptr<AudioMixer> Load(AssetSource& source);

    /// False when no control has that name.
    bool SetParameter(std::string_view name, float value);

    float Value(Control control) const { return m_Controls[static_cast<std::size_t>(control)].Value; }

private:
    struct Parameter {
        std::string Name;
        float Value = 1.0f;
    };

    std::array<Parameter, 4> m_Controls;
};

} // namespace Quarro
