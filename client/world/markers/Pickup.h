#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Quarro {
class Collider;
class Template;
} // namespace Quarro

namespace Quarro::Definitions {
class BaseDefinition;
}

namespace Quarro::Entities {

/// A spinning model that tells the server whenever the local player walks into it. What that gives, and whether the
/// pickup then goes, is the server's business.
class Pickup final : public Component {
public:
    void Setup(int id, const Definitions::BaseDefinition& modelInfo);

    void OnUpdate() override;

private:
    Routine ShowModel();
    void AddTrigger();
    void OnTriggerEnter(const Collider& visitor) const;

    int m_ID = 0;
    AssetHandle<Template> m_AssetHandle;
    Subscription m_Touches;
};

} // namespace Quarro::Entities
