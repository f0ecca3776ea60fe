#pragma once

#include "client/world/definitions/ObjectDefinition.h"

namespace Quarro::Definitions {

/// A tuning part.
class VehicleModsDefinition final : public ObjectDefinition {
public:
    void Parse(const Fields& item) override;

    /// The sub-folder that holds the part's model.
    std::string Catalog;
};

} // namespace Quarro::Definitions
