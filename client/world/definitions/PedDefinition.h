#pragma once

#include "client/world/definitions/BaseDefinition.h"

namespace Quarro {
class WalkStyle;
}

namespace Quarro::Definitions {

class PedDefinition final : public BaseDefinition {
public:
    /// Also throws for a walk style that is not registered.
    void Parse(const Fields& item) override;

    Quarro::WalkStyle* WalkStyle = nullptr;
};

} // namespace Quarro::Definitions
