#pragma once

#include "engine/base/Service.h"
#include "engine/render/CullingGroup.h"
#include "engine/scene/Component.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace Quarro::Global {

/// Tells the owners of lights when the camera can no longer see what those would light, and when it can again.
/// An owner is any address. Main thread only.
class LightsCulling final : public Component, public Service<LightsCulling> {
public:
    /// True means culled.
    using Callback = std::function<void(bool culled)>;

    static constexpr std::size_t MaxSpheres = 1000;
    /// Metres; a sphere that lies wholly beyond is culled.
    static constexpr float MaxDistance = 100.0f;

    LightsCulling();

    /// The callback first comes at the end of the frame. An owner that is registered already keeps what it has; one
    /// that finds all spheres in use is never culled.
    void AddObject(const void* target, const Vec3& position, float radius, Callback callback);
    void SetPosition(const void* target, const Vec3& position);
    void RemoveObject(const void* target);

private:
    struct ObjectData {
        const void* Object = nullptr;
        Callback OnCulled;
    };

    void OnStateChanged(std::size_t index, bool isVisible) const;

    CullingGroup m_Group;
    std::vector<ObjectData> m_ObjectByIndex;
    std::unordered_map<const void*, std::size_t> m_IndexByObject;
    bool m_HasWarned = false;
};

} // namespace Quarro::Global
