#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Quarro {

/// Watches spheres for the main camera. Just before each frame is drawn (or would be, without graphics) it reports
/// every new sphere, and every one that has come into view or left it. Main thread.
class CullingGroup {
public:
    using Callback = std::function<void(std::size_t index, bool isVisible)>;

    /// A sphere that lies wholly beyond `maxDistance` metres counts as out of view.
    CullingGroup(float maxDistance, std::size_t capacity, Callback onStateChanged);

    std::size_t Count() const { return m_Spheres.size(); }
    /// The new sphere's index is the count before the call.
    void Add(const Vec3& center, float radius) { m_Spheres.push_back({center, radius}); }
    void Move(std::size_t index, const Vec3& center) { m_Spheres.at(index).Center = center; }
    /// The last sphere takes the index.
    void EraseSwapBack(std::size_t index);

private:
    struct Sphere {
        Vec3 Center;
        float Radius = 0.0f;
        std::optional<bool> IsVisible;
    };

    void Update();

    float m_MaxDistance;
    Callback m_OnStateChanged;
    std::vector<Sphere> m_Spheres;
    Subscription m_BeforeDrawing;
};

} // namespace Quarro
