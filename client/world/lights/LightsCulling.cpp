/*
 * Keeps one sphere per registered address in a culling group and passes changes of visibility to
 * the owner's callback, turned round to mean culled. The group, the vector and the map share one
 * numbering, so adding and removing must change all three alike.
 */
#include "client/world/lights/LightsCulling.h"

#include "engine/base/Log.h"

namespace Quarro::Global {

LightsCulling::LightsCulling()
    : m_Group(MaxDistance, MaxSpheres, [this](std::size_t index, bool isVisible) { OnStateChanged(index, isVisible); })
{}

void LightsCulling::AddObject(const void* target, const Vec3& position, float radius, Callback callback)
{
    if (m_IndexByObject.contains(target))
        return;
    if (m_Group.Count() == MaxSpheres) {
        if (!std::exchange(m_HasWarned, true))
            Log::Warning("More than {} objects have lights; the lights of the rest are never culled", MaxSpheres);
        return;
    }
    m_IndexByObject[target] = m_Group.Count();
    m_ObjectByIndex.push_back({target, std::move(callback)});
    m_Group.Add(position, radius);
}

void LightsCulling::SetPosition(const void* target, const Vec3& position)
{
    if (m_IndexByObject.contains(target))
        m_Group.Move(m_IndexByObject[target], position);
}

void LightsCulling::RemoveObject(const void* target)
{
    if (!m_IndexByObject.contains(target))
        return;

    const std::size_t index = m_IndexByObject[target];
    m_Group.EraseSwapBack(index);
    std::swap(m_ObjectByIndex[index], m_ObjectByIndex.back());
    // With three entries, removing index 0 brings entry 2 there, and its map value becomes 0. When
    // the last entry is the one removed, this line only rewrites its own value, which is why the
    // erase has to come afterwards.
    m_IndexByObject[m_ObjectByIndex[index].Object] = index;
    m_ObjectByIndex.pop_back();
    m_IndexByObject.erase(target);
}

void LightsCulling::OnStateChanged(std::size_t index, bool isVisible) const
{
    // A copy, since the owner may unregister from inside it.
    const Callback callback = m_ObjectByIndex[index].OnCulled;
    callback(!isVisible);
}

} // namespace Quarro::Global
