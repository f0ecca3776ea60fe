#pragma once

#include "client/world/definitions/BaseDefinition.h"
#include "client/world/definitions/ObjectFlags.h"

#include <cstdint>

namespace Quarro::Definitions {

/// A map object. The streaming job reads it, so it does not change once it is registered.
class ObjectDefinition : public BaseDefinition {
public:
    static constexpr int Always = -1;

    void Parse(const Fields& item) override;

    /// Whether the model may appear at this hour of the day. The window may span midnight.
    bool IsShownAt(float hour) const;

    /// Metres.
    std::uint16_t CollisionDistance = 0;
    std::uint16_t DrawDistance = 0;
    ObjectFlags Flags = ObjectFlags::None;
    /// Hours of the day.
    int StartTime = Always;
    int EndTime = Always;

protected:
    /// Everything but the model's address.
    void ParseObject(const Fields& item);

private:
    void SetCollisionAssetPath();
};

} // namespace Quarro::Definitions
