#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/OwnedElement.h"

namespace Quarro {

/// Shows over the picture what drawing a frame takes. Add it after the UI layer.
class RenderStats final : public Component {
public:
    /// Set it to have the next frame log which map objects in view cost the most materials.
    bool Print = false;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(std::string_view name, std::string_view value);

    OwnedElement m_Panel;
};

} // namespace Quarro
