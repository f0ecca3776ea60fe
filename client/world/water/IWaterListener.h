#pragma once

namespace Quarro {

class Collider;
class WaterArea;

/// A component that wants to know when it is in water. An area tells it when the first of its colliders enters and
/// when the last has left. For an area that goes away, listen to `WaterArea::OnDestroyed`.
class IWaterListener {
public:
    virtual void OnWaterEnter(WaterArea& area) = 0;
    virtual void OnWaterExit(WaterArea& area) = 0;

    /// Whether a collider on or below the component's object counts as its own.
    virtual bool TouchesWaterWith(const Collider&) const { return true; }

protected:
    ~IWaterListener() = default;
};

} // namespace Quarro
