#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/OwnedElement.h"

namespace Quarro {

/// Fills the screen with the colour of night while it is live, so that a page that is still loading shows no empty
/// world.
class Backdrop final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { m_Element = {}; }

private:
    OwnedElement m_Element;
};

} // namespace Quarro
