#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Quarro {

class Drawable;
struct View;

struct LodLevel {
    /// The level shows while the group fills at least this share of the screen's height.
    float ScreenHeight = 0.0f;
    std::vector<Handle<Drawable>> Drawables;
};

/// Shows one of several versions of a model by how large it is on the screen, and none below the last level's height.
class LodGroup : public Component {
public:
    static constexpr std::size_t MaxLevels = 32;

    /// The model's centre and its longest side, in the object's own space.
    Vec3 Center;
    float Size = 1.0f;

    /// The finest comes first.
    const std::vector<LodLevel>& Levels() const { return m_Levels; }
    void SetLevels(std::vector<LodLevel> levels);
    /// Fits `Center` and `Size` to the levels' meshes.
    void RecalculateBounds();

    std::optional<std::size_t> LevelFor(const View& view, float bias) const;

private:
    template <class Visit>
    void ForEachDrawable(Visit visit) const;

    std::vector<LodLevel> m_Levels;
};

} // namespace Quarro
