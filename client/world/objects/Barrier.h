#pragma once

#include "client/world/objects/MapObjectPlace.h"

namespace Quarro {

/// A placed boom gate, which stands raised.
class Barrier final : public MapObjectPlace {
public:
    static constexpr int ModelID = 1374;

    using MapObjectPlace::MapObjectPlace;

private:
    void OnSceneObjectCreated() override;
};

} // namespace Quarro
