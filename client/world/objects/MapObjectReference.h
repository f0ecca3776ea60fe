#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace Quarro {

/// Marks the collision of a server's object, so that a hit on it can be reported by id.
class MapObjectReference final : public Component {
public:
    explicit MapObjectReference(std::uint16_t id) : ID(id) {}

    const std::uint16_t ID;
};

} // namespace Quarro
