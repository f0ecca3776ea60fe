/*
 * Chooses which version of a model shows from how tall the group stands on the screen. SetLevels
 * ties each drawable to the group with a back pointer and a bit mask of its levels.
 * RecalculateBounds fits the centre and longest side that LevelFor turns into a screen height.
 */
#include "engine/render/LodGroup.h"

#include "engine/assets/Mesh.h"
#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

template <class Visit>
void LodGroup::ForEachDrawable(Visit visit) const
{
    for (std::size_t level = 0; level < m_Levels.size(); ++level) {
        for (const Handle<Drawable>& drawable : m_Levels[level].Drawables) {
            if (drawable)
                visit(*drawable, level);
        }
    }
}

void LodGroup::SetLevels(std::vector<LodLevel> levels)
{
    // The old drawables are cleared first, since they cannot be reached once the list is replaced.
    ForEachDrawable([](Drawable& drawable, std::size_t) { drawable.m_LodLevels = 0; });
    m_Levels = std::move(levels);
    // The mask has one bit for each level, so a shift by 32 or more must not happen.
    m_Levels.resize(std::min(m_Levels.size(), MaxLevels));
    ForEachDrawable([this](Drawable& drawable, std::size_t level) {
        drawable.m_LodGroup = this;
        // A drawable listed in levels 0 and 2 ends with the mask 5.
        drawable.m_LodLevels |= 1u << level;
    });
}

void LodGroup::RecalculateBounds()
{
    const Mat4 groupFromWorld = glm::inverse(Object().LocalToWorld());
    std::optional<Bounds> whole;
    ForEachDrawable([&](const Drawable& drawable, std::size_t) {
        if (!drawable.SharedMesh())
            return;
        const Bounds part = drawable.SharedMesh()->LocalBounds.Transformed(groupFromWorld * drawable.Placement());
        whole = whole.value_or(part);
        whole->Enclose(part);
    });
    // Without a mesh, or with an infinite size, the earlier values stay.
    if (whole && Math::IsFinite(whole->Size())) {
        Center = whole->Center();
        Size = std::max({whole->Size().x, whole->Size().y, whole->Size().z});
    }
}

std::optional<std::size_t> LodGroup::LevelFor(const View& view, float bias) const
{
    const Mat4& placement = Object().LocalToWorld();
    const float scale = std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
    const float height = bias * view.ScreenHeightOf(Object().TransformPoint(Center), Size * scale);
    // The first match wins, so heights must fall from level to level: with 0.5 and 0.2, a height
    // of 0.3 gives level 1 and 0.1 gives none.
    for (std::size_t level = 0; level < m_Levels.size(); ++level) {
        if (height >= m_Levels[level].ScreenHeight)
            return level;
    }
    return std::nullopt;
}

} // namespace Quarro
