#pragma once

#include "engine/render/gl/Device.h"

#include <optional>

namespace Quarro {

/// Brings a drawn scene to its destination, at that one's size, with bloom and vignette when they are asked for.
class FinishPass {
public:
    explicit FinishPass(Gl::Device& device) : m_Device(device) {}

    void Draw(const Gl::ColorBuffer& scene, const Gl::Destination& destination, bool postProcessing);

private:
    const Gl::ColorBuffer& DrawBloom(const Gl::ColorBuffer& scene);

    Gl::Device& m_Device;
    /// The blur goes back and forth between them.
    std::optional<Gl::ColorBuffer> m_Bloom;
    std::optional<Gl::ColorBuffer> m_Spare;
};

} // namespace Quarro
