#pragma once

#include "client/core/pools/CreateParams.h"
#include "engine/scene/Component.h"
#include "engine/ui/OwnedElement.h"

namespace Quarro {
class Camera;
}

namespace Quarro::Entities {

/// The server's text at a point of the world. Its object is active only while it is worth drawing: it switches itself
/// off the moment it cannot be seen, and the pool's range test switches it on again.
class Text3DLabel final : public Component {
public:
    void Setup(CreateText3DParams createParams);
    void UpdateDistance();

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool IsHiddenFrom(const Camera& camera) const;
    void CreateText();
    void PlaceText(const Vec3& viewport);

    CreateText3DParams m_CreateParams;
    /// Made when it is first shown.
    OwnedElement m_Label;
};

} // namespace Quarro::Entities
